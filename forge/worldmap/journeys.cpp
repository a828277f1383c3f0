#include "forge/worldmap/journeys.h"

#include <algorithm>

#include "rules/route_table.h"

namespace kestrel::forge::worldmap {

namespace {

// Walks the stages in order: stage 1 starts on its own point, a stage
// without a journey puts the party on its point, every other journey starts
// where the one before ended. `visit(record, stage, fromX, fromY)`.
template <typename Visit>
void walkStages(Visit visit) {
  int x = 0, y = 0;
  for (int stage = 1; stage <= kRouteCount; ++stage) {
    const RouteRecord& r = routeOf(stage);
    if (r.pointCount == kRouteToggle || stage == 1) {
      x = r.x[0];
      y = r.y[0];
      visit(r, stage, x, y);
      continue;
    }
    if (r.pointCount < 1 || r.pointCount > kRoutePoints) continue;
    visit(r, stage, x, y);
    for (int i = 1; i < r.pointCount; ++i) {
      if (r.x[static_cast<std::size_t>(i)] == kRouteToggle) continue;
      x = r.x[static_cast<std::size_t>(i)];
      y = r.y[static_cast<std::size_t>(i)];
    }
  }
}

}  // namespace

std::vector<RoadSegment> journeySegments() {
  std::vector<RoadSegment> out;
  walkStages([&out](const RouteRecord& r, int stage, int x, int y) {
    if (r.pointCount == kRouteToggle || stage == 1) return;
    bool sea = false;
    for (int i = 1; i < r.pointCount; ++i) {
      const int px = r.x[static_cast<std::size_t>(i)];
      const int py = r.y[static_cast<std::size_t>(i)];
      if (px == kRouteToggle) {
        sea = !sea;
        continue;
      }
      out.push_back({x, y, px, py, sea, stage});
      x = px;
      y = py;
    }
  });
  return out;
}

std::vector<Stop> journeyStops() {
  std::vector<Stop> out;
  walkStages([&out](const RouteRecord& r, int, int x, int y) {
    const Stop stop = r.pointCount == kRouteToggle ? Stop{x, y, 0} : Stop{r.placeX, r.placeY, r.label};
    const bool known =
        std::any_of(out.begin(), out.end(), [&](const Stop& s) { return s.x == stop.x && s.y == stop.y; });
    if (!known) out.push_back(stop);
  });
  return out;
}

}  // namespace kestrel::forge::worldmap
