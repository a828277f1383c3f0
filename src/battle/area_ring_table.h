#pragma once

// The cells an area spell strikes around its target, nearest ring first and
// each ring in the order its layers play: area 1 strikes the first 4 cells,
// area 2 the first 12, area 3 all 24. The target itself is not listed.

#include <array>
#include <cstdint>

namespace kestrel {

struct RingOffset {
  int8_t dx;
  int8_t dy;
};

// clang-format off
inline constexpr std::array<RingOffset, 24> AreaRingTable = {{
    // distance 1
    {-1, 0}, {0, -1}, {1, 0}, {0, 1},
    // distance 2
    {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2},
    // distance 3
    {3, 0}, {2, 1}, {1, 2}, {0, 3}, {-1, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {-1, -2}, {0, -3}, {1, -2}, {2, -1},
}};
// clang-format on

// The spell's area count: twice the ring cells of area 1, 2 or 3; 0 for a
// single cell and the whole-screen areas.
constexpr int areaCountOf(int area) { return area == 1 ? 8 : area == 2 ? 24 : area == 3 ? 48 : 0; }

// How many ring cells an area count strikes.
constexpr int ringCellsOf(int areaCount) { return areaCount / 2; }

}  // namespace kestrel
