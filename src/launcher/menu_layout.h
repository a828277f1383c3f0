#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rect.h"

namespace kestrel::launcher {

// The menu picture is 400 x 300; its four entries sit at fixed places of the
// window's client area. The forge draws the entries to this table and the
// launcher answers the mouse by it.
inline constexpr int kMenuWidth = 400;
inline constexpr int kMenuHeight = 300;

// Where an entry answers the mouse: inclusive bounds on both axes.
struct HitArea {
  int left, top, right, bottom;
  constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

enum MenuItem : uint8_t { kNoItem = 0, kInstallGame = 1, kDirectX = 2, kVideoCodec = 3, kExit = 4 };

struct MenuEntry {
  MenuItem item;
  HitArea hit;
  // What is repainted while the entry is hot, as the window invalidates it:
  // right and bottom are exclusive, as in every rectangle handed to a blit.
  Rect repaint;
  std::string_view program;  // started on a click; empty for none
  bool quits;                // the launcher ends after the click
};

// In item order (1 to 4); on the picture the codec entry lies between the
// game and the run-time entries.
inline constexpr std::array<MenuEntry, 4> kMenuEntries{{
    // item, hit {left, top, right, bottom}, repaint {left, top, right, bottom}, program, quits
    {kInstallGame, {26, 169, 135, 175}, {25, 166, 136, 178}, "Setup.exe", true},
    {kDirectX, {27, 206, 140, 213}, {26, 203, 141, 216}, "dx61kor.exe", false},
    {kVideoCodec, {27, 188, 179, 194}, {26, 185, 180, 197}, "indeo51.exe", false},
    {kExit, {27, 226, 60, 233}, {26, 223, 61, 236}, "", true},
}};

// Repainted from the plain picture when the mouse is over no entry.
inline constexpr Rect kMenuArea{25, 166, 180, 237};

constexpr const MenuEntry& entryOf(MenuItem item) { return kMenuEntries[static_cast<size_t>(item) - 1]; }

}  // namespace kestrel::launcher
