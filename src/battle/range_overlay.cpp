// The data side of the range overlay: which marker tile goes on which cell
// this frame, and where on the screen.
#include "battle/range_overlay.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/area_patterns.h"
#include "battle/map_ranges.h"

namespace kestrel {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// The screen shows parts of at most 12 columns and 11 rows of cells.
constexpr int kVisibleColumns = 12;
constexpr int kVisibleRows = 11;
// Added to a direction code while the area preview lights its cell.
constexpr int kPreviewLit = 100;

// Cuts a marker at the screen's edges by moving the matching source edge.
void clipToScreen(Rect& source, int& x, int& y) {
  if (x < 0) {
    source.left -= x;
    x = 0;
  } else if (x + source.width() > kScreenWidth) {
    source.right = source.left + kScreenWidth - x;
  }
  if (y < 0) {
    source.top -= y;
    y = 0;
  } else if (y + source.height() > kScreenHeight) {
    source.bottom = source.top + kScreenHeight - y;
  }
}

}  // namespace

std::vector<MarkerDraw> MapRanges::planRangeOverlay(int allCells, int hoverColumn, int hoverRow, double frameDeltaMs) {
  std::vector<MarkerDraw> markers;
  const ByteGrid<int8_t>& terrain = map_.terrain;
  if (directionTable.empty() || terrain.empty() || map_.transeInfo.empty()) return markers;

  markerClock += frameDeltaMs * kMarkerFramesPerMs;
  while (markerClock >= kMarkerFrames) markerClock -= kMarkerFrames;
  const int frame = static_cast<int>(markerClock);

  const int viewX = static_cast<int>(map_.scrollX);
  const int viewY = static_cast<int>(map_.scrollY);
  const int firstColumn = viewX / kCellWidth;
  const int endColumn = std::min(map_.width, firstColumn + kVisibleColumns);
  const int firstRow = viewY / kCellHeight;
  const int endRow = std::min(map_.height, firstRow + kVisibleRows);
  const auto visible = [&](int c, int r) { return c >= firstColumn && c < endColumn && r >= firstRow && r < endRow; };

  // The area the chosen spell would cover, lit around the hovered cell when
  // that cell is in range.
  std::vector<std::pair<int, int>> lit;
  if (contains(hoverColumn, hoverRow) && directionTable[hoverRow][hoverColumn] != 0 &&
      terrain[hoverRow][hoverColumn] != 0) {
    for (const AreaOffset& cell : areaPattern(areaPatternIndex)) {
      const int c = hoverColumn + cell.column;
      const int r = hoverRow + cell.row;
      if (!visible(c, r)) continue;
      directionTable[r][c] = static_cast<int8_t>(directionTable[r][c] + kPreviewLit);
      lit.emplace_back(c, r);
    }
  }

  for (int r = firstRow; r < endRow; ++r) {
    for (int c = firstColumn; c < endColumn; ++c) {
      const int code = directionTable[r][c];
      const int value = terrain[r][c];
      if (code == 0 || value == 0) continue;
      // A walking range shows free cells and the walker's own cell; a weapon
      // or spell range shows occupied cells too.
      const bool origin = code == kOrigin || code == kOrigin + kPreviewLit;
      if (!allCells && value >= 11 && !origin) continue;
      const bool highlighted = code >= kPreviewLit;
      const int top = (allCells ? kMarkerRowAllCells : kMarkerRowFreeCells) + (highlighted ? kMarkerRowHighlight : 0);
      Rect source{kMarkerWidth * frame, top, kMarkerWidth * frame + kMarkerWidth, top + kMarkerHeight};
      int x = kCellWidth * c - viewX + kMarkerInset;
      int y = kCellHeight * r - viewY + kMarkerInset;
      clipToScreen(source, x, y);
      if (source.empty()) continue;  // wholly off the screen
      markers.push_back({c, r, source, x, y, highlighted, map_.transeInfo[r][c] >= 3});
    }
  }

  for (const auto& [c, r] : lit) directionTable[r][c] = static_cast<int8_t>(directionTable[r][c] - kPreviewLit);
  return markers;
}

}  // namespace kestrel
