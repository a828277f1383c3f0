#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/png_image.h"
#include "platform/result.h"

namespace kestrel {

// Uncompressed Windows bitmaps of 1, 4, 8 or 24 bits per pixel, read from
// the file's bytes. Every offset, the palette and the rows are bounded by the
// file's length; anything else (compression, other depths, a damaged header)
// is refused, with the reason.
struct BmpInfo {
  int width = 0;
  int height = 0;  // always positive; `bottomUp` tells the row order
  int bitsPerPixel = 0;
  bool bottomUp = true;
};

Result<BmpInfo> readBmpInfo(std::span<const uint8_t> file);
Result<RgbImage> decodeBmp(std::span<const uint8_t> file);

// An uncompressed 24-bit bitmap of the picture, bottom row first.
std::vector<uint8_t> encodeBmp24(const RgbImage& image);

}  // namespace kestrel
