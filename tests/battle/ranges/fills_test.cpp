// The range fills on small hand-drawn maps.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "battle/area_patterns.h"
#include "battle/map_ranges.h"
#include "map/stage_map.h"
#include "support/stage_map_rig.h"

namespace kestrel {
namespace {

// The direction codes as rows of digits ('.' for 0), to compare with a
// drawing.
std::vector<std::string> codes(const StageMap& map, const MapRanges& ranges) {
  std::vector<std::string> rows;
  for (int r = 0; r < map.height; ++r) {
    std::string row;
    for (int c = 0; c < map.width; ++c) {
      const int d = ranges.directionTable[r][c];
      row += d == 0 ? '.' : d < 10 ? static_cast<char>('0' + d) : '*';
    }
    rows.push_back(row);
  }
  return rows;
}

class Fills : public ::testing::Test {
 protected:
  // The map drawn by hand, and its range grids sized to it.
  void drawTerrain(StageMap& m, const std::vector<std::string>& rows) {
    testing::drawTerrain(m, rows);
    if (&m == &map) ranges.sizeToMap();
  }
  void drawTerrain(StageMap& m, std::initializer_list<std::string_view> rows) {
    drawTerrain(m, std::vector<std::string>(rows.begin(), rows.end()));
  }
  std::vector<std::string> codes(const StageMap& m) const { return kestrel::codes(m, ranges); }

  testing::StageMapRig files;
  int8_t phase = 0;
  StageMap map;
  MapRanges ranges{map, phase};
};

TEST_F(Fills, WalkingSpendsTerrainCosts) {
  drawTerrain(map, {"p113"});
  ranges.fillMoveRange(0, 0, 4);
  EXPECT_EQ(codes(map), (std::vector<std::string>{"544."})) << "1 + 1 + 3 is more than 4";
  EXPECT_EQ(ranges.usedSpTable[0][1], 1);
  EXPECT_EQ(ranges.usedSpTable[0][2], 2);
  EXPECT_EQ(ranges.usedSpTable[0][0], 0);
}

// Up comes first, so (2,1) is first reached round the top for 5 points and
// then, from below, for 3; the cells first reached through it are cleared and
// reached again from its cheaper chain.
TEST_F(Fills, ACheaperChainReparentsACellAndItsSubtree) {
  drawTerrain(map, {
                       "111#",
                       "1#11",
                       "p11#",
                   });
  ranges.fillMoveRange(0, 2, 6);
  EXPECT_EQ(codes(map), (std::vector<std::string>{
                            "144.",
                            "1.14",
                            "544.",
                        }));
  EXPECT_EQ(ranges.usedSpTable[1][2], 3) << "the cost-3 route, not the cost-5 detour";
  EXPECT_EQ(ranges.usedSpTable[1][3], 4) << "re-reached through the cheaper chain";
  EXPECT_EQ(ranges.usedSpTable[2][2], 2);
}

TEST_F(Fills, EnemiesBlockWalkingButNotReach) {
  struct Case {
    const char* what;
    int rule;  // 0 walk, 1 reach, 2 walkable
    const char* reached;
  };
  const Case cases[] = {
      {"walking stops at the enemy", 0, "54......"},
      {"reach passes the enemy and the wall", 1, "54444444"},
      {"walkable passes the enemy, not the wall", 2, "54444..."},
  };
  for (const Case& c : cases) {
    drawTerrain(map, {"p1e11#11"});
    if (c.rule == 0) ranges.fillMoveRange(0, 0, 9);
    if (c.rule == 1) ranges.fillReach(0, 0, 9);
    if (c.rule == 2) ranges.fillWalkable(0, 0, 9);
    EXPECT_EQ(codes(map)[0], c.reached) << c.what;
  }
}

TEST_F(Fills, WalkableStepsZeroMeanSeventeen) {
  drawTerrain(map, {std::string(20, '1')});
  ranges.fillWalkable(0, 0, 0);
  const auto withZero = codes(map);
  EXPECT_EQ(withZero[0], "5" + std::string(17, '4') + "..");
  ranges.clearDirections();
  ranges.fillWalkable(0, 0, 17);
  EXPECT_EQ(codes(map), withZero);
}

TEST_F(Fills, AFillFromOutsideTheMapDoesNothing) {
  drawTerrain(map, {"111", "111"});
  ranges.areaPatternIndex = 2;
  for (auto [c, r] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    ranges.fillMoveRange(c, r, 5);
    ranges.fillReach(c, r, 5);
    ranges.fillWalkable(c, r, 5);
  }
  EXPECT_EQ(codes(map), (std::vector<std::string>{"...", "..."}));
  EXPECT_EQ(ranges.areaPatternIndex, 2);
}

TEST_F(Fills, EveryFillResetsTheAreaPattern) {
  drawTerrain(map, {"111", "111"});
  ranges.areaPatternIndex = 3;
  ranges.fillReach(1, 1, 1);
  EXPECT_EQ(ranges.areaPatternIndex, 0);
}

// The fill as the rule is written: depth first, re-parenting cheaper chains,
// with no shortcut. On a cleared grid the map's fill leaves out chains dearer
// than a cell's cheapest cost; over an earlier fill's codes it runs in full.
// Both must leave exactly the grid this one leaves.
struct LiteralFill {
  const StageMap& m;
  MapRanges& g;
  int* reparented;
  void clearSubtree(int c, int r) {
    const int dc[4] = {0, 0, -1, 1}, dr[4] = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
      const int x = c + dc[i], y = r + dr[i];
      if (m.contains(x, y) && g.directionTable[y][x] == i + 1) {
        g.directionTable[y][x] = 0;
        clearSubtree(x, y);
      }
    }
  }
  void from(int c, int r, int a, int s, int rule) {
    const int dc[4] = {0, 0, -1, 1}, dr[4] = {-1, 1, 0, 0};
    if (rule != 0 && a <= 0) return;
    for (int i = 0; i < 4; ++i) {
      const int x = c + dc[i], y = r + dr[i];
      if (!m.contains(x, y)) continue;
      const int t = m.terrain[y][x];
      const int cost = rule == 0 ? t : 1;
      if (rule == 0 && (t < 1 || t > 9 || t > a)) continue;
      if (rule == 2 && t == 0) continue;
      int8_t& d = g.directionTable[y][x];
      if (d != 0) {
        if (s + cost >= g.usedSpTable[y][x] || d == 5) continue;
        clearSubtree(x, y);
        ++*reparented;
      }
      d = static_cast<int8_t>(i + 1);
      g.usedSpTable[y][x] = static_cast<int8_t>(s + cost);
      from(x, y, a - cost, s + cost, rule);
    }
  }
  void fill(int c, int r, int budget, int rule) {
    g.directionTable[r][c] = 5;
    g.usedSpTable[r][c] = 0;
    from(c, r, budget, 0, rule);
  }
};

void fillBy(MapRanges& ranges, int c, int r, int budget, int rule) {
  if (rule == 0) ranges.fillMoveRange(c, r, budget);
  if (rule == 1) ranges.fillReach(c, r, budget);
  if (rule == 2) ranges.fillWalkable(c, r, budget);
}

// Codes everywhere, and points spent wherever a cell is reached.
bool sameRanges(const StageMap& map, const MapRanges& a, const MapRanges& b) {
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c) {
      if (a.directionTable[r][c] != b.directionTable[r][c]) return false;
      if (a.directionTable[r][c] != 0 && a.usedSpTable[r][c] != b.usedSpTable[r][c]) return false;
    }
  return true;
}

TEST_F(Fills, LeaveTheGridTheLiteralDepthFirstFillLeaves) {
  testing::StageMapRig moreFiles;
  StageMap literal;
  MapRanges literalRanges(literal, phase);
  std::mt19937 random(4242);
  int compared = 0, reparented = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const int w = 3 + static_cast<int>(random() % 5), h = 3 + static_cast<int>(random() % 4);
    const int walls = static_cast<int>(random() % 40);
    std::vector<std::string> rows(static_cast<std::size_t>(h));
    for (auto& row : rows) {
      for (int c = 0; c < w; ++c) {
        const int roll = static_cast<int>(random() % 100);
        const char cost = static_cast<char>('1' + random() % (trial % 2 ? 3 : 1));
        row += roll < walls ? '#' : roll < walls + 8 ? "epa"[random() % 3] : cost;
      }
    }
    const int c1 = static_cast<int>(random() % w), r1 = static_cast<int>(random() % h);
    const int c2 = static_cast<int>(random() % w), r2 = static_cast<int>(random() % h);
    const int b1 = 1 + static_cast<int>(random() % 12), b2 = 1 + static_cast<int>(random() % 12);
    const int rule = trial % 3;
    drawTerrain(map, rows);
    drawTerrain(literal, rows);
    literalRanges.sizeToMap();
    // A cleared grid, then a second fill over the first one's codes.
    fillBy(ranges, c1, r1, b1, rule);
    LiteralFill{literal, literalRanges, &reparented}.fill(c1, r1, b1, rule);
    ASSERT_TRUE(sameRanges(map, ranges, literalRanges)) << "trial " << trial << " first fill";
    fillBy(ranges, c2, r2, b2, rule);
    LiteralFill{literal, literalRanges, &reparented}.fill(c2, r2, b2, rule);
    ASSERT_TRUE(sameRanges(map, ranges, literalRanges)) << "trial " << trial << " fill over a fill";
    ++compared;
  }
  EXPECT_EQ(compared, 1500);
  EXPECT_GT(reparented, 1000) << "the maps make the literal fill re-parent often";
}

// A budget from damaged data cannot make a fill run for long: 99 points
// across an open 30 x 30 map reach every cell (the literal fill would try
// chains for about a minute).
TEST_F(Fills, AHugeBudgetOnAnOpenMapReachesEveryCell) {
  drawTerrain(map, std::vector<std::string>(30, std::string(30, '1')));
  ranges.fillMoveRange(15, 15, 1000);
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 30; ++c) ASSERT_EQ(ranges.usedSpTable[r][c], std::abs(c - 15) + std::abs(r - 15));
}

}  // namespace
}  // namespace kestrel
