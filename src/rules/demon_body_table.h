#pragma once

// The cells around the two demons' bodies (types 40 and 41) where a unit
// stands next to the body: the body blow strikes every unit on them, and the
// demon's choice of attack looks there. Each cell is struck as if the demon
// faced it: vertically when the rows differ more than 0.8511 of the columns.

#include <array>
#include <cstdint>
#include <span>

namespace kestrel {

struct BodyCell {
  int8_t dx;
  int8_t dy;
  int8_t facing;  // 1 up, 2 down, 3 left, 4 right
};

// Type 40: the eight cells around it.
inline constexpr std::array<BodyCell, 8> kSmallDemonBody = {{
    {-1, -1, 1}, {0, -1, 1}, {1, -1, 1}, {-1, 0, 3}, {1, 0, 4}, {-1, 1, 2}, {0, 1, 2}, {1, 1, 2},
}};

// Type 41: the twelve cells within two steps, its own excluded.
inline constexpr std::array<BodyCell, 12> kGreatDemonBody = {{
    {0, -2, 1}, {-1, -1, 1}, {0, -1, 1}, {1, -1, 1}, {-2, 0, 3}, {-1, 0, 3},
    {1, 0, 4},  {2, 0, 4},   {-1, 1, 2}, {0, 1, 2},  {1, 1, 2},  {0, 2, 2},
}};

// The body cells of a demon type; none for any other type.
constexpr std::span<const BodyCell> demonBodyCells(int type) {
  if (type == 40) return kSmallDemonBody;
  if (type == 41) return kGreatDemonBody;
  return {};
}

}  // namespace kestrel
