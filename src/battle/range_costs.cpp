/*
 * Finds the cheapest cost from one cell to the others within a budget, without recording any path.
 * cheapestCosts spreads outward from the start and asks entryCost the price of each neighbour,
 * where 0 means closed. MapRanges::fillLimit hands the result to enterCell, which turns away
 * dearer chains.
 */
#include "battle/range_costs.h"

#include <array>
#include <vector>

#include "map/stage_map.h"

namespace kestrel {

namespace {

constexpr std::array<std::array<int, 2>, 4> kSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// The cost of entering (column, row) under the rule, 0 when it cannot be entered.
int entryCost(const StageMap& map, int column, int row, RangeRule rule) {
  const int value = map.terrain[row][column];
  switch (rule) {
    case RangeRule::Walk: return value >= 1 && value <= 9 ? value : 0;
    case RangeRule::Reach: return 1;
    case RangeRule::Walkable: return value != 0 ? 1 : 0;
  }
  return 0;
}

}  // namespace

// A bucket queue: entry costs are 1 to 9 and budgets small, so one bucket
// per cost, taken in order.
std::vector<int16_t> cheapestCosts(const StageMap& map, int column, int row, int budget, RangeRule rule) {
  std::vector<int16_t> cost(static_cast<std::size_t>(map.width * map.height), kUnreached);
  if (budget < 0 || !map.contains(column, row)) return cost;
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(budget) + 1);
  // The start costs 0 whatever its terrain, so a fill can begin on a closed cell.
  cost[static_cast<std::size_t>(row * map.width + column)] = 0;
  buckets[0].push_back(row * map.width + column);
  for (int spent = 0; spent <= budget; ++spent) {
    // This reference stays valid because steps cost at least 1, so pushes go only to later
    // buckets.
    const auto& bucket = buckets[static_cast<std::size_t>(spent)];
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      const int cell = bucket[i];
      if (cost[static_cast<std::size_t>(cell)] != spent) continue;  // reached cheaper since
      const int c = cell % map.width;
      const int r = cell / map.width;
      for (const auto& [dc, dr] : kSteps) {
        const int nc = c + dc;
        const int nr = r + dr;
        if (!map.contains(nc, nr)) continue;
        const int step = entryCost(map, nc, nr, rule);
        if (step == 0 || spent + step > budget) continue;
        const int next = nr * map.width + nc;
        // Equal offers are dropped too: a cell of terrain 3 reached from spent 2 holds 5, and an
        // offer of 7 from spent 4 fails.
        if (spent + step >= cost[static_cast<std::size_t>(next)]) continue;
        cost[static_cast<std::size_t>(next)] = static_cast<int16_t>(spent + step);
        buckets[static_cast<std::size_t>(spent + step)].push_back(next);
      }
    }
  }
  return cost;
}

}  // namespace kestrel
