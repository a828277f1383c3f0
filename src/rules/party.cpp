#include "rules/party.h"

#include <cstddef>

#include "rules/codes.h"
#include "rules/combat_battle.h"
#include "rules/equip_range_table.h"
#include "rules/growth_table.h"
#include "rules/initial_roster.h"
#include "rules/item_table.h"

namespace kestrel {

PartyData party;

namespace {

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

int32_t& slotRef(Unit& u, int slot) { return u.stats[idx(slotStat(slot))]; }

bool isValidItem(int item) { return item >= 0 && item < kItemCount; }

bool inRange(int item, int lo, int hi) { return item >= lo && item <= hi; }

// The character's equipment range; a unit without a party row (an allied
// type) has none and may wear nothing of range.
const EquipRange* rangeOf(const Unit& u) {
  return u.character < EquipRangeTable.size() ? &EquipRangeTable[u.character] : nullptr;
}

int firstEmptyBagSlot(const Unit& u) {
  for (int i = 0; i < stat::kBagSlots; ++i)
    if (u.stats[idx(stat::kBag + i)] == 0) return kFirstBagSlot + i;
  return 0;
}

// Mode 1: the item goes to the slot its id range names. The old item of a
// full slot is displaced into fromSlot.
int equip(Unit& u, int item, int fromSlot) {
  int target = 0;
  if (isAccessory(item)) {
    if (u.stats[stat::kAccessory1] == 0)
      target = 3;
    else
      target = 4;  // the second accessory, swapped out when both are worn
  } else if (isWeapon(item)) {
    const EquipRange* r = rangeOf(u);
    if (r == nullptr || !inRange(item, r->weaponLo, r->weaponHi)) return 0;
    target = 1;
  } else {
    // Everything else counts as body armour, so consumables are refused here.
    const EquipRange* r = rangeOf(u);
    if (item != kClothesForAll && (r == nullptr || !inRange(item, r->armourLo, r->armourHi))) return 0;
    target = 2;
  }
  const int displaced = slotRef(u, target);
  // An item from outside the slots (fromSlot 0) has no place to take the
  // displaced one; refusing keeps that item instead of writing it over the
  // spell list, which lies just before the slots.
  if (displaced != 0 && fromSlot == 0) return 0;
  if (displaced != 0) {
    slotRef(u, fromSlot) = displaced;
    applyItemBonuses(u, displaced, -1);
  } else if (fromSlot != 0) {
    slotRef(u, fromSlot) = 0;
  }
  slotRef(u, target) = item;
  applyItemBonuses(u, item, +1);
  return 1;
}

// Modes 2 and 3: into the first empty bag slot; mode 3 then empties fromSlot.
int toBag(Unit& u, int item, int fromSlot, bool emptyFrom) {
  const int bag = firstEmptyBagSlot(u);
  if (bag == 0) return 0;
  slotRef(u, bag) = item;
  if (emptyFrom && fromSlot != 0) {
    const int old = slotRef(u, fromSlot);
    // Only worn items (slots 1..4) carry bonuses. Taking a bag item's bonuses
    // off as well would lower those of the items still worn, so a move from a
    // bag slot (5..10) subtracts nothing.
    if (fromSlot <= 4) applyItemBonuses(u, old, -1);
    slotRef(u, fromSlot) = 0;
  }
  return 1;
}

// Mode 4: takes the item out of fromSlot; a worn item takes its bonuses along.
int removeFrom(Unit& u, int fromSlot) {
  // Slot 0 names no slot (an item from outside the unit): as a statistic it
  // is index 11, the spell list's last entry (its end mark when eleven spells
  // are known), which emptying would clear. Nothing is there to remove, so it
  // is refused.
  if (fromSlot == 0) return 0;
  if (fromSlot <= 4) applyItemBonuses(u, slotRef(u, fromSlot), -1);
  slotRef(u, fromSlot) = 0;
  return 1;
}

// After every move: the second accessory fills an empty first one, and one
// pass closes the bag's gaps, moving each item at most one place forward.
void tidySlots(Unit& u) {
  if (u.stats[stat::kAccessory1] == 0 && u.stats[stat::kAccessory2] != 0) {
    u.stats[stat::kAccessory1] = u.stats[stat::kAccessory2];
    u.stats[stat::kAccessory2] = 0;
  }
  for (int i = 0; i < stat::kBagSlots - 1; ++i) {
    int32_t& here = u.stats[idx(stat::kBag + i)];
    int32_t& nextSlot = u.stats[idx(stat::kBag + i + 1)];
    if (here == 0) {
      here = nextSlot;
      nextSlot = 0;
    }
  }
}

void copySlotsToScreen(const Unit& u) {
  ItemSlots slots{};
  for (int i = 0; i < kSlotCount; ++i) slots[idx(i)] = u.stats[idx(stat::kWeapon + i)];
  combatBattle().slotsChanged(u.character, slots);
}

}  // namespace

void newGameParty() {
  for (std::size_t c = 0; c < 10; ++c) {
    party.CharacterRoster[c] = {};
    for (std::size_t f = 0; f < InitialRoster[c].size(); ++f) party.CharacterRoster[c][f] = InitialRoster[c][f];
    party.CharacterItems[c] = StartingItems[c];
  }
  party.ConsumableStock = StartingStock;
  party.partyGold = 0;
}

void raiseRecordToLevel(int character, int level) {
  if (character < 0 || character >= static_cast<int>(GrowthTable.size())) return;
  CharacterRecord& r = party.CharacterRoster[static_cast<std::size_t>(character)];
  const GrowthRow& g = GrowthTable[static_cast<std::size_t>(character)];
  for (; r[record::kLevel] < level; ++r[record::kLevel]) {
    r[record::kHp] += g.hp;
    r[record::kMaxHp] += g.hp;
    r[record::kMp] += g.mp;
    r[record::kMaxMp] += g.mp;
    r[record::kAttack] += g.attack;
    r[record::kDefence] += g.defence;
    r[record::kIntellect] += g.intellect;
    r[record::kResistance] += g.resistance;
    r[record::kAgility] += g.agility;
  }
}

void applyItemBonuses(Unit& unit, int item, int sign) {
  if (!isValidItem(item)) return;
  const ItemInfo& info = ItemTable[idx(item)];
  for (int p = 0; p < info.effectCount; ++p) {
    const ItemEffectPair& e = info.effects[idx(p)];
    if (e.kind >= effect::kAttack && e.kind <= effect::kAgility)
      unit.stats[idx(stat::kAttackBonus + e.kind - effect::kAttack)] += sign * e.value;
  }
}

void storeUnit(Unit& unit) {
  static constexpr std::array<int, 5> kRaisedStat = {stat::kAttack, stat::kDefence, stat::kResistance, stat::kMove,
                                                     stat::kAgility};
  for (std::size_t r = 0; r < unit.raises.size(); ++r) {
    TimedRaise& raise = unit.raises[r];
    if (raise.endTurn == 0) continue;
    unit.stats[idx(kRaisedStat[r])] -= raise.amount;
    raise.endTurn = 0;
    raise.amount = 0;
  }
  if (unit.character >= party.CharacterRoster.size()) return;  // only the ten characters have records
  CharacterRecord& rec = party.CharacterRoster[unit.character];
  for (int f = 0; f <= record::kAgility; ++f) rec[idx(f)] = unit.stats[idx(stat::kLevel + f)];
  rec[record::kMaxHp] = unit.stats[stat::kMaxHp];
  rec[record::kMaxMp] = unit.stats[stat::kMaxMp];
  rec[record::kJoined] = 1;
  rec[record::kExp] = unit.stats[stat::kExp];
  for (int s = 0; s < kSlotCount; ++s) party.CharacterItems[unit.character][idx(s)] = unit.stats[idx(stat::kWeapon + s)];
}

int equipItemOn(Unit& unit, int item, int fromSlot, int mode) {
  // A slot number outside 0..10 would reach statistics that are not item
  // slots (the spell list below, the spell count above): refused.
  if (fromSlot < 0 || fromSlot > kSlotCount) return 0;
  int done = 0;
  switch (mode) {
    case equip_mode::kEquip:
      done = isValidItem(item) ? equip(unit, item, fromSlot) : 0;
      break;
    case equip_mode::kToBag:
      done = toBag(unit, item, fromSlot, false);
      break;
    case equip_mode::kMoveToBag:
      done = toBag(unit, item, fromSlot, true);
      break;
    case equip_mode::kRemove:
      done = removeFrom(unit, fromSlot);
      break;
    default:
      return 0;
  }
  if (done == 0) return 0;
  tidySlots(unit);
  copySlotsToScreen(unit);
  return 1;
}

int equipItem(int character, int item, int fromSlot, int mode) {
  Unit* unit = combatBattle().partyUnitOf(character);
  if (unit == nullptr) return 0;
  return equipItemOn(*unit, item, fromSlot, mode);
}

}  // namespace kestrel
