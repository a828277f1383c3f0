// The grid file reader on arbitrary bytes, with the check a stage load makes
// of its size, and the text dump of what it read.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "map/grid_file.h"
#include "map/grid_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto grid = kestrel::parseGridFile<int8_t>(std::span<const uint8_t>(data, size));
  if (grid && grid->rowLength() >= 3 && grid->rows() >= 2) {
    volatile int sum = 0;
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) sum = sum + (*grid)[r][c];
  }
  if (!grid && grid.error().reason.empty()) std::abort();
  auto bytes = kestrel::parseGridFile<uint8_t>(std::span<const uint8_t>(data, size));
  if (bytes && bytes->rows() < 4096 && bytes->rowLength() < 4096) (void)kestrel::gridAsText(*bytes);
  return 0;
}
