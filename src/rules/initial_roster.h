#pragma once

// The party as a new game finds it: each character's first eleven record
// fields, its equipment and bag, and the shared stock of consumables.

#include <array>
#include <cstdint>

namespace kestrel {

inline constexpr std::array<std::array<int32_t, 11>, 10> InitialRoster = {{
    // level, hp, mp, move, attack, defence, intellect, resistance, agility, maxHp, maxMp
    {1, 30, 15, 6, 31, 23, 21, 25, 25, 30, 15},
    {1, 35, 10, 7, 35, 23, 19, 26, 26, 35, 10},
    {1, 28, 12, 6, 30, 23, 20, 23, 24, 28, 12},
    {5, 65, 78, 5, 31, 37, 52, 43, 40, 65, 78},
    {9, 89, 151, 4, 43, 44, 80, 66, 56, 89, 151},
    {12, 237, 100, 5, 103, 83, 39, 67, 70, 237, 100},
    {15, 181, 193, 6, 83, 62, 85, 85, 97, 181, 193},
    {26, 332, 273, 7, 142, 123, 138, 98, 188, 332, 273},
    {25, 347, 237, 6, 150, 119, 143, 121, 121, 347, 237},
    {24, 207, 302, 6, 88, 89, 172, 143, 118, 207, 302},
}};

inline constexpr std::array<std::array<int32_t, 10>, 10> StartingItems = {{
    // weapon, armour, accessory1, accessory2, bag[0..5]
    {41, 191, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 191, 0, 0, 0, 0, 0, 0, 0, 0},
    {41, 191, 0, 0, 0, 0, 0, 0, 0, 0},
    {113, 177, 37, 0, 0, 0, 0, 0, 0, 0},
    {128, 176, 25, 0, 27, 0, 0, 0, 0, 0},
    {160, 193, 0, 0, 21, 0, 0, 0, 0, 0},
    {145, 202, 34, 0, 0, 0, 0, 0, 0, 0},
    {80, 203, 29, 0, 0, 0, 0, 0, 0, 0},
    {62, 202, 39, 0, 0, 0, 0, 0, 0, 0},
    {96, 181, 0, 0, 25, 0, 0, 0, 0, 0},
}};

// counts of the consumables 0..19
inline constexpr std::array<int32_t, 20> StartingStock = {3, 3, 0, 2, 0, 0, 2, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace kestrel
