#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrel {

// The three 16-bit layouts a display surface can have. The game reads the
// layout from the surface's masks and never assumes one.
enum class Layout {
  Rgb565,  // red mask 0xF800
  Rgb555,  // red mask 0x7C00
  Bgr565,  // 5-6-5 with red in the low bits, red mask 0x001F
};

struct PixelFormat {
  uint32_t redMask = 0;
  uint32_t greenMask = 0;
  uint32_t blueMask = 0;
  int bitsPerPixel = 16;
};

constexpr PixelFormat formatOf(Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return {0xF800, 0x07E0, 0x001F, 16};
    case Layout::Rgb555: return {0x7C00, 0x03E0, 0x001F, 16};
    case Layout::Bgr565: return {0x001F, 0x07E0, 0xF800, 16};
  }
  return {};
}

// "565", "555" or "565r", as the --layout option spells them.
std::optional<Layout> parseLayout(std::string_view name);
std::string_view layoutName(Layout layout);

// Splits a pixel into 8-bit red, green and blue (low bits repeated from the
// top ones), and builds a pixel from them; used for screenshots and tools.
struct Rgb8 {
  uint8_t r, g, b;
};
Rgb8 toRgb8(uint16_t pixel, Layout layout);
uint16_t fromRgb8(Rgb8 c, Layout layout);

}  // namespace kestrel
