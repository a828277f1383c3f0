// Preparing a spell: the side it works for, its area and whole-screen mode,
// and the layer table the cast reads.
#include <gtest/gtest.h>

#include "battle/area_ring_table.h"
#include "battle/magic/magic_rig.h"
#include "rules/combat.h"

namespace kestrel {
namespace {

using testing::MagicRig;

TEST(SpellPrepare, TheSideComesFromTheCastersCellAndTheSpellsKind) {
  MagicRig m;
  // One unit and one enemy, each on its own cell, let the cell passed to prepareSpell pick the
  // casting side.
  m.addUnit(3, 2, 2);
  m.addEnemy(7, 7);
  struct Case {
    int spell, c, r, side;
  };
  // 8 harms, 27 heals, 41 cures, 44 raises.
  const Case cases[] = {{8, 2, 2, spell_side::kUnitOnEnemy},  {27, 2, 2, spell_side::kUnitOnUnit},
                        {41, 2, 2, spell_side::kUnitOnUnit},  {44, 2, 2, spell_side::kUnitOnUnit},
                        {8, 7, 7, spell_side::kEnemyOnUnit},  {27, 7, 7, spell_side::kEnemyOnEnemy},
                        {44, 7, 7, spell_side::kEnemyOnEnemy}};
  // All cases share one rig, so each call must replace the side and spell left by the one before.
  for (const Case& c : cases) {
    m.spells().prepareSpell(c.spell, c.c, c.r);
    EXPECT_EQ(m.spells().side, c.side) << c.spell << " from " << c.c;
    EXPECT_EQ(m.spells().spellId, c.spell);
  }
}

TEST(SpellPrepare, AreaCountsScreenModesAndTintsFollowTheSpell) {
  MagicRig m;
  m.addUnit(3, 5, 5);
  struct Case {
    int spell, areaCount, screenMode;
  };
  // The counts 8, 24 and 48 are twice the 4, 12 and 24 ring cells of areas 1 to 3; the spells with
  // a screen mode have a count of 0.
  const Case cases[] = {{8, 0, 0}, {10, 8, 0}, {20, 24, 0}, {33, 48, 0}, {6, 0, 100}, {14, 0, 100}, {2, 0, 200}};
  for (const Case& c : cases) {
    // A leftover step, so that the 0 expected below has to come from prepareSpell.
    m.spells().step = 5;
    m.spells().prepareSpell(c.spell, 5, 5);
    // The tints and the pattern are compared with the spell's own row, so changing their values in
    // the table does not break this test.
    const SpellInfo& s = SpellTable[static_cast<std::size_t>(c.spell)];
    EXPECT_EQ(m.spells().areaCount, c.areaCount) << c.spell;
    EXPECT_EQ(m.spells().screenMode, c.screenMode) << c.spell;
    EXPECT_EQ(m.spells().step, 0);
    EXPECT_EQ(m.spells().freezeTint, s.freezeTint);
    EXPECT_EQ(m.spells().quakeTint, s.quakeTint);
    EXPECT_EQ(m.spells().quakePattern, s.quakePattern);
    // The range is shown from the caster's cell, the whole screen previewing one cell.
    EXPECT_EQ(m.scene->ranges->directionTable[5][5], kOrigin);
    // An area of 4 or more has no ring pattern to preview and falls back to pattern 0.
    EXPECT_EQ(m.scene->ranges->areaPatternIndex, s.area >= 4 ? 0 : s.area) << c.spell;
  }
}

TEST(SpellTables, EveryReusedLayerNamesAnEarlierLayerWithAPictureOfItsOwn) {
  for (int id = 1; id < kSpellCount; ++id) {
    const SpellInfo& s = SpellTable[static_cast<std::size_t>(id)];
    for (int i = 0; i < s.layerCount; ++i) {
      const int p = s.layers[static_cast<std::size_t>(i)].picture;
      // Below 100 the number is a picture and must resolve; from 100 on it names layer p - 100 of
      // the same spell, so 100 reuses layer 0.
      if (p < 100) {
        EXPECT_NE(magicPicture(p), nullptr) << id;
        continue;
      }
      const int k = p - 100;
      // Asserted, since k is the index of the next lookup. A layer may not name itself or a later
      // one.
      ASSERT_LT(k, i) << "spell " << id << " layer " << i;
      // The named layer must hold a real picture, so a single lookup is enough and reuse never
      // chains.
      EXPECT_LT(s.layers[static_cast<std::size_t>(k)].picture, 100) << id;
    }
  }
}

TEST(SpellTables, TheRingsGrowOutwardInTheirOrder) {
  // The counts are cumulative: 4 cells at distance 1, then 8 more make 12, then 12 more make 24.
  EXPECT_EQ(ringCellsOf(areaCountOf(1)), 4);
  EXPECT_EQ(ringCellsOf(areaCountOf(2)), 12);
  EXPECT_EQ(ringCellsOf(areaCountOf(3)), 24);
  for (std::size_t i = 0; i < AreaRingTable.size(); ++i) {
    // Distance in steps along columns and rows, so each ring is a diamond.
    const int d = std::abs(AreaRingTable[i].dx) + std::abs(AreaRingTable[i].dy);
    EXPECT_EQ(d, i < 4 ? 1 : i < 12 ? 2 : 3) << i;
  }
  // The start of each ring, as the cells play in this order.
  EXPECT_EQ(AreaRingTable[0].dx, -1);
  EXPECT_EQ(AreaRingTable[4].dx, -1);
  EXPECT_EQ(AreaRingTable[4].dy, 1);
  EXPECT_EQ(AreaRingTable[12].dx, 3);
  EXPECT_EQ(AreaRingTable[23].dy, -1);
}

}  // namespace
}  // namespace kestrel
