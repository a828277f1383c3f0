// The equipment mode's character panel: the party's tabs (the chosen one
// lit and framed, the ones that can take a gift marked), the fighting
// values now and with the chosen item, the slot menu and the give prompt.
#include <algorithm>

#include "campaign/market.h"
#include "campaign/market_hits.h"
#include "campaign/market_layout.h"
#include "media/text_draw.h"

namespace kestrel {

namespace {
namespace L = market_layout;
namespace S = market_selection;
constexpr int kFirstFightingKind = 14;  // attack .. 18 agility
constexpr int kFightingKinds = 5;

void keyed(Surface& target, int x, int y, const Sprite& from, const Rect& r) {
  target.bltFast(x, y, *from.sp_surface, &r, true);
}

// What an item adds to the five fighting values.
std::array<int, kFightingKinds> fightingEffects(int item) {
  std::array<int, kFightingKinds> add{};
  if (item <= 0 || item >= kItemCount) return add;
  const ItemInfo& info = ItemTable[static_cast<std::size_t>(item)];
  for (int e = 0; e < std::min(info.effectCount, 2); ++e) {
    const ItemEffectPair& pair = info.effects[static_cast<std::size_t>(e)];
    if (pair.kind >= kFirstFightingKind && pair.kind < kFirstFightingKind + kFightingKinds)
      add[static_cast<std::size_t>(pair.kind - kFirstFightingKind)] += pair.value;
  }
  return add;
}

bool hasFreeBag(const ItemSlots& slots) {
  return std::any_of(slots.begin() + 4, slots.end(), [](int32_t item) { return item == 0; });
}
}  // namespace

// The values the character would show wearing `item` in place of what its
// slot holds now; the values as they are when the item does not fit.
std::array<int, 5> Market::valuesWith(int character, int item) const {
  const auto shown = shownValues(character);
  std::array<int, kFightingKinds> with{};
  for (std::size_t k = 0; k < with.size(); ++k) with[k] = shown[3 + k];
  const ItemSlots& slots = items[static_cast<std::size_t>(character)];
  const int slot = wornSlotFor(character, item, slots);
  if (slot < 0) return with;
  const auto add = fightingEffects(item);
  const auto drop = fightingEffects(slots[static_cast<std::size_t>(slot)]);
  for (std::size_t k = 0; k < with.size(); ++k) with[k] += add[k] - drop[k];
  return with;
}

void Market::drawCharacterPanel(Surface& target) {
  const int giver = selectedCharacter();
  for (int n = 0; n < std::min(partyCount, L::kTabCount); ++n) {
    const int c = partyMember(n);
    const int x = L::kTabLeft + L::kTabPitch * n;
    Rect face = L::portrait(c, n == characterIndex);
    face.right = face.left + L::kTabHitWidth;
    face.bottom = face.top + L::kTabArtHeight;
    keyed(target, x, L::kTabTop, *mPlayer, face);
    if (n == characterIndex) keyed(target, x, L::kTabTop, *mRes, L::kTabFrame);
    if (giving && c != giver && hasFreeBag(items[static_cast<std::size_t>(c)]))
      keyed(target, x, L::kTabTop, *mRes, L::kGiveMark);
  }
  if (giver < 0) return;
  keyed(target, L::kStatBoxX, L::kStatBoxY, *mRes, L::kStatBox);
  const auto shown = shownValues(giver);
  const bool choosing = selection == S::kShopEquipment || selection == S::kBagSlot;
  const auto with = valuesWith(giver, choosing ? selectedItem() : -1);
  for (int k = 0; k < 5; ++k) {
    const int y = L::kStatBoxY + L::kStatRowTop + L::kStatRowPitch * k;
    DrawCampNumber(target, L::kStatBoxX + L::kStatNowX, y, shown[static_cast<std::size_t>(3 + k)], 0);
    if (choosing) DrawCampNumber(target, L::kStatBoxX + L::kStatWithX, y, with[static_cast<std::size_t>(k)], 2);
  }
  if (slotMenu) {
    keyed(target, L::kMenuLeft, L::kMenuTop, *mRes, selection == S::kWornSlot ? L::kWornMenu : L::kBagMenu);
    if (const int row = slotMenuRowAt(cursorX, cursorY); row >= 0)
      keyed(target, L::kMenuLeft, L::kMenuTop + L::kMenuPitch * row, *mRes, L::kMenuLit);
  }
  if (giving) keyed(target, L::kGivePromptX, L::kGivePromptY, *mRes, L::kGivePrompt);
}

}  // namespace kestrel
