// The victory: its delay under the running battle, the banner, the rewards
// granted once, the units taken off, the click that leaves and the fade
// that hands the script its victory section.
#include <gtest/gtest.h>

#include "battle/menu/menu_rig.h"
#include "rules/stat_block.h"
#include "transition_rig.h"

namespace kestrel {
namespace {

using testing::TransitionRig;

// The stage-end rules arm the victory: the scene in its transition state,
// the mode and a delay.
void armVictory(TransitionRig& r, int delay) {
  r.scene->state = kSceneTransition;
  transition.transitionMode = transition_mode::kVictory;
  transition.transitionDelay = delay;
}

TEST(Victory, TheDelayLetsTheBattleRunUntilItHasPassed) {
  struct Case {
    int frameMs;
    int framesHeld;
  };
  // 3000 - 188 x 16 is below 0: the 189th frame starts; 3 x 1000 is exactly
  // 0, which still counts as one more frame.
  for (const Case& c : {Case{16, 188}, Case{1000, 3}}) {
    SCOPED_TRACE(c.frameMs);
    TransitionRig r;
    testing::SoundLog sounds(r.rig);
    armVictory(r, 3000);
    r.scene->frameDeltaMs = c.frameMs;
    for (int i = 0; i < c.framesHeld; ++i) ASSERT_FALSE(transitionFrame()) << "frame " << i + 1;
    EXPECT_TRUE(transitionFrame());
    EXPECT_EQ(transition.transitionDelay, 0);
    EXPECT_EQ(transition.transitionBusy, 1) << "the strips run";
    EXPECT_EQ(r.musicStops, 1);
    EXPECT_EQ(sounds.played(), std::vector<int>{65});
  }
}

// A victory of stage 1 with a party unit, an allied unit and an enemy on
// the field, played until its banner rests and the rewards are in.
class VictoryScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    party.partyGold = 0;
    hero = r.scene->party->addPartyUnit(3, 4, 1, 2);
    ASSERT_NE(hero, nullptr);
    hero->stats[stat::kLevel] = 7;
    r.scene->party->stock[3] = 9;
    r.rig.writeUnitSheet(30);
    EnemyPlacement p;
    p.column = 6, p.row = 6, p.type = 30, p.maxHp = 50, p.facing = 3;
    ASSERT_NE(r.scene->enemies->createEnemy(p), nullptr);
    p.column = 8, p.row = 2;
    ASSERT_NE(r.scene->allies->createAlly(p), nullptr);
  }
  void play(int frames) {
    armVictory(r, -1);
    for (int i = 0; i < frames; ++i) r.frame(16);
  }
  int occupants() const {
    int n = 0;
    for (int row = 0; row < r.scene->map->height; ++row)
      for (int c = 0; c < r.scene->map->width; ++c) n += r.scene->map->terrain[row][c] >= 10;
    return n;
  }

  TransitionRig r;
  Unit* hero = nullptr;
};

TEST_F(VictoryScreen, TheRewardsAreGrantedOnceAndNoUnitIsLeftOnTheField) {
  ASSERT_EQ(occupants(), 3);
  story.stageBonus = 1;
  play(600);
  EXPECT_GE(transition.animClock, transition_layout::kRewardsDone);
  // Stage 1: 700 gold, and the bonus's 800 on top, once in 600 frames.
  EXPECT_EQ(party.partyGold, 1500);
  EXPECT_EQ(r.scene->menu->rewardItems[0], 0);
  EXPECT_EQ(r.scene->menu->rewardItems[2], 19) << "the bonus's items follow";
  EXPECT_EQ(party.ConsumableStock[3], 9);
  EXPECT_EQ(party.CharacterRoster[1][record::kJoined], 1);
  EXPECT_EQ(party.CharacterRoster[1][record::kLevel], 7);
  EXPECT_TRUE(r.scene->party->empty());
  EXPECT_EQ(r.scene->enemies->first(), nullptr);
  EXPECT_EQ(r.scene->allies->first(), nullptr);
  EXPECT_EQ(occupants(), 0);
  // Once granted, a second call changes nothing.
  grantRewards();
  EXPECT_EQ(party.partyGold, 1500);
}

TEST_F(VictoryScreen, TheBannerRestsOverTheTintedBattle) {
  play(600);
  const Surface& banner = *r.scene->map->allSignal.sp_surface;
  EXPECT_EQ(r.shown(40 + 300, 121 + 40), banner.at(300, 40));
  EXPECT_EQ(r.shown(20, 300), r.newPicture(20, 300));
}

TEST_F(VictoryScreen, TheClickThatLeavesWaitsForTheRewardsToHaveShown) {
  play(600);
  ASSERT_EQ(transition.transitionBusy, 0);
  struct Case {
    int shownMs;
    int8_t modeAfter;
  };
  for (const Case& c : {Case{1999, transition_mode::kVictory}, Case{2000, transition_mode::kVictoryFadeOut}}) {
    r.scene->menu->messageTime = c.shownMs;
    r.click(0);
    EXPECT_EQ(transition.transitionMode, c.modeAfter) << c.shownMs;
  }
  EXPECT_EQ(r.scene->menu->messageKind, 0);
}

TEST_F(VictoryScreen, ARewardBoxThatClosedEarlyStillLetsTheClickThrough) {
  play(600);
  r.scene->menu->messageKind = 0;
  r.scene->menu->messageTime = 1200;
  for (int i = 0; i < 60; ++i) r.frame(16);
  r.click();
  EXPECT_EQ(transition.transitionMode, transition_mode::kVictoryFadeOut);
}

TEST(VictoryFadeOut, TheFadeHandsTheScriptItsVictorySection) {
  for (int outcome : {30, 31}) {
    TransitionRig r;
    story.outcomeCode = outcome;
    startTransition(transition_mode::kVictoryFadeOut);
    EXPECT_EQ(transition.transitionBusy, 1);
    const int frames = r.runEffect(16);
    EXPECT_NEAR(frames * 16, 850, 20) << "the screen fades to black";
    EXPECT_EQ(r.script.state, outcome);
    EXPECT_EQ(r.shown(100, 100), 0);
  }
}

TEST(VictoryRewards, AStageWonWithoutItsBonusOrOtherOutcomeLeadsElsewhere) {
  struct Case {
    int stage, bonus, outcome, becomes;
  };
  const Case cases[] = {{4, 0, 30, 6},   {4, 1, 30, 4},   {33, 0, 30, 35}, {33, 1, 30, 35}, {33, 0, 31, 33},
                        {40, 0, 31, 41}, {40, 1, 30, 40}, {81, 0, 30, 82}, {81, 1, 30, 81}, {1, 0, 30, 1}};
  TransitionRig r;
  int told = 0;
  battleHost.changeStage = [&told](int stage) { told = stage; };
  for (const Case& c : cases) {
    battleHost.stage = c.stage;
    story.stageBonus = c.bonus;
    story.outcomeCode = c.outcome;
    transition.panelDone2 = 0;
    told = 0;
    grantRewards();
    EXPECT_EQ(battleHost.stage, c.becomes) << c.stage << " bonus " << c.bonus << " outcome " << c.outcome;
    EXPECT_EQ(told, c.becomes == c.stage ? 0 : c.becomes) << c.stage;
  }
}

TEST(VictoryRewards, StageFiftyNinesCompanionsAreWrittenBackWithTheParty) {
  TransitionRig r;
  battleHost.stage = 59;
  party.CharacterRoster[2][record::kJoined] = party.CharacterRoster[9][record::kJoined] = 0;
  grantRewards();
  EXPECT_EQ(party.CharacterRoster[2][record::kJoined], 1);
  EXPECT_EQ(party.CharacterRoster[9][record::kJoined], 1);
  EXPECT_EQ(r.scene->map->terrain[0][0], 1 + 2 * kOccupantParty) << "both stand on cell (0, 0) until cleared";
  clearUnits();
  EXPECT_EQ(r.scene->map->terrain[0][0], 1);
}

}  // namespace
}  // namespace kestrel
