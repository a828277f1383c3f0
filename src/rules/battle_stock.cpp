#include "rules/battle_stock.h"

#include <algorithm>
#include <cstddef>

#include "rules/codes.h"
#include "rules/party.h"

namespace kestrel {

namespace {

// Counted from the twenty counts rather than stepped, so a stock whose 21st
// integer was ever wrong is put right by its next change.
int32_t kindsHeld(const BattleStock& stock) {
  return static_cast<int32_t>(
      std::count_if(stock.begin(), stock.begin() + battle_stock::kKinds, [](int32_t n) { return n != 0; }));
}

}  // namespace

BattleStock battleStockOf(const std::array<int32_t, battle_stock::kKinds>& counts) {
  BattleStock stock{};
  std::copy(counts.begin(), counts.end(), stock.begin());
  stock[battle_stock::kKindsHeld] = kindsHeld(stock);
  return stock;
}

bool changeStock(BattleStock& stock, int item, int step) {
  if (!isConsumable(item) || (step != 1 && step != -1)) return false;
  int32_t& count = stock[static_cast<std::size_t>(item)];
  if ((step > 0 && count >= kConsumableLimit) || (step < 0 && count <= 0)) return false;
  count += step;
  stock[battle_stock::kKindsHeld] = kindsHeld(stock);
  return true;
}

}  // namespace kestrel
