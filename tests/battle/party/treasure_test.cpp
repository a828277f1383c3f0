// The stage's hidden treasures a unit finds where its order ends.
#include <gtest/gtest.h>

#include "party_rig.h"
#include "rules/stage_treasures.h"

namespace kestrel {
namespace {

// A block starts with its entry count, followed by three numbers for each entry: two for the cell
// and one for the item. The items therefore lie at indexes 3, 6, 9, 12 and 15, and a taken item is
// overwritten with -1.
class PartyTreasure : public testing::PartyRig {
 protected:
  // The stage's entries are copied, so a find marks the copy and leaves the table whole for other
  // tests.
  void useStage(int stage) {
    block = StageTreasureTable[static_cast<std::size_t>(stage)];
    battleHost.treasures = &block;
  }
  Unit* unitOn(int c, int r, int character = 0) { return party().addPartyUnit(c, r, character, 2); }
  TreasureBlock block{};
};

TEST_F(PartyTreasure, StageOnesRingGoesIntoTheBagAndItsPotionIntoTheStock) {
  useStage(1);  // item 23 at (2, 13), item 2 at (9, 8)
  Unit* finder = unitOn(2, 13);
  party().pickUpTreasure(finder);
  EXPECT_EQ(finder->stats[stat::kBag], 23);
  EXPECT_EQ(block[3], -1);
  EXPECT_EQ(block[6], 2);  // the other one is still there
  party().pickUpTreasure(finder);
  EXPECT_EQ(finder->stats[stat::kBag + 1], 0);  // taken once

  // Item 2 is not among a new game's items, so its first piece also raises the number of kinds,
  // from 6 to 7.
  const int kinds = party().stock[battle_stock::kKindsHeld];
  party().pickUpTreasure(unitOn(9, 8, 1));
  EXPECT_EQ(party().stock[2], 1);
  EXPECT_EQ(party().stock[battle_stock::kKindsHeld], kinds + 1);
  EXPECT_EQ(block[6], -1);
}

// From 300 upwards the entry's number is itself the amount of gold: 120 + 500 = 620.
TEST_F(PartyTreasure, StageNinesGoldGoesToThePartysPurse) {
  useStage(9);  // 500 gold at (12, 14)
  kestrel::party.partyGold = 120;
  party().pickUpTreasure(unitOn(12, 14));
  EXPECT_EQ(kestrel::party.partyGold, 620);
  EXPECT_EQ(block[3], -1);
}

TEST_F(PartyTreasure, AFullBagLeavesTheItemWhereItLies) {
  useStage(1);
  Unit* finder = unitOn(2, 13);
  // All six bag places are filled, with items 30 to 35. Nothing is pushed out, and the entry keeps
  // its 23 so the ring can still be found later.
  for (int i = 0; i < 6; ++i) finder->stats[static_cast<std::size_t>(stat::kBag + i)] = 30 + i;
  party().pickUpTreasure(finder);
  EXPECT_EQ(block[3], 23);
  EXPECT_EQ(finder->stats[stat::kBag], 30);
}

// Unlike a full bag, a stock already at its limit of 99 still uses up the find.
TEST_F(PartyTreasure, AFullStockTakesNoMoreButTheFindIsGone) {
  useStage(1);
  party().stock[2] = 99;
  party().pickUpTreasure(unitOn(9, 8));
  EXPECT_EQ(party().stock[2], 99);
  EXPECT_EQ(block[6], -1);
}

// Items up to 207 are taken, 208 to 299 belong to no table and stay, and 300 is gold. The finder
// is removed and its cell vacated after each case, so every round starts with a new unit and an
// empty bag.
TEST_F(PartyTreasure, ItemsOfNoTableStayAndEachKindIsTakenByItsRange) {
  struct Case {
    int item;
    int left;  // what the entry holds afterwards
    int gold;
  };
  const Case cases[] = {{19, -1, 0},   {20, -1, 0},   {207, -1, 0},  {208, 208, 0},
                        {250, 250, 0}, {299, 299, 0}, {300, -1, 300}};
  for (const Case& c : cases) {
    kestrel::party.partyGold = 0;
    block = {1, 4, 4, c.item};
    battleHost.treasures = &block;
    Unit* finder = unitOn(4, 4);
    party().pickUpTreasure(finder);
    EXPECT_EQ(block[3], c.left) << c.item;
    EXPECT_EQ(kestrel::party.partyGold, c.gold) << c.item;
    party().removeUnit(finder);
    scene->map->vacate(4, 4, kOccupantParty);
  }
}

TEST_F(PartyTreasure, AtMostFiveEntriesAreReadWhateverTheCountSays) {
  // The count claims nine entries, but the fifth ends at index 15. The first four lie on another
  // cell, so finding the 301 gold shows that the fifth is still read. A negative count reads none,
  // and without a block the purse stays at 301.
  block = {9, 0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5, 7, 7, 301};
  battleHost.treasures = &block;
  party().pickUpTreasure(unitOn(7, 7));
  EXPECT_EQ(kestrel::party.partyGold, 301);
  EXPECT_EQ(block[15], -1);
  block = {-2, 7, 7, 302};
  party().pickUpTreasure(party().first());
  EXPECT_EQ(block[3], 302);
  battleHost.treasures = nullptr;
  party().pickUpTreasure(party().first());  // a battle without a treasure block
  EXPECT_EQ(kestrel::party.partyGold, 301);
}

}  // namespace
}  // namespace kestrel
