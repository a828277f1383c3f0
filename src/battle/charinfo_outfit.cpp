// The outfit page: picking a slot, the double click, the four actions and
// the give and discard panels. Every move goes through equipItem, which
// writes the screen's copy of the slots back.
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/character_screen.h"
#include "rules/party.h"

namespace kestrel {

namespace {

namespace L = charinfo_layout;

constexpr int kDoubleClickMs = 300;
// The page's elements past the ten slots.
constexpr int kEquipAction = 11;
constexpr int kBagAction = 12;
constexpr int kGiveAction = 13;
constexpr int kThrowAction = 14;
constexpr int kGiveFirst = 20;  // 20 + the receiving character
constexpr int kConfirmYes = 31;
constexpr int kConfirmNo = 32;
constexpr int kDialogGive = 1;
constexpr int kDialogDiscard = 2;
constexpr int kDialogRefused = 3;

bool within(int v, int low, int high) { return v >= low && v <= high; }
bool isWornSlot(int slot) { return slot >= 1 && slot < kFirstBagSlot; }

}  // namespace

int CharacterScreen::outfitAt(int x, int y) const {
  if (dialog == kDialogGive && within(y, L::kGiveTop, L::kGiveBottom)) {
    int k = 0;
    for (int c = 0; c < static_cast<int>(characters.size()); ++c) {
      if (c == current || !characters[static_cast<std::size_t>(c)].present) continue;
      const int gx = L::kGiveX + L::kGivePitch * k++;
      if (within(x, gx, gx + L::kGiveWidth)) return kGiveFirst + c;
    }
  }
  if (dialog == kDialogDiscard && within(y, L::kConfirmTop, L::kConfirmBottom)) {
    for (int k = 0; k < 2; ++k) {
      const int bx = L::kConfirmX + L::kConfirmPitch * k;
      if (within(x, bx, bx + L::kConfirmWidth)) return kConfirmYes + k;
    }
  }
  if (selectedSlot != 0 && within(y, L::kActionsTop, L::kActionsBottom)) {
    for (int k = 0; k < 4; ++k) {
      const int bx = L::kActionsX + L::kActionsPitch * k;
      if (within(x, bx, bx + L::kActionsWidth)) return kEquipAction + k;
    }
  }
  if (const int worn = columnButtonAt(L::kWornSlots, x, y)) return worn;
  if (const int bag = columnButtonAt(L::kBagSlots, x, y)) return kFirstBagSlot - 1 + bag;
  return 0;
}

int CharacterScreen::selectedItem() const {
  if (selectedSlot < 1 || selectedSlot > kSlotCount) return 0;
  return characters[static_cast<std::size_t>(current)].slots[static_cast<std::size_t>(selectedSlot - 1)];
}

void CharacterScreen::outfitUpdate() {
  if (!leftClicked() || hover == 0) return;
  consumeClick();
  outfitClick(hover);
}

void CharacterScreen::outfitClick(int element) {
  if (element <= kSlotCount) {
    pickSlot(element);
    return;
  }
  if (element >= kGiveFirst && element < kGiveFirst + 10) {
    giveTo(element - kGiveFirst);
    return;
  }
  switch (element) {
    case kEquipAction:
      if (!isWornSlot(selectedSlot)) equipSelected();
      break;
    case kBagAction:
      if (isWornSlot(selectedSlot)) bagSelected();
      break;
    case kGiveAction: dialog = kDialogGive; break;
    case kThrowAction: dialog = kDialogDiscard; break;
    case kConfirmYes: discardSelected(); break;
    case kConfirmNo: dialog = 0; break;
    default: break;
  }
}

// Only a slot holding an item is picked; the same one again within 300 ms
// moves it: a worn item into the bag, a bag item onto the body.
void CharacterScreen::pickSlot(int slot) {
  if (characters[static_cast<std::size_t>(current)].slots[static_cast<std::size_t>(slot - 1)] == 0) return;
  const bool again = slot == selectedSlot && pickTimer < kDoubleClickMs;
  selectedSlot = slot;
  pickTimer = 0;
  dialog = 0;
  if (!again) return;
  if (isWornSlot(slot)) bagSelected();
  else equipSelected();
}

// A bag item onto the body; a refusal says why, and nothing moves.
void CharacterScreen::equipSelected() {
  if (equipItem(current, selectedItem(), selectedSlot, equip_mode::kEquip)) {
    selectedSlot = 0;
    dialog = 0;
  } else {
    refuse();
  }
}

void CharacterScreen::bagSelected() {
  if (equipItem(current, selectedItem(), selectedSlot, equip_mode::kMoveToBag)) selectedSlot = 0;
}

// Into the receiver's bag first; only when it took the item is it taken
// from this character, and the screen shows the receiver.
void CharacterScreen::giveTo(int receiver) {
  const int item = selectedItem();
  if (item == 0 || !equipItem(receiver, item, 0, equip_mode::kToBag)) return;
  equipItem(current, item, selectedSlot, equip_mode::kRemove);
  current = receiver;
  selectedSlot = 0;
  dialog = 0;
}

void CharacterScreen::discardSelected() {
  equipItem(current, selectedItem(), selectedSlot, equip_mode::kRemove);
  selectedSlot = 0;
  dialog = 0;
}

void CharacterScreen::refuse() {
  dialog = kDialogRefused;
  dialogTimer = 0;
}

}  // namespace kestrel
