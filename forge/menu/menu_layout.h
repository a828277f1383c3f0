#pragma once

#include "platform/rect.h"
#include "shell/title_layout.h"

namespace kestrel::forge::menu {

using title::entryBox;
using title::kCursorHeight;
using title::kCursorWidth;
using title::kEntries;
using title::kEntryHeight;
using title::kEntryLeft;
using title::kEntryPitch;
using title::kEntryTop;
using title::kEntryWidth;
using title::kMenuPictureHeight;
using title::kMenuPictureWidth;

// The game-over screen's three choices as its hit boxes, inclusive edges
// turned into rectangles: restart, load, quit.
inline constexpr Rect kGameOverChoices[3] = {{19, 47, 175, 74}, {65, 93, 219, 119}, {111, 139, 266, 165}};

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

}  // namespace kestrel::forge::menu
