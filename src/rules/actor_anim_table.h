#pragma once

// The story figures' short animations: for each character (0..99) 37
// (first, last) pairs. Animation k (1..37) of a character is its pair k; it
// shows the frames from the one after the walking frames plus `first` to
// that plus `last`. A pair (0, 0) is an empty animation. The late story
// gives characters 0..11 rows of their own.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace kestrel {

struct ActorAnim {
  int32_t first = 0;
  int32_t last = 0;
};

inline constexpr int kActorCharacters = 100;
inline constexpr int kActorAnimations = 37;
inline constexpr int kActorLateRows = 12;

using ActorAnimRow = std::array<ActorAnim, kActorAnimations>;

namespace actor_anim_detail {

// A row from its leading pairs, the rest empty.
constexpr ActorAnimRow row(std::initializer_list<ActorAnim> pairs) {
  ActorAnimRow r{};
  std::size_t k = 0;
  for (const ActorAnim& p : pairs) r[k++] = p;
  return r;
}

struct RowEntry {
  int character;
  ActorAnimRow pairs;
};

// clang-format off
inline constexpr RowEntry kNormalRows[] = {
    // character, pairs from animation 1: (first, last) ...
    {0, row({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 8}, {9, 9}, {10, 10}})},
    {1, row({{1, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 10}, {11, 12}, {13, 14}, {15, 15}, {16, 16}, {17, 17},
             {18, 18}, {19, 20}, {21, 22}, {23, 24}, {25, 26}, {27, 27}, {28, 28}, {29, 29}, {30, 30}, {31, 31},
             {32, 32}, {33, 34}, {35, 36}, {37, 37}, {38, 38}, {39, 39}, {40, 40}, {41, 41}, {42, 43}, {44, 44},
             {45, 45}, {46, 47}, {48, 49}, {50, 51}})},
    {2, row({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}})},
    {3, row({{1, 5}, {6, 6}, {7, 7}, {8, 9}, {10, 11}})},
    {4, row({{1, 2}, {3, 3}, {4, 5}, {6, 7}, {8, 8}, {9, 9}, {10, 11}})},
    {5, row({{1, 2}})},
    {6, row({{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}})},
    {7, row({{1, 3}})},
    {8, row({{1, 5}, {6, 7}, {8, 9}})},
    {9, row({{1, 2}, {3, 4}, {5, 5}})},
    {10, row({{1, 6}})},
    {11, row({{1, 1}})},
    {13, row({{1, 1}})},
    {19, row({{1, 1}, {2, 2}})},
    {22, row({{1, 2}, {3, 3}, {4, 4}})},
    {23, row({{1, 2}})},
    {25, row({{1, 1}, {2, 2}, {3, 4}, {5, 6}})},
    {26, row({{1, 2}, {3, 4}, {5, 6}})},
    {28, row({{1, 2}, {3, 4}})},
    {29, row({{1, 2}, {3, 4}, {5, 6}})},
    {32, row({{1, 2}, {3, 4}, {5, 5}, {6, 7}})},
    {34, row({{1, 1}})},
    {35, row({{1, 1}, {2, 2}, {3, 3}})},
    {41, row({{6, 22}})},
    {42, row({{1, 4}})},
    {43, row({{1, 1}, {2, 3}, {4, 5}})},
    {44, row({{1, 40}, {41, 42}, {43, 47}, {48, 48}})},
    {45, row({{1, 2}, {3, 4}})},
    {79, row({{1, 1}, {2, 3}, {4, 5}})},
    {88, row({{1, 1}})},
};

inline constexpr ActorAnimRow kLateRows[kActorLateRows] = {
    // pairs from animation 1: (first, last) ...; row n is character n
    row({{1, 1}, {2, 2}, {3, 3}}),
    row({{1, 2}, {3, 3}, {4, 5}, {6, 6}, {7, 8}}),
    row({{1, 5}, {6, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}}),
    row({{1, 5}, {6, 11}, {12, 12}}),
    row({{1, 1}, {2, 2}, {3, 3}, {4, 4}}),
    row({}),
    row({{1, 1}}),
    row({{1, 3}}),
    row({}),
    row({{1, 2}, {3, 4}, {5, 5}}),
    row({{1, 6}}),
    row({{1, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}),
};
// clang-format on

constexpr std::array<ActorAnimRow, kActorCharacters> normalTable() {
  std::array<ActorAnimRow, kActorCharacters> table{};
  for (const RowEntry& e : kNormalRows) table[static_cast<std::size_t>(e.character)] = e.pairs;
  return table;
}

}  // namespace actor_anim_detail

// The rows of the early story, one per character.
inline constexpr std::array<ActorAnimRow, kActorCharacters> ActorAnimTable = actor_anim_detail::normalTable();

// The rows of the late story for characters 0..11.
inline constexpr std::array<ActorAnimRow, kActorLateRows> LateActorAnimTable = [] {
  std::array<ActorAnimRow, kActorLateRows> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = actor_anim_detail::kLateRows[c];
  return table;
}();

// The largest `last` of a row: how many animation frames its picture holds.
constexpr int lastAnimFrame(const ActorAnimRow& row) {
  int most = 0;
  for (const ActorAnim& a : row) most = a.last > most ? a.last : most;
  return most;
}

}  // namespace kestrel
