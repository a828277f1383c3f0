/*
 * Paints in floating point onto pixels whose colours are stored multiplied by their coverage.
 * Rectangles, masks and other canvases all reach the pixels through one blending step, which also
 * clips at the edges and keeps that form; setting a pixel and cropping write directly. Paints are
 * closures asked for a colour at canvas coordinates, and reading or adjusting a colour divides the
 * coverage out again.
 */
#include "forge/common/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrel::forge {

namespace {
Colour alongStops(const std::vector<Colour>& stops, float t) {
  if (stops.empty()) return {};
  if (stops.size() == 1) return stops.front();
  t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
  // At t = 1 the position is the last stop, which has no next one; the cap keeps i + 1 valid. With
  // three stops, t = 0.75 becomes 1.5: halfway between the second and third.
  const auto i = std::min(static_cast<size_t>(t), stops.size() - 2);
  return mix(stops[i], stops[i + 1], t - static_cast<float>(i));
}
}  // namespace

Paint solid(Colour c) {
  return [c](int, int) { return c; };
}

Paint verticalGradient(int y0, int y1, std::vector<Colour> stops) {
  // At least 1, so an empty or reversed range does not divide by zero.
  const float span = static_cast<float>(std::max(1, y1 - y0));
  return [y0, span, stops = std::move(stops)](int, int y) { return alongStops(stops, static_cast<float>(y - y0) / span); };
}

Paint horizontalGradient(int x0, int x1, std::vector<Colour> stops) {
  const float span = static_cast<float>(std::max(1, x1 - x0));
  return [x0, span, stops = std::move(stops)](int x, int) { return alongStops(stops, static_cast<float>(x - x0) / span); };
}

Paint radialGradient(float cx, float cy, float radius, Colour inner, Colour outer) {
  return [=](int x, int y) {
    const float dx = static_cast<float>(x) + 0.5f - cx;
    const float dy = static_cast<float>(y) + 0.5f - cy;
    return mix(inner, outer, std::clamp(std::sqrt(dx * dx + dy * dy) / radius, 0.0f, 1.0f));
  };
}

Canvas::Canvas(int width, int height, Colour background) : Canvas(width, height) {
  for (auto& p : px_) p = {background.r, background.g, background.b, 1.0f};
}

Canvas Canvas::transparent(int width, int height) { return Canvas(width, height); }

Colour Canvas::colour(int x, int y) const {
  const Pixel& p = px_[index(x, y)];
  // An uncovered pixel has no colour to recover and would divide by zero; it reads as black. The
  // coordinates are not checked here, unlike in the painting methods.
  if (p.a <= 0) return {};
  return {p.r / p.a, p.g / p.a, p.b / p.a};
}

void Canvas::blend(int x, int y, Colour c, float a) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || a <= 0) return;
  a = std::min(a, 1.0f);
  Pixel& p = px_[index(x, y)];
  // Half-opaque white on an empty pixel stores 0.5 with coverage 0.5, which reads back as full
  // white, not grey.
  const float keep = 1.0f - a;
  p.r = c.r * a + p.r * keep;
  p.g = c.g * a + p.g * keep;
  p.b = c.b * a + p.b * keep;
  p.a = a + p.a * keep;
}

void Canvas::set(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  px_[index(x, y)] = {c.r, c.g, c.b, 1.0f};
}

void Canvas::fill(const Paint& paint) { fillRect({0, 0, width_, height_}, paint); }

void Canvas::fillRect(const Rect& r, const Paint& paint, float opacity) {
  const int x0 = std::max(0, r.left), x1 = std::min(width_, r.right);
  const int y0 = std::max(0, r.top), y1 = std::min(height_, r.bottom);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) blend(x, y, paint(x, y), opacity);
}

void Canvas::paint(const Mask& mask, int x, int y, const Paint& paint, float opacity) {
  // At x = -3 the loop starts at mask column 3, the first that lands on the canvas.
  const int mx0 = std::max(0, -x), mx1 = std::min(mask.width(), width_ - x);
  const int my0 = std::max(0, -y), my1 = std::min(mask.height(), height_ - y);
  for (int my = my0; my < my1; ++my) {
    for (int mx = mx0; mx < mx1; ++mx) {
      const float a = mask.at(mx, my) * opacity;
      if (a > 0) blend(x + mx, y + my, paint(x + mx, y + my), a);
    }
  }
}

void Canvas::draw(const Canvas& src, int x, int y, float opacity) {
  for (int sy = 0; sy < src.height_; ++sy) {
    for (int sx = 0; sx < src.width_; ++sx) {
      const float a = src.alpha(sx, sy) * opacity;
      if (a > 0) blend(x + sx, y + sy, src.colour(sx, sy), a);
    }
  }
}

void Canvas::adjust(const std::function<Colour(int x, int y, Colour c)>& f) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Pixel& p = px_[index(x, y)];
      // Partly covered pixels are changed too; their coverage stays, so soft edges survive a tint.
      if (p.a <= 0) continue;
      const Colour c = f(x, y, {p.r / p.a, p.g / p.a, p.b / p.a});
      p = {c.r * p.a, c.g * p.a, c.b * p.a, p.a};
    }
  }
}

Canvas Canvas::crop(const Rect& r) const {
  Canvas out(r.width(), r.height());
  for (int y = 0; y < r.height(); ++y) {
    for (int x = 0; x < r.width(); ++x) {
      const int sx = r.left + x, sy = r.top + y;
      // Parts of the rectangle beyond the canvas stay transparent, and the result keeps the full
      // size asked for.
      if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) out.px_[out.index(x, y)] = px_[index(sx, sy)];
    }
  }
  return out;
}

}  // namespace kestrel::forge
