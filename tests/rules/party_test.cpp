// The persistent party data and the item moves between a unit's slots.
#include <gtest/gtest.h>

#include "rules/initial_roster.h"
#include "rules/party.h"
#include "rules_fixture.h"

namespace kestrel {
namespace {

using test::makeUnit;
using test::RulesTest;

class PartyTest : public RulesTest {
 protected:
  int32_t slot(const Unit& u, int n) const { return u.stats[static_cast<std::size_t>(slotStat(n))]; }
  const StatBlock& s(const Unit& u) const { return u.stats; }
};

TEST_F(PartyTest, NewGameFillsThePartyAndClearsTheRest) {
  party.CharacterRoster[3][15] = 9;
  party.partyGold = 500;
  newGameParty();
  EXPECT_EQ(party.CharacterRoster[8][record::kAttack], 150);
  EXPECT_EQ(party.CharacterRoster[4][record::kMaxMp], 151);
  EXPECT_EQ(party.CharacterRoster[3][15], 0);
  EXPECT_EQ(party.CharacterRoster[0][record::kJoined], 0);
  EXPECT_EQ(party.CharacterItems[5], (ItemSlots{160, 193, 0, 0, 21, 0, 0, 0, 0, 0}));
  EXPECT_EQ(party.ConsumableStock, StartingStock);
  EXPECT_EQ(party.partyGold, 0);
}

TEST_F(PartyTest, StoreUnitTakesOffRaisesThenWritesTheRecord) {
  Unit u = makeUnit(3, 60, 40, 30);
  u.stats[stat::kLevel] = 7;
  u.stats[stat::kExp] = 42;
  u.stats[stat::kHp] = 12;  // a wounded unit is written as it is
  u.stats[stat::kMove] = 6;  // 5 + the move raise
  u.raises[raise::kMove] = {8, 1};
  u.raises[raise::kAttack] = {9, 10};
  u.stats[stat::kWeapon] = 113;
  u.stats[stat::kBag + 5] = 2;
  storeUnit(u);
  const CharacterRecord& r = party.CharacterRoster[3];
  EXPECT_EQ(r[record::kLevel], 7);
  EXPECT_EQ(r[record::kHp], 12);
  EXPECT_EQ(r[record::kMove], 5);
  EXPECT_EQ(r[record::kAttack], 50);
  EXPECT_EQ(r[record::kMaxHp], 500);
  EXPECT_EQ(r[record::kJoined], 1);
  EXPECT_EQ(r[record::kExp], 42);
  EXPECT_EQ(party.CharacterItems[3][0], 113);
  EXPECT_EQ(party.CharacterItems[3][9], 2);
  EXPECT_EQ(u.raises[raise::kMove].endTurn, 0);
}

TEST_F(PartyTest, Item189FitsEveryoneAndRangesRefuse) {
  for (int c = 0; c < 10; ++c) {
    Unit u = makeUnit(c, 10, 10, 10);
    EXPECT_EQ(equipItemOn(u, 189, 0, equip_mode::kEquip), 1) << c;
    EXPECT_EQ(slot(u, 2), 189) << c;
    EXPECT_EQ(s(u)[stat::kDefenceBonus], 48) << c;
    EXPECT_EQ(s(u)[stat::kAgilityBonus], 15) << c;
  }
  Unit u = makeUnit(0, 10, 10, 10);
  EXPECT_EQ(equipItemOn(u, 176, 0, equip_mode::kEquip), 0);  // a robe on the swordsman
  EXPECT_EQ(equipItemOn(u, 61, 0, equip_mode::kEquip), 0);   // a sabre outside 41..60
  EXPECT_EQ(equipItemOn(u, 3, 0, equip_mode::kEquip), 0);    // consumables count as armour
  EXPECT_EQ(equipItemOn(u, 20, 0, equip_mode::kEquip), 0);
  EXPECT_EQ(slot(u, 1), 0);
  EXPECT_EQ(slot(u, 2), 0);
  EXPECT_EQ(s(u)[stat::kDefenceBonus], 0);
}

TEST_F(PartyTest, EquippingFromTheBagSwapsAndKeepsTheBonusesExact) {
  Unit u = makeUnit(0, 10, 10, 10);
  ASSERT_EQ(equipItemOn(u, 41, 0, equip_mode::kEquip), 1);  // small sword: attack +3
  ASSERT_EQ(equipItemOn(u, 43, 0, equip_mode::kToBag), 1);  // gradius: attack +10, defence +3
  EXPECT_EQ(s(u)[stat::kAttackBonus], 3);
  // Equip the bag's gradius: the old sword goes to the bag slot it came from.
  ASSERT_EQ(equipItemOn(u, 43, 5, equip_mode::kEquip), 1);
  EXPECT_EQ(slot(u, 1), 43);
  EXPECT_EQ(slot(u, 5), 41);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 10);
  EXPECT_EQ(s(u)[stat::kDefenceBonus], 3);
  // Take the weapon off into the bag: its bonuses go with it.
  ASSERT_EQ(equipItemOn(u, 43, 1, equip_mode::kMoveToBag), 1);
  EXPECT_EQ(slot(u, 1), 0);
  EXPECT_EQ(slot(u, 6), 43);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 0);
  EXPECT_EQ(s(u)[stat::kDefenceBonus], 0);
  // Equip into the empty weapon slot from the bag: the bag slot empties and closes up.
  ASSERT_EQ(equipItemOn(u, 41, 5, equip_mode::kEquip), 1);
  EXPECT_EQ(slot(u, 1), 41);
  EXPECT_EQ(slot(u, 5), 43);
  EXPECT_EQ(slot(u, 6), 0);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 3);
  // Remove a worn item: bonuses off; remove a bag item: just gone.
  ASSERT_EQ(equipItemOn(u, 0, 1, equip_mode::kRemove), 1);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 0);
  ASSERT_EQ(equipItemOn(u, 0, 5, equip_mode::kRemove), 1);
  EXPECT_EQ(slot(u, 5), 0);
  EXPECT_EQ(s(u)[stat::kDefenceBonus], 0);
}

TEST_F(PartyTest, AccessoriesThirdSwapsSecondAndFirstRefills) {
  Unit u = makeUnit(4, 10, 10, 10);
  ASSERT_EQ(equipItemOn(u, 21, 0, equip_mode::kEquip), 1);  // attack +5
  ASSERT_EQ(equipItemOn(u, 23, 0, equip_mode::kEquip), 1);  // defence +5
  ASSERT_EQ(equipItemOn(u, 25, 0, equip_mode::kToBag), 1);  // intellect +5, in the bag
  ASSERT_EQ(equipItemOn(u, 25, 5, equip_mode::kEquip), 1);  // the third accessory
  EXPECT_EQ(slot(u, 3), 21);
  EXPECT_EQ(slot(u, 4), 25);
  EXPECT_EQ(slot(u, 5), 23);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 5);
  EXPECT_EQ(s(u)[stat::kDefenceBonus], 0);
  EXPECT_EQ(s(u)[stat::kIntellectBonus], 5);
  // Removing the first of two moves the second into the first slot.
  ASSERT_EQ(equipItemOn(u, 0, 3, equip_mode::kRemove), 1);
  EXPECT_EQ(slot(u, 3), 25);
  EXPECT_EQ(slot(u, 4), 0);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 0);
  EXPECT_EQ(s(u)[stat::kIntellectBonus], 5);
}

TEST_F(PartyTest, OnePassMovesEachBagItemOnePlace) {
  Unit u = makeUnit(0, 10, 10, 10);
  u.stats[stat::kBag + 0] = 41;
  u.stats[stat::kBag + 3] = 42;
  ASSERT_EQ(equipItemOn(u, 191, 0, equip_mode::kEquip), 1);  // any operation tidies the bag
  EXPECT_EQ(u.stats[stat::kBag + 0], 41);
  EXPECT_EQ(u.stats[stat::kBag + 1], 0);
  EXPECT_EQ(u.stats[stat::kBag + 2], 42);
  EXPECT_EQ(u.stats[stat::kBag + 3], 0);
}

TEST_F(PartyTest, FullBagRefusesAndADisplacedItemIsNeverWrittenOverTheSpells) {
  Unit u = makeUnit(0, 10, 10, 10);
  for (int i = 0; i < 6; ++i) ASSERT_EQ(equipItemOn(u, 42, 0, equip_mode::kToBag), 1);
  EXPECT_EQ(equipItemOn(u, 43, 0, equip_mode::kToBag), 0);
  ASSERT_EQ(equipItemOn(u, 41, 0, equip_mode::kEquip), 1);
  u.stats[stat::kSpells + 11] = 58;
  // A second weapon from outside the slots has nowhere to put the first.
  EXPECT_EQ(equipItemOn(u, 45, 0, equip_mode::kEquip), 0);
  EXPECT_EQ(slot(u, 1), 41);
  EXPECT_EQ(u.stats[stat::kSpells + 11], 58);
  EXPECT_EQ(equipItemOn(u, 41, 11, equip_mode::kEquip), 0);  // no slot 11
  EXPECT_EQ(equipItemOn(u, 0, 0, equip_mode::kRemove), 0);
}

TEST_F(PartyTest, EquipItemFindsTheCharactersUnitAndCopiesTheSlots) {
  EXPECT_EQ(equipItem(0, 41, 0, equip_mode::kEquip), 0);  // no battle, no unit
  Unit u = makeUnit(2, 10, 10, 10);
  battle.on.partyUnitOf = [&](int c) { return c == 2 ? &u : nullptr; };
  int copiedFor = -1;
  ItemSlots copied{};
  battle.on.slotsChanged = [&](int c, const ItemSlots& slots) { copiedFor = c, copied = slots; };
  EXPECT_EQ(equipItem(2, 61, 0, equip_mode::kEquip), 1);
  EXPECT_EQ(copiedFor, 2);
  EXPECT_EQ(copied[0], 61);
  EXPECT_EQ(equipItem(1, 41, 0, equip_mode::kEquip), 0);
}

// Two moves the rules as written would get wrong: mode 3 from a bag slot
// would take the bag item's bonuses off the worn ones, and mode 4 from slot 0
// would empty statistic 11, the spell list's last entry.
TEST_F(PartyTest, BagMovesKeepTheWornBonusesAndSlotZeroIsNoSlot) {
  Unit u = makeUnit(0, 10, 10, 10);
  ASSERT_EQ(equipItemOn(u, 43, 0, equip_mode::kEquip), 1);  // gradius: attack +10, defence +3
  ASSERT_EQ(equipItemOn(u, 48, 0, equip_mode::kToBag), 1);  // iron sword: attack +46, defence +8
  ASSERT_EQ(equipItemOn(u, 48, 5, equip_mode::kMoveToBag), 1);
  EXPECT_EQ(slot(u, 5), 48);
  EXPECT_EQ(slot(u, 6), 0);
  EXPECT_EQ(s(u)[stat::kAttackBonus], 10);
  EXPECT_EQ(s(u)[stat::kDefenceBonus], 3);

  u.stats[stat::kSpells + 11] = 58;
  EXPECT_EQ(equipItemOn(u, 0, 0, equip_mode::kRemove), 0);
  EXPECT_EQ(u.stats[stat::kSpells + 11], 58);
}

}  // namespace
}  // namespace kestrel
