// Paths out of a fill, the marking operations and the overlay's markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/area_patterns.h"
#include "battle/range_overlay.h"
#include "battle/map_ranges.h"
#include "map/stage_map.h"
#include "support/stage_map_rig.h"

namespace kestrel {
namespace {

// Works range operations out on small maps drawn as text and compares the direction grid, the
// extracted path and the planned markers with results counted by hand. One MapRanges is tied to
// the fixture's map and phase, so a test changes either and the next call works with the new
// value. Terrain has to be drawn first, since that step also sizes the grids that fills and marks
// write into. A fill leaves step codes in directionTable; path extraction follows and marks them,
// while planRangeOverlay turns them into marker positions and source rectangles. Overlay extends
// the fixture with a larger, scrolled map for the marker tests.
class Ranges : public ::testing::Test {
 protected:
  // The map drawn by hand, and its range grids sized to it.
  void drawTerrain(StageMap& m, const std::vector<std::string>& rows) {
    // The qualified name reaches the rig's helper in kestrel::testing instead of calling this
    // member again. Sizing comes second because the grids take their size from the map just drawn.
    testing::drawTerrain(m, rows);
    ranges.sizeToMap();
  }
  // Lets a test pass rows in braces. The views are copied into strings at once, so a temporary row
  // such as the 41-cell one only has to live through the call.
  void drawTerrain(StageMap& m, std::initializer_list<std::string_view> rows) {
    drawTerrain(m, std::vector<std::string>(rows.begin(), rows.end()));
  }
  // Looks only at cells inside the map, so the counts for all codes add up to width times height;
  // tests use this to count reached cells as the total minus the zeros.
  int countCodes(int code) const {
    int n = 0;
    for (int r = 0; r < map.height; ++r)
      for (int c = 0; c < map.width; ++c) n += ranges.directionTable[r][c] == code;
    return n;
  }
  // Must stay above ranges, as must map: members are initialised in order of declaration, and
  // ranges is built from both.
  int8_t phase = 0;
  testing::StageMapRig files;
  StageMap map;
  MapRanges ranges{map, phase};
};

TEST_F(Ranges, APathRunsBackToTheOriginAndIsWalkedFromItsEnd) {
  drawTerrain(map, {
                       "1#1",
                       "111",
                   });
  ranges.fillMoveRange(0, 0, 9);  // (2,0): down, right, right, up
  ASSERT_EQ(ranges.extractPath(2, 0), 1);
  ASSERT_EQ(ranges.pathLength, 4);
  EXPECT_EQ(ranges.directionTable[0][0], 15) << "the origin is marked";
  EXPECT_EQ(ranges.directionTable[1][1], 14) << "a cell on the way is marked";
  // The destination keeps the code of the step that entered it, while the cells behind it are
  // overwritten with marks. A second extraction therefore needs a fresh fill.
  EXPECT_EQ(ranges.directionTable[0][2], 1) << "the destination itself is not";
  // Steps come out in walking order, origin first, although the path is traced back from the
  // destination. The two trailing zeros check that an exhausted path keeps answering 0.
  const int walk[] = {kStepDown, kStepRight, kStepRight, kStepUp, 0, 0};
  for (int step : walk) EXPECT_EQ(ranges.popStep(), step);
}

TEST_F(Ranges, AnUnreachedCellHasNoPath) {
  drawTerrain(map, {"1#1"});
  ranges.fillMoveRange(0, 0, 9);
  EXPECT_EQ(ranges.extractPath(2, 0), 0);
  EXPECT_EQ(ranges.pathLength, 0);
  EXPECT_EQ(ranges.popStep(), 0);
  EXPECT_EQ(ranges.extractPath(5, 0), 0) << "outside the map";
}

// A path holds 32 steps. The walk stops there and still says "in range";
// a walker given such a path would start from the wrong cell, so for
// walkers it is out of reach.
TEST_F(Ranges, PathsLongerThan32StepsStopAndAreOutOfReachForWalkers) {
  drawTerrain(map, {std::string(41, '1')});
  ranges.fillReach(0, 0, 40);
  std::array<int8_t, kPathCapacity> store{};
  // No case expects -5, so a call that failed to write the length would show.
  int storeLength = -5;
  struct Case {
    int column, extracted, firstStep, stored;
  };
  // Column 40 is 40 steps away: extraction stops at 32 and still answers 1, but the copy gives no
  // step and length 0. Column 32 just fits; its first step is returned and the other 31 are
  // stored. Column 1 has a single step, which leaves nothing to store. Column 0 is the origin, in
  // range with an empty path.
  const Case cases[] = {{40, 32, 0, 0}, {32, 32, kStepRight, 31}, {1, 1, kStepRight, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    ranges.clearDirections();
    ranges.fillReach(0, 0, 40);
    EXPECT_EQ(ranges.extractPath(c.column, 0), 1) << c.column;
    EXPECT_EQ(ranges.pathLength, c.extracted) << c.column;
    // The extraction above has marked cells along the row, so the grid is cleared and filled again
    // before the copy traces the same path.
    ranges.clearDirections();
    ranges.fillReach(0, 0, 40);
    EXPECT_EQ(ranges.copyPathTo(c.column, 0, store, storeLength), c.firstStep) << c.column;
    EXPECT_EQ(storeLength, c.stored) << c.column;
  }
  EXPECT_EQ(store[0], kStepRight);
}

TEST_F(Ranges, TheSpearCarriersReachIsTheCrossOfPatternFour) {
  drawTerrain(map, std::vector<std::string>(7, "1111111"));
  // This cell lies two rows above the unit at (3,3), at the end of one arm, so the count of 8
  // would drop if walls mattered.
  map.terrain[1][3] = 0;  // walls do not stop a spear
  ranges.markAttackRange(3, 3, 7, 1);
  EXPECT_EQ(countCodes(kOnPath), 8);
  EXPECT_EQ(countCodes(0), 49 - 8);
  EXPECT_EQ(ranges.directionTable[3][3], 0) << "never its own cell";
  for (const AreaOffset& cell : kAreaSpear) EXPECT_EQ(ranges.directionTable[3 + cell.row][3 + cell.column], kOnPath);
  EXPECT_EQ(ranges.showAttackRange, 1);
  // In a corner only the cells inside the map.
  ranges.markAttackRange(0, 0, 7, 1);
  // A cross of eight cells has arms of two; from the corner two arms leave the map and 2 x 2 = 4
  // cells stay. Nothing is cleared between the calls, so the count also shows that marking removes
  // the previous marks.
  EXPECT_EQ(countCodes(kOnPath), 4);
}

TEST_F(Ranges, AttackRangesByCharacterAndPhase) {
  struct Case {
    int character, steps;
    int8_t phase;
    int reached;
    int shown;
  };
  // Within n steps lie 2n(n + 1) + 1 cells: 41 for n = 4, 5 for n = 1 and 13 for n = 2, each less
  // the unit's own cell. The 9 x 9 map holds four steps from its middle without cutting any.
  const Case cases[] = {
      {6, 1, 0, 40, 1},  // the archer always shoots 4 cells: 41 - its own
      {2, 1, 0, 4, 1},
      {2, 2, 2, 12, 0},  // the enemy phase shows nothing
  };
  for (const Case& c : cases) {
    drawTerrain(map, std::vector<std::string>(9, "111111111"));
    // The preceding case leaves the flag at 1, which would spoil the enemy phase's expected 0 if
    // marking merely leaves the flag alone.
    ranges.showAttackRange = 0;
    phase = c.phase;
    ranges.markAttackRange(4, 4, c.character, c.steps);
    EXPECT_EQ(81 - countCodes(0), c.reached) << c.character;
    EXPECT_EQ(ranges.directionTable[4][4], 0);
    EXPECT_EQ(ranges.showAttackRange, c.shown) << c.character;
  }
}

TEST_F(Ranges, AdjacentAndSpellRangesKeepTheOrigin) {
  drawTerrain(map, std::vector<std::string>(5, "1e111"));
  ranges.markAdjacent(1, 1, 0);
  EXPECT_EQ(ranges.directionTable[1][1], kOrigin) << "a unit may use an item on itself";
  // Column 1 is occupied in every row, so the centre and two of its neighbours are occupied cells,
  // and they still count among the five.
  EXPECT_EQ(countCodes(0), 25 - 5);
  EXPECT_EQ(ranges.showAttackRange, 0);
  ranges.markAdjacent(1, 1, 1);
  EXPECT_EQ(ranges.showAttackRange, 1);

  ranges.markSpellRange(2, 2, 2, 3);
  EXPECT_EQ(ranges.directionTable[2][2], kOrigin);
  // All 13 cells within two steps are marked, including (0,2), which lies straight behind the
  // occupied (1,2): units do not stop a spell.
  EXPECT_EQ(countCodes(0), 25 - 13);
  EXPECT_EQ(ranges.areaPatternIndex, 3) << "kept for the preview";
  ranges.fillReach(2, 2, 1);
  // A plain fill drops the pattern, so a spell's preview shape does not carry over into the next
  // range.
  EXPECT_EQ(ranges.areaPatternIndex, 0);
}

TEST(AreaPatterns, SizesAndTheSpearIsTheDiamondWithoutItsMiddle) {
  // One entry per pattern, in index order; the loop runs to AreaPatterns.size(), so a new pattern
  // needs its size here too.
  const std::size_t sizes[] = {1, 5, 13, 25, 8};
  for (std::size_t p = 0; p < AreaPatterns.size(); ++p) EXPECT_EQ(AreaPatterns[p].size(), sizes[p]) << p;
  // The comparison goes by index, so the order of the cells matters: the spear's eight have to be
  // the first eight of kAreaDiamond2.
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(kAreaSpear[i].row, kAreaDiamond2[i].row);
    EXPECT_EQ(kAreaSpear[i].column, kAreaDiamond2[i].column);
  }
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(kAreaDiamond3[i].column, kAreaDiamond2[i].column);
  EXPECT_EQ(areaPattern(9).size(), 1u) << "an unknown pattern previews one cell";
}

// The overlay on a 14 x 11 map scrolled by (60, 50): the window starts at
// column 1, row 1.
class Overlay : public Ranges {
 protected:
  // The enemy and the wall stand left and right of (5,3), the origin of the fills below, and that
  // origin has transe info 3. Clock 0 makes the marker frame depend only on the milliseconds a
  // test passes.
  Overlay() {
    std::vector<std::string> rows(11, "11111111111111");
    rows[3][4] = 'e';
    rows[3][6] = '#';
    drawTerrain(map, rows);
    map.scrollX = 60;
    map.scrollY = 50;
    map.transeInfo[3][5] = 3;
    ranges.markerClock = 0;
  }
  // The pointer leads into the caller's vector and is valid only as long as that lives; null means
  // no marker was planned for the cell.
  const MarkerDraw* at(const std::vector<MarkerDraw>& markers, int c, int r) {
    for (const MarkerDraw& m : markers)
      if (m.column == c && m.row == r) return &m;
    return nullptr;
  }
};

TEST_F(Overlay, WalkingRangesShowFreeCellsAndTheOrigin) {
  ranges.fillReach(5, 3, 2);
  const auto markers = ranges.planRangeOverlay(0, -1, -1, 16);
  EXPECT_EQ(at(markers, 4, 3), nullptr) << "the enemy's cell";
  EXPECT_EQ(at(markers, 6, 3), nullptr) << "the wall";
  ASSERT_NE(at(markers, 5, 3), nullptr) << "the origin";
  EXPECT_TRUE(at(markers, 5, 3)->seeThrough) << "transe info 3";
  const MarkerDraw* m = at(markers, 5, 4);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->seeThrough);
  EXPECT_EQ(m->screenX, 56 * 5 - 60 + 11);
  EXPECT_EQ(m->screenY, 48 * 4 - 50 + 11);
  EXPECT_EQ(m->source, (Rect{0, 26, 34, 50}));
  // Two steps cover 13 cells, and only the enemy's and the wall's are left out. (3,3) and (7,3)
  // lie straight behind those two and still get markers, so fillReach passes over obstacles and
  // the overlay does the filtering.
  EXPECT_EQ(markers.size(), 13u - 2u);
}

TEST_F(Overlay, AttackRangesShowOccupiedCellsAndThePreviewLightsThePattern) {
  ranges.markSpellRange(5, 3, 2, 1);
  // Ten frames of marker clock at 0.007 per ms: 1000 ms is frame 7.
  const auto markers = ranges.planRangeOverlay(1, 5, 4, 1000);
  const MarkerDraw* enemy = at(markers, 4, 3);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->source, (Rect{7 * 34, 52, 8 * 34, 76}));
  // Pattern 1 round (5, 4): the cross, highlighted in row 78.
  for (auto [c, r] : {std::pair{5, 4}, {5, 3}, {5, 5}, {4, 4}, {6, 4}}) {
    const MarkerDraw* lit = at(markers, c, r);
    ASSERT_NE(lit, nullptr) << c << "," << r;
    EXPECT_TRUE(lit->highlighted);
    EXPECT_EQ(lit->source.top, 78);
  }
  // (5,2) is within the spell's range but outside the cross round (5,4), so it has a marker
  // without the highlight.
  EXPECT_FALSE(at(markers, 5, 2)->highlighted);
  EXPECT_EQ(ranges.directionTable[4][5], kStepDown) << "the preview's 100 is taken off again";
  EXPECT_EQ(ranges.directionTable[3][5], kOrigin);
  // A hovered cell out of range previews nothing.
  for (const MarkerDraw& m : ranges.planRangeOverlay(1, 12, 9, 16)) EXPECT_FALSE(m.highlighted);
}

TEST_F(Overlay, MarkersAreCutAtTheScreensEdges) {
  // The farthest cell, (13,10), is 12 + 9 = 21 steps away, so 30 covers the whole map and a
  // missing marker can only come from the window.
  ranges.fillReach(1, 1, 30);
  struct Case {
    double scrollX, scrollY;
    int column, row;
    Rect source;
    int screenX, screenY;
  };
  const Case cases[] = {
      {60, 20, 12, 1, {0, 52, 17, 76}, 623, 39},    // 672 - 60 + 11 = 623: 17 columns left
      {60, 20, 1, 10, {0, 52, 34, 61}, 7, 471},     // 480 - 20 + 11 = 471: 9 rows left
      {100, 20, 1, 1, {33, 52, 34, 76}, 0, 39},     // 56 - 100 + 11 = -33: the last column
  };
  for (const Case& c : cases) {
    map.scrollX = c.scrollX;
    map.scrollY = c.scrollY;
    const auto markers = ranges.planRangeOverlay(1, -1, -1, 0);
    const MarkerDraw* m = at(markers, c.column, c.row);
    ASSERT_NE(m, nullptr) << c.column << "," << c.row;
    EXPECT_EQ(m->source, c.source) << c.column << "," << c.row;
    EXPECT_EQ(m->screenX, c.screenX);
    EXPECT_EQ(m->screenY, c.screenY);
    for (const MarkerDraw& each : markers) {
      EXPECT_GE(each.screenX, 0);
      EXPECT_LE(each.screenX + each.source.width(), 640);
      EXPECT_LE(each.screenY + each.source.height(), 480);
    }
  }
  // At this scroll column 13 would start at 728 - 60 + 11 = 679, past the 640 pixels, and column 0
  // at -49, ending at -15 with its width of 34.
  map.scrollX = 60;
  const auto markers = ranges.planRangeOverlay(1, -1, -1, 0);
  EXPECT_EQ(at(markers, 13, 1), nullptr) << "beyond the 12 visible columns";
  EXPECT_EQ(at(markers, 0, 1), nullptr) << "left of the window";
}

}  // namespace
}  // namespace kestrel
