// Wearing, taking off, swapping, giving and selling worn items in the camp,
// as the working copies and the shown values see them.
#include <gtest/gtest.h>

#include "market_rig.h"
#include "rules/codes.h"

namespace kestrel::testing {
namespace {

using MarketOutfit = MarketRig;
constexpr int kAttack = 3;  // in shownValues: level, max HP, max MP, attack, ...

TEST_F(MarketOutfit, EquipTakeOffEquipLeavesTheShownAttackAsTheFirstEquip) {
  party.CharacterItems[0] = {0, 191, 0, 0, 44, 0, 0, 0, 0, 0};
  auto m = openCamp();
  ASSERT_TRUE(m->equipFromBag(0, 0));
  const int equipped = m->shownValues(0)[kAttack];
  ASSERT_TRUE(m->takeOff(0, 0));
  ASSERT_TRUE(m->equipFromBag(0, 0));
  EXPECT_EQ(m->shownValues(0)[kAttack], equipped);
  EXPECT_EQ(m->items[0][0], 44);
}

TEST_F(MarketOutfit, AWornWeaponGoesIntoTheSlotItsReplacementCameFrom) {
  party.CharacterItems[0] = {41, 191, 0, 0, 21, 42, 23, 0, 0, 0};
  auto m = openCamp();
  ASSERT_TRUE(m->equipFromBag(0, 1));
  EXPECT_EQ(m->items[0], (ItemSlots{42, 191, 0, 0, 21, 41, 23, 0, 0, 0}));
  // Into an empty slot the bag closes up behind the item.
  ASSERT_TRUE(m->equipFromBag(0, 0));  // the ring into the first accessory slot
  EXPECT_EQ(m->items[0], (ItemSlots{42, 191, 21, 0, 41, 23, 0, 0, 0, 0}));
}

TEST_F(MarketOutfit, FightingClothesFitEveryoneOtherArmourOnlyItsRange) {
  struct Case {
    int character, item;
    bool fits;
  } cases[] = {
      {3, 189, true},                    // armour range 176..186
      {0, 189, true},                    // 191..201
      {1, 189, true},                    // 187..191
      {3, 191, false},                   // outside 176..186
      {3, 186, true},  {0, 112, false},  // a weapon of another range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "character " << c.character << " item " << c.item);
    party.CharacterItems[static_cast<std::size_t>(c.character)][4] = c.item;
    auto m = openCamp();
    EXPECT_EQ(m->equipFromBag(c.character, 0), c.fits);
    const int slot = isWeapon(c.item) ? 0 : 1;
    EXPECT_EQ(m->items[static_cast<std::size_t>(c.character)][static_cast<std::size_t>(slot)] == c.item, c.fits);
  }
}

TEST_F(MarketOutfit, SellingOrGivingAWornItemTakesItsEffectsAlong) {
  for (bool sell : {true, false}) {
    SCOPED_TRACE(sell ? "sell" : "give");
    party.CharacterItems[0] = {44, 191, 0, 0, 0, 0, 0, 0, 0, 0};  // attack +17
    party.CharacterItems[1] = {0, 191, 0, 0, 0, 0, 0, 0, 0, 0};
    auto m = openCamp();
    const int worn = m->shownValues(0)[kAttack];
    const int record = m->roster[0][record::kAttack];
    if (sell) m->sellWorn(0, 0);
    else ASSERT_TRUE(m->give(0, true, 0, 1));
    EXPECT_EQ(m->roster[0][record::kAttack], record - 17);
    EXPECT_EQ(m->shownValues(0)[kAttack], worn - 17);
    EXPECT_EQ(m->items[0][0], 0);
    EXPECT_EQ(m->items[1][4], sell ? 0 : 44);
  }
}

TEST_F(MarketOutfit, GivingFromTheBagClosesItUpAndTheTabsChooseByPartyPlace) {
  party.CharacterItems[2] = {41, 191, 0, 0, 21, 22, 23, 0, 0, 0};
  auto m = openCamp();
  enterMode(*m, market_mode::kEquipment);
  namespace L = market_layout;
  click(*m, L::kTabLeft + 2 * L::kTabPitch + 5, 30);  // the third with the party: character 2
  EXPECT_EQ(m->selectedCharacter(), 2);
  click(*m, 470, L::kBagTop + 5);
  idle(*m, 400);
  click(*m, 330, L::kMenuTop + 2 * L::kMenuPitch + 5);  // give
  EXPECT_TRUE(m->giving);
  click(*m, L::kTabLeft + 3 * L::kTabPitch + 5, 30);  // to character 3
  EXPECT_EQ(m->items[2], (ItemSlots{41, 191, 0, 0, 22, 23, 0, 0, 0, 0}));
  EXPECT_EQ(m->items[3][4], 21);
  click(*m, L::kTabLeft + 4 * L::kTabPitch + 5, 30);  // past the four with the party
  EXPECT_EQ(m->selectedCharacter(), 2);
  // A gift waiting for its receiver ends when a shop row is chosen instead.
  idle(*m, 400);
  click(*m, 470, L::kBagTop + 5);
  idle(*m, 400);
  click(*m, 330, L::kMenuTop + 2 * L::kMenuPitch + 5);
  ASSERT_TRUE(m->giving);
  idle(*m, 400);
  click(*m, 40, L::kShopTop + 5);
  EXPECT_FALSE(m->giving);
  idle(*m, 400);
  click(*m, L::kTabLeft + 3 * L::kTabPitch + 5, 30);
  EXPECT_EQ(m->selectedCharacter(), 3);
  EXPECT_EQ(m->items[2], (ItemSlots{41, 191, 0, 0, 22, 23, 0, 0, 0, 0}));
  EXPECT_EQ(m->items[3][5], 0);
}

}  // namespace
}  // namespace kestrel::testing
