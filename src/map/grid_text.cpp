/*
 * Turns a byte grid into padded text in two passes: the largest value sets the column width, then
 * each row is written.
 */
#include "map/grid_text.h"

#include <algorithm>

namespace kestrel {

std::string gridAsText(const ByteGrid<uint8_t>& grid) {
  std::string text = std::to_string(grid.rowLength()) + " x " + std::to_string(grid.rows()) + "\n";
  if (grid.empty()) return text;
  const auto bytes = grid.bytes();
  // A grid allocated with a side of 0 passes the check above, and max_element's end must not be
  // read.
  const int largest = bytes.empty() ? 0 : *std::max_element(bytes.begin(), bytes.end());
  const std::size_t digits = std::to_string(largest).size();
  for (int r = 0; r < grid.rows(); ++r) {
    for (int c = 0; c < grid.rowLength(); ++c) {
      const std::string value = std::to_string(grid[r][c]);
      if (c != 0) text += ' ';
      // No value has more digits than the largest, so this cannot wrap: beside 120, a 7 gets two
      // spaces.
      text.append(digits - value.size(), ' ');
      text += value;
    }
    text += '\n';
  }
  return text;
}

}  // namespace kestrel
