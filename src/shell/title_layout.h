#pragma once

#include "platform/rect.h"

namespace kestrel::title {

// Where the title's menu lies. The title screen's hit test and highlight
// blits and the forge's title pictures both read these, so the pictures and
// the game cannot drift apart.
inline constexpr int kEntryLeft = 68;
inline constexpr int kEntryTop = 255;
inline constexpr int kEntryWidth = 157;
inline constexpr int kEntryHeight = 30;
inline constexpr int kEntryPitch = 40;
inline constexpr int kEntries = 4;

// Entry e, counted from 1, as a rectangle on the title.
constexpr Rect entryBox(int e) {
  const int top = kEntryTop + kEntryPitch * (e - 1);
  return {kEntryLeft, top, kEntryLeft + kEntryWidth, top + kEntryHeight};
}

// ".\menu\sa.pxr", drawn whole over the screen.
inline constexpr int kTitleWidth = 640;
inline constexpr int kTitleHeight = 480;

// ".\menu\sa_revert.pxr": the arrow in the left 32 x 30 of rows 0..29, then
// the four highlighted entries, 30 rows each.
inline constexpr int kCursorWidth = 32;
inline constexpr int kCursorHeight = 30;
inline constexpr int kMenuPictureWidth = kEntryWidth;
inline constexpr int kMenuPictureHeight = kEntryHeight * (kEntries + 1);

}  // namespace kestrel::title
