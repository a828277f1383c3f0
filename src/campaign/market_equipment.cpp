// The equipment mode: the character tabs, the shop of weapons, armour and
// accessories, the worn slots, the bag and the slot menu; every change goes
// to the camp's working copies.
#include <algorithm>

#include "campaign/market.h"
#include "campaign/market_hits.h"
#include "campaign/market_layout.h"
#include "media/sound_bank.h"
#include "rules/codes.h"
#include "rules/equip_range_table.h"

namespace kestrel {

namespace {
namespace L = market_layout;
namespace S = market_selection;
constexpr int kClickSound = 37;
// Slots 0 to 3 of an item row are worn and 4 to 9 are the bag. Functions that take a bagSlot
// expect 0 to 5 and add this offset themselves.
constexpr int kBag = 4;  // the first bag slot of an item row
constexpr int kBagSlots = 6;
constexpr int kWeaponSlot = 0, kArmourSlot = 1;

// The result counts from the start of the bag, so callers add kBag; -1 means the bag is full.
int firstFreeBag(const ItemSlots& slots) {
  for (int i = 0; i < kBagSlots; ++i)
    if (slots[static_cast<std::size_t>(kBag + i)] == 0) return i;
  return -1;
}

// The items after a bag slot move up one; the last slot empties.
void closeUpBag(ItemSlots& slots, int bagSlot) {
  // For bagSlot 2 this copies index 7 to 6, 8 to 7 and 9 to 8. Index 9 is then cleared, or its
  // item would be there twice.
  for (int i = kBag + bagSlot; i < kBag + kBagSlots - 1; ++i)
    slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i + 1)];
  slots[kBag + kBagSlots - 1] = 0;
}

// Putting an item on adds each of its effects to the record copy at index
// (kind - 10); taking it off removes them.
void applyWorn(CharacterRecord& record, int item, int sign) {
  if (item <= 0 || item >= kItemCount) return;
  const ItemInfo& info = ItemTable[static_cast<std::size_t>(item)];
  for (int e = 0; e < std::min(info.effectCount, 2); ++e) {
    // Kind 14 gives index 4. Kinds below 10 give a negative index and change nothing in the
    // record.
    const int index = info.effects[static_cast<std::size_t>(e)].kind - 10;
    if (index >= 0 && index < static_cast<int>(record.size()))
      record[static_cast<std::size_t>(index)] += sign * info.effects[static_cast<std::size_t>(e)].value;
  }
}

}  // namespace

// Weapon and armour slots are returned even when occupied, because equipFromBag swaps them.
// Accessories need an empty slot, so with both full the answer is -1. The clothes for everyone are
// tested before body armour, which keeps the character's armour range from refusing them.
int wornSlotFor(int character, int item, const ItemSlots& slots) {
  const EquipRange& r = EquipRangeTable[static_cast<std::size_t>(character)];
  if (isWeapon(item)) return item >= r.weaponLo && item <= r.weaponHi ? kWeaponSlot : -1;
  if (item == kClothesForAll) return kArmourSlot;
  if (isBodyArmour(item)) return item >= r.armourLo && item <= r.armourHi ? kArmourSlot : -1;
  if (isAccessory(item)) {
    for (int s = 2; s <= 3; ++s)
      if (slots[static_cast<std::size_t>(s)] == 0) return s;
  }
  return -1;
}

void Market::equipmentInput(bool clicked, bool twice) {
  if (!clicked) return;
  const int c = selectedCharacter();
  // An open menu gets the click first. A click beside it closes it and then goes on to the tests
  // below, which is how the second click of a double click still reaches its slot.
  if (slotMenu) {
    const int row = slotMenuRowAt(cursorX, cursorY);
    slotMenu = false;
    if (row >= 0) {
      slotMenuChoice(row);
      return;
    }
  }
  if (const int tab = tabAt(cursorX, cursorY); tab >= 0) return tabClicked(tab);
  const auto entries = equipmentEntries();
  const int visible = std::min(L::kShopRows, static_cast<int>(entries.size()));
  if (const int row = shopRowAt(cursorX, cursorY); row >= 0) {
    // A click on a blank row below a short list is used up without changing the selection.
    if (row >= visible) return;
    giving = false;
    selection = S::kShopEquipment;
    shopRow = shopScroll + row;
    // The row is selected before the purchase, so it stays marked whether or not the purchase
    // succeeds.
    if (twice) buyEquipment(shopRow);
    return;
  }
  if (onBuyButton(cursorX, cursorY)) {
    if (selection == S::kShopEquipment) buyEquipment(shopRow);
    return;
  }
  if (scrollClicked(L::kShopTrack, shopScroll, static_cast<int>(entries.size()), visible, L::kShopTrack.top)) return;
  if (c < 0) return;
  const ItemSlots& slots = items[static_cast<std::size_t>(c)];
  // An empty slot cannot be selected, so a click on one opens no menu.
  if (const int s = wornSlotAt(cursorX, cursorY); s >= 0 && slots[static_cast<std::size_t>(s)] != 0) {
    // The second click must hit the slot already selected. Two quick clicks on different slots
    // just select the second one.
    if (twice && selection == S::kWornSlot && selectedSlot == s) {
      takeOff(c, s);
      selection = S::kNone;
      return;
    }
    selection = S::kWornSlot;
    selectedSlot = s;
    slotMenu = true;
    giving = false;
    return;
  }
  if (const int b = bagSlotAt(cursorX, cursorY); b >= 0 && slots[static_cast<std::size_t>(kBag + b)] != 0) {
    if (twice && selection == S::kBagSlot && selectedSlot == b) {
      equipFromBag(c, b);
      // Equipping can move the bag's items up, so the old slot number may now name another item;
      // the selection is dropped.
      selection = S::kNone;
      return;
    }
    selection = S::kBagSlot;
    selectedSlot = b;
    slotMenu = true;
    giving = false;
  }
}

void Market::tabClicked(int n) {
  if (n >= partyCount) return;
  PlayEffect(kClickSound);
  // While giving, a tab names the receiver and the shown character stays the same. The selection
  // still holds the giver's slot, so it is cleared only after give has used it. Clicking the
  // giver's own tab calls the gift off.
  if (giving && (selection == S::kWornSlot || selection == S::kBagSlot)) {
    const int giver = selectedCharacter();
    const int receiver = partyMember(n);
    giving = false;
    if (receiver != giver) give(giver, selection == S::kWornSlot, selectedSlot, receiver);
    selection = S::kNone;
    return;
  }
  giving = false;
  characterIndex = n;
  // A shop choice survives the change of character, so the same item can be compared on each. A
  // slot choice belongs to the previous character's outfit and is dropped.
  if (selection != S::kShopEquipment) selection = S::kNone;
}

// Worn item: 0 nothing, 1 take off, 2 give (the receiver's tab comes next),
// 3 sell. Bag item: 0 equip, 1 close, 2 give, 3 sell.
void Market::slotMenuChoice(int row) {
  PlayEffect(kClickSound);
  const int c = selectedCharacter();
  const bool worn = selection == S::kWornSlot;
  // Returns with the selection kept, since tabClicked needs it to know which item to hand over.
  if (row == 2) {
    giving = true;
    return;
  }
  if (!worn && row == 1) return;  // the menu closes, the bag slot stays chosen
  if (worn && row == 1) takeOff(c, selectedSlot);
  if (!worn && row == 0) equipFromBag(c, selectedSlot);
  if (row == 3) worn ? sellWorn(c, selectedSlot) : sellBag(c, selectedSlot);
  selection = S::kNone;
}

bool Market::buyEquipment(int entry) {
  const auto entries = equipmentEntries();
  const int c = selectedCharacter();
  if (c < 0 || entry < 0 || entry >= static_cast<int>(entries.size())) return false;
  const int item = entries[static_cast<std::size_t>(entry)];
  if (item < 0 || item >= kItemCount) return false;
  ItemSlots& slots = items[static_cast<std::size_t>(c)];
  const int free = firstFreeBag(slots);
  // The gold and the free slot are checked before anything changes, so a refused purchase costs
  // nothing. An exact price is accepted and leaves 0 gold. The item goes into the bag, so no
  // effects are applied.
  if (gold < price(item) || free < 0) return false;
  slots[static_cast<std::size_t>(kBag + free)] = item;
  gold -= price(item);
  return true;
}

bool Market::takeOff(int character, int slot) {
  ItemSlots& slots = items[static_cast<std::size_t>(character)];
  const int item = slots[static_cast<std::size_t>(slot)];
  const int free = firstFreeBag(slots);
  // Taking off needs a free bag slot; with a full bag the item stays worn and its effects stay in
  // the record.
  if (item == 0 || free < 0) return false;
  slots[static_cast<std::size_t>(kBag + free)] = item;
  slots[static_cast<std::size_t>(slot)] = 0;
  applyWorn(roster[static_cast<std::size_t>(character)], item, -1);
  return true;
}

// A weapon or armour already worn goes into the bag slot the new one came
// from; into an empty slot the bag closes up behind it.
bool Market::equipFromBag(int character, int bagSlot) {
  ItemSlots& slots = items[static_cast<std::size_t>(character)];
  const int item = slots[static_cast<std::size_t>(kBag + bagSlot)];
  const int slot = wornSlotFor(character, item, slots);
  if (item == 0 || slot < 0) return false;
  CharacterRecord& record = roster[static_cast<std::size_t>(character)];
  // Only a weapon or armour can have something here, as wornSlotFor gives accessories an empty
  // slot. A swap needs no free bag slot, because the old item takes the place of the new one.
  const int previous = slots[static_cast<std::size_t>(slot)];
  slots[static_cast<std::size_t>(slot)] = item;
  applyWorn(record, item, 1);
  if (previous != 0) {
    slots[static_cast<std::size_t>(kBag + bagSlot)] = previous;
    applyWorn(record, previous, -1);
  } else {
    closeUpBag(slots, bagSlot);
  }
  return true;
}

// The receiver's bag is looked at before anything of the giver changes.
bool Market::give(int giver, bool worn, int slot, int receiver) {
  if (giver < 0 || receiver < 0) return false;
  ItemSlots& from = items[static_cast<std::size_t>(giver)];
  ItemSlots& to = items[static_cast<std::size_t>(receiver)];
  // A worn slot is already an index into the item row; a bag slot still needs the offset.
  const int index = worn ? slot : kBag + slot;
  const int item = from[static_cast<std::size_t>(index)];
  // The free slot is found before the giver's bag closes up, so giver and receiver must differ;
  // tabClicked sees to that.
  const int free = firstFreeBag(to);
  if (item == 0 || free < 0) return false;
  // A worn slot is simply emptied, and its effects leave the giver's record. A bag item had no
  // effects applied, so only the gap has to be closed.
  if (worn) {
    applyWorn(roster[static_cast<std::size_t>(giver)], item, -1);
    from[static_cast<std::size_t>(index)] = 0;
  } else {
    closeUpBag(from, slot);
  }
  to[static_cast<std::size_t>(kBag + free)] = item;
  return true;
}

// A sold worn item takes its effects with it, as taking it off does.
void Market::sellWorn(int character, int slot) {
  ItemSlots& slots = items[static_cast<std::size_t>(character)];
  const int item = slots[static_cast<std::size_t>(slot)];
  if (item == 0) return;
  // Half the price, rounded down: an item worth 125 brings 62. Unlike takeOff, a sale needs no
  // room in the bag.
  gold += price(item) / 2;
  applyWorn(roster[static_cast<std::size_t>(character)], item, -1);
  slots[static_cast<std::size_t>(slot)] = 0;
}

void Market::sellBag(int character, int bagSlot) {
  ItemSlots& slots = items[static_cast<std::size_t>(character)];
  const int item = slots[static_cast<std::size_t>(kBag + bagSlot)];
  if (item == 0) return;
  gold += price(item) / 2;
  // The following items move up, so a slot number kept from before the sale may name another item;
  // slotMenuChoice drops its selection for this reason.
  closeUpBag(slots, bagSlot);
}

// Turns the selection into an item id, or -1 when there is none. Both shop kinds share shopRow but
// read different lists, so the row is checked against the length of the list in use.
int Market::selectedItem() const {
  const int c = selectedCharacter();
  switch (selection) {
    case S::kShopEquipment: {
      const auto e = equipmentEntries();
      return shopRow < static_cast<int>(e.size()) ? e[static_cast<std::size_t>(shopRow)] : -1;
    }
    case S::kShopItem: {
      const auto e = consumableEntries();
      return shopRow < static_cast<int>(e.size()) ? e[static_cast<std::size_t>(shopRow)] : -1;
    }
    case S::kOwnedItem: return ownedItem(ownedRow);
    case S::kWornSlot: return c < 0 ? -1 : items[static_cast<std::size_t>(c)][static_cast<std::size_t>(selectedSlot)];
    case S::kBagSlot:
      return c < 0 ? -1 : items[static_cast<std::size_t>(c)][static_cast<std::size_t>(kBag + selectedSlot)];
    default: return -1;
  }
}

}  // namespace kestrel
