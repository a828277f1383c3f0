#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kestrel {

// A cell of an area pattern, relative to the cell under the cursor.
struct AreaOffset {
  int8_t row;
  int8_t column;
};

// The areas a spell can cover, previewed under the cursor while its target
// is chosen. Pattern 4, a cross with arms two cells long and no centre, is
// also the spear carrier's reach.
inline constexpr std::array<AreaOffset, 1> kAreaSingle = {{{0, 0}}};
inline constexpr std::array<AreaOffset, 5> kAreaCross = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}}};
inline constexpr std::array<AreaOffset, 13> kAreaDiamond2 = {{
    {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 0},
}};
inline constexpr std::array<AreaOffset, 25> kAreaDiamond3 = {{
    {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 0},
    {3, 0}, {2, 1}, {1, 2}, {0, 3}, {-1, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {-1, -2}, {0, -3}, {1, -2}, {2, -1},
}};
inline constexpr std::array<AreaOffset, 8> kAreaSpear = {{
    {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, 0}, {1, 0}, {0, -1}, {0, 1},
}};

inline constexpr std::array<std::span<const AreaOffset>, 5> AreaPatterns = {
    std::span<const AreaOffset>(kAreaSingle), std::span<const AreaOffset>(kAreaCross),
    std::span<const AreaOffset>(kAreaDiamond2), std::span<const AreaOffset>(kAreaDiamond3),
    std::span<const AreaOffset>(kAreaSpear),
};

inline constexpr int kSpearPattern = 4;

// A pattern by number; a number outside the table previews the single cell.
constexpr std::span<const AreaOffset> areaPattern(int index) {
  return index >= 0 && index < static_cast<int>(AreaPatterns.size()) ? AreaPatterns[static_cast<std::size_t>(index)]
                                                                      : AreaPatterns[0];
}

}  // namespace kestrel
