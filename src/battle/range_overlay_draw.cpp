// The range overlay on the screen: marker tiles under the sprites, or
// behind the scenery that stands in front of their cells.
#include "battle/map_ranges.h"

namespace kestrel {

void MapRanges::drawOverlay(const RangeOverlayFrame& frame) {
  if (showMoveRange) {
    drawRangeOverlay(0, frame);
  } else if (showAttackRange) {
    drawRangeOverlay(1, frame);
  }
}

void MapRanges::drawRangeOverlay(int allCells, const RangeOverlayFrame& frame) {
  // The overlay belongs to the player's orders.
  if (!inPlayerPhase() || !frame.unitSelected) return;
  drawRangeMarkers(planRangeOverlay(allCells, frame.hoverColumn, frame.hoverRow, frame.frameDeltaMs), frame);
}

void MapRanges::drawRangeMarkers(const std::vector<MarkerDraw>& markers, const RangeOverlayFrame& frame) {
  Surface* target = frame.target;
  Surface* tiles = map_.appendage.sp_surface.get();
  if (!target || !tiles) return;
  for (const MarkerDraw& m : markers) {
    if (!m.seeThrough) {
      // Copied at once, so every sprite lies over it.
      target->bltFast(m.screenX, m.screenY, *tiles, &m.source, true);
    } else if (frame.drawList) {
      const Rect dest{m.screenX, m.screenY, m.screenX + m.source.width(), m.screenY + m.source.height()};
      frame.drawList->queue(kDrawSeeThrough, 0, m.source, dest, tiles);
    }
  }
}

}  // namespace kestrel
