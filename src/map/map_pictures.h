#pragma once

// The fixed pictures of the stage map and the size the game gives each. The
// game cuts rectangles from them at fixed places, so a picture smaller than
// those places (or, where the size is given whole, of another size) is a
// damaged file: it would draw nothing, or another picture's pixels.

#include <algorithm>

#include "rules/stage_table.h"

namespace kestrel::map_pictures {

// ".\spr\Tile.pxr": ten marker frames of 34 x 24 side by side, in rows at
// y 26 (walking ranges), 52 (weapon and spell ranges) and 78 (a cell the area
// preview highlights).
inline constexpr int kMarkerTilesWidth = 10 * 34;
inline constexpr int kMarkerTilesHeight = 78 + 24;

// ".\backgrd\allsignal.pxr": the victory banner.
inline constexpr int kSignalWidth = 580;
inline constexpr int kSignalHeight = 80;

// ".\backgrd\allcondition.pxr": panels 280 wide, their headers and edges in
// rows 0..100, and condition row n, the 25-pixel strip at y 75 + 25 n, for
// every row the stage table names.
inline constexpr int kConditionWidth = 280;
constexpr int conditionRowTop(int n) { return 75 + 25 * n; }
inline constexpr int kConditionRowHeight = 25;
constexpr int conditionPictureHeight() {
  int last = 0;
  for (const StageRecord& s : StageTable) {
    for (int row : s.victoryRows) last = std::max(last, row);
    for (int row : s.defeatRows) last = std::max(last, row);
  }
  return std::max(100, conditionRowTop(last) + kConditionRowHeight);
}

// The work picture of frozen and shaking screens, ".\backgrd\bstage01.pxr"
// at its natural size: the screen and a quake's margin on every side.
inline constexpr int kTempScreenWidth = 660;
inline constexpr int kTempScreenHeight = 500;

}  // namespace kestrel::map_pictures
