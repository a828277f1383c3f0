#pragma once

// The tables every software blend reads: the back buffer's 16-bit pixel
// layout (masks, shifts, levels, the half mask and the scale table of the
// fades), built once at start-up, and the smaller filter layout that the
// colour filters and the brighten read, refreshed by each battle scene.

#include <array>
#include <cstdint>

#include "platform/pixel_format.h"

namespace kestrel {

class Surface;

struct PixelLayout {
  bool valid = false;  // false until a 16-bit RGB format was accepted

  uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  int redShift = 0, greenShift = 0, blueShift = 0;  // lowest set bit of each mask
  int redBits = 0, greenBits = 0, blueBits = 0;     // set bits of each mask
  int redLevels = 0, greenLevels = 0, blueLevels = 0;
  uint32_t redMax = 0, greenMax = 0, blueMax = 0;  // (levels - 1) at the channel's place
  uint32_t halfMask = 0;  // each mask without its lowest bit: (p & halfMask) >> 1 halves p
  int scaleLevels = 0;    // N, the largest level count: 64 for 5-6-5, 32 for 5-5-5

  // [a][c] = floor(a * c / 255 + 0.5) for c below N; the fades look every
  // channel up here instead of multiplying. Rows are 64 wide for any N.
  std::array<std::array<uint8_t, 64>, 256> ScaleTable{};
};

extern PixelLayout pixelLayout;

// The layout analysis: accepts exactly 16 bits per pixel with three
// non-zero, non-overlapping masks that are each one run of bits, and fills
// every field of `out` (the scale table included). A refused format leaves
// `out` untouched.
bool AnalyseLayout(const PixelFormat& format, PixelLayout& out);

// Media start-up: builds `pixelLayout` from the back buffer's format, sets the
// fade clocks to their start values and gives the filter layout a first
// value from the same surface. Returns false when the format is refused.
bool SetUpBlending(const Surface& backBuffer);

// What the colour filters and the brighten know of the layout. Red and blue
// are 5 bits in every layout the display can have; green is 5 or 6.
struct FilterLayout {
  uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  int redShift = 0, greenShift = 0, blueShift = 0;
  int greenMax = 0;  // 63 or 31
  uint32_t halfMask = 0;
};

extern FilterLayout filterLayout;

// One row per layout the display can have, found by its red mask.
struct FilterLayoutRow {
  uint32_t redMask, greenMask, blueMask;
  int redShift, greenShift, blueShift;
  int greenMax;
};
inline constexpr std::array<FilterLayoutRow, 3> kFilterLayouts{{
    // redMask, greenMask, blueMask, redShift, greenShift, blueShift, greenMax
    {0xF800, 0x07E0, 0x001F, 11, 5, 0, 63},
    {0x7C00, 0x03E0, 0x001F, 10, 5, 0, 31},
    {0x001F, 0x07E0, 0xF800, 0, 5, 11, 63},
}};

// Sets `filterLayout` from the surface's format. With no surface, or a
// format that is none of the three rows, the previous values stay; the half
// mask is recomputed from the masks in any case.
void RefreshFilterLayout(const Surface* surface);

}  // namespace kestrel
