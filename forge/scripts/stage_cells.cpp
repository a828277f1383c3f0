/*
 * Turns a stage's laid-out map into a grid of open cells, then hands out groups of them near the
 * left or right edge. Taken cells are closed in the same grid, so later groups cannot overlap
 * earlier ones, and the order of calls decides who stands nearest the edge.
 */
#include "forge/scripts/stage_cells.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "forge/maps/map_layout.h"
#include "forge/maps/map_sizes.h"
#include "map/stage_map_table.h"

namespace kestrel::forge::scripts {

StageCells stageCells(int stage) {
  // The range is tested first because the row lookup after it is only valid inside the table.
  if (stage < 1 || stage >= static_cast<int>(StageMapTable.size()) ||
      !StageMapTable[static_cast<std::size_t>(stage)].isStage())
    throw std::logic_error("stage " + std::to_string(stage) + " has no map");
  const StageMapRow& row = StageMapTable[static_cast<std::size_t>(stage)];
  const int map = mapNumberOf(stage);
  for (const maps::MapUse& use : maps::mapUses()) {
    if (use.map != map) continue;
    const maps::Layout layout = maps::buildLayout(use);
    StageCells cells;
    cells.width = row.width;
    cells.height = row.height;
    cells.open.resize(static_cast<std::size_t>(row.width * row.height));
    for (int r = 0; r < row.height; ++r)
      for (int c = 0; c < row.width; ++c)
        cells.open[static_cast<std::size_t>(r * row.width + c)] = layout.terrain(c, r) != 0 && !layout.at(c, r).keep;
    return cells;
  }
  throw std::logic_error("map " + std::to_string(map) + " is not laid out");
}

std::vector<std::pair<int, int>> takeCells(StageCells& cells, bool left, int count) {
  std::vector<std::pair<int, int>> order;
  for (int r = 0; r < cells.height; ++r)
    for (int c = 0; c < cells.width; ++c)
      if (cells.isOpen(c, r)) order.push_back({c, r});
  const int middle = cells.height / 2;
  // Nearest the edge first, a column counting twice a row, so that a group
  // stands together in a block near the middle of its edge.
  auto key = [&](const std::pair<int, int>& cell) {
    // With height 20 the middle is row 10, so from the left cell (2, 9) scores 2 * 2 + 1 = 5,
    // level with (0, 5); the stable sort then keeps row order and puts (0, 5) first.
    const int fromEdge = left ? cell.first : cells.width - 1 - cell.first;
    return 2 * fromEdge + std::abs(cell.second - middle);
  };
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  // With too few open cells the result is shorter than count.
  if (order.size() > static_cast<std::size_t>(count)) order.resize(static_cast<std::size_t>(count));
  for (const auto& [c, r] : order) cells.open[static_cast<std::size_t>(r * cells.width + c)] = false;
  return order;
}

}  // namespace kestrel::forge::scripts
