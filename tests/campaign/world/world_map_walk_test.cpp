// The walk along the route: a pixel a frame on the line's own pixels, the
// view following a long segment and letting go at the map's edge, the
// toggle points walked and jumped, the journey ending on its last real point.
#include <gtest/gtest.h>

#include <cstdlib>

#include "world_map_rig.h"

namespace kestrel {
namespace {

using testing::makeRoute;
using testing::WorldMapRig;

TEST(WorldMapWalk, ASegmentRunsOnTheLinesNearestPixels) {
  struct Case {
    int dx, dy;
  };
  const Case cases[] = {{37, 13}, {-13, -37}, {20, -20}, {0, 25}, {-30, 0}, {5, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    WorldMapRig m;
    auto map = m.open(makeRoute({{400, 400}, {400 + c.dx, 400 + c.dy}}));
    m.zoomIn(*map);
    const int major = std::max(std::abs(c.dx), std::abs(c.dy));
    const int minor = std::min(std::abs(c.dx), std::abs(c.dy));
    const bool xMajor = std::abs(c.dx) >= std::abs(c.dy);
    for (int k = 1; k <= major; ++k) {
      m.frame(*map);
      // The minor axis rounds k * minor / major to the nearest pixel, a
      // half upwards.
      const int along = (2 * k * minor + major) / (2 * major);
      const int ex = 400 + (xMajor ? k : along) * (c.dx < 0 ? -1 : 1);
      const int ey = 400 + (xMajor ? along : k) * (c.dy < 0 ? -1 : 1);
      ASSERT_EQ(map->figureX(), ex) << "step " << k;
      ASSERT_EQ(map->figureY(), ey) << "step " << k;
    }
    EXPECT_TRUE(map->routeFinished());
    EXPECT_EQ(map->facingRow(), 80);
  }
}

TEST(WorldMapWalk, ASegment441WideOr281HighFollowsOnThatAxis) {
  struct Case {
    int dx, dy;
    bool followX, followY;
  };
  const Case cases[] = {{440, 0, false, false}, {441, 0, true, false}, {-441, 0, true, false},
                        {0, 280, false, false}, {0, 281, false, true}, {441, -281, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    WorldMapRig m;
    auto map = m.open(makeRoute({{600, 480}, {600 + c.dx, 480 + c.dy}}));
    EXPECT_EQ(map->segment.followX, c.followX);
    EXPECT_EQ(map->segment.followY, c.followY);
  }
}

TEST(WorldMapWalk, TheViewCarriesTheFigureAtTheCentreUntilTheTargetShows) {
  // 800 wide: the view opens at 0 with the figure at 100; the figure walks
  // to the centre, the view moves with it until the target is 540 from the
  // view's left edge, then the figure walks on.
  WorldMapRig m;
  auto map = m.open(makeRoute({{100, 480}, {900, 480}}));
  m.zoomIn(*map);
  EXPECT_EQ(map->viewX, 0);
  int carried = 0;
  while (!map->routeFinished()) {
    const int viewBefore = map->viewX;
    m.frame(*map);
    if (map->viewX != viewBefore) {
      ++carried;
      ASSERT_EQ(map->figureX() - map->viewX, 320);
    }
  }
  EXPECT_EQ(map->viewX, 900 - 540);
  EXPECT_EQ(carried, 900 - 540);
  EXPECT_EQ(map->figureX() - map->viewX, 540);
}

TEST(WorldMapWalk, AViewHeldAtTheMapsEdgeLetsTheFigureWalkOn) {
  struct Case {
    int fromX, fromY, toX, toY;
    int viewX, viewY;  // where the view stops: the map's edge
  };
  // The target lies beyond the band that would end following even with the
  // view at its limit.
  const Case cases[] = {{700, 480, 1270, 480, 640, 240},
                        {640, 300, 640, 950, 320, 480},
                        {500, 480, 10, 480, 0, 240},
                        {640, 700, 640, 20, 320, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.toX << ", " << c.toY);
    WorldMapRig m;
    auto map = m.open(makeRoute({{c.fromX, c.fromY}, {c.toX, c.toY}}));
    m.zoomIn(*map);
    for (int frames = 0; frames < 2000 && !map->routeFinished(); ++frames) m.frame(*map);
    ASSERT_TRUE(map->routeFinished());
    EXPECT_EQ(map->figureX(), c.toX);
    EXPECT_EQ(map->figureY(), c.toY);
    EXPECT_EQ(map->viewX, c.viewX);
    EXPECT_EQ(map->viewY, c.viewY);
  }
}

TEST(WorldMapWalk, ATogglePointChangesTheFigureWhereItIsWalked) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{300, 300}, {340, 300}, {kRouteToggle, 0}, {380, 300}, {kRouteToggle, 0}, {420, 300}}));
  m.zoomIn(*map);
  std::vector<int> sheetAt(3, -1);
  while (!map->routeFinished()) {
    m.frame(*map);
    const int x = map->figureX();
    if (x == 320) sheetAt[0] = map->figureSheet;
    if (x == 360) sheetAt[1] = map->figureSheet;
    if (x == 400) sheetAt[2] = map->figureSheet;
  }
  EXPECT_EQ(sheetAt, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(map->figureX(), 420);
}

TEST(WorldMapWalk, TheJumpAppliesTheTogglesNotYetPassed) {
  // One toggle before the last leg: the jump from the zoom shows the ship,
  // and so does a jump after the toggle was walked; two toggles cancel.
  struct Case {
    const char* name;
    RouteRecord route;
    int walkTo;  // jump once the figure reaches this x (0: during the zoom)
    int sheet;
    int endX;
  };
  const Case cases[] = {
      {"from the zoom", makeRoute({{300, 300}, {340, 300}, {kRouteToggle, 0}, {380, 300}}), 0, 1, 380},
      {"after the toggle", makeRoute({{300, 300}, {340, 300}, {kRouteToggle, 0}, {380, 300}}), 360, 1, 380},
      {"two toggles", makeRoute({{300, 300}, {340, 300}, {kRouteToggle, 0}, {380, 300}, {kRouteToggle, 0}, {420, 300}}),
       0, 0, 420},
      {"ending on a toggle", makeRoute({{300, 300}, {340, 300}, {kRouteToggle, 0}}), 0, 1, 340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldMapRig m;
    auto map = m.open(c.route);
    m.click();
    m.frame(*map);
    if (c.walkTo != 0) {
      while (map->step < kZoomSteps || map->figureX() != c.walkTo) m.frame(*map);
    }
    m.click();
    m.frame(*map);
    EXPECT_TRUE(map->routeFinished());
    EXPECT_EQ(map->figureSheet, c.sheet);
    EXPECT_EQ(map->figureX(), c.endX);
    EXPECT_EQ(map->figureY(), 300);
    EXPECT_EQ(map->viewX, c.endX - 320);
    EXPECT_EQ(map->viewY, 60);
    m.click();
    m.frame(*map);
    EXPECT_EQ(worldPosition.partyX, c.endX) << "the party stays on the last real point";
    EXPECT_EQ(worldPosition.partyY, 300);
  }
}

}  // namespace
}  // namespace kestrel
