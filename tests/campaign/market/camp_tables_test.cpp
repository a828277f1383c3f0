// The camp tables hold together with the rest of the rules: camps in stage
// order, parties of at most eight with the hero, stock rows whose every
// entry is an item the camp's party can use, consumables 0..19.
#include <gtest/gtest.h>

#include <set>

#include "rules/codes.h"
#include "rules/consumable_stock.h"
#include "rules/equip_range_table.h"
#include "rules/equipment_stock.h"
#include "rules/market_table.h"
#include "rules/stage_table.h"

namespace kestrel {
namespace {

// Accessories and the clothes for all pass without a look at the party. Any other item needs at
// least one of the ten characters whose party flag for this camp is not 0 and whose weapon or
// armour range holds the item, both ends included.
bool someoneWears(int camp, int item) {
  if (isAccessory(item) || item == kClothesForAll) return true;
  for (std::size_t c = 0; c < 10; ++c) {
    if (MarketTable.partyFlags[static_cast<std::size_t>(camp)][c] == 0) continue;
    const EquipRange& r = EquipRangeTable[c];
    if (isWeapon(item) && item >= r.weaponLo && item <= r.weaponHi) return true;
    if (isBodyArmour(item) && item >= r.armourLo && item <= r.armourHi) return true;
  }
  return false;
}

TEST(CampTables, CampsPartiesAndStockRowsFitTheRules) {
  int previousStage = 0;
  for (int camp = 0; camp < kCampCount; ++camp) {
    SCOPED_TRACE(camp);
    const int stage = MarketTable.campStages[static_cast<std::size_t>(camp)];
    // Starting from 0 makes the first camp's stage positive, and the strict comparison also keeps
    // two camps from sharing a stage.
    EXPECT_GT(stage, previousStage);
    EXPECT_EQ(campNumberOf(stage), camp);
    previousStage = stage;
    const auto& flags = MarketTable.partyFlags[static_cast<std::size_t>(camp)];
    int members = 0;
    // The sum is a head count only while each flag is 0 or 1; a 2 would count twice here, though
    // someoneWears takes any value but 0 as present.
    for (uint8_t f : flags) members += f;
    EXPECT_LE(members, 8);
    EXPECT_EQ(flags[0], 1) << "the hero is always there";

    const EquipmentStockRow& equipment = EquipmentStock[static_cast<std::size_t>(camp)];
    // Entry 0 holds the count and the items follow from entry 1, so a count equal to the width
    // would run past the row. The loops below rely on it, hence ASSERT.
    ASSERT_GT(equipment[0], 0);
    ASSERT_LT(equipment[0], kEquipmentStockWidth);
    std::set<int> seen;
    for (int e = 1; e <= equipment[0]; ++e) {
      const int item = equipment[static_cast<std::size_t>(e)];
      EXPECT_TRUE(isAccessory(item) || isWeapon(item) || isBodyArmour(item)) << item;
      EXPECT_TRUE(someoneWears(camp, item)) << item;
      EXPECT_TRUE(seen.insert(item).second) << "twice: " << item;
    }
    // Entries after the counted ones must stay 0.
    for (int e = equipment[0] + 1; e < kEquipmentStockWidth; ++e) EXPECT_EQ(equipment[static_cast<std::size_t>(e)], 0);

    const ConsumableStockRow& consumables = ConsumableStockList[static_cast<std::size_t>(camp)];
    ASSERT_GT(consumables[0], 0);
    ASSERT_LT(consumables[0], kConsumableStockWidth);
    for (int e = 1; e <= consumables[0]; ++e) EXPECT_TRUE(isConsumable(consumables[static_cast<std::size_t>(e)]));
  }
  EXPECT_EQ(campNumberOf(8), kNoCamp);
}

}  // namespace
}  // namespace kestrel
