// The enemies' spells: whom a harmful spell goes for (past frozen and
// paralysed units), which fellow a healing spell goes to (32% of HP and no
// more), the missing spell slots, and the two special attacks.
#include <gtest/gtest.h>

#include "battle/decisions/decision_rig.h"
#include "rules/codes.h"
#include "rules/spell_table.h"

namespace kestrel {
namespace {

using testing::DecisionRig;

// The expected MP and the cells chosen in the tests below are worked out from these costs and
// ranges, so they must change together: a heal leaves 40 - 15 = 25, the whole-screen spell 500 -
// 450 = 50.
constexpr int kFire = 30;         // harmful, 20 MP, range 4
constexpr int kHeal = 27;         // helpful, 15 MP, range 4
constexpr int kWholeScreen = 14;  // harmful, 450 MP, the whole screen

// Sets the maximum along with the current value, so the caster starts full at exactly this amount
// and a later reading of kMp shows just what was spent.
void setMp(EnemyUnit& e, int mp) { e.stats[enemy_stat::kMp] = e.stats[enemy_stat::kMaxMp] = mp; }

// Three units stand in one column below the caster, one, two and three cells off. Freeze and
// paralysis make the search go on to the next; poison does not, so the third case stops at row 5.
// If all three are passed, the spell is still cast, at the farthest one on row 6.
TEST(CastAt, AHarmfulSpellPassesFrozenAndParalysedUnits) {
  struct Case {
    const char* what;
    int8_t near, middle, far;
    int targetRow;
  };
  const Case cases[] = {
      {"the nearest can act", status::kNone, status::kFreeze, status::kNone, 4},
      {"past a frozen and a paralysed one", status::kFreeze, status::kParalysis, status::kNone, 6},
      {"past a frozen one to a poisoned one", status::kFreeze, status::kPoison, status::kNone, 5},
      {"nobody can act: the last one found", status::kFreeze, status::kParalysis, status::kFreeze, 6},
  };
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, kFire);
    setMp(e, 50);
    // The farthest unit is added first and the middle one last, so the expected rows follow from
    // distance and not from the order of adding.
    d.addUnit(3, 6).status = c.far;
    d.addUnit(3, 4).status = c.near;
    d.addUnit(3, 5).status = c.middle;
    ASSERT_TRUE(castAt(e, 0)) << c.what;
    EXPECT_EQ(d.scene->spells->targetX, 3) << c.what;
    EXPECT_EQ(d.scene->spells->targetY, c.targetRow) << c.what;
  }
}

TEST(CastAt, APartyUnitAsNearAsAnAlliedOneIsTheTarget) {
  for (bool allyNearer : {false, true}) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, kFire);
    setMp(e, 50);
    // With the party unit two cells below, an ally on row 1 is also two cells off and loses the
    // tie; on row 2 it is one cell off and wins.
    d.addAlly(3, allyNearer ? 2 : 1);
    d.addUnit(3, 5);
    ASSERT_TRUE(castAt(e, 0));
    EXPECT_EQ(d.scene->spells->targetY, allyNearer ? 2 : 5);
  }
}

TEST(CastAt, AUnitAsNearAsAFrozenOneIsPassedWithIt) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, kFire);
  setMp(e, 50);
  d.addUnit(3, 4).status = status::kFreeze;
  // Distance is measured in pixels, and a column is wider than a row is high. So this neighbour
  // comes second after the frozen one, well ahead of the unit three rows down, and becomes the
  // target.
  d.addUnit(4, 3);  // 56 pixels off against the frozen unit's 48
  d.addUnit(3, 6);
  ASSERT_TRUE(castAt(e, 0));
  EXPECT_EQ(d.scene->spells->targetX, 4);
  EXPECT_EQ(d.scene->spells->targetY, 3);
  // Facing 4 is one column to the right, so the caster has turned towards its target.
  EXPECT_EQ(e.facing, 4);
}

// The limit is inclusive: 32 of 100 HP is healed, 33 is not. A cast takes the 15 MP at once and
// puts the caster in state 7.
TEST(CastAt, AHealingSpellGoesToAFellowAtMost32PercentWhole) {
  struct Case {
    int hp;
    bool cast;
  };
  const Case cases[] = {{32, true}, {33, false}, {1, true}, {100, false}};
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 8, DecisionRig::kSoldier, kHeal);
    setMp(e, 40);
    EnemyUnit& fellow = d.addEnemy(3, 5);
    fellow.stats[enemy_stat::kMaxHp] = 100;
    fellow.stats[enemy_stat::kHp] = c.hp;
    EXPECT_EQ(castAt(e, 0), c.cast) << c.hp << " of 100";
    if (!c.cast) continue;
    EXPECT_EQ(d.scene->spells->targetY, 5);
    EXPECT_EQ(e.stats[enemy_stat::kMp], 25);
    EXPECT_EQ(e.state, 7);
  }
}

TEST(CastAt, AHealingSpellReachesOnlyFellowsInItsRange) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(0, 0, 8, DecisionRig::kSoldier, kHeal);
  setMp(e, 40);
  // Cells are counted along columns plus rows: 3 + 2 = 5, one beyond the spell's range of 4.
  d.addEnemy(3, 2).stats[enemy_stat::kHp] = 5;  // five cells off
  EXPECT_FALSE(castAt(e, 0));
  // 2 + 2 = 4 cells, exactly the range. The farther fellow stays on the map just as hurt, so
  // target column 2 rather than 3 shows which of them was taken.
  EnemyUnit& near = d.addEnemy(2, 2);
  near.stats[enemy_stat::kHp] = 5;
  ASSERT_TRUE(castAt(e, 0));
  EXPECT_EQ(d.scene->spells->targetX, 2);
}

TEST(CastAt, AWholeScreenSpellWithNobodyInRangeAimsBelowTheCaster) {
  struct Case {
    int row;
    bool cast;
  };
  // Below the last row there is no cell.
  const Case cases[] = {{3, true}, {6, false}};
  // No unit is added, so the aim falls on the cell under the caster: from row 3 that is row 4. Row
  // 6 is the last, and there the cast is refused.
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, c.row, 3, DecisionRig::kSoldier, kWholeScreen);
    setMp(e, 500);
    EXPECT_EQ(castAt(e, 0), c.cast);
    if (!c.cast) continue;
    EXPECT_EQ(d.scene->spells->targetX, 3);
    EXPECT_EQ(d.scene->spells->targetY, c.row + 1);
    EXPECT_EQ(e.stats[enemy_stat::kMp], 50);
  }
}

TEST(CastAt, MpShortOfTheCostCastsNothing) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 3, DecisionRig::kSoldier, kFire);
  setMp(e, 19);
  d.addUnit(3, 5);
  // The refusal must leave MP and state untouched, because the same enemy casts again below with
  // 20 MP.
  EXPECT_FALSE(castAt(e, 0));
  EXPECT_EQ(e.stats[enemy_stat::kMp], 19);
  EXPECT_EQ(e.state, 0);
  setMp(e, 20);
  EXPECT_TRUE(castAt(e, 0)) << "exactly the cost is enough to cast";
  EXPECT_EQ(e.stats[enemy_stat::kMp], 0);
}

TEST(CastAt, AMissingSpellSlotIsNoSpell) {
  DecisionRig d;
  EnemyUnit& none = d.addEnemy(3, 3, 3);
  // Ample MP and a unit two cells off leave the empty slot as the reason for the refusal.
  setMp(none, 200);
  d.addUnit(3, 5);
  EXPECT_FALSE(castAt(none, 0));
  EnemyUnit& one = d.addEnemy(0, 0, 7, DecisionRig::kSoldier, kFire);
  setMp(one, 200);
  EXPECT_FALSE(castAt(one, 1)) << "the slot after the last holds the end mark";
  // A damaged list that counts its end mark as a spell.
  one.stats[enemy_stat::kSpells] = kSpellListEnd;
  EXPECT_FALSE(castAt(one, 0));
  // Neither refused slot has taken any MP.
  EXPECT_EQ(one.stats[enemy_stat::kMp], 200);
}

TEST(ApproachWounded, OnlyAHealerGoesLookingForTheHurt) {
  for (int spell : {27, 28, 29, kFire}) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(0, 3, 8, DecisionRig::kSoldier, spell);
    setMp(e, 100);
    // The hurt fellow is six columns away, beyond the healing range of 4, so the healer has to
    // walk. Its destination is column 4 on the same row, two cells short of the fellow.
    d.addEnemy(6, 3).stats[enemy_stat::kHp] = 9;
    EXPECT_EQ(approachWounded(e, 2), spell != kFire) << spell;
    if (spell == kFire) continue;
    EXPECT_EQ(e.destX, 4);
    EXPECT_EQ(e.destY, 3);
  }
}

// The pair (0, 0) also stands for "no destination" in an enemy's walk. A hurt fellow on that cell
// starts no walk, and the healer's state stays 0.
TEST(ApproachWounded, AHurtFellowOnTheMapsCornerCellIsNotSought) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(6, 3, 8, DecisionRig::kSoldier, kHeal);
  d.addEnemy(0, 0).stats[enemy_stat::kHp] = 9;
  EXPECT_FALSE(approachWounded(e, 2));
  EXPECT_EQ(e.state, 0);
}

// The special costs 90 MP here, 100 down to 10. Its spell number is kept in both the enemies' and
// the spells' state, and the two must agree; the victim is held as a pointer as well as by its
// cell.
TEST(StartSpecial, TheGreatSpecialAimsItsSpellAtTheVictimsCell) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 2, 10);
  setMp(e, 100);
  Unit& a = d.addUnit(5, 5);
  ASSERT_TRUE(startSpecial(e));
  EXPECT_EQ(e.state, 14);
  EXPECT_EQ(e.stats[enemy_stat::kMp], 10);
  EXPECT_EQ(d.scene->enemies->specialIndex, 8);
  EXPECT_EQ(d.scene->enemies->spell, 57);
  EXPECT_EQ(d.scene->enemies->target, &a);
  EXPECT_EQ(d.scene->spells->spellId, 57);
  EXPECT_EQ(d.scene->spells->targetX, 5);
  EXPECT_EQ(d.scene->spells->targetY, 5);
  EXPECT_NE(d.scene->zoomStage, 0) << "the camera zooms onto the enemy";
}

TEST(StartSpecial, TheSmallSpecialStrikesNextToItAndClearsTheClock) {
  DecisionRig d;
  EnemyUnit& e = d.addEnemy(3, 3, 2, 2);
  setMp(e, 95);
  // A value other than zero, so that the check at the end proves the clock was reset.
  e.animClock = 3.5;
  // The cell to the left, which is why facing 3 is expected.
  d.addUnit(2, 3);
  ASSERT_TRUE(startSpecial(e));
  EXPECT_EQ(e.state, 14);
  EXPECT_EQ(e.facing, 3);
  EXPECT_EQ(e.stats[enemy_stat::kMp], 0);
  EXPECT_EQ(d.scene->enemies->specialIndex, 6);
  EXPECT_DOUBLE_EQ(e.animClock, 0);
}

// Each case fails one condition and meets the others: the soldier has MP and a neighbour, column 5
// is two cells off, and 94 MP is one short. A refusal must come before any change, so MP, state
// and camera zoom are all checked.
TEST(StartSpecial, NothingStartsWithoutTheTypeTheVictimOrTheMp) {
  struct Case {
    const char* what;
    int type, mp, unitCol;
  };
  const Case cases[] = {
      {"a type without a special", DecisionRig::kSoldier, 200, 4},
      {"nobody in reach", 2, 200, 5},
      {"MP short of 95", 2, 94, 4},
  };
  for (const Case& c : cases) {
    DecisionRig d;
    EnemyUnit& e = d.addEnemy(3, 3, 2, c.type);
    setMp(e, c.mp);
    d.addUnit(c.unitCol, 3);
    EXPECT_FALSE(startSpecial(e)) << c.what;
    EXPECT_EQ(e.stats[enemy_stat::kMp], c.mp) << c.what;
    EXPECT_EQ(e.state, 0) << c.what;
    EXPECT_EQ(d.scene->zoomStage, 0) << c.what;
  }
}

}  // namespace
}  // namespace kestrel
