// The stage-end test itself: who can still fight, the party's fall before
// the enemies', what a decided stage does to the battle, when the test sits
// out, and the reset at a stage's start.
#include "battle/dialogue_box.h"
#include "battle/stage_end/stage_end_rig.h"
#include "rules/codes.h"

namespace kestrel::testing {
namespace {

// A stage script in a given control state.
class ScriptAt : public ScriptLink {
 public:
  explicit ScriptAt(int8_t state) : state_(state) {}
  int8_t scriptState() const override { return state_; }
  void setScriptState(int8_t state) override { state_ = state; }
  void unblock() override {}
  void switchToChoiceScript(int) override {}

 private:
  int8_t state_;
};

constexpr int kNoRulesStage = 5;

// A stage is lost once no party unit is both standing and able. Freeze, paralysis, confusion or a
// fall (state 9) counts a unit out, while poison, weakness or a blow in progress does not.
TEST(StageEnd, APartyThatCannotFightIsDefeated) {
  struct Case {
    std::vector<int> statuses;
    std::vector<int> states;
    bool decided;
  };
  using namespace status;
  // The two lists run in step, entry i of each belonging to character i. In {kNone, kFreeze} with
  // {9, 0}, character 0 has no status but is falling and character 1 is frozen, so nobody is left
  // to fight.
  const std::vector<Case> cases = {
      {{kFreeze}, {0}, true},
      {{kParalysis}, {0}, true},
      {{kConfusion}, {0}, true},
      {{kFreeze, kParalysis, kConfusion}, {0, 0, 0}, true},
      {{kNone, kFreeze}, {9, 0}, true},  // the one who could fight is falling
      {{kFreeze, kPoison}, {0, 0}, false},
      {{kWeak}, {0}, false},
      {{kConfusion, kNone}, {0, 2}, false},  // striking, but able
  };
  StageEndRig r;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.statuses) + " " + ::testing::PrintToString(c.states));
    Field f;
    // The default enemy stays on the field, so a party that can still fight gives undecided and
    // not a victory.
    f.party = {};
    r.set(kNoRulesStage, f);
    for (std::size_t i = 0; i < c.statuses.size(); ++i) {
      Unit& u = r.party(static_cast<int>(i));
      u.status = static_cast<int8_t>(c.statuses[i]);
      u.state = static_cast<int8_t>(c.states[i]);
    }
    EXPECT_EQ(r.check(), c.decided ? defeat() : undecided());
  }
}

// With both sides falling, the conditions for defeat and victory hold at once, and the defeat has
// to win. The later fields show that the statuses which count a party unit out do not count an
// enemy out.
TEST(StageEnd, TheLastBlowThatFellsBothSidesIsADefeat) {
  StageEndRig r;
  r.set(kNoRulesStage, Field{});
  r.scene->party->first()->state = 9;
  r.scene->enemies->first()->state = 9;
  EXPECT_EQ(r.check(), defeat());

  // A new set() is needed after each decision: the last check left the scene in its transition
  // state, where the test answers no, and the clear() inside set() puts it back into play.
  r.set(kNoRulesStage, Field{});
  r.scene->enemies->first()->state = 9;
  EXPECT_EQ(r.check(), victory()) << "a falling enemy is no living one";

  r.set(kNoRulesStage, Field{});
  r.scene->enemies->first()->status = status::kFreeze;
  EXPECT_EQ(r.check(), undecided()) << "a frozen enemy still stands";
}

TEST(StageEnd, ADecidedStageFreezesTheBattleAndArmsItsTransition) {
  struct Case {
    Field field;
    int8_t mode;
  };
  Field lost;
  lost.party = {};
  Field won;
  won.enemies = {};
  for (const Case& c : {Case{won, transition_mode::kVictory}, Case{lost, transition_mode::kGameOver}}) {
    SCOPED_TRACE(c.mode);
    StageEndRig r;
    r.set(kNoRulesStage, c.field);
    BattleScene& s = *r.scene;
    // Character 4 is the unit whose order is running. It stands beside the hero in the won case
    // and is the party's only unit in the lost one.
    Unit& ordered = r.party(4);
    s.phase = kPhaseEnemy;
    s.menu->state = menu_state::kOrderRunning;
    s.menu->orderUnit = &ordered;
    s.menu->hoverUnit = &ordered;
    s.party->selected = &ordered;
    s.ranges->showMoveRange = 1;
    s.ranges->showAttackRange = 1;
    // The unit that would keep the lost battle going is falling.
    if (c.mode == transition_mode::kGameOver) ordered.state = 9;

    EXPECT_TRUE(checkStageEnd());
    EXPECT_EQ(transition.transitionMode, c.mode);
    EXPECT_EQ(transition.transitionDelay, 3000);
    EXPECT_EQ(s.state, kSceneTransition);
    EXPECT_EQ(s.phase, kPhasePlayer);
    EXPECT_EQ(s.menu->state, menu_state::kIdle);
    EXPECT_EQ(s.menu->orderUnit, nullptr);
    EXPECT_EQ(s.menu->hoverUnit, nullptr);
    EXPECT_EQ(s.party->selected, nullptr);
    EXPECT_EQ(s.ranges->showMoveRange, 0);
    EXPECT_EQ(s.ranges->showAttackRange, 0);

    // Once decided, the test answers no more until the transition is over.
    transition.transitionDelay = 1234;
    // A decision writes 3000 and the player's phase, so 1234 and the allied phase would both be
    // overwritten if the transition were armed twice.
    s.phase = kPhaseAllied;
    EXPECT_FALSE(checkStageEnd());
    EXPECT_EQ(transition.transitionDelay, 1234);
    EXPECT_EQ(s.phase, kPhaseAllied);
  }
}

TEST(StageEnd, InTheTransitionStateNothingChanges) {
  StageEndRig r;
  Field won;
  won.enemies = {};
  r.set(1, won);
  r.scene->allies->escaped = 4;
  // A field without enemies would be a victory in play, so the scene's state alone holds the test
  // back here.
  r.scene->state = kSceneTransition;
  transition.transitionMode = transition_mode::kTitleCard;
  r.scene->phase = kPhaseEnemy;
  EXPECT_EQ(r.check(), undecided());
  EXPECT_EQ(transition.transitionMode, transition_mode::kTitleCard);
  EXPECT_EQ(transition.transitionDelay, 0);
  EXPECT_EQ(r.scene->phase, kPhaseEnemy);
  EXPECT_EQ(r.scene->state, kSceneTransition);
}

TEST(StageEnd, TheTestWaitsForTheScriptsBattleState) {
  struct Case {
    int8_t scriptState;
    bool acts;
  };
  StageEndRig r;
  // The field is the same won one each time, so only the script's state makes the difference: 23
  // lets the test act, and the four others leave the scene, its phase and the transition mode
  // untouched.
  for (const Case c : {Case{20, false}, Case{22, false}, Case{24, false}, Case{31, false}, Case{23, true}}) {
    SCOPED_TRACE(static_cast<int>(c.scriptState));
    Field won;
    won.enemies = {};
    won.allies = {65, 65, 65};
    won.escaped = 1;
    r.set(1, won);
    ScriptAt script(c.scriptState);
    battleHost.script = &script;
    EXPECT_EQ(r.check(), c.acts ? victory(30, 1) : undecided());
    EXPECT_EQ(r.scene->state, c.acts ? kSceneTransition : kScenePlay);
    EXPECT_EQ(r.scene->phase, c.acts ? kPhasePlayer : kPhaseAllied);
    EXPECT_EQ(transition.transitionMode, c.acts ? transition_mode::kVictory : 0);
    // The host holds a plain pointer to a script that lives only for this loop body, so it must be
    // taken back before the body ends.
    battleHost.script = nullptr;
  }
}

TEST(StageEnd, WithoutABattleSceneNothingIsDecided) {
  StageEndRig r;
  r.set(kNoRulesStage, Field{});
  // A falling enemy would otherwise mean victory, so the refusal comes from the missing scene.
  r.scene->enemies->first()->state = 9;
  battleShared.scene = nullptr;
  EXPECT_FALSE(checkStageEnd());
  EXPECT_EQ(transition.transitionMode, 0);
  battleShared.scene = r.scene.get();
}

TEST(StageEnd, TheResetPutsBackTheRulesTransitionAndDialogueValues) {
  StageEndRig r;
  transition.transitionMode = transition_mode::kGameOver;
  transition.transitionDelay = 3000;
  transition.transitionBusy = 1;
  transition.animClock = 40;
  story.outcomeCode = 31;
  battleShared.unitsBusy = 1;
  dialogueShared.clickClock = 3.5;
  dialogueShared.hoverZone = 2;
  // Each value checked below was first moved off its starting value, so a reset that skipped one
  // would show. The outcome code goes back to 30, not to 0.
  resetStageRules();
  EXPECT_EQ(transition.transitionMode, 0);
  EXPECT_EQ(transition.transitionDelay, 0);
  EXPECT_EQ(transition.transitionBusy, 0);
  EXPECT_EQ(transition.animClock, 0);
  EXPECT_EQ(story.outcomeCode, 30);
  EXPECT_EQ(battleShared.unitsBusy, 0);
  EXPECT_EQ(dialogueShared.clickClock, 0);
  EXPECT_EQ(dialogueShared.hoverZone, 0);
  EXPECT_EQ(battleShared.scene, r.scene.get()) << "the running scene stays";
}

}  // namespace
}  // namespace kestrel::testing
