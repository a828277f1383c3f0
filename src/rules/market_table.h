#pragma once

// Where the party rests between stages: the 22 stages a camp comes before
// (a camp's number is its place in the list) and, per camp, which of the
// ten party characters are with the party there.

#include <array>
#include <cstdint>

namespace kestrel {

inline constexpr int kCampCount = 22;
inline constexpr int kNoCamp = 30;  // the camp number of a stage without one

struct MarketTableData {
  std::array<uint8_t, kCampCount> campStages;
  std::array<std::array<uint8_t, 10>, kCampCount> partyFlags;
};

// clang-format off
inline constexpr MarketTableData MarketTable = {
    // camp stages, camp 0 first
    {7, 9, 12, 18, 19, 22, 27, 30, 32, 37, 44, 46, 49, 51, 61, 67, 69, 72, 74, 78, 81, 84},
    {{
        // characters 0 1 2 3 4 5 6 7 8 9 with the party (camp: stage)
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},  // 0: 7
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},  // 1: 9
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},  // 2: 12
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},  // 3: 18
        {{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},  // 4: 19
        {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},  // 5: 22
        {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},  // 6: 27
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 7: 30
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 8: 32
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 9: 37
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 10: 44
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 11: 46
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 12: 49
        {{1, 1, 0, 1, 1, 1, 1, 1, 1, 0}},  // 13: 51
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 14: 61
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 15: 67
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 16: 69
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 17: 72
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 18: 74
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 19: 78
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 20: 81
        {{1, 0, 1, 1, 0, 0, 1, 0, 0, 1}},  // 21: 84
    }},
};
// clang-format on

// The camp before `stage`, or kNoCamp.
constexpr int campNumberOf(int stage) {
  for (int c = 0; c < kCampCount; ++c)
    if (MarketTable.campStages[static_cast<std::size_t>(c)] == stage) return c;
  return kNoCamp;
}

}  // namespace kestrel
