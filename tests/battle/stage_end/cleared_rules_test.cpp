// The stages' rules once every enemy has fallen: the victory always, and
// with it each stage's bonus, other continuation or next stage, met and not
// met.
#include "battle/stage_end/stage_end_rig.h"

namespace kestrel::testing {
namespace {

// Sets up fields without enemies and compares the verdict of the stage-end check with the expected
// outcome. A Field describes the units, the rig's set turns it into a running scene for one stage,
// and check returns the Outcome. Tables of cases cover rules that depend only on who is on the
// field; tests that need a unit in a particular state set the field first and change the unit
// before checking.
struct Case {
  const char* what;
  int stage;
  Field field;
  Outcome expected;
};

// The hero and the allied units a case names; no enemy.
Field cleared(std::vector<int> allies, int escaped = 0) {
  Field f;
  // A default Field brings a foe of its own, so the list must be emptied, or the stage would not
  // count as cleared.
  f.enemies = {};
  f.allies = std::move(allies);
  f.escaped = escaped;
  return f;
}
Field clearedWithParty(std::vector<int> characters) {
  Field f = cleared({});
  // This replaces the default party instead of adding to it, so a case that wants the hero must
  // list character 0 itself.
  f.party = std::move(characters);
  return f;
}
// The round parentheses matter: they make n copies of type, where braces would make a list of the
// two numbers.
std::vector<int> times(int n, int type) { return std::vector<int>(static_cast<std::size_t>(n), type); }

const Outcome kBonus = victory(30, 1);

void runCases(const std::vector<Case>& cases) {
  StageEndRig r;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << ": " << c.what);
    r.set(c.stage, c.field);
    EXPECT_EQ(r.check(), c.expected);
  }
}

// Villagers are types 65 and 66, and those remaining are added to those escaped. Stage 1 wants
// exactly four: 3 + 1 earns the bonus, 1 + 2 and 4 + 1 do not. Stage 3 gives it for a sum of two
// or three, but not for one.
TEST(ClearedRules, TheVillagersSaved) {
  runCases({
      {"3 remaining + 1 escaped", 1, cleared({65, 66, 65}, 1), kBonus},
      {"4 remaining", 1, cleared({65, 65, 66, 66}), kBonus},
      {"1 remaining + 2 escaped", 1, cleared({65}, 2), victory()},
      {"4 remaining + 1 escaped is not 4", 1, cleared({65, 65, 65, 65}, 1), victory()},
      {"a soldier is no villager", 1, cleared({65, 65, 60}, 1), victory()},
      {"1 remaining + 1 escaped", 3, cleared({66}, 1), kBonus},
      {"3 escaped", 3, cleared({}, 3), kBonus},
      {"1 remaining", 3, cleared({65}), victory()},
  });
}

// Stage 10 shows that a count can be exact: two allies of type 46 earn the bonus, one or three do
// not.
TEST(ClearedRules, TheGuestsKeptAlive) {
  runCases({
      {"ally 45", 7, cleared({45}), kBonus},
      {"no ally 45", 7, cleared({44}), victory()},
      {"one ally 63", 8, cleared({63}), kBonus},
      {"no ally 63", 8, cleared({}), victory()},
      {"two allies 46", 10, cleared({46, 46}), kBonus},
      {"three allies 46", 10, cleared(times(3, 46)), victory()},
      {"one ally 46", 10, cleared({46}), victory()},
      {"three allies 85", 16, cleared(times(3, 85)), kBonus},
      {"one ally 85", 16, cleared({85}), victory()},
      {"two allies 55", 18, cleared({55, 55}), kBonus},
      {"one ally 55", 18, cleared({55}), victory()},
      {"ally 18", 26, cleared({18}), kBonus},
      {"no ally 18", 26, cleared({}), victory()},
      {"ally 19", 29, cleared({19}), kBonus},
      {"no ally 19", 29, cleared({}), victory()},
      {"four allies 49", 31, cleared(times(4, 49)), kBonus},
      {"three allies 49", 31, cleared(times(3, 49)), victory()},
      {"ally 16", 49, cleared({16}), kBonus},
      {"no ally 16", 49, cleared({15}), victory()},
      {"ally 15", 51, cleared({15}), kBonus},
      {"no ally 15", 51, cleared({16}), victory()},
  });
}

// The cases on both sides of five, and the one above seven, keep these counts from turning into
// "at least".
TEST(ClearedRules, TheIdleCounts) {
  runCases({
      {"five party units idle", 65, clearedWithParty({0, 1, 2, 3, 4}), kBonus},
      {"six party units idle", 65, clearedWithParty({0, 1, 2, 3, 4, 5}), victory()},
      {"four party units idle", 65, clearedWithParty({0, 1, 2, 3}), victory()},
      {"seven allies idle", 84, cleared(times(7, 60)), kBonus},
      {"eight allies idle", 84, cleared(times(8, 60)), victory()},
  });
}

TEST(ClearedRules, OnlyTheIdleAndTheStandingCount) {
  StageEndRig r;
  r.set(65, clearedWithParty({0, 1, 2, 3, 4, 5}));
  // The state is changed after set, which places the units. Six are in the party but only five are
  // idle, which is the count that stage 65 wants.
  r.scene->party->first()->state = 2;  // one of six still strikes
  EXPECT_EQ(r.check(), kBonus) << "five idle of six";

  r.set(84, cleared(times(8, 60)));
  r.scene->allies->first()->state = 1;
  EXPECT_EQ(r.check(), kBonus) << "seven idle of eight";

  r.set(4, cleared(times(8, 60)));
  EXPECT_EQ(r.check(), victory(31, 1)) << "eight allies standing";

  r.set(4, cleared(times(8, 60)));
  // A unit in state 9 is still in the list but no longer counts as standing, so eight listed
  // allies give the same verdict as seven.
  r.scene->allies->first()->state = 9;
  EXPECT_EQ(r.check(), victory(30, 0, 7)) << "one of eight falls";

  r.set(4, cleared(times(7, 60)));
  EXPECT_EQ(r.check(), victory(30, 0, 7)) << "seven allies";
}

TEST(ClearedRules, ThePartysLeaderChoosesTheWay) {
  StageEndRig r;
  r.set(40, clearedWithParty({0, 3}));
  EXPECT_EQ(r.check(), victory(31, 1)) << "character 3 idle";

  r.set(40, clearedWithParty({0, 3}));
  // The list follows the order given to the field, so the unit after the first is character 3.
  r.scene->party->first()->next->state = 7;  // character 3 still casts
  EXPECT_EQ(r.check(), victory(30, 0, 42));

  r.set(40, clearedWithParty({0}));
  EXPECT_EQ(r.check(), victory(30, 0, 42)) << "no character 3";

  // No party character has the type stage 81 asks for: it always goes on
  // to stage 83.
  r.set(81, clearedWithParty({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(r.check(), victory(30, 0, 83));
}

// Stage 4 loses on a missing ally 42 only while enemies stand. Once the field is cleared that rule
// is not asked, and the ordinary victory leads on to stage 7.
TEST(ClearedRules, AStageWithoutARuleIsAnOrdinaryVictory) {
  runCases({
      {"no rule", 5, cleared({60, 65}, 2), victory()},
      {"only running rules", 2, cleared({}), victory()},
      {"a guest lost counts no more", 4, cleared({}), victory(30, 0, 7)},
  });
}

}  // namespace
}  // namespace kestrel::testing
