#pragma once

#include <vector>

#include "map/stage_map_table.h"

namespace kestrel::forge::maps {

// A playable window of a map: the width and height in cells that a stage
// row of the table gives it. A map served by rows of different sizes is
// written at the largest, each row playing in its top-left part.
struct Window {
  int width = 0;
  int height = 0;
  bool operator==(const Window&) const = default;
};

// What the stage map table asks of one map number.
struct MapUse {
  int map = 0;
  Window size;                  // the largest window: the size of its files
  std::vector<Window> windows;  // every distinct window, smallest first
  bool mask = false;            // every row using it has a back-map mask
  int animation = 0;            // the animation routine (the map number) or 0
  int animPicture = 0;          // the picture that routine draws from
};

// Every map number the table uses, in increasing order.
std::vector<MapUse> mapUses();

}  // namespace kestrel::forge::maps
