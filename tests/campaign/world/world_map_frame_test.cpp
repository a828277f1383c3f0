// What a frame of the world map draws and how the clicks lead through it:
// the opening's widening corner, the view one to one, the pointer and the
// figure centred on their points, the label and the battle mark at the end,
// pictures cut at the screen's edge, and a refused picture ending the map.
#include <gtest/gtest.h>

#include "world_map_rig.h"

namespace kestrel {
namespace {

using testing::makeRoute;
using testing::mapValue;
using testing::WorldMapRig;
namespace WL = world_map_layout;

// The map's own pixel as the screen holds it (the picture loaded in the
// screen's layout).
uint16_t mapPixel(const WorldMap& map, int x, int y) { return map.mapPicture->sp_surface->at(x, y); }

TEST(WorldMapFrame, ThreeClicksOpenJumpAndLeave) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{300, 300}, {500, 420}}));
  m.frame(*map);
  m.click();
  m.frame(*map);
  EXPECT_EQ(map->phase, 20);
  EXPECT_EQ(map->step, 1) << "the zoom's first frame drawn";
  m.click();
  m.frame(*map);
  EXPECT_TRUE(map->routeFinished());
  EXPECT_EQ(map->step, 20);
  EXPECT_EQ(map->figureX(), 500);
  EXPECT_EQ(m.states, std::vector<int>{kWorldMapState});
  m.click();
  m.frame(*map);
  EXPECT_EQ(m.states, (std::vector<int>{kWorldMapState, kStartStageState}));
  EXPECT_EQ(m.musicStops, std::vector<bool>{true}) << "stopped, the track forgotten";
  EXPECT_EQ(worldPosition.partyX, 500);
  EXPECT_EQ(worldPosition.partyY, 420);
  m.click();
  m.frame(*map);
  EXPECT_EQ(m.states.size(), 2u) << "a map that has ended does nothing more";
}

TEST(WorldMapFrame, AOnePointRouteEndsAtTheFirstClickAfterTheZoom) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{700, 500}}));
  m.click();
  m.frame(*map);
  m.click();
  m.frame(*map);
  EXPECT_EQ(map->step, 20) << "the click during the zoom finishes it";
  EXPECT_EQ(m.states.size(), 1u);
  m.click();
  m.frame(*map);
  EXPECT_EQ(m.states.back(), kStartStageState);
}

TEST(WorldMapFrame, TheOpeningWidensFromTheCornerToTheWholeMap) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{300, 300}, {500, 420}}));
  m.frame(*map);  // step 1: the corner 64 x 48 over the screen
  EXPECT_EQ(m.target().at(0, 0), mapPixel(*map, 0, 0));
  EXPECT_EQ(m.target().at(639, 479), mapPixel(*map, 63, 47));
  EXPECT_EQ(m.target().at(10, 10), mapPixel(*map, 1, 1));
  for (int i = 0; i < 40; ++i) m.frame(*map);
  EXPECT_EQ(m.target().at(639, 479), mapPixel(*map, 1278, 958));
  EXPECT_EQ(m.target().at(101, 33), mapPixel(*map, 202, 66));
  EXPECT_EQ(map->phase, 0) << "the opening waits for the click";
}

TEST(WorldMapFrame, TheJourneyShowsTheViewWithThePointerAndFigureCentred) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{300, 300}, {520, 380}}));
  m.zoomIn(*map);
  m.frame(*map);
  const int vx = map->viewX, vy = map->viewY;
  EXPECT_EQ(m.target().at(0, 0), mapPixel(*map, vx, vy));
  EXPECT_EQ(m.target().at(639, 479), mapPixel(*map, vx + 639, vy + 479));
  // The frames' keyed borders show the map; their insides the picture.
  const int px = 520 - vx - 40, py = 380 - vy - 40;
  EXPECT_EQ(m.target().at(px, py), mapPixel(*map, vx + px, vy + py));
  EXPECT_EQ(m.target().at(px + 1, py + 1), map->pointer->sp_surface->at(1, 1));
  EXPECT_EQ(m.target().at(px + 78, py + 78), map->pointer->sp_surface->at(78, 78));
  EXPECT_EQ(m.target().at(px + 79, py + 79), mapPixel(*map, vx + px + 79, vy + py + 79));
  // Walking right: the right row, the step of this frame.
  const Surface& walker = *map->figure[0]->sp_surface;
  const int step = map->animFrame * 80;
  const int fx = map->figureX() - vx - 40, fy = map->figureY() - vy - 40;
  EXPECT_EQ(m.target().at(fx + 1, fy + 1), walker.at(step + 1, WL::kRowRight + 1));
  EXPECT_EQ(m.target().at(fx + 78, fy + 78), walker.at(step + 78, WL::kRowRight + 78));
  EXPECT_NE(walker.at(step + 1, WL::kRowRight + 1), walker.at(80 - step + 1, WL::kRowRight + 1));
  for (int i = 0; i < 20; ++i) m.frame(*map);
  const int gx = map->figureX() - vx - 40, gy = map->figureY() - vy - 40;
  EXPECT_EQ(m.target().at(gx + 1, gy + 1), walker.at(80 - step + 1, WL::kRowRight + 1))
      << "the other step twenty frames later";
}

TEST(WorldMapFrame, TheZoomDrawsThePointerAndFigureAtTheirScaledSize) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{400, 400}, {600, 500}}));
  m.click();
  m.frame(*map);  // step 0: the whole map, marks 40 wide
  const Rect whole{0, 0, 1280, 960};
  const int px = zoomScreenX(whole, 600), py = zoomScreenY(whole, 500);
  const uint16_t pointer = map->pointer->sp_surface->at(1, 1);
  EXPECT_EQ(m.target().at(px - 19, py - 19), pointer);
  EXPECT_EQ(m.target().at(px + 18, py + 18), pointer);
  EXPECT_NE(m.target().at(px + 21, py), pointer);
  for (int i = 0; i < 10; ++i) m.frame(*map);
  EXPECT_EQ(map->step, 11);
  // Step 10 was drawn last: marks 60 wide on the half-way rectangle.
  const Rect half = zoomSource({map->viewX, map->viewY}, 10);
  const int qx = zoomScreenX(half, 600), qy = zoomScreenY(half, 500);
  EXPECT_EQ(m.target().at(qx - 29, qy - 29), pointer);
  EXPECT_EQ(m.target().at(qx + 28, qy + 28), pointer);
  EXPECT_NE(m.target().at(qx + 31, qy), pointer);
}

TEST(WorldMapFrame, TheLabelOpensAndTheBattleMarkStandsOnTheFigure) {
  for (const bool ship : {false, true}) {
    SCOPED_TRACE(ship ? "ship" : "walking");
    WorldMapRig m;
    auto map = ship ? m.open(makeRoute({{300, 300}, {310, 300}, {kRouteToggle, 0}, {520, 380}}, 1, 3))
                    : m.open(makeRoute({{300, 300}, {520, 380}}, 1, 3));
    m.click();
    m.frame(*map);
    m.click();
    m.frame(*map);  // the end: the label at 1, mark frame 0
    const int vx = map->viewX, vy = map->viewY;
    const int cx = 520 - vx, cy = 380 - vy;
    const uint16_t label = map->labels->sp_surface->at(0, WL::labelRect(3).top);
    EXPECT_EQ(map->labelGrow, 1);
    EXPECT_EQ(m.target().at(cx - 5, cy - 36), label);
    EXPECT_NE(m.target().at(cx - 6, cy - 36), label);
    EXPECT_NE(m.target().at(cx, cy - 34), label);
    const int markLeft = cx - 40 + 36, markTop = cy - 40 + 8 - (ship ? 22 : 0);
    EXPECT_EQ(m.target().at(markLeft + 1, markTop + 1), map->battleIcon->sp_surface->at(1, 1));
    EXPECT_EQ(m.target().at(markLeft + 5, markTop + 21), map->battleIcon->sp_surface->at(5, 21));
    for (int i = 0; i < 4; ++i) m.frame(*map);
    // At 5: 56 wide, 14 high round 35 above the place.
    EXPECT_EQ(map->labelGrow, 5);
    EXPECT_EQ(m.target().at(cx - 28, cy - 42), label);
    EXPECT_EQ(m.target().at(cx + 27, cy - 29), label);
    EXPECT_NE(m.target().at(cx - 29, cy - 35), label);
    EXPECT_NE(m.target().at(cx, cy - 28), label);
    for (int i = 0; i < 5; ++i) m.frame(*map);
    // At 10: its own 112 x 31 from 51 above the place.
    EXPECT_EQ(map->labelGrow, 10);
    EXPECT_EQ(m.target().at(cx - 56, cy - 51), label);
    EXPECT_EQ(m.target().at(cx + 55, cy - 21), label);
    EXPECT_NE(m.target().at(cx - 57, cy - 40), label);
    EXPECT_NE(m.target().at(cx, cy - 52), label);
    EXPECT_NE(m.target().at(cx, cy - 20), label);
    EXPECT_EQ(map->iconFrame, 4);
    EXPECT_EQ(m.target().at(markLeft + 1, markTop + 1), map->battleIcon->sp_surface->at(29, 1));
    EXPECT_EQ(map->figureSheet, ship ? 1 : 0);
  }
}

TEST(WorldMapFrame, AJourneyWithoutLabelOrBattleShowsNeither) {
  WorldMapRig m;
  auto map = m.open(makeRoute({{300, 300}, {520, 380}}, 0, 0));
  m.click();
  m.frame(*map);
  m.click();
  for (int i = 0; i < 12; ++i) m.frame(*map);
  const int cx = 520 - map->viewX, cy = 380 - map->viewY;
  // Where a label would stand, the map; where the mark would, the figure.
  EXPECT_EQ(m.target().at(cx, cy - 45), mapPixel(*map, 520, 335));
  EXPECT_EQ(m.target().at(cx - 40 + 37, cy - 40 + 9),
            map->figure[0]->sp_surface->at(map->animFrame * 80 + 37, WL::kRowDown + 9));
  EXPECT_EQ(map->labelGrow, 0);
  EXPECT_EQ(map->iconFrame, 0);
}

TEST(WorldMapFrame, PicturesCutAtTheScreensEdgeAndARefusedOneEndsTheMap) {
  WorldMapRig m;
  // The place in the map's far corner: the view at its limit, the pointer
  // and the figure hanging over the screen's edge.
  auto map = m.open(makeRoute({{1200, 900}, {1275, 955}}));
  m.click();
  m.frame(*map);
  m.click();
  m.frame(*map);
  for (int i = 0; i < 12; ++i) m.frame(*map);
  EXPECT_EQ(m.states, std::vector<int>{kWorldMapState});
  EXPECT_EQ(map->viewX, 640);
  // The figure at (635, 475) on the screen, cut at the bottom; the open
  // label (from x 579) cut at the right.
  EXPECT_EQ(m.target().at(635, 479), map->figure[0]->sp_surface->at(map->animFrame * 80 + 40, WL::kRowDown + 44));
  EXPECT_EQ(m.target().at(639, 475 - 51), map->labels->sp_surface->at(60, WL::labelRect(3).top));
  // A source the picture cannot give: the map ends as the last click would.
  map->labels->sp_surface = std::make_unique<Surface>(16, 16, m.screen.layout);
  m.frame(*map);
  EXPECT_EQ(m.states, (std::vector<int>{kWorldMapState, kStartStageState}));
  EXPECT_EQ(m.musicStops, std::vector<bool>{true});
  EXPECT_EQ(worldPosition.partyX, 1275);
  EXPECT_EQ(worldPosition.partyY, 955);
}

}  // namespace
}  // namespace kestrel
