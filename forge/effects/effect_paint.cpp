/*
 * Supplies painting helpers for two styles of effect. Inked shapes go straight onto a canvas, a
 * mask over its own widened copy. Additive shapes gather in a Light buffer: glow, ring and addMask
 * work out a strength for each pixel and hand it to add, which drops pixels outside the frame and
 * sums without a ceiling. Only putOn clamps the sums, so it has to run after the shapes are in.
 */
#include "forge/effects/effect_paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrel::forge::effects {

// Screen y grows downwards, so up is (0, -1), and `across` is `ahead` turned clockwise as seen.
// Values other than 1 to 3 give the heading for right.
Heading heading(int facing) {
  switch (facing) {
    case 1: return {{0, -1}, {1, 0}};
    case 2: return {{0, 1}, {-1, 0}};
    case 3: return {{-1, 0}, {0, -1}};
    default: return {{1, 0}, {0, 1}};
  }
}

void paintInked(Canvas& canvas, const Mask& mask, int x, int y, const Paint& fill, Colour rim, float width) {
  // The widened rim goes down first; the fill then covers its middle and leaves the border
  // showing.
  canvas.paint(dilated(mask, width), x, y, solid(rim));
  canvas.paint(mask, x, y, fill);
}

void Light::add(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Colour& p = px_[static_cast<size_t>(y * width_ + x)];
  p = {p.r + c.r, p.g + c.g, p.b + c.b};
}

void Light::glow(float cx, float cy, float radius, Colour c) {
  const int x0 = std::max(0, static_cast<int>(cx - radius)),
            x1 = std::min(width_ - 1, static_cast<int>(cx + radius) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - radius)),
            y1 = std::min(height_ - 1, static_cast<int>(cy + radius) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // Squared below for a soft edge: halfway to `radius` a pixel gets a quarter of `c`.
      const float t = 1 - std::sqrt(dx * dx + dy * dy) / radius;
      if (t > 0) add(x, y, scaled(c, t * t));
    }
}

void Light::ring(float cx, float cy, float rx, float ry, float width, Colour c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      // The distance from the ellipse in pixels, roughly: the radial error
      // times the mean radius.
      const float d = std::abs(std::sqrt(dx * dx + dy * dy) - 1) * 0.5f * (rx + ry);
      // Light fades out `width` pixels to either side of the ellipse.
      const float t = 1 - d / width;
      if (t > 0) add(x, y, scaled(c, t * t));
    }
}

void Light::addMask(const Mask& mask, int x0, int y0, Colour c) {
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (mask.at(x, y) > 0) add(x0 + x, y0 + y, scaled(c, mask.at(x, y)));
}

void Light::putOn(Canvas& canvas, int x0, int y0) const {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Colour c = clamped(px_[static_cast<size_t>(y * width_ + x)]);
      // Below half a step of five-bit colour the dither would round to 0.
      if (std::max({c.r, c.g, c.b}) * 31 >= 1) canvas.set(x0 + x, y0 + y, c);
    }
}

void addGlint(Mask& mask, float cx, float cy, float length, float width, float turn) {
  for (int arm = 0; arm < 2; ++arm) {
    const float a = turn + 1.5707963f * static_cast<float>(arm);
    const float dx = std::cos(a), dy = std::sin(a);
    // Tips lie `length` from the centre and the waist `width` to each side; the second diamond, a
    // quarter turn on, completes the star.
    const std::array<Point, 4> diamond{{{cx + dx * length, cy + dy * length},
                                        {cx - dy * width, cy + dx * width},
                                        {cx - dx * length, cy - dy * length},
                                        {cx + dy * width, cy - dx * width}}};
    fillPolygon(mask, diamond);
  }
}

}  // namespace kestrel::forge::effects
