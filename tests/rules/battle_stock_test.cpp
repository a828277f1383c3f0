// The battle's consumable stock: its 21st integer, the length of the battle
// item menu, follows every change of the twenty counts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "rules/battle_stock.h"
#include "rules/initial_roster.h"

namespace kestrel {
namespace {

using battle_stock::kKindsHeld;

TEST(BattleStock, StartsWithTheKindsTheCountsHold) {
  EXPECT_EQ(battleStockOf(StartingStock)[kKindsHeld], 6);  // ids 0, 1, 3, 6, 7, 9
  EXPECT_EQ(battleStockOf({})[kKindsHeld], 0);
  std::array<int32_t, battle_stock::kKinds> full{};
  full.fill(99);
  const BattleStock stock = battleStockOf(full);
  EXPECT_EQ(stock[kKindsHeld], 20);
  EXPECT_EQ(stock[19], 99);
}

TEST(BattleStock, OneAddedOrTakenKeepsTheMenuLength) {
  struct Case {
    const char* what;
    int item, countBefore, step;
    bool done;
    int countAfter, kindsAfter;
  } cases[] = {
      {"a new kind lengthens the menu", 2, 0, +1, true, 1, 7},
      {"one more of a held kind", 0, 3, +1, true, 4, 6},
      {"the last of a kind shortens it", 7, 1, -1, true, 0, 5},
      {"one of several taken", 9, 3, -1, true, 2, 6},
      {"no more than 99", 5, 99, +1, false, 99, 7},
      {"nothing to take", 2, 0, -1, false, 0, 6},
      {"a step of two is no step", 0, 3, +2, false, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<int32_t, battle_stock::kKinds> counts = StartingStock;
    counts[static_cast<std::size_t>(c.item)] = c.countBefore;
    BattleStock stock = battleStockOf(counts);
    EXPECT_EQ(changeStock(stock, c.item, c.step), c.done);
    EXPECT_EQ(stock[static_cast<std::size_t>(c.item)], c.countAfter);
    EXPECT_EQ(stock[kKindsHeld], c.kindsAfter);
  }
}

TEST(BattleStock, OnlyConsumablesAreCounted) {
  BattleStock stock = battleStockOf(StartingStock);
  const BattleStock before = stock;
  for (const int item : {-1, 20, 41, 207}) {
    EXPECT_FALSE(changeStock(stock, item, +1)) << item;
    EXPECT_FALSE(changeStock(stock, item, -1)) << item;
  }
  EXPECT_EQ(stock, before);
}

// A stock whose menu length was ever out of step (written by hand) is put
// right by its next change.
TEST(BattleStock, AChangeRecountsTheKinds) {
  BattleStock stock{};
  stock[4] = 2;
  stock[8] = 1;
  ASSERT_TRUE(changeStock(stock, 4, -1));
  EXPECT_EQ(stock[kKindsHeld], 2);
}

}  // namespace
}  // namespace kestrel
