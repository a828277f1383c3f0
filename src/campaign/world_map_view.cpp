#include "campaign/world_map_view.h"

#include <algorithm>

#include "campaign/world_map_layout.h"

namespace kestrel {

namespace {

// A box of points this narrow (short) fits the view with a margin: the view
// centres on it. A wider one opens with its start near the edge it leaves
// from, so the walk runs across the screen.
constexpr int kFitWidth = 441;
constexpr int kFitHeight = 281;
constexpr int kNearEdge = 100;
constexpr int kFarEdgeX = 540;
constexpr int kFarEdgeY = 380;

int axisView(int first, int last, int low, int high, int fit, int half, int farEdge) {
  if (high - low < fit) return (low + high) / 2 - half;
  return first < last ? first - kNearEdge : first - farEdge;
}

}  // namespace

ViewOrigin clampView(int x, int y) {
  return {std::clamp(x, 0, kWorldWidth - kViewWidth), std::clamp(y, 0, kWorldHeight - kViewHeight)};
}

ViewOrigin centreView(int x, int y) { return clampView(x - kViewWidth / 2, y - kViewHeight / 2); }

int lastRealPoint(const RouteRecord& r) {
  int last = 0;
  for (int i = 0; i < std::min<int>(r.pointCount, kRoutePoints); ++i) {
    if (r.x[static_cast<std::size_t>(i)] != kRouteToggle) last = i;
  }
  return last;
}

ViewOrigin chooseView(const int* x, const int* y, int count) {
  if (count <= 1) return centreView(x[0], y[0]);
  int minX = x[0], maxX = x[0], minY = y[0], maxY = y[0], last = 0;
  for (int i = 1; i < count; ++i) {
    if (x[i] == kRouteToggle) continue;
    minX = std::min(minX, x[i]);
    maxX = std::max(maxX, x[i]);
    minY = std::min(minY, y[i]);
    maxY = std::max(maxY, y[i]);
    last = i;
  }
  return clampView(axisView(x[0], x[last], minX, maxX, kFitWidth, kViewWidth / 2, kFarEdgeX),
                   axisView(y[0], y[last], minY, maxY, kFitHeight, kViewHeight / 2, kFarEdgeY));
}

Rect zoomSource(ViewOrigin view, int step) {
  const int s = std::clamp(step, 0, kZoomSteps);
  Rect r{view.x * s / kZoomSteps, view.y * s / kZoomSteps, kWorldWidth - (kViewWidth - view.x) * s / kZoomSteps,
         kWorldHeight - (kViewHeight - view.y) * s / kZoomSteps};
  r.left = std::clamp(r.left, 0, kWorldWidth);
  r.top = std::clamp(r.top, 0, kWorldHeight);
  r.right = std::clamp(r.right, 0, kWorldWidth);
  r.bottom = std::clamp(r.bottom, 0, kWorldHeight);
  return r;
}

int zoomMarkSize(int step) { return static_cast<int>((step * 0.025 + 0.5) * 80); }

int zoomScreenX(const Rect& source, int x) { return (x - source.left) * kViewWidth / source.width(); }
int zoomScreenY(const Rect& source, int y) { return (y - source.top) * kViewHeight / source.height(); }

Rect centredSquare(int x, int y, int size) {
  return {x - size / 2, y - size / 2, x - size / 2 + size, y - size / 2 + size};
}

namespace L = world_map_layout;

Rect labelSource(int label) { return L::labelRect(label); }

Rect labelDestination(int label, int grow, int placeX, int placeY) {
  const int half = grow * L::labelWidth(label) / 2 / kLabelSteps;
  // Fully open, the label stands at its own size with its top 51 above the
  // place; on the way the formula's rows, which end one short of that.
  if (grow >= kLabelSteps) return {placeX - half, placeY - 51, placeX + half, placeY - 51 + L::kLabelRows};
  return {placeX - half, placeY - grow * 15 / kLabelSteps - 35, placeX + half, placeY + grow * 15 / kLabelSteps - 35};
}

}  // namespace kestrel
