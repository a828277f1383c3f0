// The ten modes, first and second decision, worked by hand on the open
// 7 x 7 field with the enemy at (3, 3) unless a case moves it: what each
// starts (or "gives up"), and the enemy's state, facing, plan, MP and mode
// after it. Draws are fed by seeding the generator.
#include <gtest/gtest.h>

#include <string>

#include "battle/decisions/decision_rig.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

// Runs one decision per table row and compares the log's outcome and the enemy's fields with
// values worked out beforehand. A row's setup fills a fresh rig and returns the enemy that is to
// decide; the test then calls firstDecision, or secondDecision for the moment after a walk, and
// checks the result. The plan column shows which approach was tried, even when it started nothing:
// 1 for a charge, 3 or 4 for a distance to cast from, 100 for the goal cell. It stays 0 when none
// was tried.
struct ModeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture; all they need comes
  // through the rig, which owns the enemy returned and must outlive the reference.
  EnemyUnit& (*setup)(DecisionRig&);
  // True asks for the decision after the walk. The setup then puts the enemy where the walk would
  // have left it, and sets plan by hand if the mode reads it.
  bool second;
  // Also fixes the expected return value: "gives up" means false, anything else true.
  const char* outcome;
  int state, facing, plan, mp, mode;
};

void setMp(EnemyUnit& e, int mp, int maxMp) {
  e.stats[enemy_stat::kMp] = mp;
  e.stats[enemy_stat::kMaxMp] = maxMp;
}

// Mode 2's roll of d3 comes up 1 (the special attack), or 0.
void rollSpecial(bool yes) { seedRandom(DecisionRig::seedDrawing(3, {yes ? 1 : 0})); }

const ModeCase kCases[] = {
    {"ChargeWithNobodyGivesUp", [](DecisionRig& d) -> EnemyUnit& { return d.addEnemy(3, 3, 1); }, false, "gives up", 0,
     2, 1, 15, 1},
    {"ChargeWalksUpToTheVictim",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(5, 3);
       return d.addEnemy(3, 3, 1);
     },
     false, "approach 4,3", 1, 4, 1, 15, 1},
    {"ChargeStrikesAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 2);
       return d.addEnemy(3, 3, 1);
     },
     true, "strikeInReach 3,2", 2, 1, 0, 15, 1},
    {"SpecialRolledWalksUpAndKeepsTheSpecialPending",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 2, 2);
       // The walk spends none of this; plan 2 carries the special over to the second decision.
       setMp(e, 100, 100);
       rollSpecial(true);
       return e;
     },
     false, "approach 3,5", 1, 2, 2, 100, 2},
    {"SpecialRolledNextToTheVictimStartsAtOnce",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 4);
       EnemyUnit& e = d.addEnemy(3, 3, 2, 2);
       // Starting the special takes 95 here, leaving 5.
       setMp(e, 100, 100);
       rollSpecial(true);
       return e;
     },
     false, "startSpecial 3,4", 14, 2, 2, 5, 2},
    {"SpecialRolledByATypeWithoutOneEndsTheTurn",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 4);
       // The soldier has no special, and the roll isn't turned into a charge: it gives up although
       // a victim stands next to it.
       EnemyUnit& e = d.addEnemy(3, 3, 2);
       setMp(e, 100, 100);
       rollSpecial(true);
       return e;
     },
     false, "gives up", 0, 2, 1, 100, 2},
    {"SpecialNotRolledCharges",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 4);
       EnemyUnit& e = d.addEnemy(3, 3, 2, 2);
       setMp(e, 100, 100);
       // Plan 1 comes from the charge's approach, which finds no second victim to walk to, so the
       // adjacent one is struck.
       rollSpecial(false);
       return e;
     },
     false, "strikeInReach 3,4", 2, 2, 1, 100, 2},
    {"SpecialRolledWithoutTheMpCharges",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 4);
       EnemyUnit& e = d.addEnemy(3, 3, 2, 2);
       // One start costs 95, yet having exactly 95 is not enough and the enemy charges.
       setMp(e, 95, 100);
       rollSpecial(true);
       return e;
     },
     false, "strikeInReach 3,4", 2, 2, 1, 95, 2},
    {"GreatSpecialRolledKeepsFourCellsAway",
     [](DecisionRig& d) -> EnemyUnit& {
       // The unit is three cells off, so the enemy backs away: (2, 3) is 1 + 3 = 4 from it. (4, 3)
       // and (3, 2) are as good, but column 2 is scanned first.
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 2, 10);
       setMp(e, 100, 100);
       rollSpecial(true);
       return e;
     },
     false, "approach 2,3", 1, 3, 4, 100, 2},
    {"GreatSpecialAfterTheWalkAimsTheSpell",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(2, 3, 2, 10);
       setMp(e, 100, 100);
       // What the first decision leaves behind when the great special is pending; a plan of 1
       // would mean a strike instead. The victim is one column and three rows away, so the enemy
       // faces down.
       e.plan = 4;
       return e;
     },
     true, "startSpecial 3,6", 14, 2, 4, 10, 2},
    {"SpecialPlanOfOneStrikesAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(4, 3);
       EnemyUnit& e = d.addEnemy(3, 3, 2, 2);
       setMp(e, 100, 100);
       // A plan of 1 says the first decision charged, so the special isn't started although the MP
       // would pay for it.
       e.plan = 1;
       return e;
     },
     true, "strikeInReach 4,3", 2, 4, 1, 100, 2},
    {"CasterStrikesWhatIsNextToIt",
     [](DecisionRig& d) -> EnemyUnit& {
       // An adjacent unit is struck before any approach is tried: plan stays 0 and no MP is spent.
       d.addUnit(2, 3);
       EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, 30);
       setMp(e, 50, 50);
       return e;
     },
     false, "strikeInReach 2,3", 2, 3, 0, 50, 3},
    {"CasterInRangeCastsWithoutWalking",
     [](DecisionRig& d) -> EnemyUnit& {
       // Three cells is already within the spell's range. The approach sets plan 3 but has no need
       // to walk, and the cast takes 20 MP.
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, 30);
       setMp(e, 50, 50);
       return e;
     },
     false, "castAt 3,6", 7, 2, 3, 30, 3},
    {"CasterShortOfMpCharges",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, 30);
       // The spell costs 20, and exactly 20 doesn't count as enough.
       setMp(e, 20, 50);
       return e;
     },
     false, "approach 3,5", 1, 2, 1, 20, 3},
    {"MarchWalksToTheGoal",
     [](DecisionRig& d) -> EnemyUnit& {
       EnemyUnit& e = d.addEnemy(3, 3, 4);
       e.goalX = 6;
       e.goalY = 3;
       return e;
     },
     false, "approach 6,3", 1, 4, 100, 15, 4},
    {"MarchAtTheGoalGivesUp",
     [](DecisionRig& d) -> EnemyUnit& {
       // Bait: a march looks only at its goal, so the adjacent unit is left alone.
       d.addUnit(3, 4);
       EnemyUnit& e = d.addEnemy(3, 3, 4);
       e.goalX = 3;
       e.goalY = 3;
       return e;
     },
     false, "gives up", 0, 2, 100, 15, 4},
    {"MarchEndsItsTurnAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 4);
       return d.addEnemy(3, 3, 4);
     },
     true, "gives up", 0, 2, 0, 15, 4},
    {"MarchAndStrikeStrikesAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       // The same field as the row above; only mode 5 adds the strike.
       d.addUnit(3, 4);
       return d.addEnemy(3, 3, 5);
     },
     true, "strikeInReach 3,4", 2, 2, 0, 15, 5},
    {"AmbushWithNobodyWithinFourStaysPut",
     [](DecisionRig& d) -> EnemyUnit& {
       // Twelve cells away, far beyond the four that wake the ambush, so no approach is tried and
       // plan stays 0.
       d.addUnit(6, 6);
       return d.addEnemy(0, 0, 6);
     },
     false, "gives up", 0, 2, 0, 15, 6},
    {"AmbushWithSomebodyWithinFourCharges",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       return d.addEnemy(3, 3, 6);
     },
     false, "approach 3,5", 1, 2, 1, 15, 6},
    {"TwoSpellCasterLowOnMpCastsTheSecond",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 7, DecisionRig::kSoldier, 34, 30);
       // 24 MP won't do for the first spell but covers the second, which takes 20 and leaves 4.
       setMp(e, 24, 100);
       return e;
     },
     false, "castAt 3,6", 7, 2, 3, 4, 7},
    {"TwoSpellCasterOutOfMpChargesForGood",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 7, DecisionRig::kSoldier, 30);
       // Too little for the only spell, so the mode itself changes to 1 and later turns charge
       // from the start.
       setMp(e, 15, 50);
       return e;
     },
     false, "approach 3,5", 1, 2, 1, 15, 1},
    {"TwoSpellCasterWithoutWeaponMarches",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       // Type 14 has no weapon to charge with. It makes for the goal instead and keeps mode 7,
       // unlike the armed caster above.
       EnemyUnit& e = d.addEnemy(3, 3, 7, 14, 30);
       e.goalX = 0;
       e.goalY = 3;
       return e;
     },
     false, "approach 0,3", 1, 3, 100, 15, 7},
    {"TwoSpellCasterCastsAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 7, DecisionRig::kSoldier, 30);
       setMp(e, 50, 50);
       return e;
     },
     true, "castAt 3,6", 7, 2, 0, 30, 7},
    {"TwoSpellCasterWithTooLittleMpGivesUpAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 7, DecisionRig::kSoldier, 30);
       setMp(e, 20, 50);
       return e;
     },
     true, "gives up", 0, 2, 0, 20, 7},
    {"HealerWalksUpToTheHurt",
     [](DecisionRig& d) -> EnemyUnit& {
       EnemyUnit& e = d.addEnemy(0, 3, 8, DecisionRig::kSoldier, 27);
       setMp(e, 40, 40);
       // 9 of 30 HP counts as hurt. The healer stops at (2, 3), four cells short of its fellow,
       // and this approach leaves plan at 0.
       d.addEnemy(6, 3).stats[enemy_stat::kHp] = 9;
       return e;
     },
     false, "approachWounded 2,3", 1, 4, 0, 40, 8},
    {"HealerHurtItselfHealsItself",
     [](DecisionRig& d) -> EnemyUnit& {
       EnemyUnit& e = d.addEnemy(3, 3, 8, DecisionRig::kSoldier, 27);
       setMp(e, 40, 40);
       // The healer counts among the wounded itself; a cast on its own cell turns it to face up.
       e.stats[enemy_stat::kHp] = 9;
       return e;
     },
     false, "castAt 3,3", 7, 1, 0, 25, 8},
    {"HealerWithNobodyHurtCastsItsSecondAtAVictimInRange",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 5);
       EnemyUnit& e = d.addEnemy(3, 3, 8, DecisionRig::kSoldier, 27, 30);
       setMp(e, 40, 40);
       return e;
     },
     false, "castAt 3,5", 7, 2, 0, 20, 8},
    {"HealerWithoutWeaponOrMpMarches",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 5);
       // The rig's 15 MP equals what the healing spell costs, which is not enough, and type 14
       // can't strike the unit two cells off.
       EnemyUnit& e = d.addEnemy(3, 3, 8, 14, 27);
       e.goalX = 3;
       e.goalY = 0;
       return e;
     },
     false, "approach 3,0", 1, 1, 100, 15, 8},
    {"HealerWithOneSpellStrikesAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(4, 3);
       EnemyUnit& e = d.addEnemy(3, 3, 8, DecisionRig::kSoldier, 27);
       setMp(e, 40, 40);
       return e;
     },
     true, "strikeInReach 4,3", 2, 4, 0, 40, 8},
    {"HealerWithoutWeaponGivesUpAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(4, 3);
       EnemyUnit& e = d.addEnemy(3, 3, 8, 14, 27);
       // MP is plentiful, so it is the missing weapon alone that ends the turn beside a unit.
       setMp(e, 40, 40);
       return e;
     },
     true, "gives up", 0, 2, 0, 40, 8},
    {"RangedCasterWithNobodyInRangeGivesUp",
     [](DecisionRig& d) -> EnemyUnit& {
       // Six cells off. This mode waits for somebody to come near rather than walk up, so plan
       // stays 0.
       d.addUnit(6, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 9, DecisionRig::kSoldier, 30);
       setMp(e, 50, 50);
       return e;
     },
     false, "gives up", 0, 2, 0, 50, 9},
    {"RangedCasterKeepsItsSpellsRangeAway",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 9, DecisionRig::kSoldier, 30);
       // Enough to cast at once from three cells, but the first decision steps back to four and
       // leaves the cast to the second.
       setMp(e, 50, 50);
       return e;
     },
     false, "approach 2,3", 1, 3, 4, 50, 9},
    {"RangedCasterOutOfMpLiesInWaitForGood",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 5);
       EnemyUnit& e = d.addEnemy(3, 3, 9, DecisionRig::kSoldier, 30);
       // Again exactly the spell's cost: the mode drops to 6 for good, and the ambush charges in
       // this same decision because the unit is near.
       setMp(e, 20, 50);
       return e;
     },
     false, "approach 3,4", 1, 2, 1, 20, 6},
    {"RangedCasterCastsAfterTheWalk",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 6);
       EnemyUnit& e = d.addEnemy(3, 3, 9, DecisionRig::kSoldier, 30);
       setMp(e, 50, 50);
       return e;
     },
     true, "castAt 3,6", 7, 2, 0, 30, 9},
    {"AModeBelowOneGivesUp",
     [](DecisionRig& d) -> EnemyUnit& {
       // An easy victim, to show that an unknown mode does nothing at all and is left as it was.
       d.addUnit(3, 4);
       return d.addEnemy(3, 3, 0);
     },
     false, "gives up", 0, 2, 0, 15, 0},
    {"AModeAboveTenGivesUp",
     [](DecisionRig& d) -> EnemyUnit& {
       d.addUnit(3, 4);
       return d.addEnemy(3, 3, 11);
     },
     true, "gives up", 0, 2, 0, 15, 11},
};

class ModeTable : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeTable, DecidesAsWorkedByHand) {
  const ModeCase& c = GetParam();
  // A new rig for each row, so no seed, log line or unit carries over from the row before.
  DecisionRig d;
  EnemyUnit& e = c.setup(d);
  const bool started = c.second ? secondDecision(e) : firstDecision(e);
  EXPECT_EQ(d.lastOutcome(), c.outcome);
  EXPECT_EQ(started, std::string(c.outcome) != "gives up");
  EXPECT_EQ(e.state, c.state);
  EXPECT_EQ(e.facing, c.facing);
  EXPECT_EQ(e.plan, c.plan);
  EXPECT_EQ(e.stats[enemy_stat::kMp], c.mp);
  EXPECT_EQ(e.mode, c.mode);
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kestrel
