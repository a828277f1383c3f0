/*
 * Turns the back buffer's channel masks into the two shared layouts that the blends read.
 * SetUpBlending runs the full analysis into pixelLayout, resets the fade clocks and then seeds
 * filterLayout, which RefreshFilterLayout can later update by itself from a table of known
 * layouts. The two are filled independently, so a format the analysis refuses can still change
 * filterLayout.
 */
#include "media/pixel_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "media/fade_clocks.h"
#include "platform/surface.h"

namespace kestrel {

PixelLayout pixelLayout;
FilterLayout filterLayout;

namespace {

// A mask is usable when it is one unbroken run of set bits.
bool contiguous(uint32_t mask) {
  if (mask == 0) return false;
  // Shifted down, an unbroken run is one less than a power of two: 0x07E0 becomes 0x3F, and 0x3F &
  // 0x40 is 0. A gap shows up as a leftover bit: 0x05 & 0x06 is 0x04.
  const uint32_t low = mask >> std::countr_zero(mask);
  return (low & (low + 1)) == 0;
}

uint32_t withoutLowestBit(uint32_t mask) { return mask & (mask - 1); }

// For 5-6-5 this gives 0xF7DE. With each lowest bit gone, a shift right by one cannot push a bit
// into the channel below.
uint32_t halfMaskOf(uint32_t r, uint32_t g, uint32_t b) {
  return withoutLowestBit(r) | withoutLowestBit(g) | withoutLowestBit(b);
}

}  // namespace

bool AnalyseLayout(const PixelFormat& format, PixelLayout& out) {
  const uint32_t r = format.redMask, g = format.greenMask, b = format.blueMask;
  if (format.bitsPerPixel != 16) return false;
  if (!contiguous(r) || !contiguous(g) || !contiguous(b)) return false;
  if ((r & g) != 0 || (r & b) != 0 || (g & b) != 0) return false;
  if (((r | g | b) >> 16) != 0) return false;

  // Filled as a local and copied out only at the end, because a refusal can still follow below.
  PixelLayout p;
  p.redMask = r;
  p.greenMask = g;
  p.blueMask = b;
  p.redShift = std::countr_zero(r);
  p.greenShift = std::countr_zero(g);
  p.blueShift = std::countr_zero(b);
  p.redBits = std::popcount(r);
  p.greenBits = std::popcount(g);
  p.blueBits = std::popcount(b);
  // A 16-bit pixel leaves at most 14 bits to one channel; the table rows are
  // 64 wide, so a channel of more than 6 bits is not a display layout.
  if (p.redBits > 6 || p.greenBits > 6 || p.blueBits > 6) return false;
  p.redLevels = 1 << p.redBits;
  p.greenLevels = 1 << p.greenBits;
  p.blueLevels = 1 << p.blueBits;
  p.redMax = static_cast<uint32_t>(p.redLevels - 1) << p.redShift;
  p.greenMax = static_cast<uint32_t>(p.greenLevels - 1) << p.greenShift;
  p.blueMax = static_cast<uint32_t>(p.blueLevels - 1) << p.blueShift;
  p.halfMask = halfMaskOf(r, g, b);
  p.scaleLevels = std::max({p.redLevels, p.greenLevels, p.blueLevels});
  // Adding 0.5 before the floor rounds to the nearest level: a = 128, c = 31 gives 15.56, stored
  // as 16.
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < p.scaleLevels; ++c)
      p.ScaleTable[a][c] = static_cast<uint8_t>(std::floor(a * c / 255.0 + 0.5));
  p.valid = true;
  out = p;
  return true;
}

bool SetUpBlending(const Surface& backBuffer) {
  const bool accepted = AnalyseLayout(backBuffer.pixelFormat(), pixelLayout);
  fadeClocks.reset();
  RefreshFilterLayout(&backBuffer);
  return accepted;
}

void RefreshFilterLayout(const Surface* surface) {
  if (surface) {
    const PixelFormat f = surface->pixelFormat();
    for (const FilterLayoutRow& row : kFilterLayouts) {
      if (row.redMask != f.redMask) continue;
      filterLayout.redMask = row.redMask;
      filterLayout.greenMask = row.greenMask;
      filterLayout.blueMask = row.blueMask;
      filterLayout.redShift = row.redShift;
      filterLayout.greenShift = row.greenShift;
      filterLayout.blueShift = row.blueShift;
      filterLayout.greenMax = row.greenMax;
      break;
    }
  }
  filterLayout.halfMask = halfMaskOf(filterLayout.redMask, filterLayout.greenMask, filterLayout.blueMask);
}

}  // namespace kestrel
