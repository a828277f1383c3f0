// The range grids' life: made with the scene's map, sized to each stage.
#include "battle/map_ranges.h"

#include <new>
#include <string>
#include <string_view>

#include "platform/fatal_error.h"

namespace kestrel {

namespace {

// A working grid of the stage's size; as with the map's own grids, the
// game's message names what could not be made.
ByteGrid<int8_t> workGrid(int width, int height, std::string_view message) {
  try {
    return ByteGrid<int8_t>(width, height);
  } catch (const std::bad_alloc&) {
    FatalError(message, std::to_string(width) + " x " + std::to_string(height) + " grid: not enough memory");
  }
}

}  // namespace

MapRanges::MapRanges(const StageMap& map, const int8_t& phase) : map_(map), phase_(phase) {}

void MapRanges::sizeToMap() {
  directionTable = workGrid(map_.width, map_.height, "fail to make direction table");
  usedSpTable = workGrid(map_.width, map_.height, "fail to make used SP table");
}

}  // namespace kestrel
