/*
 * Folds the rows of the stage map table into one MapUse per map number. A first pass gathers a
 * map's distinct windows, its animation picture and its count of rows without a mask; a second
 * sorts the windows and derives size and mask. The ordered std::map yields the maps in increasing
 * number.
 */
#include "forge/maps/map_sizes.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace kestrel::forge::maps {

std::vector<MapUse> mapUses() {
  std::map<int, MapUse> uses;
  std::map<int, int> rowsWithoutMask;
  for (std::size_t s = 0; s < StageMapTable.size(); ++s) {
    const StageMapRow& row = StageMapTable[s];
    if (!row.isStage()) continue;
    const int m = mapNumberOf(static_cast<int>(s));
    MapUse& use = uses[m];
    use.map = m;
    const Window w{row.width, row.height};
    if (std::find(use.windows.begin(), use.windows.end(), w) == use.windows.end()) use.windows.push_back(w);
    if (row.mask == 0) ++rowsWithoutMask[m];
    if (row.animPicture != 0) {
      if (use.animPicture != 0 && use.animPicture != row.animPicture)
        throw std::logic_error("map " + std::to_string(m) + " is animated from two pictures");
      use.animation = m;
      use.animPicture = row.animPicture;
    }
  }
  std::vector<MapUse> out;
  for (auto& [m, use] : uses) {
    // Sorting by area leaves back() as the only candidate for the largest: windows 20x10 and 12x15
    // give a size of 20x15, which back() (20x10) does not match, so the check below throws.
    std::sort(use.windows.begin(), use.windows.end(),
              [](const Window& a, const Window& b) { return a.width * a.height < b.width * b.height; });
    for (const Window& w : use.windows) {
      use.size.width = std::max(use.size.width, w.width);
      use.size.height = std::max(use.size.height, w.height);
    }
    // Every window must fit the top-left of the largest one, and the largest
    // must itself be a row of the table.
    if (use.windows.back() != use.size) throw std::logic_error("map " + std::to_string(m) + " has no largest row");
    // operator[] yields 0 for a map that had no maskless row.
    use.mask = rowsWithoutMask[m] == 0;
    out.push_back(use);
  }
  return out;
}

}  // namespace kestrel::forge::maps
