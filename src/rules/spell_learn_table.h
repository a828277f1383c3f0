#pragma once

// The spells each party character can learn, in learning order, each list
// ended by the value 100. The level of each is the spell's learnLevel.

#include <array>
#include <cstdint>

namespace kestrel {

inline constexpr int32_t kSpellLearnEnd = 100;

inline constexpr std::array<std::array<int32_t, 11>, 10> SpellLearnTable = {{
    {49, 50, 100},
    {51, 52, 100},
    {55, 100},
    {27, 28, 29, 40, 41, 42, 43, 47, 2, 1, 100},
    {30, 31, 32, 33, 34, 35, 41, 44, 100},
    {54, 100},
    {16, 17, 18, 7, 38, 45, 100},
    {22, 23, 24, 19, 20, 21, 36, 48, 100},
    {8, 9, 10, 37, 42, 46, 100},
    {11, 12, 13, 25, 26, 39, 15, 3, 100},
}};

}  // namespace kestrel
