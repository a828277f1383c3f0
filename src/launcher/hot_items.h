#pragma once

#include "launcher/menu_layout.h"

namespace kestrel::launcher {

// The two process-wide values the menu keeps between mouse moves. Both start
// at 0 and are reset when the view is made.
struct HotItems {
  MenuItem hot = kNoItem;       // the entry under the mouse now
  MenuItem previous = kNoItem;  // `hot` as the last mouse move left it
  void reset() { *this = HotItems{}; }
};

extern HotItems hotItems;

}  // namespace kestrel::launcher
