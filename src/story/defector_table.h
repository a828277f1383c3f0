#pragma once

// The party characters who go over to the enemy when stage 23's choice
// goes the other way, and the values of the enemy placement they get in
// place of the script's: the tenth value, the three behaviour values and
// the two spells.

#include <array>

namespace kestrel {

struct DefectorValues {
  int character;
  int drop;
  int goalColumn, goalRow, mode;
  int firstSpell, secondSpell;
};

inline constexpr std::array<DefectorValues, 3> kDefectors = {{
    // character, drop, goal column, goal row, mode, first spell, second spell
    {1, 40, 0, 0, 1, 0, 0},
    {4, 38, 0, 0, 7, 31, 30},
    {5, 33, 0, 0, 1, 0, 0},
}};

}  // namespace kestrel
