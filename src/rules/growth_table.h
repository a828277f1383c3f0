#pragma once

// What a party character gains at each level-up. HP and MP raise both the
// current value and the maximum.

#include <array>
#include <cstdint>

namespace kestrel {

struct GrowthRow {
  int32_t hp;
  int32_t mp;
  int32_t attack;
  int32_t defence;
  int32_t intellect;
  int32_t resistance;
  int32_t agility;
};

inline constexpr std::array<GrowthRow, 10> GrowthTable = {{
    // hp, mp, attack, defence, intellect, resistance, agility
    {11, 7, 6, 4, 3, 3, 3},
    {13, 7, 6, 3, 2, 4, 3},
    {10, 6, 5, 3, 3, 3, 3},
    {9, 13, 3, 2, 5, 4, 2},
    {8, 14, 2, 2, 5, 4, 2},
    {15, 5, 6, 4, 2, 3, 2},
    {10, 10, 5, 3, 5, 3, 3},
    {11, 9, 5, 3, 4, 3, 2},
    {12, 6, 5, 3, 5, 3, 2},
    {8, 12, 4, 3, 5, 5, 2},
}};

}  // namespace kestrel
