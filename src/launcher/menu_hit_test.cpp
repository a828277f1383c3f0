#include "launcher/menu_hit_test.h"

namespace kestrel::launcher {

namespace {
constexpr bool inRows(const HitArea& a, int y) { return y >= a.top && y <= a.bottom; }
}  // namespace

MenuItem itemAt(int x, int y) {
  if (entryOf(kInstallGame).hit.contains(x, y)) return kInstallGame;
  // Only the game entry reaches the column x = 26; the others start at 27.
  if (x < 27) return kNoItem;
  // The remaining entries are told apart by their rows and right edges alone.
  for (MenuItem item : {kVideoCodec, kDirectX, kExit}) {
    const HitArea& a = entryOf(item).hit;
    if (inRows(a, y) && x <= a.right) return item;
  }
  return kNoItem;
}

Rect repaintRect(MenuItem item) { return item == kNoItem ? kMenuArea : entryOf(item).repaint; }

}  // namespace kestrel::launcher
