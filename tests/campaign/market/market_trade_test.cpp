// Buying and selling in the camp: half the price back, the 99 cap, the full
// bag, a counted 0 entry, rows past the list's end, and what the camp
// writes back when it ends.
#include <gtest/gtest.h>

#include "market_rig.h"
#include "rules/initial_roster.h"

namespace kestrel::testing {
namespace {

namespace L = market_layout;
namespace S = market_selection;

constexpr int kRowX = 40;
// These helpers aim 5 pixels below the top of a row or slot, clear of the gaps between them. Rows
// count from the top of what is shown, so a scrolled list shows a later entry there.
int shopY(int row) { return L::kShopTop + L::kRowPitch * row + 5; }
int bagY(int slot) { return L::kBagTop + L::kBagPitch * slot + 5; }
int wornY(int slot) { return L::kWornTop + L::kWornPitch * slot + 5; }
int menuY(int row) { return L::kMenuTop + L::kMenuPitch * row + 5; }
int ownedY(int row) { return L::kOwnedTop + L::kRowPitch * row + 5; }
constexpr int kSlotX = 470, kMenuX = 330, kOwnedX = 345;

using MarketTrade = MarketRig;

TEST_F(MarketTrade, SellingGivesHalfThePriceRoundedDown) {
  CampTables tables;
  // An odd price makes the rounding visible: half of 75 is 37.5, and the camp must pay 37.
  tables.prices[41] = 75;  // character 0's weapon
  tables.prices[42] = 75;
  tables.prices[0] = 75;  // a potion
  // Slots 0 to 3 are worn and 4 to 9 are the bag, so this is the first bag slot, the one bagY(0)
  // clicks.
  party.CharacterItems[0][4] = 42;
  struct Case {
    const char* what;
    int mode;
    int x1, y1, x2, y2;  // select, then sell
  } cases[] = {
      {"worn weapon", market_mode::kEquipment, kSlotX, wornY(0), kMenuX, menuY(3)},
      {"bag item", market_mode::kEquipment, kSlotX, bagY(0), kMenuX, menuY(3)},
      {"consumable", market_mode::kItems, kOwnedX, ownedY(0), 350, 370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = openCamp(kCampStage, tables);
    enterMode(*m, c.mode);
    const int before = m->gold;
    click(*m, c.x1, c.y1);
    // 400 ms is past the 300 ms double click window, so the next click counts as a single one.
    idle(*m, 400);
    click(*m, c.x2, c.y2);
    EXPECT_EQ(m->gold, before + 37);
  }
}

TEST_F(MarketTrade, StockStopsAt99ByButtonAndByDoubleClick) {
  party.ConsumableStock[0] = 98;  // the first row of camp 0's list is item 0
  auto m = openCamp();
  enterMode(*m, market_mode::kItems);
  click(*m, kRowX, shopY(0));
  idle(*m, 400);
  click(*m, 40, 370);  // buy
  EXPECT_EQ(party.ConsumableStock[0], 99);
  // Taken after the 99th potion is paid for, so any later charge shows, even if the stock itself
  // stays at 99.
  const int gold = m->gold;
  idle(*m, 400);
  click(*m, 40, 370);
  click(*m, kRowX, shopY(0));  // with the button's click: a double click
  click(*m, kRowX, shopY(0));
  EXPECT_EQ(party.ConsumableStock[0], 99);
  EXPECT_EQ(m->gold, gold);
}

TEST_F(MarketTrade, AFullBagRefusesBuyingTakingOffAndReceiving) {
  // Items 21 to 26 fill all six bag slots, leaving no room for a purchase, the weapon taken off or
  // a gift.
  party.CharacterItems[0] = {41, 191, 0, 0, 21, 22, 23, 24, 25, 26};
  party.CharacterItems[1][4] = 27;
  auto m = openCamp();
  enterMode(*m, market_mode::kEquipment);
  // The copy holds all ten slots, worn ones included, so the comparison at the end also shows that
  // weapon 41 is still worn.
  const auto fullBag = m->items[0];
  const int gold = m->gold;
  click(*m, kRowX, shopY(0));
  idle(*m, 400);
  click(*m, 40, 370);  // buy for character 0
  click(*m, kSlotX, wornY(0));
  idle(*m, 400);
  click(*m, kMenuX, menuY(1));                    // take the weapon off
  click(*m, L::kTabLeft + L::kTabPitch + 5, 30);  // character 1
  click(*m, kSlotX, bagY(0));
  idle(*m, 400);
  click(*m, kMenuX, menuY(2));     // give ...
  click(*m, L::kTabLeft + 5, 30);  // ... to character 0
  EXPECT_EQ(m->items[0], fullBag);
  EXPECT_EQ(m->items[1][4], 27) << "the giver keeps what could not be given";
  EXPECT_EQ(m->gold, gold);
}

TEST_F(MarketTrade, ACountedZeroEntryShowsAndSellsAtItemZerosPrice) {
  std::array<EquipmentStockRow, kCampCount> rows = EquipmentStock;
  // The count is 2, so the 0 after it is a real entry and not the end of the list; the rest of the
  // row is filled with zeros.
  rows[0] = {2, 0, 41};
  CampTables tables;
  // The tables only point at the rows, so the rows must outlive the camp. They are declared first
  // and therefore destroyed last.
  tables.equipment = &rows;
  auto m = openCamp(kCampStage, tables);
  enterMode(*m, market_mode::kEquipment);
  m->draw(16);
  // Row 0 shows item 0's name strip.
  const Surface& shown = *screen.drawTarget;
  const Surface& strips = *m->mGtext->sp_surface;
  const Rect name = L::nameStrip(0);
  int same = 0, compared = 0;
  for (int y = 1; y < name.bottom; ++y)
    for (int x = 1; x < name.right; ++x) {
      // Pixels in the colour key are left out because they are transparent and the panel shows
      // through them.
      if (strips.at(x, y) == *strips.colorKey()) continue;
      ++compared;
      same += shown.at(L::kShopNameX + x, L::kShopTop + L::kShopTextDy + y) == strips.at(x, y) ? 1 : 0;
    }
  // Without this the equality below would also hold for a strip with nothing but colour key, 0 of
  // 0.
  EXPECT_GT(compared, 0);
  EXPECT_EQ(same, compared);
  const int gold = m->gold;
  const auto bag = m->items[0];
  click(*m, kRowX, shopY(0));
  // The second click falls inside the double click window and buys: the price is taken although
  // the bag looks the same.
  click(*m, kRowX, shopY(0));
  EXPECT_EQ(m->gold, gold - ItemTable[0].price);
  EXPECT_EQ(m->items[0], bag) << "item 0 in a slot is an empty slot";
  idle(*m, 400);
  click(*m, kRowX, shopY(1));
  idle(*m, 400);
  click(*m, kRowX, shopY(2));  // past the two entries
  // The click past the end keeps the former choice, row 1, instead of clearing it.
  EXPECT_EQ(m->shopRow, 1);
  EXPECT_EQ(m->selection, S::kShopEquipment);
}

TEST_F(MarketTrade, RowsPastTheListSelectNothingAndTheLastSaleClearsTheSelection) {
  party.ConsumableStock = {};
  party.ConsumableStock[3] = 1;
  party.ConsumableStock[9] = 2;
  auto m = openCamp();
  enterMode(*m, market_mode::kItems);
  // Only items 3 and 9 are in stock, so they fill owned rows 0 and 1, and row 2 is the first one
  // past the list.
  click(*m, kOwnedX, ownedY(2));
  EXPECT_EQ(m->selection, S::kNone);
  idle(*m, 400);
  click(*m, kOwnedX, ownedY(0));
  ASSERT_EQ(m->selection, S::kOwnedItem);
  idle(*m, 400);
  // Sells the only item 3. Its count drops to 0, its row disappears and item 9 moves up into row
  // 0, where it must not inherit the selection.
  click(*m, 350, 370);
  EXPECT_EQ(party.ConsumableStock[3], 0);
  EXPECT_EQ(m->selection, S::kNone);
  EXPECT_EQ(m->ownedItem(0), 9) << "the list closed up";
  click(*m, 350, 370);
  EXPECT_EQ(party.ConsumableStock[9], 2) << "nothing selected, nothing sold";
}

TEST_F(MarketTrade, LeavingWritesBackGoldAndSlotsButNotTheRecords) {
  // The records as they were before the camp, to compare with both the camp's working copy and the
  // party afterwards.
  const auto roster = party.CharacterRoster;
  {
    auto m = openCamp();
    enterMode(*m, market_mode::kEquipment);
    click(*m, kRowX, shopY(1));
    click(*m, kRowX, shopY(1));  // buys 42 for character 0
    click(*m, kSlotX, bagY(0));
    click(*m, kSlotX, bagY(0));  // wears it; 41 goes to the bag
    enterMode(*m, market_mode::kItems);
    click(*m, kRowX, shopY(0));
    click(*m, kRowX, shopY(0));  // one potion
    enterMode(*m, market_mode::kLeave);
    EXPECT_EQ(worldMapOpened, 1);
    // Wearing 42 has changed the working records, so the unchanged party records below show that
    // they were not copied back, not that nothing happened.
    EXPECT_NE(m->roster, roster);
  }
  EXPECT_EQ(party.partyGold, 100000 - ItemTable[42].price - ItemTable[0].price);
  EXPECT_EQ(party.CharacterItems[0][0], 42);
  EXPECT_EQ(party.CharacterItems[0][4], 41);
  // The stock is changed in the party itself while the camp is open, unlike gold and slots, which
  // the camp keeps as copies of its own.
  EXPECT_EQ(party.ConsumableStock[0], StartingStock[0] + 1);
  EXPECT_EQ(party.CharacterRoster, roster);
}

// A list longer than its ten rows scrolls a row a click on its bar, below
// the knob down and above it up, no further than its last entry.
TEST_F(MarketTrade, TheShopListScrollsOneRowAClickWithinItsEntries) {
  std::array<EquipmentStockRow, kCampCount> rows = EquipmentStock;
  // Twelve entries, items 41 to 52, so two do not fit in the ten rows.
  rows[0] = {12, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};
  CampTables tables;
  tables.equipment = &rows;
  auto m = openCamp(kCampStage, tables);
  enterMode(*m, market_mode::kEquipment);
  const int barX = L::kShopTrack.left + 3;
  // Four clicks near the bottom of the bar, two more than the list can follow: the scroll must
  // stop at 12 - 10 = 2.
  for (int step = 0; step < 4; ++step) {
    idle(*m, 400);
    click(*m, barX, L::kShopTrack.bottom - 2);
  }
  EXPECT_EQ(m->shopScroll, 2) << "twelve entries in ten rows";
  idle(*m, 400);
  click(*m, kRowX, shopY(9));
  ASSERT_EQ(m->selection, S::kShopEquipment);
  // The row kept is the place in the whole list: visible row 9 plus a scroll of 2 gives 11, the
  // twelfth entry.
  EXPECT_EQ(m->shopRow, 11);
  idle(*m, 400);
  // Near the top of the track the click is above the knob, so the list goes back one row, from 2
  // to 1.
  click(*m, barX, L::kShopTrack.top + 1);
  EXPECT_EQ(m->shopScroll, 1);
}

}  // namespace
}  // namespace kestrel::testing
