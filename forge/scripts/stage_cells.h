#pragma once

// The cells of a stage where a unit can be set down: the free cells of the
// stage's window on its forged map, less the treasure cells (a unit standing
// on one would hide the treasure from the party).

#include <utility>
#include <vector>

namespace kestrel::forge::scripts {

struct StageCells {
  int width = 0;  // the stage's window, in cells
  int height = 0;
  std::vector<bool> open;  // row first

  bool isOpen(int c, int r) const {
    return c >= 0 && r >= 0 && c < width && r < height && open[static_cast<std::size_t>(r * width + c)];
  }
};

// Lays out the stage's map as the maps kind does and reads its window.
StageCells stageCells(int stage);

// Up to `count` open cells nearest the middle of the left (`left`) or right
// edge; each cell taken is closed so that no two units share one.
std::vector<std::pair<int, int>> takeCells(StageCells& cells, bool left, int count);

}  // namespace kestrel::forge::scripts
