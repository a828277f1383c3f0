// The route table against the stage table and the world map: a journey of
// 1..20 points or none for every stage, the last real point on the place,
// one place per label, zero records where there is no stage.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "campaign/world_map_view.h"
#include "rules/route_table.h"
#include "rules/stage_table.h"

namespace kestrel {
namespace {

// Checks the route table as plain data, with no map or screen opened. The first test walks the
// stages in order and holds each record to the form its stage calls for: zeros, a bare place or a
// journey. The other two look across records, one gathering the places by label and one comparing
// a few stages with known values.
TEST(RouteTable, EveryStageHasAJourneyOrAPlaceAndNoOtherRecordHoldsAnything) {
  for (int stage = 1; stage <= kRouteCount; ++stage) {
    const RouteRecord& r = routeOf(stage);
    SCOPED_TRACE(stage);
    if (!isStageNumber(stage)) {
      EXPECT_EQ(r.pointCount, 0);
      EXPECT_EQ(r.label, 0);
      EXPECT_EQ(r.placeX, 0);
      continue;
    }
    ASSERT_TRUE(r.pointCount == kRouteToggle || (r.pointCount >= 1 && r.pointCount <= kRoutePoints));
    // A count of kRouteToggle is a marker, not a number of points: such a record keeps one
    // position in point 0, as stage 4 does with (848, 609). Slots from 1 on must then be zero.
    const int used = r.pointCount == kRouteToggle ? 1 : r.pointCount;
    for (int i = used; i < kRoutePoints; ++i) {
      EXPECT_EQ(r.x[static_cast<std::size_t>(i)], 0);
      EXPECT_EQ(r.y[static_cast<std::size_t>(i)], 0);
    }
    for (int i = 0; i < used; ++i) {
      const int x = r.x[static_cast<std::size_t>(i)], y = r.y[static_cast<std::size_t>(i)];
      if (x == kRouteToggle) continue;
      EXPECT_TRUE(x >= 0 && x < kWorldWidth && y >= 0 && y < kWorldHeight) << "point " << i;
    }
    if (r.pointCount == kRouteToggle) continue;
    // Point 0 is the party's start; only stage 1 stores one.
    if (stage != 1) {
      EXPECT_EQ(std::make_pair(r.x[0], r.y[0]), std::make_pair(0, 0));
    }
    const auto last = static_cast<std::size_t>(lastRealPoint(r));
    // Outside stage 1 a one-point record holds only the zeros of point 0, so it has no stored
    // point to compare with the place.
    if (r.pointCount > 1 || stage == 1) {
      EXPECT_EQ(std::make_pair(r.x[last], r.y[last]), std::make_pair(r.placeX, r.placeY));
    }
    EXPECT_NE(r.x[1], kRouteToggle) << "the first segment starts on the party";
    EXPECT_NE(r.x[static_cast<std::size_t>(r.pointCount - 1)], kRouteToggle);
    EXPECT_TRUE(r.label >= 1 && r.label <= kPlaceLabelCount);
  }
}

// The sets drop repeats, so stages may share a label as long as they share its place; a second
// place makes the set's size 2. Label 0 means none and is skipped.
TEST(RouteTable, EachLabelNamesOnePlaceAndEveryLabelIsUsed) {
  std::map<int, std::set<std::pair<int, int>>> places;
  for (const RouteRecord& r : RouteTable) {
    if (r.label != 0) places[r.label].insert({r.placeX, r.placeY});
  }
  EXPECT_EQ(places.size(), static_cast<std::size_t>(kPlaceLabelCount));
  for (const auto& [label, at] : places) EXPECT_EQ(at.size(), 1u) << "label " << label;
}

TEST(RouteTable, TheStagesTheGameNames) {
  EXPECT_EQ(routeOf(1).pointCount, 1);
  EXPECT_EQ(std::make_pair(routeOf(1).x[0], routeOf(1).y[0]), std::make_pair(869, 581));
  EXPECT_EQ(std::make_pair(routeOf(1).placeX, routeOf(1).placeY), std::make_pair(869, 581));
  EXPECT_EQ(routeOf(1).label, 1);
  EXPECT_EQ(routeOf(36).pointCount, 4);
  EXPECT_EQ(std::make_pair(routeOf(36).x[3], routeOf(36).y[3]), std::make_pair(479, 211));
  EXPECT_EQ(routeOf(36).label, 10);
  EXPECT_EQ(routeOf(4).pointCount, kRouteToggle);
  EXPECT_EQ(std::make_pair(routeOf(4).x[0], routeOf(4).y[0]), std::make_pair(848, 609));
}

}  // namespace
}  // namespace kestrel
