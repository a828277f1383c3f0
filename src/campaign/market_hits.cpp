/*
 * Turns a screen point into the market element under it, using the coordinates in market_layout.
 * Lists, slots, menu rows and tabs share one row calculation; the mode buttons are looked up in a
 * table and the buy and sell buttons are rectangle tests. Nothing here knows scrolling or list
 * contents, so callers must check a row against the entries shown and add their own scroll offset.
 */
#include "campaign/market_hits.h"

#include "campaign/market_layout.h"

namespace kestrel {

namespace {
namespace L = market_layout;

// Row k of `count` rows `pitch` apart from `top`, the first `height` rows of
// each counting, between the inclusive columns left..right.
int rowAt(int x, int y, int left, int right, int top, int pitch, int height, int count) {
  // Points above the top must go here, since division truncates towards zero and would put them in
  // row 0.
  if (x < left || x > right || y < top) return -1;
  const int row = (y - top) / pitch;
  if (row >= count || (y - top) % pitch >= height) return -1;
  return row;
}

bool inside(const Rect& inclusive, int x, int y) {
  return x >= inclusive.left && x < inclusive.right && y >= inclusive.top && y < inclusive.bottom;
}
}  // namespace

int modeButtonAt(int x, int y) {
  if (y < L::kButtonTop || y > L::kButtonBottom) return 1;
  for (const L::ModeButton& b : L::kModeButtons)
    if (x >= b.left && x <= b.right) return b.mode;
  return 1;
}

int tabAt(int x, int y) {
  if (y < L::kTabTop || y > L::kTabBottom) return -1;
  // Tabs run sideways, so x and y swap roles: x 374 falls in the gap after tab 0, x 375 starts tab
  // 1.
  return rowAt(y, x, L::kTabTop, L::kTabBottom, L::kTabLeft, L::kTabPitch, L::kTabHitWidth, L::kTabCount);
}

int shopRowAt(int x, int y) {
  return rowAt(x, y, L::kShopLeft, L::kShopRight, L::kShopTop, L::kRowPitch, L::kRowPitch, L::kShopRows);
}

int ownedRowAt(int x, int y) {
  return rowAt(x, y, L::kOwnedLeft, L::kOwnedRight, L::kOwnedTop, L::kRowPitch, L::kRowPitch, L::kOwnedRows);
}

int wornSlotAt(int x, int y) {
  return rowAt(x, y, L::kSlotLeft, L::kSlotRight, L::kWornTop, L::kWornPitch, L::kWornHit, 4);
}

int bagSlotAt(int x, int y) {
  return rowAt(x, y, L::kSlotLeft, L::kSlotRight, L::kBagTop, L::kBagPitch, L::kBagPitch, 6);
}

int slotMenuRowAt(int x, int y) {
  return rowAt(x, y, L::kMenuLeft, L::kMenuRight, L::kMenuTop, L::kMenuPitch, L::kMenuHit, 4);
}

bool onBuyButton(int x, int y) { return inside(L::kBuyButton, x, y); }
bool onSellButton(int x, int y) { return inside(L::kSellButton, x, y); }

}  // namespace kestrel
