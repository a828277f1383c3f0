/*
 * Adds soft strokes to a frame's light by testing pixel centres inside a clipped box. Streak and
 * halo each work out a distance to their shape and square a falloff that reaches zero at `width`;
 * glint is built from two streaks and a glow.
 */
#include "forge/magic/magic_light.h"

#include <algorithm>
#include <cmath>

namespace kestrel::forge::magic {

namespace {
struct Box {
  // Both corners are inclusive; a shape wholly off the frame gives x0 > x1 or y0 > y1, so the
  // loops run zero times.
  int x0, y0, x1, y1;
};
// The pixels within `reach` of the points' span, clipped to the frame.
Box boxAround(const Light& light, float minX, float minY, float maxX, float maxY, float reach) {
  return {std::max(0, static_cast<int>(std::floor(minX - reach))), std::max(0, static_cast<int>(std::floor(minY - reach))),
          std::min(light.width() - 1, static_cast<int>(std::ceil(maxX + reach))),
          std::min(light.height() - 1, static_cast<int>(std::ceil(maxY + reach)))};
}
}  // namespace

void streak(Light& light, Point a, Point b, float width, Colour c) {
  if (width <= 0) return;
  const Box box = boxAround(light, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), width);
  const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const float inv = 1 / (width * width);
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f - a.x, py = static_cast<float>(y) + 0.5f - a.y;
      // Clamping to the segment rounds the ends; when a equals b the streak becomes a round dot
      // instead of dividing by zero.
      const float s = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
      const float ex = px - s * dx, ey = py - s * dy;
      // (1 - d²/w²)²: round-shouldered, and no square root per pixel.
      const float k = 1 - (ex * ex + ey * ey) * inv;
      // The box corners lie beyond `width`, where k is negative and squaring would light them. At
      // half the width k is 0.75, giving 0.5625.
      if (k > 0) light.add(x, y, scaled(c, k * k));
    }
}

void halo(Light& light, float cx, float cy, float rx, float ry, float width, Colour c) {
  if (rx <= 0 || ry <= 0 || width <= 0) return;
  const Box box = boxAround(light, cx - rx, cy - ry, cx + rx, cy + ry, width);
  // Scales the unitless offset from the ellipse back to pixels, exact only for a circle: rx 30 and
  // ry 10 give 20.
  const float mean = 0.5f * (rx + ry);
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float d = std::abs(std::sqrt(dx * dx + dy * dy) - 1) * mean;
      const float t = 1 - d / width;
      if (t > 0) light.add(x, y, scaled(c, t * t));
    }
}

void glint(Light& light, Point at, float size, Colour c) {
  // The floor keeps small glints visible: an axis on a pixel edge is 0.5 from the nearest centres,
  // still within 0.8.
  const float arm = size, thick = std::max(0.8f, size * 0.14f);
  streak(light, {at.x - arm, at.y}, {at.x + arm, at.y}, thick, c);
  streak(light, {at.x, at.y - arm}, {at.x, at.y + arm}, thick, c);
  light.glow(at.x, at.y, size * 0.45f, c);
}

}  // namespace kestrel::forge::magic
