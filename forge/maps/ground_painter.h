#pragma once

#include <cstdint>
#include <vector>

#include "forge/common/canvas.h"
#include "forge/maps/map_layout.h"

namespace kestrel::forge::maps {

// The ground of every map pixel: which ground shows there once the borders
// between cells have been given their natural wobble.
struct GroundMap {
  int width = 0;
  int height = 0;
  std::vector<Ground> at;
  Ground operator()(int x, int y) const {
    x = x < 0 ? 0 : (x >= width ? width - 1 : x);
    y = y < 0 ? 0 : (y >= height ? height - 1 : y);
    return at[static_cast<std::size_t>(y * width + x)];
  }
};

GroundMap groundOfPixels(const Layout& layout);

// Paints the ground layer: textures, shores, the faces of cliffs and walls,
// shade at the feet of masonry.
void paintGround(Canvas& canvas, const Layout& layout, const GroundMap& ground);

}  // namespace kestrel::forge::maps
