// The cast: which cells are struck and in which step, the layers laid on
// them and the pictures they show, and the whole-screen spells.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/area_ring_table.h"
#include "battle/magic/magic_rig.h"
#include "platform/fatal_error.h"
#include "rules/combat.h"
#include "rules/random.h"

namespace kestrel {
namespace {

using testing::MagicRig;
using Cell = std::pair<int, int>;

// Cells in the order they were struck, one for each first layer. A cell struck twice appears
// twice, so comparing the whole list checks order and repeats as well.
std::vector<Cell> struckCells(const MagicRig& m) {
  std::vector<Cell> out;
  for (const SpellNode* n : m.firstLayers()) out.push_back(m.cellOf(*n));
  return out;
}

TEST(SpellCast, AnAreaStrikesTheCentreThenItsRingCellsOneStepApartInTableOrder) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  m.unitCasts(caster, 20, 5, 5);  // area 2: 12 ring cells, all open grass
  const auto layers = m.firstLayers();
  ASSERT_EQ(layers.size(), 13u);
  EXPECT_EQ(m.cellOf(*layers[0]), Cell(5, 5));
  EXPECT_EQ(layers[0]->fromStep, 0);
  // The offsets from (5, 5) in table order: the four neighbours are not all taken first, as (4, 6)
  // and (3, 5) follow them before the other diagonals.
  const Cell ring[] = {{4, 5}, {5, 4}, {6, 5}, {5, 6}, {4, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 4}, {7, 5}, {6, 6}, {5, 7}};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(m.cellOf(*layers[i + 1]), ring[i]) << i;
    EXPECT_EQ(layers[i + 1]->fromStep, static_cast<int>(i) + 1) << i;
  }
  // The centre counts as step 0, so twelve ring cells make thirteen steps. No frame has been
  // played yet, which is why the current step is still 0.
  EXPECT_EQ(m.spells().stepsMade, 13);
  EXPECT_EQ(m.spells().step, 0);
  EXPECT_EQ(m.spells().idle, 0);
}

TEST(SpellCast, TheRingSkipsCellsOffTheMapAndTheLastRowAndThoseOfTheCastersSide) {
  MagicRig m;
  EnemyUnit& caster = m.addEnemy(10, 2);
  m.addEnemy(1, 7);                 // the caster's own side: left alone
  // Row first again: this is the cell at column 0, row 6, two above the centre.
  m.scene->map->terrain[6][0] = 0;  // impassable: left alone
  m.addUnit(0, 1, 8);
  m.enemyCasts(caster, 20, 0, 8);
  // Around (0, 8) on a 12 x 10 map: (0, 9) and (1, 9) lie in the last row,
  // (0, 10) and every column -1 or -2 beyond the edges; (0, 6) is rock and
  // (1, 7) the enemies' own.
  const std::vector<Cell> expected = {{0, 8}, {0, 7}, {1, 8}, {2, 8}};
  EXPECT_EQ(struckCells(m), expected);
  // The enemy's spell makes the unit it strikes flinch.
  EXPECT_EQ(m.units[0]->state, 8);
}

TEST(SpellCast, TheWidestRingSkipsAboutHalfOfItsEmptyCellsOnly) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 0, 0);
  m.addEnemy(4, 4);  // ring cell 0: never skipped
  m.addEnemy(8, 4);  // ring cell 12
  // A copy of the generator, taken after the placing and before the cast, foretells the same draws
  // without using them up.
  RandomGenerator draws = gameRandom;
  std::vector<Cell> expected = {{5, 4}};
  for (const RingOffset& o : AreaRingTable) {
    const Cell c{5 + o.dx, 4 + o.dy};
    const bool enemy = c == Cell(4, 4) || c == Cell(8, 4);
    // The order of the two tests matters: an enemy's cell is kept without a draw, so drawing for
    // it here would shift every later cell. For the others, a remainder of 5 to 9 keeps the cell
    // and 0 to 4 skips it.
    if (enemy || draws.next() % 10 >= 5) expected.push_back(c);
  }
  m.unitCasts(caster, 33, 5, 4);
  EXPECT_EQ(struckCells(m), expected);
  EXPECT_LT(expected.size(), 25u) << "the seed skips some cells";
  EXPECT_EQ(m.scene->enemies->enemyOnCell(8, 4)->state, 8);
}

TEST(SpellCast, TheCentreOfAUnitsSpellMustSuitItsSide) {
  struct Case {
    int spell;
    bool friendOnCentre, centre;
  };
  // Spell 8 is stopped only by a friend on the centre and may fall on an empty cell, while spell
  // 27 needs a friend there. The cast is called directly, so the rules of the player's aim play no
  // part.
  const Case cases[] = {{8, true, false}, {8, false, true}, {27, true, true}, {27, false, false}};
  for (const Case& c : cases) {
    MagicRig m;
    Unit& caster = m.addUnit(3, 1, 1);
    if (c.friendOnCentre) m.addUnit(0, 4, 4);
    m.unitCasts(caster, c.spell, 4, 4);
    EXPECT_EQ(m.spells().nodeCount() > 0, c.centre) << c.spell << " " << c.friendOnCentre;
  }
}

TEST(SpellCast, AReusedLayerShowsTheEarlierLayersPictureUnderItsNumber) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  m.addEnemy(4, 4);
  m.unitCasts(caster, 34, 4, 4);  // (34, 0) (35, 8) (101, 12)
  std::vector<const SpellNode*> nodes;
  // The list holds the newest node first; inserting at the front puts them back in the order they
  // were laid.
  m.spells().forEachNode([&](const SpellNode& n) { nodes.insert(nodes.begin(), &n); });
  ASSERT_EQ(nodes.size(), 3u);
  // The third layer's table entry is 101, yet its node carries picture number 35 and the picture
  // of layerPictures[1]. It keeps its own delay of 12.
  const int numbers[] = {34, 35, 35}, indexes[] = {1, 3, 5}, delays[] = {0, 8, 12};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(nodes[i]->pictureNumber, numbers[i]) << i;
    EXPECT_EQ(nodes[i]->layerIndex, indexes[i]) << i;
    EXPECT_EQ(nodes[i]->startDelay, delays[i]) << i;
    EXPECT_EQ(nodes[i]->frameWidth, magicPicture(numbers[i])->frameWidth) << i;
  }
  EXPECT_EQ(nodes[2]->picture, nodes[1]->picture);
  EXPECT_EQ(nodes[1]->picture, m.spells().layerPictures[1].get());
  EXPECT_EQ(m.spells().layerPictures[2], nullptr) << "a reused layer loads nothing";
  // Only the first layer lands: it alone knows the enemy.
  EXPECT_NE(nodes[0]->enemy, nullptr);
  EXPECT_EQ(nodes[1]->enemy, nullptr);
}

TEST(SpellCast, AMissingMagicPictureIsFatalAndNamesTheFile) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  m.addEnemy(4, 4);
  // The caster is set by hand because unitCasts would write the missing picture first.
  m.scene->party->selected = &caster;
  m.spells().prepareSpell(8, 1, 1);  // picture 15, not written
  // Preparing the spell, outside the try, must not fail: the picture is loaded only by the cast.
  // The exception is caught by hand so that its detail can be checked for the file name.
  try {
    m.spells().castSpell(4, 4);
    FAIL() << "no fatal error";
  } catch (const FatalErrorExit& e) {
    EXPECT_EQ(std::string(e.what()), "magicSurface create failed");
    EXPECT_NE(e.detail().find("magic15.pxr"), std::string::npos) << e.detail();
  }
}

TEST(SpellCast, AStripNarrowerThanTheTableIsFatalToo) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  m.addEnemy(4, 4);
  // This strip is 162 * 20 = 3240 pixels wide. The file exists and loads, so it is the check
  // against the table's size that must stop the cast.
  testing::writePicture(m.rig.files.path("magic/magic15.pxr"), testing::stripedPicture(162 * 20, 290));
  m.scene->party->selected = &caster;
  m.spells().prepareSpell(8, 1, 1);
  EXPECT_THROW(m.spells().castSpell(4, 4), FatalErrorExit);
}

// ---- whole screen -----------------------------------------------------------------

TEST(SpellScreen, TheDrainStrikesUnitsInViewAndEmptiesEveryUnitsMpEvenOutOfView) {
  MagicRig m(12);  // 17 x 15: the view shows columns 0..11 and rows 0..10
  EnemyUnit& caster = m.addEnemy(14, 13);
  Unit& near = m.addUnit(0, 2, 2);
  // At column 15, row 12 this unit is outside the view on both axes: it must lose its MP but
  // receive no layer.
  Unit& far = m.addUnit(1, 15, 12);
  m.enemyCasts(caster, 6, 2, 2);
  EXPECT_EQ(near.stats[stat::kMp], 0);
  EXPECT_EQ(far.stats[stat::kMp], 0);
  int onNear = 0;
  // Besides the cells lying in view, no node may point at the far unit, since a layer that knows a
  // unit would act on it when it lands.
  for (const SpellNode* n : m.firstLayers()) {
    const Cell c = m.cellOf(*n);
    EXPECT_TRUE(c.first < 12 && c.second < 11) << c.first << "," << c.second;
    EXPECT_NE(n->unit, &far);
    if (n->unit == &near) ++onNear;
  }
  // The spell is aimed at the near unit's own cell, so it is struck once as the centre and once as
  // a unit in view.
  EXPECT_GE(onNear, 2) << "the centre and the unit in view";
}

TEST(SpellScreen, TheRequiemCanStrikeAUnitTwiceAndKillsAtExactlyNoHp) {
  MagicRig m;
  EnemyUnit& caster = m.addEnemy(11, 9);
  m.addEnemy(3, 3);
  // The draws after the placing: the unit's loss, then the random cells.
  RandomGenerator draws = gameRandom;
  // Between 100 and 199. The copy of the generator has to repeat the cast's draws in their order:
  // first this loss, then a column and a row for each of twenty cells.
  const int loss = 100 + draws.next() % 100;
  std::vector<Cell> randomCells;
  for (int i = 0; i < 20; ++i) {
    // The column is drawn in a statement of its own so that it surely comes before the row.
    const int c = draws.next() % 10;
    randomCells.push_back({c, draws.next() % 10});
  }
  // The unit stands on the first random cell (unless an enemy has it).
  const Cell home = randomCells[0] == Cell(3, 3) ? randomCells[1] : randomCells[0];
  Unit& u = m.addUnit(0, home.first, home.second);
  // HP equal to the foretold loss brings the unit to exactly 0, the edge at which it must die.
  u.stats[stat::kHp] = loss;
  // The centre, column 11, lies outside the random columns 0 to 9, so it cannot add a strike to
  // the unit and upset the count below.
  m.enemyCasts(caster, 14, 11, 0);
  EXPECT_EQ(u.stats[stat::kHp], 0);
  EXPECT_EQ(u.state, unit_state::kDying);
  const auto numbers = m.spawnsOf(effect_kind::kNumber);
  // Although the unit is struck at least twice, it loses its HP once and shows a single number.
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].param, loss);
  EXPECT_EQ(numbers[0].x, u.centerX);
  EXPECT_EQ(numbers[0].y, u.centerY - 35);
  int hits = 0, onEnemy = 0;
  for (const SpellNode* n : m.firstLayers()) {
    if (n->unit == &u) ++hits;
    if (m.cellOf(*n) == Cell(3, 3)) ++onEnemy;
  }
  int expected = 1;  // in view
  // One strike for standing in view and one more for each random cell that falls on the unit; its
  // cell was picked from those, so the sum is at least 2.
  for (const Cell& c : randomCells) expected += c == home ? 1 : 0;
  EXPECT_EQ(hits, expected);
  EXPECT_GE(hits, 2);
  EXPECT_EQ(onEnemy, 0) << "the caster's side is never struck";
  EXPECT_EQ(u.state, unit_state::kDying) << "a falling unit does not flinch";
}

TEST(SpellScreen, HolyLightStrikesFriendsInViewButTheCasterAndHealsEveryUnit) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 3, 3);
  Unit& friendUnit = m.addUnit(0, 5, 5);
  m.addEnemy(6, 6);
  caster.stats[stat::kHp] = 10;
  friendUnit.stats[stat::kHp] = 20;
  m.unitCasts(caster, 2, 8, 8);
  // Only the friend is struck: not the caster, not the enemy at (6, 6), nor the empty cell (8, 8)
  // that was aimed at. The healing is separate from the strikes, as the caster is filled to 300
  // without a layer.
  const std::vector<Cell> expected = {{5, 5}};
  EXPECT_EQ(struckCells(m), expected);
  EXPECT_EQ(caster.stats[stat::kHp], 300);
  EXPECT_EQ(friendUnit.stats[stat::kHp], 300);
}

}  // namespace
}  // namespace kestrel
