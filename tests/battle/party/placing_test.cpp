// Placing party units for a stage or from a saved battle, removing them,
// and the party list's own pictures and stock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/ally_list.h"
#include "battle/enemy_list.h"
#include "battle/party_unit_rules.h"
#include "battle/script_link.h"
#include "party_rig.h"
#include "platform/fatal_error.h"
#include "rules/party_text_table.h"

namespace kestrel {
namespace {

using PartyPlacing = testing::PartyRig;

// The test needs no setup of its own: the rig starts a new game before the scene builds its party
// list, so the stock is already copied when the test begins.
TEST_F(PartyPlacing, TheListCopiesTheStockAndCountsTheKindsHeld) {
  // A new game holds items 0, 1, 3, 6, 7 and 9.
  EXPECT_EQ(party().stock[0], 3);
  EXPECT_EQ(party().stock[9], 3);
  // This slot shares the stock array with the item counts but holds the number of different items,
  // not their total: six kinds, though items 0 and 9 alone come to six pieces.
  EXPECT_EQ(party().stock[battle_stock::kKindsHeld], 6);
  EXPECT_EQ(party().acceptClicks, 1);
  EXPECT_EQ(party().selected, nullptr);
  EXPECT_TRUE(party().empty());
}

// The rig's scene loaded its shadow during SetUp, so removing the file only affects the second
// PartyList, built here to load it again.
TEST_F(PartyPlacing, AMissingShadowIsFatal) {
  std::filesystem::remove(rig.files.path("spr/shadow.pxr"));
  try {
    PartyList list(*scene);
    FAIL() << "no fatal error";
  } catch (const FatalErrorExit& e) {
    // The message is compared whole, spelling included, while the file's name is only looked for
    // somewhere inside the detail.
    EXPECT_EQ(std::string(e.what()), "shadow Surface creat faild");
    EXPECT_NE(e.detail().find("shadow.pxr"), std::string::npos) << e.detail();
  }
}

// The units are added in the order 5, 2, 7, 0, so a list that merely appended them would fail. The
// roster's 3 hit points must not come through either: a placed unit starts at its maximum, here
// 237.
TEST_F(PartyPlacing, UnitsComeAtFullStrengthOnTheirCellsInCharacterOrder) {
  kestrel::party.CharacterRoster[5][record::kHp] = 3;  // hurt when it left its last battle
  Unit* five = party().addPartyUnit(4, 6, 5, 3);
  Unit* two = party().addPartyUnit(1, 1, 2, 1);
  Unit* seven = party().addPartyUnit(10, 2, 7, 2);
  Unit* zero = party().addPartyUnit(0, 9, 0, 4);
  ASSERT_TRUE(five && two && seven && zero);
  EXPECT_EQ(listed(), (std::vector<Unit*>{zero, two, five, seven}));

  EXPECT_EQ(five->stats[stat::kHp], 237);
  EXPECT_EQ(five->stats[stat::kMp], 100);
  EXPECT_EQ(five->stats[stat::kLevel], 12);
  EXPECT_EQ(five->stats[stat::kMove], 5);
  EXPECT_EQ(five->facing, 3);
  EXPECT_EQ(five->restFacing, 3);
  // The picture's corner is worked out from the cell: column 4 gives x = 202 and row 6 gives y =
  // 253. The centre adds 50 and 36, so centerX is 252, exactly the middle of the 56-wide cell (56
  // * 4 + 28).
  EXPECT_EQ(five->x, 56 * 4 - 22);
  EXPECT_EQ(five->y, 48 * 6 - 35);
  EXPECT_EQ(five->centerX, 56 * 4 - 22 + 50);
  EXPECT_EQ(five->centerY, 48 * 6 - 35 + 36);
  EXPECT_EQ(five->turnCol, 4);
  EXPECT_EQ(five->turnRow, 6);
  // Only a range is checked for the pace; tests that count animation frames set animSpeed
  // themselves.
  EXPECT_GE(five->animSpeed, 0.004);
  EXPECT_LE(five->animSpeed, 0.007);
  EXPECT_STREQ(five->name, PartyTextTable[5].name.johab);
  EXPECT_STREQ(five->description, PartyTextTable[5].description.johab);
  // Worn: the axe and the armour; the ring goes into the bag.
  EXPECT_EQ(five->stats[stat::kWeapon], 160);
  EXPECT_EQ(five->stats[stat::kArmour], 193);
  EXPECT_EQ(five->stats[stat::kBag], 21);
  // Placing a unit writes 21 over the cell's terrain value, which was 1 for grass. The cell below
  // the first unit keeps its 1, so only the unit's own cell is taken.
  EXPECT_EQ(terrain(4, 6), 21);
  EXPECT_EQ(terrain(10, 2), 21);
  EXPECT_EQ(terrain(4, 7), 1);
}

// The maximum is raised to 1 first and the current value follows it, so neither a zero nor a
// negative record yields a unit that starts with no points.
TEST_F(PartyPlacing, AStrengthBelowOneBecomesOne) {
  kestrel::party.CharacterRoster[1][record::kMaxHp] = 0;
  kestrel::party.CharacterRoster[1][record::kMaxMp] = -4;
  Unit* u = party().addPartyUnit(3, 3, 1, 2);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->stats[stat::kMaxHp], 1);
  EXPECT_EQ(u->stats[stat::kHp], 1);
  EXPECT_EQ(u->stats[stat::kMaxMp], 1);
  EXPECT_EQ(u->stats[stat::kMp], 1);
}

// Each case breaks one limit: characters run from 0 to 9, facings from 1 to 4, columns from 0 to
// 16 and rows from 0 to 19. A refusal has to come before anything is changed, so the list stays
// empty and cell (3, 3) keeps its grass.
TEST_F(PartyPlacing, NobodyIsPlacedOutsideTheTablesOrTheMap) {
  struct Case {
    int column, row, character, facing;
  };
  const Case cases[] = {{3, 3, 10, 2}, {3, 3, -1, 2}, {3, 3, 1, 0}, {3, 3, 1, 5},
                        {17, 3, 1, 2}, {3, 20, 1, 2}, {-1, 0, 1, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(party().addPartyUnit(c.column, c.row, c.character, c.facing), nullptr) << c.character << c.facing;
  }
  EXPECT_TRUE(party().empty());
  EXPECT_EQ(terrain(3, 3), 1);
}

// The picture's name depends on the three arguments alone, so no rig is needed. Characters 3 and 9
// change with the story flag, character 2 changes between stages 22 and 23 even without it, and 7
// and 0 keep their first look in the cases given.
TEST(PartyPictures, TheLateLookFollowsTheStoryFlagAndTheStage) {
  struct Case {
    int character;
    bool late;
    int stage;
    const char* name;
  };
  const Case cases[] = {
      {3, false, 10, ".\\char\\ch03.pxr"},  {3, true, 10, ".\\char\\ch03b.pxr"}, {7, true, 10, ".\\char\\ch07.pxr"},
      {7, true, 30, ".\\char\\ch07.pxr"},   {9, true, 1, ".\\char\\ch09b.pxr"},  {2, false, 22, ".\\char\\ch02.pxr"},
      {2, false, 23, ".\\char\\ch02b.pxr"}, {0, false, 23, ".\\char\\ch00.pxr"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unitPictureName(c.character, c.late, c.stage), c.name) << c.character << " " << c.stage;
}

TEST_F(PartyPlacing, AUnitWearsItsLateLookWhenTheStoryHasReachedIt) {
  // SetUp writes the ordinary sheets only, so the late one for character 2 has to exist before the
  // unit is placed and its picture loaded.
  rig.writeUnitSheet(2, true);
  battleHost.stage = 23;
  Unit* u = party().addPartyUnit(2, 2, 2, 1);
  ASSERT_TRUE(u && u->picture && u->picture->sp_surface);
  EXPECT_EQ(u->picture->file.filename(), "ch02b.pxr");
  story.lateStory = true;
  Unit* flyer = party().addPartyUnit(4, 4, 7, 1);
  EXPECT_EQ(flyer->picture->file.filename(), "ch07.pxr");
}

class PartyRestoring : public testing::PartyRig {
 protected:
  // A saved unit as a save holds it: a live unit's record.
  Unit savedUnit() {
    // The copy is taken while the unit is still in the list, and the pointer is not read after the
    // removal. The cell is then vacated explicitly, so a later value of 21 on the map can only
    // come from the restored unit.
    Unit* u = party().addPartyUnit(5, 5, 4, 2);
    Unit saved = *u;
    party().removeUnit(u);
    scene->map->vacate(5, 5, kOccupantParty);
    // Only the cell changes here; x and y in the copy still belong to (5, 5).
    saved.col = 6;
    saved.row = 8;
    saved.stats[stat::kHp] = 40;
    saved.status = 1;
    saved.facing = 3;
    saved.restFacing = 4;
    saved.raises[raise::kAttack] = {4, 7};
    return saved;
  }
};

// Character 9 is placed first so that the last check can show a restored unit being sorted in by
// character instead of appended.
TEST_F(PartyRestoring, ASavedUnitStandsOnItsCellAndOccupiesIt) {
  party().addPartyUnit(1, 1, 9, 1);
  const Unit saved = savedUnit();
  auto restored = party().restorePartyUnit(saved);
  ASSERT_TRUE(restored) << restored.error().reason;
  Unit* u = *restored;
  EXPECT_EQ(terrain(6, 8), 21);
  // The record still holds the pixels of cell (5, 5), x = 258 and y = 205. The expected 314 and
  // 349 show that the position is worked out again from the saved column and row.
  EXPECT_EQ(u->x, 56 * 6 - 22);
  EXPECT_EQ(u->y, 48 * 8 - 35);
  EXPECT_EQ(u->centerX, 56 * 6 - 22 + 50);
  // Unlike a newly placed unit, a restored one keeps its wounds: 40 of 89 hit points.
  EXPECT_EQ(u->stats[stat::kHp], 40);
  EXPECT_EQ(u->stats[stat::kMaxHp], 89);
  EXPECT_EQ(u->status, 1);
  EXPECT_EQ(u->facing, 3);
  EXPECT_EQ(u->restFacing, 4);
  EXPECT_EQ(u->raises[raise::kAttack].amount, 7);
  EXPECT_STREQ(u->name, PartyTextTable[4].name.johab);
  ASSERT_TRUE(u->picture && u->picture->sp_surface);
  EXPECT_EQ(listed().front(), u);  // character 4 before 9
}

TEST_F(PartyRestoring, AStrengthBelowOneIsRaisedToOne) {
  Unit saved = savedUnit();
  saved.stats[stat::kMaxHp] = 0;
  saved.stats[stat::kMaxMp] = -1;
  auto restored = party().restorePartyUnit(saved);
  ASSERT_TRUE(restored);
  EXPECT_EQ((*restored)->stats[stat::kMaxHp], 1);
  EXPECT_EQ((*restored)->stats[stat::kMaxMp], 1);
}

// Each function spoils a single field of a good record, and the reason must name that field's
// value. Accepted ranges are 1 to 4 for both facings, 0 to 5 for the status and 0 to 207 for
// items. Slots are named by number: kWeapon is slot 1, and the sixth bag place, kBag + 5, is slot
// 10.
TEST_F(PartyRestoring, ARecordOutsideItsRangesIsRefusedAndNamed) {
  struct Case {
    const char* field;
    void (*damage)(Unit&);
    const char* named;
  };
  const Case cases[] = {
      {"character", [](Unit& u) { u.character = 10; }, "character 10"},
      {"facing 0", [](Unit& u) { u.facing = 0; }, "facing 0"},
      {"facing 5", [](Unit& u) { u.facing = 5; }, "facing 5"},
      {"rest facing", [](Unit& u) { u.restFacing = 9; }, "rest facing 9"},
      {"status -1", [](Unit& u) { u.status = -1; }, "status -1"},
      {"status 6", [](Unit& u) { u.status = 6; }, "status 6"},
      {"column", [](Unit& u) { u.col = 17; }, "cell (17, 8)"},
      {"row", [](Unit& u) { u.row = -1; }, "cell (6, -1)"},
      {"item 208", [](Unit& u) { u.stats[stat::kBag + 5] = 208; }, "item 208 in slot 10"},
      {"item -1", [](Unit& u) { u.stats[stat::kWeapon] = -1; }, "item -1 in slot 1"},
  };
  const Unit good = savedUnit();
  for (const Case& c : cases) {
    Unit saved = good;
    c.damage(saved);
    auto restored = party().restorePartyUnit(saved);
    ASSERT_FALSE(restored) << c.field;
    EXPECT_NE(restored.error().reason.find(c.named), std::string::npos) << restored.error().reason;
  }
  // A refused record leaves no half-made unit in the list and does not occupy the good record's
  // cell (6, 8).
  EXPECT_TRUE(party().empty());
  EXPECT_EQ(terrain(6, 8), 1);
}

// The enemy and ally lists also point at party units, so removal must clear their targets as well
// as the party's own; otherwise they would go on naming a unit that is no longer in the list.
TEST_F(PartyPlacing, ARemovedUnitLeavesNoReferenceBehind) {
  Unit* u = party().addPartyUnit(3, 3, 1, 2);
  Unit* other = party().addPartyUnit(4, 3, 2, 2);
  party().selected = u;
  party().unitTarget = u;
  scene->enemies->target = u;
  scene->allies->fellowTarget = u;
  party().removeUnit(u);
  EXPECT_EQ(party().selected, nullptr);
  EXPECT_EQ(party().unitTarget, nullptr);
  EXPECT_EQ(scene->enemies->target, nullptr);
  EXPECT_EQ(scene->allies->fellowTarget, nullptr);
  EXPECT_EQ(listed(), std::vector<Unit*>{other});
  // The sentinel and a unit of no list are left alone.
  party().removeUnit(&party().units);
  Unit stranger;
  party().removeUnit(&stranger);
  EXPECT_EQ(listed(), std::vector<Unit*>{other});
}

// The walk can neither fix its next unit before the callback runs, since visiting a removes b, nor
// depend on the visited unit still being linked afterwards, since c removes itself. It therefore
// goes from a straight to c and then ends.
TEST_F(PartyPlacing, AWalkGoesOnWhenTheUnitItWouldVisitNextIsRemoved) {
  Unit* a = party().addPartyUnit(1, 1, 1, 2);
  Unit* b = party().addPartyUnit(2, 1, 2, 2);
  Unit* c = party().addPartyUnit(3, 1, 3, 2);
  std::vector<Unit*> visited;
  party().forEach([&](Unit& u) {
    visited.push_back(&u);
    if (&u == a) party().removeUnit(b);
    if (&u == c) party().removeUnit(c);  // the visited unit itself
  });
  EXPECT_EQ(visited, (std::vector<Unit*>{a, c}));
  EXPECT_EQ(listed(), std::vector<Unit*>{a});
}

// The turn's starting cell is taken from where the unit is now, (5, 6), not from the cell it was
// placed on, (3, 3).
TEST_F(PartyPlacing, ANewTurnFreesEveryUnitWhereItStands) {
  Unit* u = party().addPartyUnit(3, 3, 1, 2);
  u->done = 1;
  u->col = 5;
  u->row = 6;
  party().newTurn();
  EXPECT_EQ(u->done, 0);
  EXPECT_EQ(u->turnCol, 5);
  EXPECT_EQ(u->turnRow, 6);
}

}  // namespace
}  // namespace kestrel
