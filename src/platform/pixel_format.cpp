/*
 * Converts between layout names and values, and between 16-bit pixels and 8-bit colours, by shifts
 * fixed for each layout.
 */
#include "platform/pixel_format.h"

namespace kestrel {

std::optional<Layout> parseLayout(std::string_view name) {
  if (name == "565") return Layout::Rgb565;
  if (name == "555") return Layout::Rgb555;
  if (name == "565r") return Layout::Bgr565;
  return std::nullopt;
}

std::string_view layoutName(Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return "565";
    case Layout::Rgb555: return "555";
    case Layout::Bgr565: return "565r";
  }
  return "?";
}

namespace {
// Repeating the top bits stretches the range to its ends: 31 becomes 248 | 7 = 255, where a plain
// shift would stop at 248; 16 becomes 128 | 4 = 132.
uint8_t widen5(unsigned v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }
uint8_t widen6(unsigned v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }
}  // namespace

Rgb8 toRgb8(uint16_t p, Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return {widen5(p >> 11), widen6((p >> 5) & 63), widen5(p & 31)};
    case Layout::Rgb555: return {widen5((p >> 10) & 31), widen5((p >> 5) & 31), widen5(p & 31)};
    case Layout::Bgr565: return {widen5(p & 31), widen6((p >> 5) & 63), widen5(p >> 11)};
  }
  return {0, 0, 0};
}

uint16_t fromRgb8(Rgb8 c, Layout layout) {
  // Low bits are cut, not rounded, so a 5-6-5 pixel split by toRgb8 comes back unchanged.
  const unsigned r5 = c.r >> 3, g5 = c.g >> 3, g6 = c.g >> 2, b5 = c.b >> 3;
  switch (layout) {
    case Layout::Rgb565: return static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5);
    case Layout::Rgb555: return static_cast<uint16_t>((r5 << 10) | (g5 << 5) | b5);
    case Layout::Bgr565: return static_cast<uint16_t>((b5 << 11) | (g6 << 5) | r5);
  }
  return 0;
}

}  // namespace kestrel
