#pragma once

// What each camp's shop sells of the party's shared consumables (ids 0..19):
// per camp the number of entries, then the ids in list order.

#include <array>
#include <cstdint>

#include "rules/market_table.h"

namespace kestrel {

inline constexpr int kConsumableStockWidth = 21;  // the count, then up to 20 ids
using ConsumableStockRow = std::array<int32_t, kConsumableStockWidth>;

// clang-format off
inline constexpr std::array<ConsumableStockRow, kCampCount> ConsumableStockList = {{
    // count, item ids...
    {{7, 0, 1, 3, 6, 7, 8, 9}},  // camp 0
    {{7, 0, 1, 3, 6, 7, 8, 9}},  // camp 1
    {{8, 0, 1, 2, 3, 6, 7, 8, 9}},  // camp 2
    {{8, 0, 1, 2, 3, 6, 7, 8, 9}},  // camp 3
    {{10, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},  // camp 4
    {{10, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},  // camp 5
    {{10, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},  // camp 6
    {{12, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 17, 18}},  // camp 7
    {{12, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 17, 18}},  // camp 8
    {{12, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 17, 18}},  // camp 9
    {{12, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 17, 18}},  // camp 10
    {{18, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},  // camp 11
    {{18, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},  // camp 12
    {{18, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},  // camp 13
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 14
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 15
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 16
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 17
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 18
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 19
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 20
    {{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},  // camp 21
}};
// clang-format on

}  // namespace kestrel
