#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "forge/common/canvas.h"

namespace kestrel::forge {

// Pictures of 256 colours sharing one palette, so that two pictures painted
// alike in a region come out with the same pixels there.
struct PalettePictures {
  std::vector<std::array<uint8_t, 3>> palette;  // at most 256 colours, RGB
  std::vector<std::vector<uint8_t>> indices;    // per picture, width x height, top row first
  int width = 0;
  int height = 0;
};

// Median cut over the colours of all the canvases (each the same size),
// then every pixel mapped to its nearest palette colour.
PalettePictures quantise(std::span<const Canvas* const> canvases);

// An uncompressed 8-bit Windows bitmap of one of the pictures.
std::vector<uint8_t> encodeBmp8(const PalettePictures& pictures, size_t which);

}  // namespace kestrel::forge
