// The party figure's walk along the route: one pixel a frame on the major
// axis with a Bresenham error term for the minor one; the view following
// a long segment; the toggle points; the jump to the end.
#include <cstdlib>

#include "campaign/world_map.h"
#include "campaign/world_map_view.h"

namespace kestrel {

namespace {

// A segment at least this long on an axis moves the view along with it.
constexpr int kFollowWidth = 441;
constexpr int kFollowHeight = 281;
constexpr int kCentreX = kViewWidth / 2;
constexpr int kCentreY = kViewHeight / 2;
// Following ends once the target shows this far inside the view.
constexpr int kNearEdge = 100;
constexpr int kFarEdgeX = 540;
constexpr int kFarEdgeY = 380;

int signOf(int v) { return (v > 0) - (v < 0); }

}  // namespace

int WorldMap::facingRow() const {
  if (routeFinished()) return 80;
  if (segment.lengthX >= segment.lengthY) return segment.signX > 0 ? 240 : 160;
  return segment.signY > 0 ? 80 : 0;
}

void WorldMap::prepareSegment() {
  const int dx = x_[static_cast<std::size_t>(pointIndex)] - figureX_;
  const int dy = y_[static_cast<std::size_t>(pointIndex)] - figureY_;
  segment = RouteSegment{};
  segment.lengthX = segment.restX = std::abs(dx);
  segment.lengthY = segment.restY = std::abs(dy);
  segment.signX = signOf(dx);
  segment.signY = signOf(dy);
  segment.followX = segment.restX >= kFollowWidth;
  segment.followY = segment.restY >= kFollowHeight;
}

// The next point that is a position becomes the target; each toggle point
// on the way changes the figure's picture. Past the last point the route is
// finished and the segment empty.
void WorldMap::nextTarget() {
  const int count = record().pointCount;
  ++pointIndex;
  while (pointIndex < count && x_[static_cast<std::size_t>(pointIndex)] == kRouteToggle) {
    figureSheet ^= 1;
    ++pointIndex;
  }
  if (pointIndex < count) {
    prepareSegment();
  } else {
    segment = RouteSegment{};
  }
}

// One axis's pixel: while it follows and the figure stands at the screen's
// centre, the view moves with it so the figure stays there. A view at the
// map's edge cannot move on, and the target may still lie beyond the band
// that ends following: following ends there too, so the figure walks on.
bool WorldMap::followStep(bool follow, int sign, int figureScreen, int centre, int& view, int limit) {
  if (!follow || figureScreen != centre) return follow;
  if (view + sign < 0 || view + sign > limit) return false;
  view += sign;
  return true;
}

void WorldMap::endFollowNearTarget() {
  const int tx = x_[static_cast<std::size_t>(pointIndex)] - viewX;
  const int ty = y_[static_cast<std::size_t>(pointIndex)] - viewY;
  if (tx >= kNearEdge && tx <= kFarEdgeX) segment.followX = false;
  if (ty >= kNearEdge && ty <= kFarEdgeY) segment.followY = false;
}

void WorldMap::walkStep() {
  if (routeFinished()) return;
  if (segment.restX == 0 && segment.restY == 0) {
    nextTarget();
    return;
  }
  RouteSegment& s = segment;
  int mx = 0;
  int my = 0;
  if (s.lengthX >= s.lengthY) {
    mx = s.signX;
    s.error += s.lengthY;
    if (2 * s.error >= s.lengthX) {
      my = s.signY;
      s.error -= s.lengthX;
    }
  } else {
    my = s.signY;
    s.error += s.lengthX;
    if (2 * s.error >= s.lengthY) {
      mx = s.signX;
      s.error -= s.lengthY;
    }
  }
  if (mx != 0) {
    s.followX = followStep(s.followX, mx, figureX_ - viewX, kCentreX, viewX, kWorldWidth - kViewWidth);
    figureX_ += mx;
    --s.restX;
  }
  if (my != 0) {
    s.followY = followStep(s.followY, my, figureY_ - viewY, kCentreY, viewY, kWorldHeight - kViewHeight);
    figureY_ += my;
    --s.restY;
  }
  ++s.steps;
  endFollowNearTarget();
  if (s.restX == 0 && s.restY == 0) nextTarget();
}

// The click during the journey: the zoom and the walk done at once. The
// toggle points not yet passed still change the picture, so the figure at
// the end is the one the walk would have shown.
void WorldMap::jumpToEnd() {
  const int count = record().pointCount;
  for (int i = pointIndex; i < count; ++i) {
    if (x_[static_cast<std::size_t>(i)] == kRouteToggle) figureSheet ^= 1;
  }
  step = kZoomSteps;
  segment = RouteSegment{};
  pointIndex = count;
  const auto last = static_cast<std::size_t>(lastRealPoint(record()));
  figureX_ = x_[last];
  figureY_ = y_[last];
  const ViewOrigin view = centreView(figureX_, figureY_);
  viewX = view.x;
  viewY = view.y;
}

}  // namespace kestrel
