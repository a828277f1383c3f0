// The destination's marker (a gold ring on the ground under a red arrow
// pointing down at the place) and the battle mark, a red exclamation that
// rises into view over five frames.
#include <array>
#include <cmath>

#include "campaign/world_map_layout.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/worldmap/worldmap_pictures.h"

namespace kestrel::forge::worldmap {

namespace {

namespace L = world_map_layout;
constexpr Colour kInk = rgb(0x140C08);

}  // namespace

// The shapes are placed around the fixed point (40, 40), the middle of the ring. The arrow's tip
// ends 3 pixels above it, and the arrow is painted last so that it stands in front of the ring's
// far side.
PxrPicture pointerPicture() {
  Canvas c = Canvas::transparent(L::kPointerSide, L::kPointerSide);
  Mask ring(c.width(), c.height()), hole(c.width(), c.height()), arrow(c.width(), c.height());
  std::array<Point, 32> outer{}, inner{};
  for (std::size_t k = 0; k < outer.size(); ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(outer.size());
    // The ring is flattened to look as if it lies on the ground: its band is 4 pixels wide at the
    // sides but only 2.5 at the top and bottom.
    outer[k] = {40 + 17 * std::cos(a), 40 + 7 * std::sin(a)};
    inner[k] = {40 + 13 * std::cos(a), 40 + 4.5f * std::sin(a)};
  }
  fillPolygon(ring, outer);
  fillPolygon(hole, inner);
  Mask band(c.width(), c.height());
  for (int y = 0; y < c.height(); ++y) {
    // Subtracting the coverages keeps soft edges on both sides of the band; the floor at 0 rules
    // out negative coverage.
    for (int x = 0; x < c.width(); ++x) band.at(x, y) = std::max(0.0f, ring.at(x, y) - hole.at(x, y));
  }
  const std::array<Point, 8> a{{{35, 10}, {45, 10}, {45, 24}, {52, 24}, {40, 37}, {28, 24}, {35, 24}, {35, 10}}};
  fillPolygon(arrow, a);
  c.paint(dilated(band, 0.8f), 0, 0, solid(kInk), 0.8f);
  c.paint(band, 0, 0, solid(rgb(0xF0C850)));
  c.paint(dilated(arrow, 1.0f), 0, 0, solid(kInk));
  c.paint(arrow, 0, 0, verticalGradient(10, 37, {rgb(0xFF7A5A), rgb(0xB81E14)}));
  return toPxr(c, Keying::ColourKeyed);
}

// The frames stand side by side. The mark keeps its place in each, and only the part uncovered
// from below grows, until the last frame has a cut of 0 and shows it whole.
PxrPicture battleMarkPicture() {
  Canvas c = Canvas::transparent(L::kMarkFrames * L::kMarkWidth, L::kMarkHeight);
  for (int k = 0; k < L::kMarkFrames; ++k) {
    // Frame k shows the lowest (k + 1) fifths of the mark.
    const float shown = static_cast<float>(L::kMarkHeight) * static_cast<float>(k + 1) / L::kMarkFrames;
    const float cut = static_cast<float>(L::kMarkHeight) - shown;
    Canvas frame = Canvas::transparent(L::kMarkWidth, L::kMarkHeight);
    Mask bar(L::kMarkWidth, L::kMarkHeight), dot(L::kMarkWidth, L::kMarkHeight);
    const std::array<Point, 5> b{{{1.5f, 1}, {5.5f, 1}, {4.5f, 15}, {2.5f, 15}, {1.5f, 1}}};
    fillPolygon(bar, b);
    fillDisc(dot, 3.5f, 19, 2.2f);
    for (int y = 0; y < L::kMarkHeight; ++y) {
      // The share of row y that lies below the cut. With a cut of 8.4, row 7 gives 0, row 8 gives
      // 0.6 and row 9 gives 1, so the edge is soft.
      const float keep = std::clamp(static_cast<float>(y) + 1 - cut, 0.0f, 1.0f);
      for (int x = 0; x < L::kMarkWidth; ++x) {
        bar.at(x, y) *= keep;
        dot.at(x, y) *= keep;
      }
    }
    // The gradient spans the full bar in every frame, so the colours stay still while the mark
    // rises.
    frame.paint(bar, 0, 0, verticalGradient(1, 15, {rgb(0xFFD040), rgb(0xE03018)}));
    frame.paint(dot, 0, 0, solid(rgb(0xE03018)));
    c.draw(frame, k * L::kMarkWidth, 0);
  }
  return toPxr(c, Keying::ColourKeyed);
}

}  // namespace kestrel::forge::worldmap
