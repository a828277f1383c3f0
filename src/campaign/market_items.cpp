// The items mode: the shop of consumables and the party's own stock, which
// the camp changes directly.
#include <algorithm>

#include "campaign/market.h"
#include "campaign/market_hits.h"
#include "campaign/market_layout.h"

namespace kestrel {

namespace {
namespace L = market_layout;
namespace S = market_selection;
}  // namespace

// Regions are tried in turn and the first one hit ends the click. The selected row is stored as a
// list index, scroll included: visible row 2 with shopScroll 3 stores 5, so later scrolling does
// not change which entry is selected.
void Market::itemsInput(bool clicked, bool twice) {
  if (!clicked) return;
  const auto entries = consumableEntries();
  const int shopVisible = std::min(L::kShopRows, static_cast<int>(entries.size()));
  const int owned = ownedCount();
  const int ownedVisible = std::min(L::kOwnedRows, owned);
  if (const int row = shopRowAt(cursorX, cursorY); row >= 0) {
    // A click below the last entry is used up and leaves the selection as it was.
    if (row >= shopVisible) return;
    selection = S::kShopItem;
    shopRow = shopScroll + row;
    // Each click reopens the double-click window, so three quick clicks on a row buy twice.
    if (twice) buyConsumable(shopRow);
    return;
  }
  if (const int row = ownedRowAt(cursorX, cursorY); row >= 0) {
    if (row >= ownedVisible) return;
    selection = S::kOwnedItem;
    ownedRow = ownedScroll + row;
    if (twice) sellConsumable(ownedRow);
    return;
  }
  if (onBuyButton(cursorX, cursorY)) {
    // The button acts only while the selection belongs to its own list; shopRow alone may be left
    // over from earlier.
    if (selection == S::kShopItem) buyConsumable(shopRow);
    return;
  }
  if (onSellButton(cursorX, cursorY)) {
    if (selection == S::kOwnedItem) sellConsumable(ownedRow);
    return;
  }
  if (scrollClicked(L::kShopTrack, shopScroll, static_cast<int>(entries.size()), shopVisible, L::kShopTrack.top))
    return;
  scrollClicked(L::kOwnedTrack, ownedScroll, owned, ownedVisible, L::kOwnedTrack.top);
}

bool Market::buyConsumable(int entry) {
  const auto entries = consumableEntries();
  if (entry < 0 || entry >= static_cast<int>(entries.size())) return false;
  const int id = entries[static_cast<std::size_t>(entry)];
  if (id < 0 || id >= static_cast<int>(party.ConsumableStock.size())) return false;
  int32_t& stock = party.ConsumableStock[static_cast<std::size_t>(id)];
  // Every refusal comes before the first change, so a failed purchase leaves stock and gold
  // untouched.
  if (stock >= kConsumableLimit || gold < price(id)) return false;
  ++stock;
  gold -= price(id);
  return true;
}

// Selling the last of an item closes the list up, steps its scroll back one
// when it can, and leaves nothing selected.
void Market::sellConsumable(int row) {
  const int id = ownedItem(row);
  if (id < 0) return;
  int32_t& stock = party.ConsumableStock[static_cast<std::size_t>(id)];
  gold += price(id) / 2;
  // While some remain, the item keeps its row and stays selected, so it can be sold again at once.
  if (--stock > 0) return;
  if (ownedScroll > 0) --ownedScroll;
  if (selection == S::kOwnedItem && ownedRow == row) selection = S::kNone;
}

}  // namespace kestrel
