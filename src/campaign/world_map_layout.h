#pragma once

// The world map's pictures as the game cuts them and the forge paints them.

#include <string_view>

#include "platform/rect.h"

namespace kestrel::world_map_layout {

inline constexpr std::string_view kMapFile = ".\\backgrd\\WorldMap.pxr";
inline constexpr std::string_view kLabelFile = ".\\spr\\location.pxr";
inline constexpr std::string_view kWalkerFile = ".\\spr\\mini.pxr";
inline constexpr std::string_view kLateWalkerFile = ".\\spr\\minib.pxr";  // once the later story has begun
inline constexpr std::string_view kShipFile = ".\\spr\\minis.pxr";
inline constexpr std::string_view kPointerFile = ".\\spr\\pointer.pxr";
inline constexpr std::string_view kBattleMarkFile = ".\\spr\\bat.pxr";

inline constexpr int kMapWidth = 1280;
inline constexpr int kMapHeight = 960;

// The place names: label n in rows 31n - 30 .. 31n, from x 0; labels up to
// 24 are narrow, the last two wide. Row 0 holds the colour key.
inline constexpr int kLabelCount = 26;
inline constexpr int kLabelRows = 31;
inline constexpr int kNarrowLabels = 24;
inline constexpr int kNarrowWidth = 112;
inline constexpr int kWideWidth = 160;
inline constexpr int kLabelsWidth = kWideWidth;
inline constexpr int kLabelsHeight = kLabelCount * kLabelRows + 1;
constexpr int labelWidth(int n) { return n > kNarrowLabels ? kWideWidth : kNarrowWidth; }
constexpr Rect labelRect(int n) { return {0, n * kLabelRows - 30, labelWidth(n), n * kLabelRows + 1}; }

// The party figure: two step frames (columns 0, 80) in four directions
// (rows up 0, down 80, left 160, right 240), each frame centred on its point.
inline constexpr int kFrameSide = 80;
inline constexpr int kFigureWidth = 2 * kFrameSide;
inline constexpr int kFigureHeight = 4 * kFrameSide;
inline constexpr int kRowUp = 0;
inline constexpr int kRowDown = 80;
inline constexpr int kRowLeft = 160;
inline constexpr int kRowRight = 240;

// The destination marker, centred on the place.
inline constexpr int kPointerSide = 80;

// The battle mark: five frames side by side, the mark appearing. It stands at
// (figure left + 36, figure top + 8), 22 higher over the ship.
inline constexpr int kMarkWidth = 7;
inline constexpr int kMarkHeight = 23;
inline constexpr int kMarkFrames = 5;
inline constexpr int kMarkLeft = 36;
inline constexpr int kMarkTop = 8;
inline constexpr int kShipRaise = 22;

}  // namespace kestrel::world_map_layout
