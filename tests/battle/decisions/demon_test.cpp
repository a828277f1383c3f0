// The demons' choice among their own attacks (mode 10): the first spell
// when just come down, the body blow when short of MP or when a unit stands
// at the body and the roll is high, the first spell when badly hurt, the
// small demon's lack of a second spell.
#include <gtest/gtest.h>

#include "battle/decisions/decision_rig.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

// Runs demonChoice over a table of altitude, MP, HP, dice roll and bystander, with the generator
// seeded so that the wanted roll is the next draw. The choice is read from the enemy's state and
// the spell id handed to the scene, and the generator's own state shows how many draws were made.
// Two further tests go through firstDecision and secondDecision, for an empty spell slot and for a
// body that overlaps the map's edge.
constexpr int kFirst = 33, kSecond = 34;  // the demon's two spells

enum class Chosen { FirstSpell, SecondSpell, BodyBlow, Nothing };

struct DemonCase {
  const char* what;
  int type;
  // 0 stands for just come down, which settles the choice before any roll; the other rows use 1.
  double altitude;
  int mp, hp;
  int roll;              // the d3, -1 when none is drawn
  int unitCol, unitRow;  // -1: nobody near
  Chosen chosen;
};

// Neighbouring rows pin the limits: MP 199 against 200, and HP 9 of 30 (30%) against 10 of 30
// (33%). With nobody near, rolls 0, 1 and 2 give nothing, the first and the second spell; a unit
// at the body turns 0 into the first spell and 2 into the blow.
const DemonCase kCases[] = {
    {"just come down: the first spell", 41, 0, 500, 30, -1, -1, -1, Chosen::FirstSpell},
    {"MP 199: the body blow", 41, 1, 199, 30, 0, -1, -1, Chosen::BodyBlow},
    {"MP 200, roll 0, nobody near: nothing", 41, 1, 200, 30, 0, -1, -1, Chosen::Nothing},
    {"roll 1: the first spell", 41, 1, 200, 30, 1, -1, -1, Chosen::FirstSpell},
    {"roll 2: the second spell", 41, 1, 200, 30, 2, -1, -1, Chosen::SecondSpell},
    {"the small demon's 2 is its first spell", 40, 1, 200, 30, 2, -1, -1, Chosen::FirstSpell},
    {"a unit at the body, roll 0: the first spell", 41, 1, 200, 30, 0, 4, 4, Chosen::FirstSpell},
    {"a unit at the body, roll 2: the body blow", 41, 1, 200, 30, 2, 4, 4, Chosen::BodyBlow},
    {"two cells above is at the great demon's body", 41, 1, 200, 30, 0, 3, 1, Chosen::FirstSpell},
    {"but not at the small demon's", 40, 1, 200, 30, 0, 3, 1, Chosen::Nothing},
    {"a diagonal two cells off is at neither", 41, 1, 200, 30, 0, 1, 1, Chosen::Nothing},
    {"HP at 30%: the first spell", 41, 1, 200, 9, 2, -1, -1, Chosen::FirstSpell},
    {"HP at 33%: the roll decides", 41, 1, 200, 10, 2, -1, -1, Chosen::SecondSpell},
};

class DemonChoice : public ::testing::TestWithParam<DemonCase> {};

TEST_P(DemonChoice, ChoosesAsTheRulesSay) {
  const DemonCase& c = GetParam();
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 10, c.type, kFirst, kSecond);
  e.altitude = c.altitude;
  e.stats[enemy_stat::kMp] = e.stats[enemy_stat::kMaxMp] = c.mp;
  e.stats[enemy_stat::kHp] = c.hp;
  if (c.unitCol >= 0) d.addUnit(c.unitCol, c.unitRow);
  if (c.roll >= 0) seedRandom(DecisionRig::seedDrawing(3, {c.roll}));
  // Taken after the seeding and before the choice, so the comparison below counts only the
  // choice's own draws.
  const uint32_t before = gameRandom.state;
  const bool started = demonChoice(e);
  RandomGenerator expected;
  expected.seed(before);
  if (c.roll >= 0) expected.next();
  EXPECT_EQ(gameRandom.state, expected.state) << "one draw, and none when just come down";
  EXPECT_EQ(started, c.chosen != Chosen::Nothing);
  // Holds for the row that starts at 0 too: the choice itself lifts the altitude to 1, so the next
  // one rolls as usual.
  EXPECT_DOUBLE_EQ(e.altitude, 1);
  switch (c.chosen) {
    case Chosen::FirstSpell:
    case Chosen::SecondSpell:
      EXPECT_EQ(e.state, 18);
      // Both spells lead to state 18; only the id tells them apart.
      EXPECT_EQ(d.scene->spells->spellId, c.chosen == Chosen::FirstSpell ? kFirst : kSecond);
      break;
    case Chosen::BodyBlow:
      EXPECT_EQ(e.state, 17);
      // The blow faces up even when the unit stands at (4, 4), below and to the right.
      EXPECT_EQ(e.facing, 1);
      break;
    case Chosen::Nothing: EXPECT_EQ(e.state, 0); break;
  }
  EXPECT_EQ(e.stats[enemy_stat::kMp], c.mp) << "the demon's spells cost nothing here";
}

// No name function is given, so the cases are numbered by row from 0 and a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, DemonChoice, ::testing::ValuesIn(kCases));

TEST(DemonChoiceSlots, AMissingSecondSpellGivesUp) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 10, 41, kFirst);
  e.altitude = 1;
  e.stats[enemy_stat::kMp] = 200;
  // With both spells this roll casts the second; here the rig has put its end mark, 58, in that
  // slot.
  seedRandom(DecisionRig::seedDrawing(3, {2}));
  EXPECT_FALSE(firstDecision(e));
  EXPECT_EQ(d.lastOutcome(), "gives up");
  EXPECT_EQ(e.state, 0);
}

TEST(DemonChoiceSlots, BodyCellsOffTheMapHoldNobody) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(0, 0, 10, 41, kFirst, kSecond);
  e.altitude = 1;
  e.stats[enemy_stat::kMp] = 200;
  d.addUnit(1, 1);
  // A roll of 2 would cast the second spell (state 18) if nobody were found, so state 17 proves
  // the unit was seen although part of the body lies off the map.
  seedRandom(DecisionRig::seedDrawing(3, {2}));
  ASSERT_TRUE(secondDecision(e));
  EXPECT_EQ(e.state, 17) << "the unit at (1, 1) stands at the body";
}

}  // namespace
}  // namespace kestrel
