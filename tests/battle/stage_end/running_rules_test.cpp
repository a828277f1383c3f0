// The stages' rules while enemies still stand: each rule held and not held,
// the rows of one stage tried in their order, a later verdict replacing an
// earlier one, and a stage without rules left undecided.
#include "battle/stage_end/stage_end_rig.h"

namespace kestrel::testing {
namespace {

// Checks verdicts on fields where at least one enemy is left, so that a result comes from the
// stage's own rules and not from a side having fallen. The helpers start from a default Field and
// add or replace units, the rig builds the scene, and check is compared with the expected Outcome.
// Cases where two rules hold at once fix the order of the rows, because the last row that holds
// gives the verdict.
struct Case {
  const char* what;
  int stage;
  Field field;
  Outcome expected;
};

// A field with the hero and one foe besides the units a case names.
Field with(std::vector<int> enemies, std::vector<int> allies, int turn = 1) {
  Field f;
  // The named enemies are added behind the default foe, which stays on the field. Without it, a
  // case such as "enemy 26 gone" would be a cleared field and would test other rules.
  f.enemies.insert(f.enemies.end(), enemies.begin(), enemies.end());
  f.allies = std::move(allies);
  f.turn = turn;
  return f;
}
Field villagers(std::vector<int> allies, int escaped) {
  // No enemy is named, but the default foe still stands, so the escort is judged while the battle
  // runs.
  Field f = with({}, std::move(allies));
  f.escaped = escaped;
  return f;
}
Field partyOf(std::vector<int> characters) {
  Field f;
  // Only the party is replaced; the foe stays. Leaving out 0 therefore means that the hero is
  // gone.
  f.party = std::move(characters);
  return f;
}

void runCases(const std::vector<Case>& cases) {
  StageEndRig r;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << ": " << c.what);
    r.set(c.stage, c.field);
    EXPECT_EQ(r.check(), c.expected);
  }
}

// While a villager of type 65 or 66 is on the field nothing is decided, even with two escaped.
// After the last has left, the escaped count decides: 0 is a defeat, 1 to 3 a victory with code
// 31, and 4 adds the bonus.
TEST(RunningRules, TheEscortOfStageOne) {
  runCases({
      {"a villager still walks", 1, villagers({65}, 0), undecided()},
      {"a child still walks, two got away", 1, villagers({66}, 2), undecided()},
      {"the last got away", 1, villagers({}, 1), victory(31)},
      {"all four got away: the bonus", 1, villagers({}, 4), victory(31, 1)},
      {"three of four got away", 1, villagers({}, 3), victory(31)},
      {"none got away", 1, villagers({}, 0), defeat()},
  });
}

// A leader counts as fallen when no enemy of its type is on the field, so these cases simply leave
// it out. The default foe must not be of any type named here.
TEST(RunningRules, AnEnemyLeaderFallenWins) {
  runCases({
      {"enemy 26 stands", 2, with({26}, {}), undecided()},
      {"enemy 26 gone", 2, with({}, {}), victory()},
      {"enemy 26 gone", 13, with({}, {}), victory()},
      {"enemy 79 gone", 38, with({}, {}), victory()},
      {"enemy 40 gone", 86, with({}, {}), victory()},
      {"enemy 40 stands", 86, with({40}, {}), undecided()},
      {"enemy 41 gone", 41, with({}, {}), victory()},
      {"enemy 41 gone", 87, with({}, {}), victory()},
      {"enemy 41 stands", 87, with({41}, {}), undecided()},
      {"enemy 25 gone", 42, with({}, {}), victory()},
      {"enemy 36 gone", 43, with({}, {}), victory()},
      {"enemy 36 stands", 43, with({36}, {}), undecided()},
      {"enemy 27 gone", 49, with({}, {}), victory()},
      {"enemy 30 gone", 55, with({}, {}), victory()},
      {"enemy 43 gone", 66, with({}, {}), victory()},
      {"enemy 43 stands", 66, with({43}, {}), undecided()},
  });
}

TEST(RunningRules, AGuestLostIsADefeat) {
  runCases({
      {"ally 42 stays", 4, with({}, {42}), undecided()},
      {"ally 42 lost", 4, with({}, {}), defeat()},
      {"ally 4 lost", 8, with({}, {}), defeat()},
      {"ally 4 stays", 8, with({}, {4}), undecided()},
      {"ally 13 lost", 12, with({}, {}), defeat()},
      {"ally 13 stays", 12, with({}, {13}), undecided()},
      {"ally 14 lost", 16, with({}, {}), defeat()},
      {"ally 8 lost", 26, with({}, {}), defeat()},
      {"ally 8 stays", 26, with({}, {8}), undecided()},
      {"ally 28 lost", 78, with({}, {}), defeat()},
      {"ally 28 lost", 79, with({}, {}), defeat()},
      {"ally 28 stays", 79, with({}, {28}), undecided()},
  });
}

// Stage 59 lists the hero second, so the rule has to search the whole party and not just its first
// unit.
TEST(RunningRules, APartyMemberLostIsADefeat) {
  runCases({
      {"character 6 fights", 15, partyOf({6}), undecided()},
      {"character 6 gone", 15, partyOf({0, 5}), defeat()},
      {"the hero fights", 23, partyOf({0}), undecided()},
      {"the hero gone", 23, partyOf({1}), defeat()},
      {"the hero gone", 59, partyOf({1, 2}), defeat()},
      {"the hero fights", 59, partyOf({2, 0}), undecided()},
  });
}

// With leader and guest both gone, both rows hold. The guest's row comes after the leader's on
// stages 18 and 22, so its defeat replaces the victory; on stage 54 the hero's row does the same.
TEST(RunningRules, ALeaderAndAGuestEachDecide) {
  runCases({
      {"both stand", 18, with({38}, {17}), undecided()},
      {"enemy 38 gone", 18, with({}, {17}), victory()},
      {"ally 17 lost", 18, with({38}, {}), defeat()},
      {"both gone: the later row's defeat", 18, with({}, {}), defeat()},
      {"both stand", 22, with({34}, {15}), undecided()},
      {"enemy 34 gone", 22, with({}, {15}), victory()},
      {"ally 15 lost", 22, with({34}, {}), defeat()},
      {"both gone", 22, with({}, {}), defeat()},
      {"enemy 31 gone", 27, with({}, {19}), victory()},
      {"ally 19 lost", 27, with({31}, {}), defeat()},
      {"both stand", 31, with({79}, {21}), undecided()},
      {"enemy 79 gone", 31, with({}, {21}), victory()},
      {"ally 21 lost", 31, with({79}, {}), defeat()},
      {"enemy 10 gone", 54, with({}, {}), victory()},
      {"the hero gone", 54,
       [] {
         // Here enemy 10 is added to a party without the hero, so only the hero's row can hold.
         // The next case leaves enemy 10 out as well, and both rows hold.
         Field f = partyOf({1});
         f.enemies.push_back(10);
         return f;
       }(),
       defeat()},
      {"enemy 10 and the hero gone: the later row's defeat", 54, partyOf({1}), defeat()},
      {"both stand", 54, with({10}, {}), undecided()},
  });
}

// The row for ally 29 comes before those for enemy 24 and for the turn, so either victory replaces
// its defeat. The turn is compared for equality: 15 and 17 decide nothing, only 16 wins. A check
// that skipped turn 16 would miss this victory.
TEST(RunningRules, StageSevenHoldsOutSixteenTurns) {
  runCases({
      {"all stand at turn 15", 7, with({24}, {29}, 15), undecided()},
      {"ally 29 lost", 7, with({24}, {}, 3), defeat()},
      {"enemy 24 gone", 7, with({}, {29}, 3), victory()},
      {"both gone: the victory replaces the defeat", 7, with({}, {}, 3), victory()},
      {"turn 16 reached", 7, with({24}, {29}, 16), victory(31)},
      {"turn 16 with ally 29 lost", 7, with({24}, {}, 16), victory(31)},
      {"turn 17 passes it", 7, with({24}, {29}, 17), undecided()},
  });
}

// Reaching a turn can lose a stage as well as win it: turn 13 is a defeat on stage 19, turn 11 a
// victory on stage 47. On stage 20 the turn's row follows the guest's, so turn 16 wins even
// without ally 16.
TEST(RunningRules, TheTurnDecides) {
  runCases({
      {"turn 12", 19, with({}, {}, 12), undecided()},
      {"turn 13 reached", 19, with({}, {}, 13), defeat()},
      {"turn 11 reached", 47, with({}, {}, 11), victory(31)},
      {"turn 10", 47, with({}, {}, 10), undecided()},
      {"turn 16 with ally 16", 20, with({}, {16}, 16), victory(31)},
      {"turn 16 without ally 16: the victory holds", 20, with({}, {}, 16), victory(31)},
      {"ally 16 lost at turn 15", 20, with({}, {}, 15), defeat()},
      {"ally 16 stays at turn 15", 20, with({}, {16}, 15), undecided()},
  });
}

TEST(RunningRules, TheSecondDemonFallenAsksThePartysLeader) {
  StageEndRig r;
  r.set(40, with({}, {}));
  // The character joins after set has built the field. The call returns the new unit, which lets
  // the next part change its state before the check.
  r.party(3);
  EXPECT_EQ(r.check(), victory(31, 1)) << "enemy 40 gone with character 3 idle";

  r.set(40, with({}, {}));
  // Being present is not enough. In state 8 character 3 is not idle, so the verdict is the same as
  // without the character: code 30 and stage 42 next.
  r.party(3).state = 8;
  EXPECT_EQ(r.check(), victory(30, 0, 42)) << "character 3 busy";

  r.set(40, with({}, {}));
  EXPECT_EQ(r.check(), victory(30, 0, 42)) << "no character 3";

  r.set(40, with({40}, {}));
  r.party(3);
  // The leader's fall is the condition; an idle character 3 decides nothing while enemy 40 stands.
  EXPECT_EQ(r.check(), undecided()) << "enemy 40 stands";
}

TEST(RunningRules, StageThirtyThreeIsWonOnRowFourteen) {
  StageEndRig r;
  r.set(33, with({}, {}));
  // Character 2 joins the default hero one short of the constant. Together with the next part this
  // tests the limit from both sides, and shows that a unit other than the hero can win the stage.
  r.party(2, kOnRowFourteen - 1);
  EXPECT_EQ(r.check(), undecided()) << "row 13 is short of it";

  r.set(33, with({}, {}));
  r.party(2, kOnRowFourteen);
  EXPECT_EQ(r.check(), victory(31, 0, 36));

  r.set(34, with({}, {}));
  r.party(2, kOnRowFourteen);
  EXPECT_EQ(r.check(), undecided()) << "another stage has no such rule";
}

// Enemies 26 and 24 and turn 16 all matter on other stages but must have no effect on stage 5.
// Stage 10 has only its bonus for two allies 46, which is not asked while the foe stands.
TEST(RunningRules, AStageWithoutRulesWaitsForOneSideToFall) {
  runCases({
      {"no rules", 5, with({26, 24}, {}, 16), undecided()},
      {"only a rule for the cleared field", 10, with({}, {}), undecided()},
  });
}

}  // namespace
}  // namespace kestrel::testing
