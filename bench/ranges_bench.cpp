// The walking-range fill beside a plain breadth-first search over the same
// cells: a 40 x 40 grass map and 17 movement points, the most the AI asks.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "battle/map_ranges.h"
#include "map/map_pictures.h"
#include "map/stage_map.h"
#include "media/pxr.h"
#include "platform/game_files.h"

namespace {

using kestrel::ByteGrid;
using kestrel::MapRanges;
using kestrel::StageMap;

// Times MapRanges filling the cells reachable from the middle of a uniform map, beside a
// breadth-first search written out here. Both benchmarks share one map and its tables, built on
// the first call of grassMap, so each pass has to clear the directions the last one left. Each
// ends by handing the cell in row 3, column 20 to DoNotOptimize: it lies 20 - 3 = 17 steps above
// the start, at the very edge of the range.
constexpr int kSide = 40;
constexpr int kPoints = 17;

// A stage map needs its fixed pictures; tiny ones in a temporary folder do.
// Its range grids beside it, outside any battle phase.
MapRanges& grassMap() {
  // The lambda runs once, on the first call, so the files are written and the map built before a
  // timing loop starts. The map is never freed and serves the whole run.
  static MapRanges* map = [] {
    const auto root = std::filesystem::temp_directory_path() / "kestrel-ranges-bench";
    namespace pictures = kestrel::map_pictures;
    const std::pair<const char*, std::pair<int, int>> fixed[] = {
        {"backgrd/bstage01.pxr", {pictures::kTempScreenWidth, pictures::kTempScreenHeight}},
        {"spr/Tile.pxr", {pictures::kMarkerTilesWidth, pictures::kMarkerTilesHeight}},
        {"backgrd/stname01.pxr", {4, 4}},
        {"backgrd/allcondition.pxr", {pictures::kConditionWidth, pictures::conditionPictureHeight()}},
        {"backgrd/allsignal.pxr", {pictures::kSignalWidth, pictures::kSignalHeight}},
    };
    for (const auto& [name, size] : fixed) {
      std::filesystem::create_directories((root / name).parent_path());
      (void)kestrel::writePxr(root / name, kestrel::makePxrPicture(size.first, size.second, 1));
    }
    // The pictures are on disk and the root is set before the StageMap is made, since it needs
    // them.
    kestrel::gameFiles.setRoot(root);
    auto* m = new StageMap;
    m->width = m->height = kSide;
    m->terrain = ByteGrid<int8_t>(kSide, kSide);
    m->transeInfo = ByteGrid<uint8_t>(kSide, kSide);
    for (auto& cell : m->terrain.bytes()) cell = 1;
    // Static, and the map is never deleted, so both outlive the lambda even if MapRanges holds on
    // to them by reference.
    static const int8_t noPhase = -1;
    auto* ranges = new MapRanges(*m, noPhase);
    ranges->sizeToMap();
    return ranges;
  }();
  return *map;
}

void BM_FillMoveRange_Grass40x40_17(benchmark::State& state) {
  MapRanges& map = grassMap();
  for (auto _ : state) {
    map.clearDirections();
    map.fillMoveRange(20, 20, kPoints);
    benchmark::DoNotOptimize(map.directionTable[3][20]);
  }
}

// The reference: breadth-first over unit-cost cells, parents as direction
// codes, on the same grids.
void BM_BreadthFirst_Grass40x40_17(benchmark::State& state) {
  MapRanges& map = grassMap();
  // Room for all 1600 cells is enough: a cell gets its direction before it is queued, and so is
  // queued at most once.
  std::vector<int> queue(kSide * kSide);
  // Column step, row step and direction code: {0, -1, 1} moves one row up and marks the cell
  // reached with 1.
  constexpr std::array<std::array<int, 3>, 4> steps = {{{0, -1, 1}, {0, 1, 2}, {-1, 0, 3}, {1, 0, 4}}};
  for (auto _ : state) {
    map.clearDirections();
    // The start needs a code other than 0 or the search would enter it again; 5 is one that no
    // step uses.
    map.directionTable[20][20] = 5;
    map.usedSpTable[20][20] = 0;
    int head = 0, tail = 0;
    queue[tail++] = 20 * kSide + 20;
    while (head < tail) {
      const int cell = queue[head++];
      const int c = cell % kSide, r = cell / kSide;
      const int spent = map.usedSpTable[r][c];
      // Cells reached with all 17 points spent keep their entry but are not expanded.
      if (spent == kPoints) continue;
      for (const auto& [dc, dr, code] : steps) {
        const int x = c + dc, y = r + dr;
        // A direction other than 0 means already reached. Cells leave the queue in order of cost,
        // so the first visit is also the cheapest and needs no later correction.
        if (x < 0 || y < 0 || x >= kSide || y >= kSide || map.directionTable[y][x] != 0) continue;
        map.directionTable[y][x] = static_cast<int8_t>(code);
        map.usedSpTable[y][x] = static_cast<int8_t>(spent + 1);
        queue[tail++] = y * kSide + x;
      }
    }
    benchmark::DoNotOptimize(map.directionTable[3][20]);
  }
}

BENCHMARK(BM_FillMoveRange_Grass40x40_17);
BENCHMARK(BM_BreadthFirst_Grass40x40_17);

}  // namespace
