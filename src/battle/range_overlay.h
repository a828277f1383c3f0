#pragma once

#include "map/map_pictures.h"
#include "platform/rect.h"

namespace kestrel {

// The range overlay's marker tiles (".\spr\Tile.pxr"): ten animation frames
// of 34 x 24 side by side; the row starts at y 26 for walking ranges, 52 for
// weapon and spell ranges, and 26 further down for a cell the area preview
// highlights.
inline constexpr int kMarkerWidth = 34;
inline constexpr int kMarkerHeight = 24;
inline constexpr int kMarkerFrames = 10;
inline constexpr int kMarkerRowFreeCells = 26;
inline constexpr int kMarkerRowAllCells = 52;
inline constexpr int kMarkerRowHighlight = 26;
inline constexpr double kMarkerFramesPerMs = 0.007;
// The map loads the marker picture as large as these frames need.
static_assert(kMarkerWidth * kMarkerFrames <= map_pictures::kMarkerTilesWidth);
static_assert(kMarkerRowAllCells + kMarkerRowHighlight + kMarkerHeight <= map_pictures::kMarkerTilesHeight);
// A marker sits 11 pixels in from its cell's top-left corner.
inline constexpr int kMarkerInset = 11;

// One marker of the overlay: the tile's rectangle in the marker picture and
// where it goes on the screen, both already cut to the screen. A marker on a
// cell whose transe info is 3 or more is drawn through the back-map mask as
// a see-through request of depth 0, so that scenery in front of the cell
// covers it; the others are copied straight onto the draw target, under
// every sprite.
struct MarkerDraw {
  int column = 0;
  int row = 0;
  Rect source;
  int screenX = 0;
  int screenY = 0;
  bool highlighted = false;
  bool seeThrough = false;
};

}  // namespace kestrel
