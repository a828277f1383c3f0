/*
 * Paints two battle-field marks, the shadow and the facing arrows, each on its own transparent
 * canvas that is then converted to a colour-keyed picture. The shadow is decided pixel by pixel,
 * while the arrows are sketched as shapes and rendered slot by slot.
 */
#include "forge/units/unit_marks.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/units/figure_sketch.h"
#include "forge/units/unit_figure.h"

namespace kestrel::forge::units {

namespace bl = kestrel::battle_layout;

namespace {
// 4 x 4 ordered thresholds for the shadow's rim.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr float kSolidInside = 0.7f;  // of the radius: fully dark within
constexpr uint32_t kShadowColour = 0x181418;
}  // namespace

PxrPicture shadowPicture() {
  Canvas canvas = Canvas::transparent(bl::kShadowWidth, bl::kShadowHeight);
  const float cx = bl::kShadowWidth / 2.0f, cy = bl::kShadowHeight / 2.0f;
  for (int y = 0; y < bl::kShadowHeight; ++y) {
    for (int x = 0; x < bl::kShadowWidth; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / cx, dy = (static_cast<float>(y) + 0.5f - cy) / cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float rim = std::clamp((d - kSolidInside) / (1 - kSolidInside), 0.0f, 1.0f);
      // Thresholds run from 1/32 to 31/32, so a rim of 0 passes everywhere and the middle is
      // solid. At d = 0.85 the rim is 0.5, and only cells of 8 or more pass, which is half the
      // pixels.
      const float threshold = (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
      if (d < 1 && rim < threshold) canvas.set(x, y, rgb(kShadowColour));
    }
  }
  return toPxr(canvas, Keying::ColourKeyed);
}

PxrPicture arrowPicture() {
  Canvas canvas = Canvas::transparent(bl::kArrowSheetWidth, bl::kArrowSheetHeight);
  // Facing 1..4 as a screen direction.
  constexpr Point kWays[5] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int f = 1; f <= 4; ++f) {
    // n is d turned a quarter, so one outline serves all four directions. Facing up, d is (0, -1),
    // and the tip at (24, 0) lands 24 pixels above the slot's centre.
    const Point d = kWays[f], n{-d.y, d.x};
    const Point c{static_cast<float>(bl::kArrowWidth * f) + bl::kArrowWidth / 2.0f, bl::kArrowSheetHeight / 2.0f};
    const auto at = [&](float along, float across) {
      return Point{c.x + d.x * along + n.x * across, c.y + d.y * along + n.y * across};
    };
    Sketch s;
    s.part(rgb(0xF0C040), Finish::Metal)
        .polygon({at(24, 0), at(8, 15), at(8, 6), at(-20, 6), at(-20, -6), at(8, -6), at(8, -15)});
    s.part(rgb(0xFFF0B0), Finish::Flat).line(at(20, 0), at(-16, 0), 1.5f);
    s.render(canvas, rgb(0x402808));
  }
  return toPxr(canvas, Keying::ColourKeyed);
}

}  // namespace kestrel::forge::units
