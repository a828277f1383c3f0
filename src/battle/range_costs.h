#pragma once

#include <cstdint>
#include <vector>

namespace kestrel {

class StageMap;

// Which cells a fill may enter and what entering costs.
enum class RangeRule {
  Walk,      // free cells only (terrain 1 to 9), at their terrain cost
  Reach,     // every cell, one point each
  Walkable,  // every cell that is not impassable (terrain not 0), one point each
};

inline constexpr int kUnreached = INT16_MAX;

// The cheapest cost of every cell from (column, row) under `rule`, row
// first with the map's width, kUnreached beyond `budget`.
std::vector<int16_t> cheapestCosts(const StageMap& map, int column, int row, int budget, RangeRule rule);

}  // namespace kestrel
