#pragma once

// Experience for a hit and for a kill, by how far the target's level lies
// above the attacker's: row clamp(target level - attacker level + 2, 0, 7).

#include <algorithm>
#include <array>
#include <cstdint>

namespace kestrel {

struct ExpRow {
  int32_t hitExp;
  int32_t killExp;
};

inline constexpr std::array<ExpRow, 8> ExpTable = {{
    {5, 12}, {8, 21}, {12, 35}, {18, 47}, {24, 61}, {30, 76}, {34, 91}, {42, 100},
}};

constexpr int expRowIndex(int targetLevel, int attackerLevel) {
  return std::clamp(targetLevel - attackerLevel + 2, 0, 7);
}

}  // namespace kestrel
