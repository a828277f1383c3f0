// Placing, restoring, finding and freeing allied units.
#include <cmath>
#include <limits>
#include <string>

#include "battle/allies/ally_rig.h"
#include "battle/battle_menu.h"
#include "battle/party_list.h"
#include "battle/spell_player.h"

namespace kestrel::testing {
namespace {

// Mode 0 and no MP go in, so the fields that createAlly adjusts on the way show apart from those
// it carries over, such as the exit cell, which ends up in turnCol and turnRow.
TEST(AllyList, CreationSetsTheAlliedFieldsAndPutsTheNewestFirst) {
  AllyRig r;
  EnemyPlacement p = r.placement(kSoldier, 3, 4, 0);
  p.maxMp = 0;
  p.goalColumn = 9;
  p.goalRow = 7;
  p.drop = 55;  // the unused value: it changes nothing
  p.firstSpell = 27;
  p.secondSpell = 3;
  Unit& first = *r.allies().createAlly(p);
  EXPECT_EQ(first.mode, 4) << "mode 0 marches to the exit";
  EXPECT_EQ(first.turnCol, 9);
  EXPECT_EQ(first.turnRow, 7);
  EXPECT_EQ(first.character, kSoldier);
  EXPECT_EQ(first.stats[stat::kHp], 100);
  EXPECT_EQ(first.stats[stat::kMp], 1) << "MP never starts below 1";
  EXPECT_EQ(first.stats[stat::kMaxMp], 1);
  EXPECT_EQ(first.stats[stat::kSpellCount], 2);
  EXPECT_EQ(first.stats[stat::kSpells], 27);
  EXPECT_EQ(first.stats[stat::kSpells + 1], 3);
  // Two spells were given, so the end mark belongs at index 2, straight after the last of them.
  EXPECT_EQ(first.stats[stat::kSpells + 2], kSpellListEnd);
  EXPECT_EQ(first.pushDir, 1);
  EXPECT_EQ(first.stats[stat::kWeapon], 0);
  // The unit's x lies 22 left of its cell's edge and the centre 50 right of x, so the centre is 50
  // - 22 = 28 pixels into the cell.
  EXPECT_EQ(first.centerX, static_cast<int>(first.x) + 50);
  EXPECT_EQ(first.x, 3 * kCellWidth - 22);
  EXPECT_EQ(first.y, 4 * kCellHeight - 35);
  // The occupant is added on top of the ground's own value, so whoever clears the cell must take
  // off exactly as much to get the grass back.
  EXPECT_EQ(r.terrain(3, 4), r.grass + kOccupantAlly);
  EXPECT_NE(first.picture, nullptr);

  Unit& second = r.ally(kSoldier, 5, 5, 7);
  EXPECT_EQ(second.mode, 7) << "a given mode is kept";
  EXPECT_EQ(r.allies().first(), &second) << "the newest is at the head";
  EXPECT_EQ(r.allies().allyOnCell(3, 4), &first);
  // allyOnCell takes cells, allyAt pixels: 10 right and 20 up of the centre still hits, 15 right
  // of it misses.
  EXPECT_EQ(r.allies().allyAt(first.centerX + 10, first.centerY - 20), &first);
  EXPECT_EQ(r.allies().allyAt(first.centerX + 15, first.centerY), nullptr);
  int seen = 0;
  r.allies().forEach([&](Unit&) { ++seen; });
  EXPECT_EQ(seen, 2);
}

// Every pointer set below aims at the one unit about to be freed; any left uncleared would point
// at a unit that is gone.
TEST(AllyList, FreeingClearsEveryReferenceAndLetsTheSheetGo) {
  AllyRig r;
  EnemyUnit& foe = r.foe(8, 8);
  Unit& keep = r.ally(kSoldier, 1, 1);
  Unit& gone = r.ally(kSoldier, 2, 2);
  Unit& partyUnit = r.addUnit(0, 4, 4);
  (void)partyUnit;
  BattleMenu& menu = *r.scene->menu;
  menu.hoverUnit = &gone;
  menu.clickedAlly = &gone;
  menu.orderUnit = &gone;
  r.scene->enemies->target = &gone;
  r.party().unitTarget = &gone;
  r.allies().acting = &gone;
  r.allies().fellowTarget = &gone;
  // Linked in by hand straight after the list's head, with all four links set. It is read again
  // after freeAlly, so only its unit may be cleared, not the node itself.
  auto* node = new SpellNode();  // a layer about to land on the unit's cell
  node->unit = &gone;
  SpellNode& head = r.scene->spells->nodes;
  node->next = head.next;
  node->prev = &head;
  head.next->prev = node;
  head.next = node;
  // Taken while both soldiers stand. Units of a type share one sheet, so the first freeing must
  // lower the count by one and no more.
  const int users = r.scene->enemies->pictures.users(kSoldier);

  r.allies().freeAlly(&gone);
  EXPECT_EQ(menu.hoverUnit, nullptr);
  EXPECT_EQ(menu.clickedAlly, nullptr);
  EXPECT_EQ(menu.orderUnit, nullptr);
  EXPECT_EQ(r.scene->enemies->target, nullptr);
  EXPECT_EQ(r.party().unitTarget, nullptr);
  EXPECT_EQ(r.allies().acting, nullptr);
  EXPECT_EQ(r.allies().fellowTarget, nullptr);
  EXPECT_EQ(node->unit, nullptr);
  EXPECT_EQ(r.scene->enemies->pictures.users(kSoldier), users - 1);
  EXPECT_EQ(r.allies().first(), &keep);
  EXPECT_EQ(r.allies().allyOnCell(2, 2), nullptr);

  r.allies().freeAlly(&keep);
  EXPECT_TRUE(r.allies().empty());
  EXPECT_EQ(r.scene->enemies->pictures.get(kSoldier), nullptr) << "the last of its type lets the sheet go";

  // An enemy freed while an allied unit aims at it leaves no dangling aim.
  r.allies().target = &foe;
  r.scene->enemies->freeEnemy(&foe);
  EXPECT_EQ(r.allies().target, nullptr);
}

// Each case spoils one field of a copy of a good record, so the reason given can only come from
// that field.
TEST(AllyList, RestoringRefusesRecordsTheBattleCannotHold) {
  AllyRig r;
  Unit good;
  good.character = kSoldier;
  good.facing = 2;
  good.mode = 4;
  good.col = 6;
  good.row = 3;
  good.animSpeed = 0.005;
  good.stats[stat::kHp] = good.stats[stat::kMaxHp] = 40;
  good.stats[stat::kSpellCount] = 1;
  good.stats[stat::kSpells] = 27;

  // The lambdas capture nothing, so plain function pointers hold them. `says` is just a piece of
  // the reason, which leaves the rest of its wording free to change.
  struct Bad {
    const char* what;
    void (*spoil)(Unit&);
    const char* says;
  };
  // Facings 0 and 5 lie just outside 1 to 4, and column 12 is one past the field's last, 11. A NaN
  // clock compares false with every number, so a check for too small or too large alone would let
  // it through.
  const Bad cases[] = {
      {"type", [](Unit& u) { u.character = 91; }, "type"},
      {"facing 0", [](Unit& u) { u.facing = 0; }, "facing"},
      {"facing 5", [](Unit& u) { u.facing = 5; }, "facing"},
      {"state", [](Unit& u) { u.state = 22; }, "state"},
      {"spell count", [](Unit& u) { u.stats[stat::kSpellCount] = 12; }, "spell count"},
      {"spell", [](Unit& u) { u.stats[stat::kSpells] = 58; }, "spell"},
      {"clock", [](Unit& u) { u.animClock = std::numeric_limits<double>::quiet_NaN(); }, "clock"},
      {"rate", [](Unit& u) { u.animSpeed = 5; }, "rate"},
      {"cell", [](Unit& u) { u.col = 12; }, "off the map"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.what);
    Unit saved = good;
    c.spoil(saved);
    const auto restored = r.allies().restoreAlly(saved);
    ASSERT_FALSE(restored);
    EXPECT_NE(restored.error().reason.find(c.says), std::string::npos) << restored.error().reason;
    EXPECT_TRUE(r.allies().empty());
  }
  // All the refused records but the last stood on this cell, so a check that ran after the cell
  // was marked would show here.
  EXPECT_EQ(r.terrain(6, 3), r.grass) << "a refused record occupies nothing";

  // Creation puts a unit at the head but restoring appends it, so this one is there for the
  // restored unit to follow.
  Unit& before = r.ally(kSoldier, 1, 1);
  good.mode = 10;  // a mode the allied rules do not know is kept: the unit gives up its turns
  good.stats[stat::kMaxMp] = 0;
  const auto restored = r.allies().restoreAlly(good);
  ASSERT_TRUE(restored);
  Unit& back = **restored;
  EXPECT_EQ(before.next, &back) << "restored units go after the others, in saved order";
  EXPECT_EQ(back.stats[stat::kHp], 40);
  EXPECT_EQ(back.mode, 10);
  EXPECT_EQ(back.stats[stat::kMaxMp], 1) << "raised to 1 as creation does";
  // With a spell count of 1 the list must be closed at index 1, after spell 27.
  EXPECT_EQ(back.stats[stat::kSpells + 1], kSpellListEnd);
  EXPECT_EQ(back.picture, r.scene->enemies->pictures.get(kSoldier));
  EXPECT_EQ(r.terrain(6, 3), r.grass + kOccupantAlly);
}

}  // namespace
}  // namespace kestrel::testing
