// The view a route opens on, the zoom's source rectangles and the label's
// opening, as plain functions of the route.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/world_map_view.h"

namespace kestrel {
namespace {

struct ViewCase {
  const char* name;
  std::vector<int> x, y;
  ViewOrigin view;
};

TEST(WorldMapView, ChoosesByTheBoxOfTheRealPoints) {
  const ViewCase cases[] = {
      {"one point: centred", {700}, {500}, {380, 260}},
      {"one point near the corner: clamped", {100}, {50}, {0, 0}},
      {"one point past the far corner: clamped", {1270}, {950}, {640, 480}},
      // 440 wide, 280 high: the box's centre.
      {"box fits", {400, 840}, {300, 580}, {300, 200}},
      // 441 wide leaving to the right: its start 100 from the left edge;
      // 281 high going down: 100 from the top.
      {"wide to the right, tall downwards", {400, 841}, {300, 581}, {300, 200}},
      {"wide to the left, tall upwards", {841, 400}, {581, 300}, {841 - 540, 581 - 380}},
      {"wide and clamped", {200, 1200}, {100, 900}, {100, 0}},
      // A toggle point is no position: its 9999 widens nothing.
      {"toggle left out", {400, 9999, 600}, {300, 0, 400}, {180, 110}},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chooseView(c.x.data(), c.y.data(), static_cast<int>(c.x.size())), c.view);
  }
}

TEST(WorldMapView, TheEdgeOfFittingIs441Wide281High) {
  // The start inside its box, so the box's centre and the start's edge
  // give different views: 440 x 280 centres, 441 x 281 does not.
  const int fitX[] = {500, 300, 740}, fitY[] = {300, 200, 480};
  const int wideX[] = {500, 300, 741}, tallY[] = {300, 200, 481};
  EXPECT_EQ(chooseView(fitX, fitY, 3), (ViewOrigin{520 - 320, 340 - 240}));
  EXPECT_EQ(chooseView(wideX, fitY, 3), (ViewOrigin{500 - 100, 340 - 240}));
  EXPECT_EQ(chooseView(fitX, tallY, 3), (ViewOrigin{520 - 320, 300 - 100}));
  // Ending left of (above) the start: the start 540 (380) from the edge.
  const int backX[] = {800, 1000, 559}, backY[] = {500, 600, 319};
  EXPECT_EQ(chooseView(backX, backY, 3), (ViewOrigin{800 - 540, 500 - 380}));
}

TEST(WorldMapView, ZoomRunsFromTheWholeMapToTheView) {
  const ViewOrigin view{400, 300};
  EXPECT_EQ(zoomSource(view, 0), (Rect{0, 0, 1280, 960}));
  EXPECT_EQ(zoomSource(view, 10), (Rect{200, 150, 1280 - 120, 960 - 90}));
  EXPECT_EQ(zoomSource(view, 20), (Rect{400, 300, 1040, 780}));
  EXPECT_EQ(zoomSource({640, 480}, 20), (Rect{640, 480, 1280, 960}));
  EXPECT_EQ(zoomMarkSize(0), 40);
  EXPECT_EQ(zoomMarkSize(10), 60);
  EXPECT_EQ(zoomMarkSize(20), 80);
  // A point lands where the stretch puts it: the view's own place at 20.
  EXPECT_EQ(zoomScreenX(zoomSource(view, 0), 800), 400);
  EXPECT_EQ(zoomScreenY(zoomSource(view, 0), 480), 240);
  EXPECT_EQ(zoomScreenX(zoomSource(view, 20), 800), 400);
  EXPECT_EQ(zoomScreenY(zoomSource(view, 20), 480), 180);
}

TEST(WorldMapView, LabelOpensFromThePlaceToItsOwnSize) {
  struct LabelCase {
    int label, grow;
    Rect at;
  };
  // The place at (300, 200) on the screen.
  const LabelCase cases[] = {
      {3, 1, {295, 164, 305, 166}},  {3, 5, {272, 158, 328, 172}},  {3, 10, {244, 149, 356, 180}},
      {25, 1, {292, 164, 308, 166}}, {25, 5, {260, 158, 340, 172}}, {26, 10, {220, 149, 380, 180}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "label " << c.label << " grow " << c.grow);
    EXPECT_EQ(labelDestination(c.label, c.grow, 300, 200), c.at);
  }
  EXPECT_EQ(labelSource(3), (Rect{0, 63, 112, 94}));
  EXPECT_EQ(labelSource(26), (Rect{0, 776, 160, 807}));
}

}  // namespace
}  // namespace kestrel
