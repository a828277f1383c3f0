// The moments the battle asks whether the stage is over, through the parts'
// own frames: a phase change, a party unit's fall, an enemy's fall and a
// villager's escape.
#include "battle/stage_end/stage_end_rig.h"

namespace kestrel::testing {
namespace {

// Lets the battle itself ask for the verdict, by changing the phase or running frames, and never
// calls the rig's check. The outcome is read from what the battle leaves behind: the scene's
// state, the transition's mode and the story's outcome code. Units about to fall are placed in
// state 9 near the end of that animation, so a few frames are enough.
TEST(StageEndCallers, TheEnemyPhaseEndingOnTurnSixteenWinsStageSeven) {
  StageEndRig r;
  Field f;
  f.enemies = {24};
  f.allies = {29};
  // Enemy 24 and ally 29 both stand, so only the turn can decide. Ending the enemy phase raises it
  // from 15 to 16, the one value that wins stage 7.
  f.turn = 15;
  r.set(7, f);
  BattleScene& s = *r.scene;
  s.phase = kPhaseEnemy;
  s.menu->state = menu_state::kIdle;
  s.menu->nextPhase();
  EXPECT_EQ(s.menu->turn, 16);
  EXPECT_EQ(s.state, kSceneTransition) << "the turn's count decided, after the pan began";
  EXPECT_EQ(s.phase, kPhasePlayer);
  EXPECT_EQ(s.menu->state, menu_state::kIdle);
  EXPECT_EQ(transition.transitionMode, transition_mode::kVictory);
  EXPECT_EQ(story.outcomeCode, 31);
}

TEST(StageEndCallers, APhaseChangeOnADecidedFieldStopsAtOnce) {
  StageEndRig r;
  Field f;
  f.enemies = {};
  r.set(5, f);
  r.scene->phase = kPhasePlayer;
  r.scene->menu->state = menu_state::kCommandMenu;
  // The field is already won, so the call must begin the transition before it moves on to another
  // phase.
  r.scene->menu->nextPhase();
  EXPECT_EQ(r.scene->state, kSceneTransition);
  EXPECT_EQ(r.scene->phase, kPhasePlayer) << "no allied phase follows";
  EXPECT_EQ(r.scene->menu->state, menu_state::kIdle);
}

TEST(StageEndCallers, TheLastPartyUnitFallingLosesTheStage) {
  StageEndRig r;
  r.set(5, Field{});
  Unit& hero = *r.scene->party->first();
  hero.state = 9;
  hero.animClock = 2.95;
  // The loop ends with the frame that empties the party, so the verdict has to fall in that same
  // frame. The limit of 20 keeps a unit that never leaves from hanging the test.
  for (int i = 0; i < 20 && !r.scene->party->empty(); ++i) r.rig.frame(*r.scene);
  EXPECT_TRUE(r.scene->party->empty());
  EXPECT_EQ(r.scene->state, kSceneTransition);
  EXPECT_EQ(transition.transitionMode, transition_mode::kGameOver);
}

TEST(StageEndCallers, TheLastEnemyFallingWinsTheStage) {
  StageEndRig r;
  r.set(5, Field{});
  // The default field has a single foe, so its fall clears the field.
  EnemyUnit& foe = *r.scene->enemies->first();
  foe.state = 9;
  foe.animClock = 2.95;
  for (int i = 0; i < 20 && !r.scene->enemies->empty(); ++i) r.rig.frame(*r.scene);
  EXPECT_TRUE(r.scene->enemies->empty());
  EXPECT_EQ(r.scene->state, kSceneTransition);
  EXPECT_EQ(transition.transitionMode, transition_mode::kVictory);
}

TEST(StageEndCallers, TheLastGuestFallingLosesStageFour) {
  StageEndRig r;
  Field f;
  // The default hero and foe stay on the field, so the defeat can come only from the loss of ally
  // 42.
  f.allies = {42};
  r.set(4, f);
  Unit& guest = *r.scene->allies->first();
  guest.state = 9;
  guest.animClock = 2.95;
  for (int i = 0; i < 20 && !r.scene->allies->empty(); ++i) r.rig.frame(*r.scene);
  EXPECT_TRUE(r.scene->allies->empty());
  EXPECT_EQ(r.scene->state, kSceneTransition);
  EXPECT_EQ(transition.transitionMode, transition_mode::kGameOver);
}

// The villager counts as escaped at its exit and leaves the list a frame
// later: the stage is won when it is gone.
TEST(StageEndCallers, TheLastVillagerEscapingWinsStageOne) {
  StageEndRig r;
  Field f;
  f.party = {};
  r.set(1, f);
  r.party(0, 20);  // far from the villager's way
  Unit& villager = r.ally(65, 6, 0);
  ASSERT_EQ(villager.row, 0);
  r.scene->phase = kPhaseAllied;
  bool sawEscapedBeforeTheEnd = false;
  for (int i = 0; i < 2000 && r.scene->state != kSceneTransition; ++i) {
    r.rig.frame(*r.scene);
    // Nothing else in this loop ends a wait, so the scene is put back into play to let the
    // villager walk on.
    if (r.scene->state == kSceneWait) r.scene->state = kScenePlay;
    // Between the escape being counted and the villager leaving the list, the stage must stay
    // undecided; this records that such a frame was seen.
    if (r.scene->allies->escaped == 1 && r.scene->state != kSceneTransition) sawEscapedBeforeTheEnd = true;
  }
  EXPECT_TRUE(sawEscapedBeforeTheEnd) << "the villager still leaving keeps the stage open";
  EXPECT_TRUE(r.scene->allies->empty());
  EXPECT_EQ(r.scene->allies->escaped, 1);
  EXPECT_EQ(r.scene->state, kSceneTransition);
  EXPECT_EQ(transition.transitionMode, transition_mode::kVictory);
  EXPECT_EQ(story.outcomeCode, 31);
  // One escaped villager wins with code 31, but the bonus needs four.
  EXPECT_EQ(story.stageBonus, 0);
}

}  // namespace
}  // namespace kestrel::testing
