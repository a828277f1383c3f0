#pragma once

#include <array>
#include <cstdint>

namespace kestrel {

// One row of the stage map table: the size of a stage's map in cells, whether
// it has a back-map mask (.tnt), the number of its background-animation
// picture (0 = none) and the number whose map files and background it borrows
// (0 = its own).
struct StageMapRow {
  int8_t width;
  int8_t height;
  int8_t mask;
  int8_t animPicture;
  int8_t mapNumber;

  constexpr bool isStage() const { return width != 0 && height != 0; }
};

// Stages 0 to 88. Rows 0 and 56 to 58 are not stages.
// clang-format off
inline constexpr std::array<StageMapRow, 89> StageMapTable = {{
    // width, height, mask, animPicture, mapNumber
    {0, 0, 0, 0, 0},       // 0
    {17, 20, 1, 1, 0},     // 1
    {12, 20, 1, 0, 0},     // 2
    {17, 15, 1, 0, 0},     // 3
    {13, 20, 1, 4, 0},     // 4
    {17, 15, 1, 0, 3},     // 5
    {29, 10, 1, 6, 0},     // 6
    {23, 20, 1, 0, 0},     // 7
    {18, 21, 1, 0, 0},     // 8
    {17, 20, 1, 9, 0},     // 9
    {17, 20, 1, 0, 0},     // 10
    {13, 11, 1, 0, 0},     // 11
    {17, 15, 1, 0, 0},     // 12
    {21, 17, 1, 13, 0},    // 13
    {13, 11, 1, 0, 11},    // 14
    {17, 15, 1, 0, 0},     // 15
    {23, 20, 1, 0, 0},     // 16
    {17, 10, 1, 17, 0},    // 17
    {23, 20, 1, 0, 0},     // 18
    {19, 15, 1, 19, 0},    // 19
    // width, height, mask, animPicture, mapNumber
    {17, 20, 1, 20, 0},    // 20
    {13, 10, 1, 0, 0},     // 21
    {23, 20, 1, 22, 0},    // 22
    {17, 15, 1, 23, 0},    // 23
    {13, 10, 1, 0, 21},    // 24
    {23, 15, 1, 25, 0},    // 25
    {23, 15, 1, 0, 0},     // 26
    {17, 30, 1, 0, 0},     // 27
    {12, 10, 0, 28, 0},    // 28
    {23, 20, 1, 0, 0},     // 29
    {17, 20, 1, 0, 0},     // 30
    {23, 20, 1, 0, 0},     // 31
    {16, 28, 0, 0, 0},     // 32
    {23, 15, 1, 0, 0},     // 33
    {12, 10, 0, 0, 0},     // 34
    {12, 10, 1, 0, 0},     // 35
    {23, 20, 1, 0, 0},     // 36
    {17, 20, 1, 0, 0},     // 37
    {23, 20, 1, 38, 0},    // 38
    {17, 15, 1, 39, 0},    // 39
    // width, height, mask, animPicture, mapNumber
    {23, 30, 1, 40, 0},    // 40
    {17, 30, 0, 41, 0},    // 41
    {17, 20, 1, 0, 37},    // 42
    {17, 20, 1, 0, 0},     // 43
    {23, 20, 1, 44, 44},   // 44
    {13, 10, 1, 0, 11},    // 45
    {17, 20, 1, 0, 10},    // 46
    {17, 20, 1, 9, 9},     // 47
    {13, 10, 1, 0, 0},     // 48
    {29, 25, 1, 0, 0},     // 49
    {13, 10, 1, 4, 0},     // 50
    {29, 30, 0, 0, 0},     // 51
    {23, 30, 0, 0, 0},     // 52
    {23, 20, 1, 0, 0},     // 53
    {23, 20, 1, 0, 0},     // 54
    {23, 20, 1, 55, 0},    // 55
    {0, 0, 0, 0, 0},       // 56
    {0, 0, 0, 0, 0},       // 57
    {0, 0, 0, 0, 0},       // 58
    {17, 15, 1, 23, 23},   // 59
    // width, height, mask, animPicture, mapNumber
    {13, 10, 1, 4, 50},    // 60
    {17, 15, 1, 0, 0},     // 61
    {23, 20, 1, 0, 0},     // 62
    {23, 15, 1, 0, 0},     // 63
    {15, 20, 1, 64, 0},    // 64
    {23, 20, 1, 0, 0},     // 65
    {23, 20, 1, 0, 0},     // 66
    {23, 20, 1, 0, 66},    // 67
    {23, 20, 1, 0, 36},    // 68
    {16, 28, 0, 0, 32},    // 69
    {23, 20, 1, 0, 31},    // 70
    {17, 20, 0, 0, 0},     // 71
    {17, 30, 1, 0, 27},    // 72
    {23, 20, 1, 0, 0},     // 73
    {23, 20, 1, 0, 0},     // 74
    {23, 20, 1, 44, 44},   // 75
    {12, 10, 0, 0, 0},     // 76
    {12, 10, 0, 0, 0},     // 77
    {18, 15, 1, 0, 0},     // 78
    {23, 20, 1, 0, 0},     // 79
    // width, height, mask, animPicture, mapNumber
    {18, 15, 1, 0, 78},    // 80
    {30, 14, 1, 0, 0},     // 81
    {23, 20, 1, 0, 0},     // 82
    {17, 20, 1, 0, 37},    // 83
    {23, 20, 1, 38, 38},   // 84
    {17, 15, 1, 39, 39},   // 85
    {23, 30, 1, 40, 40},   // 86
    {17, 30, 0, 41, 41},   // 87
    {23, 20, 1, 0, 37},    // 88
}};
// clang-format on

// The number whose map files, background and animation a stage uses.
constexpr int mapNumberOf(int stage) {
  const int borrowed = StageMapTable[static_cast<std::size_t>(stage)].mapNumber;
  return borrowed != 0 ? borrowed : stage;
}

// Every stage's map number names a stage row of the table, so a stage never
// borrows the files of a row that has none.
constexpr bool everyMapNumberIsAStage() {
  for (std::size_t s = 0; s < StageMapTable.size(); ++s) {
    if (!StageMapTable[s].isStage()) continue;
    const int m = mapNumberOf(static_cast<int>(s));
    if (m < 1 || m >= static_cast<int>(StageMapTable.size()) || !StageMapTable[static_cast<std::size_t>(m)].isStage())
      return false;
  }
  return true;
}
static_assert(everyMapNumberIsAStage());

}  // namespace kestrel
