#pragma once

// Who a stand-in stage script must put on the field so that the stage's
// victory and defeat rules can be played out: the enemy whose fall wins,
// the allied units whose loss or count decides, the villagers to escort, the
// party characters the rules look for, and whether a victory can take the
// alternative continuation.

#include <array>

namespace kestrel::forge::scripts {

struct AllyNeed {
  int type = -1;  // unit type, -1 none
  int count = 0;
};

struct StageCast {
  int stage = 0;
  int boss = -1;            // enemy type whose fall wins the stage, -1 none
  AllyNeed allies[2] = {};  // allied units the rules name or count
  int villagers = 0;        // allied units of types 65 and 66 to lead to an exit
  int partyExtra = -1;      // a party character the rules look for, set down after the hero; -1 none
  int partyCount = 3;       // party members placed: the hero, the one above, then 1 upwards
  bool altVictory = false;  // the rules can choose the alternative victory section
};

// clang-format off
inline constexpr std::array<StageCast, 37> kStageCasts = {{
    // stage, boss, {{ally type, count}, {ally type, count}}, villagers, partyExtra, partyCount, altVictory
    {1, -1, {}, 4, -1, 3, true},
    {2, 26, {}, 0, -1, 3, false},
    {3, -1, {}, 2, -1, 3, false},
    {4, -1, {{42, 8}, {}}, 0, -1, 3, true},
    {7, 24, {{29, 1}, {45, 1}}, 0, -1, 3, true},
    {8, -1, {{4, 1}, {63, 1}}, 0, -1, 3, false},
    {10, -1, {{46, 2}, {}}, 0, -1, 3, false},
    {12, -1, {{13, 1}, {}}, 0, -1, 3, false},
    {13, 26, {}, 0, -1, 3, false},
    {15, -1, {}, 0, 6, 3, false},
    {16, -1, {{14, 1}, {85, 2}}, 0, -1, 3, false},
    {18, 38, {{17, 1}, {55, 2}}, 0, -1, 3, false},
    {20, -1, {{16, 1}, {}}, 0, -1, 3, true},
    {22, 34, {{15, 1}, {}}, 0, -1, 3, false},
    {26, -1, {{8, 1}, {18, 1}}, 0, -1, 3, false},
    {27, 31, {{19, 1}, {}}, 0, -1, 3, false},
    {29, -1, {{19, 1}, {}}, 0, -1, 3, false},
    {31, 79, {{21, 1}, {49, 4}}, 0, -1, 3, false},
    {33, -1, {}, 0, -1, 3, true},
    {38, 79, {}, 0, -1, 3, false},
    {40, 40, {}, 0, 3, 3, true},
    {41, 41, {}, 0, -1, 3, false},
    {42, 25, {}, 0, -1, 3, false},
    {43, 36, {}, 0, -1, 3, false},
    {47, -1, {}, 0, -1, 3, true},
    {49, 27, {{16, 1}, {}}, 0, -1, 3, false},
    {51, -1, {{15, 1}, {}}, 0, -1, 3, false},
    {54, 10, {}, 0, -1, 3, false},
    {55, 30, {}, 0, -1, 3, false},
    {65, -1, {}, 0, -1, 5, false},
    {66, 43, {}, 0, -1, 3, false},
    {78, -1, {{28, 1}, {}}, 0, -1, 3, false},
    {79, -1, {{28, 1}, {}}, 0, -1, 3, false},
    {81, -1, {}, 0, -1, 3, true},
    {84, -1, {{60, 7}, {}}, 0, -1, 3, false},
    {86, 40, {}, 0, -1, 3, false},
    {87, 41, {}, 0, -1, 3, false},
}};
// clang-format on

// The stage's row, or a row asking for nothing beyond a party and a few
// enemies.
constexpr StageCast stageCast(int stage) {
  for (const StageCast& c : kStageCasts)
    if (c.stage == stage) return c;
  StageCast plain;
  plain.stage = stage;
  return plain;
}

}  // namespace kestrel::forge::scripts
