#pragma once

// The battle's working copy of the consumable stock: the twenty counts of
// items 0..19 and, as a 21st integer, the number of ids whose count is not 0,
// which is the length of the battle item menu. Every change of the stock goes
// through these calls so the menu's length always matches the counts.

#include <array>
#include <cstdint>

namespace kestrel {

using BattleStock = std::array<int32_t, 21>;

namespace battle_stock {
inline constexpr int kKinds = 20;      // counts of items 0..19
inline constexpr int kKindsHeld = 20;  // the 21st integer: ids whose count is not 0
}  // namespace battle_stock

// The stock a battle starts with (or a saved one is loaded into): the party's
// twenty counts and the number of them that are not 0.
BattleStock battleStockOf(const std::array<int32_t, battle_stock::kKinds>& counts);

// Adds one of `item` (step +1) or takes one (step -1), for a drop, a use, a
// purchase or a sale; the 21st integer follows. Refused, with the stock left
// as it was, when the item is not a consumable, the step is neither +1 nor -1,
// the count is already 99 (adding) or already 0 (taking). True when done.
bool changeStock(BattleStock& stock, int item, int step);

}  // namespace kestrel
