#pragma once

// Where the world map looks: the view a route opens on, the zoom from the
// whole map down to it, and the rectangles the pointer, figure and label
// are drawn to. Plain functions of the route, so the frame only draws.

#include "platform/rect.h"
#include "rules/route_table.h"

namespace kestrel {

inline constexpr int kWorldWidth = 1280;
inline constexpr int kWorldHeight = 960;
inline constexpr int kViewWidth = 640;
inline constexpr int kViewHeight = 480;
// The zoom and the label open in these many steps.
inline constexpr int kZoomSteps = 20;
inline constexpr int kLabelSteps = 10;

struct ViewOrigin {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const ViewOrigin&) const = default;
};

// The view's top-left kept on the map: 0..640 and 0..480.
ViewOrigin clampView(int x, int y);
// The view a route of `count` points (point 0 its start) opens on.
ViewOrigin chooseView(const int* x, const int* y, int count);
// The view centred on a point.
ViewOrigin centreView(int x, int y);
// The index of the route's last point that is a position.
int lastRealPoint(const RouteRecord& r);

// The part of the map stretched over the screen at zoom step `step`: the
// whole map at 0, the view at 20.
Rect zoomSource(ViewOrigin view, int step);
// The side of the pointer and the figure while the view zooms.
int zoomMarkSize(int step);
// Where a map point lands on the screen while `source` is stretched over it.
int zoomScreenX(const Rect& source, int x);
int zoomScreenY(const Rect& source, int y);
// A square of `size` centred on a screen point.
Rect centredSquare(int x, int y, int size);

// The label's source rows in the place-name picture and its width.
Rect labelSource(int label);
// Where the label stands when it has opened `grow` of its ten steps, the
// place at (placeX, placeY) on the screen.
Rect labelDestination(int label, int grow, int placeX, int placeY);

}  // namespace kestrel
