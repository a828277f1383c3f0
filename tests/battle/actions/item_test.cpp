// Items from the battle stock: each effect kind with what its sparkle leaves
// behind, the unit's own cell, the stock's count and kinds, and the wait
// for the sparkle.
#include <gtest/gtest.h>

#include "battle/actions/action_rig.h"
#include "battle/party_actions.h"
#include "rules/battle_stock.h"

namespace kestrel {
namespace {

using testing::ActionRig;

// Follows an item from its order to the end of its sparkle. orderItem puts the user into target
// choice; a click on its own cell or a neighbour's applies the effect at once, takes one from the
// party's stock and spawns the sparkle. The user then stays in its item state until
// itemEffectRunning is 0 and another tick sees it. Besides a count for each item, the stock holds
// the number of different kinds left, which must fall when a kind runs out. The tests fill the
// stock before giving the order.
constexpr int kStatus = -1;  // the case checks the status, not a statistic

TEST(ItemEffects, EachKindChangesItsTargetAndLeavesItsFollowUp) {
  struct Case {
    int item;
    int field;  // a stat:: index or kStatus
    int before, after;
    // The parameter expected on the sparkle. It belongs to the item and not to the outcome: the
    // cure for poison carries 34 even when it meets confusion and changes nothing.
    int followUp;
  };
  const Case cases[] = {
      {0, stat::kHp, 10, 60, 1050},       // 1: HP + 50, shown in the HP colour
      {3, stat::kMp, 10, 60, 2050},       // 2: MP + 50
      {6, kStatus, 1, 0, 34},             // 4: poison cured
      {6, kStatus, 2, 2, 34},             // ... but not confusion
      {7, kStatus, 2, 0, 34},             // 5: confusion
      {8, kStatus, 3, 0, 34},             // 6: freeze
      {9, kStatus, 4, 0, 34},             // 7: paralysis
      {10, kStatus, 5, 0, 34},            // 8: any status
      {11, stat::kAttack, 20, 25, 32},    // 14
      {12, stat::kDefence, 5, 10, 25},    // 15
      {13, stat::kIntellect, 0, 5, 31},   // 16
      {14, stat::kResistance, 0, 5, 30},  // 17
      {15, stat::kAgility, 10, 15, 29},   // 18
      {16, stat::kMove, 4, 5, 28},        // 13
      {17, stat::kMaxHp, 100, 110, 27},   // 9
      {18, stat::kMaxMp, 100, 110, 26},   // 10
      {19, stat::kLevel, 1, 2, 24},       // 11: a level up
  };
  // Each row gets its own rig, so a raised statistic or a running sparkle cannot reach the next
  // row.
  for (const Case& c : cases) {
    ActionRig a;
    Unit& user = a.addUnit(0, 3, 3, 4);
    Unit& target = a.addUnit(1, 3, 4, 1);
    if (c.field == kStatus) target.status = static_cast<int8_t>(c.before);
    else target.stats[static_cast<std::size_t>(c.field)] = c.before;
    // Two are stocked so that exactly one must remain afterwards. An item that cures nothing is
    // spent as well, as the row with status 2 and item 6 shows.
    a.party().stock[static_cast<std::size_t>(c.item)] = 2;
    orderItem(user, c.item);
    a.click(user, 3, 4);
    ASSERT_EQ(user.state, unit_state::kUsingItem) << "item " << c.item;
    // The status is a member of its own and not part of the stats array, so it is read separately.
    const int now = c.field == kStatus ? target.status : target.stats[static_cast<std::size_t>(c.field)];
    EXPECT_EQ(now, c.after) << "item " << c.item;
    const auto sparkle = a.spawnsOf(effect::kItemSparkle);
    ASSERT_EQ(sparkle.size(), 1u);
    EXPECT_EQ(sparkle[0].param, c.followUp) << "item " << c.item;
    // The sparkle is placed from the target's centre, 58 to the left and 72 up, not from the
    // user's.
    EXPECT_EQ(sparkle[0].x, target.centerX - 58);
    EXPECT_EQ(sparkle[0].y, target.centerY - 72);
    EXPECT_EQ(a.scene->effects->itemEffectRunning, 1);
    EXPECT_EQ(a.party().stock[static_cast<std::size_t>(c.item)], 1);
    EXPECT_EQ(user.facing, 2) << "turned to the target below";
  }
}

TEST(ItemEffects, TheCrystalFillsHpAndMp) {
  ActionRig a;
  Unit& user = a.addUnit(0, 3, 3, 4);
  Unit& target = a.addUnit(1, 4, 3, 1);
  // The two values start apart and near zero: a fixed gain of 50 would leave 51 and 52, so
  // reaching 100 in both shows a fill to the maximum.
  target.stats[stat::kHp] = 1;
  target.stats[stat::kMp] = 2;
  a.party().stock[5] = 1;
  orderItem(user, 5);
  a.click(user, 4, 3);
  EXPECT_EQ(target.stats[stat::kHp], 100);
  EXPECT_EQ(target.stats[stat::kMp], 100);
}

TEST(ItemEffects, TheJasmineStopsAnotherUnitsState) {
  ActionRig b;
  Unit& user2 = b.addUnit(0, 3, 3, 4);
  Unit& frozen = b.addUnit(1, 3, 2, 1);
  frozen.status = 3;
  // Curing somebody else also puts that unit back to idle, while the user goes on into its item
  // state.
  frozen.state = unit_state::kPause;
  b.party().stock[10] = 1;
  orderItem(user2, 10);
  b.click(user2, 3, 2);
  EXPECT_EQ(frozen.status, 0);
  EXPECT_EQ(frozen.state, unit_state::kIdle);
  EXPECT_EQ(user2.state, unit_state::kUsingItem);
}

class ItemTest : public ::testing::Test {
 protected:
  ActionRig a;
};

TEST_F(ItemTest, OnItselfAPotionNeverPassesTheMaximum) {
  Unit& u = a.addUnit(0, 3, 3, 3);
  // A gain of 50 on 80 would make 130; the maximum of 100 cuts it.
  u.stats[stat::kHp] = 80;
  a.party().stock = battleStockOf({2});
  orderItem(u, 0);
  EXPECT_EQ(actions::directionAt(3, 3), kOrigin) << "its own cell is a target";
  a.click(u, 3, 3);
  EXPECT_EQ(u.state, unit_state::kUsingItem);
  EXPECT_EQ(u.stats[stat::kHp], 100);
  EXPECT_EQ(u.facing, 3) << "its own cell turns it nowhere";
  EXPECT_EQ(u.done, 1);
  EXPECT_EQ(a.party().acceptClicks, 1);
  EXPECT_EQ(a.party().stock[0], 1);
}

TEST_F(ItemTest, TheLastOfAKindLeavesTheStockedKinds) {
  Unit& u = a.addUnit(0, 3, 3);
  // Items 0 and 3 have counts above zero, which makes two kinds. Using the single item 0 brings
  // its count to 0 and the kinds to 1.
  a.party().stock = battleStockOf({1, 0, 0, 3});
  ASSERT_EQ(a.party().stock[battle_stock::kKindsHeld], 2);
  orderItem(u, 0);
  a.click(u, 3, 3);
  EXPECT_EQ(a.party().stock[0], 0);
  EXPECT_EQ(a.party().stock[battle_stock::kKindsHeld], 1);
}

TEST_F(ItemTest, ACellWhoseCodeNamesNobodyKeepsWaiting) {
  Unit& u = a.addUnit(0, 3, 3);
  // The map reports a party unit on this cell, but no unit was added there. The click must find
  // the unit itself before it spends anything, so the stock and the state stay as they were.
  a.scene->map->occupy(4, 3, kOccupantParty);  // a code without a unit
  a.party().stock = battleStockOf({1});
  orderItem(u, 0);
  a.click(u, 4, 3);
  EXPECT_EQ(u.state, unit_state::kChoosingItemTarget);
  EXPECT_EQ(a.party().stock[0], 1);
  EXPECT_TRUE(a.scene->spawned.empty());
  a.click(u, 5, 3);  // beyond the neighbours
  EXPECT_EQ(u.state, unit_state::kChoosingItemTarget);
  a.click(u, 3, 3, true);
  EXPECT_EQ(u.state, unit_state::kIdle);
}

TEST_F(ItemTest, JasmineOnItselfKeepsTheUserInItsItemState) {
  Unit& u = a.addUnit(0, 3, 3);
  u.status = 1;
  a.party().selected = &u;
  a.party().stock = battleStockOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  orderItem(u, 10);
  a.click(u, 3, 3);
  EXPECT_EQ(u.status, 0);
  // Here user and target are the same unit. Resetting the target to idle, as for another unit,
  // would end the item state before the sparkle is over.
  EXPECT_EQ(u.state, unit_state::kUsingItem);
  // The sparkle runs over three seconds; the body stays on its two frames.
  for (int i = 0; i < 34; ++i) {
    a.tick(u, 100);
    ASSERT_EQ(u.state, unit_state::kUsingItem);
    ASSERT_LT(u.animClock, 2);
  }
  // The flag ends the wait, not elapsed time: 3400 ms have gone by without effect, and one tick
  // after clearing it the unit is idle.
  a.scene->effects->itemEffectRunning = 0;
  a.tick(u);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.party().selected, nullptr);
}

}  // namespace
}  // namespace kestrel
