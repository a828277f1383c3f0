// The AI log: a line per decision with the turn, the enemy's place in the
// list, its type and cell, which decision, and what started or "gives up";
// one seed gives the same lines twice.
#include <gtest/gtest.h>

#include "battle/decisions/decision_rig.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

TEST(DecisionLog, ALinePerDecision) {
  DecisionRig d;
  d.scene->menu->turn = 4;
  d.addEnemy(6, 6, 4);
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  d.addUnit(3, 5);
  ASSERT_TRUE(firstDecision(e));
  EXPECT_FALSE(secondDecision(e));
  ASSERT_EQ(d.log.size(), 2u);
  EXPECT_EQ(d.log[0], "turn 4 enemy 2 type 60 at 3,3 first: approach 3,4");
  EXPECT_EQ(d.log[1], "turn 4 enemy 2 type 60 at 3,3 second: gives up");
}

TEST(DecisionLog, WithoutTheHookNothingIsWrittenAndTheDecisionIsTheSame) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 1);
  d.addUnit(3, 5);
  decisionLog = nullptr;
  ASSERT_TRUE(firstDecision(e));
  EXPECT_TRUE(d.log.empty());
  EXPECT_EQ(e.destY, 4);
}

// A mode-2 field decided twice from one seed.
std::vector<std::string> mode2Lines(uint32_t seed) {
  DecisionRig d;
  seedRandom(seed);
  for (int c = 0; c < 6; c += 2) {
    EnemyUnit& e = d.addEnemy(c, 0, 2, 2);
    e.stats[enemy_stat::kMp] = e.stats[enemy_stat::kMaxMp] = 200;
  }
  d.addUnit(3, 6);
  d.addUnit(0, 5);
  d.scene->enemies->forEach([](EnemyUnit& e) { firstDecision(e); });
  return d.log;
}

TEST(DecisionLog, OneSeedGivesTheSameDecisions) {
  const std::vector<std::string> once = mode2Lines(99);
  ASSERT_EQ(once.size(), 3u);
  EXPECT_EQ(mode2Lines(99), once);
}

}  // namespace
}  // namespace kestrel
