#pragma once

#include <cstdint>
#include <string>

#include "map/byte_grid.h"

namespace kestrel {

// A grid as text for people: a first line "W x H", then one line per row,
// every byte as an unsigned number right-aligned in columns as wide as the
// largest value needs, one space apart.
std::string gridAsText(const ByteGrid<uint8_t>& grid);

}  // namespace kestrel
