/*
 * Gathers a figure as a list of coloured parts, each a group of shapes, and draws nothing until
 * render. A shape joins the part opened last, so the order of calls is also the order of layers,
 * later parts covering earlier ones. render turns each part into a mask of its own, unites the
 * masks into one silhouette for the outline, and then paints the parts over it with shading.
 */
#include "forge/units/figure_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "forge/common/mask.h"

namespace kestrel::forge::units {

namespace {
// A part's shapes rasterised into a mask just large enough for them.
struct Raster {
  Mask mask;
  // Where the mask's top left corner lies on the canvas.
  int x = 0;
  int y = 0;
};

// Needs at least one point; render passes over parts without any before calling this.
Box boundsOf(const std::vector<Point>& points, float reach) {
  Box b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, p.x);
    b.bottom = std::max(b.bottom, p.y);
  }
  return {b.left - reach, b.top - reach, b.right + reach, b.bottom + reach};
}

Colour shaded(Colour c, Finish finish, float t) {
  switch (finish) {
    case Finish::Cloth: return clamped(shade(c, 0.30f - 0.62f * t));
    case Finish::Metal: {
      // A bright band a third of the way down, then a dark lower edge.
      const float band = std::max(0.0f, 1.0f - std::abs(t - 0.3f) * 5.0f);
      return clamped(shade(c, 0.15f - 0.7f * t + 0.55f * band));
    }
    case Finish::Flat: return c;
    case Finish::Glow: return clamped(shade(c, 0.75f - 0.75f * t));
  }
  return c;
}
}  // namespace

Sketch& Sketch::part(Colour colour, Finish finish) {
  parts_.push_back({colour, finish, {}});
  return *this;
}

Sketch::Part& Sketch::current() {
  // A shape added before any part gets a mid-grey one, so back() has something to return.
  if (parts_.empty()) part({0.5f, 0.5f, 0.5f});
  return parts_.back();
}

Sketch& Sketch::disc(Point c, float radius) {
  current().shapes.push_back({Shape::Disc, {c}, radius});
  return *this;
}

Sketch& Sketch::ellipse(Point c, float rx, float ry) {
  std::vector<Point> pts;
  constexpr int kSteps = 24;
  for (int i = 0; i < kSteps; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return polygon(pts);
}

Sketch& Sketch::polygon(std::initializer_list<Point> points) { return polygon(std::vector<Point>(points)); }

Sketch& Sketch::polygon(const std::vector<Point>& points) {
  // Fewer than three points enclose no area and are dropped without an error.
  if (points.size() >= 3) current().shapes.push_back({Shape::Polygon, points, 0});
  return *this;
}

Sketch& Sketch::line(Point a, Point b, float width) {
  // Keeps thin strokes visible on small figures: a width of 0.5 pixels is drawn as 0.8.
  current().shapes.push_back({Shape::Line, {a, b}, std::max(width, 0.8f)});
  return *this;
}

void Sketch::render(Canvas& canvas, Colour outline) const {
  std::vector<Raster> rasters;
  rasters.reserve(parts_.size());
  Mask whole(canvas.width(), canvas.height());
  for (const Part& part : parts_) {
    std::vector<Point> all;
    float reach = 1;
    for (const Shape& s : part.shapes) {
      all.insert(all.end(), s.points.begin(), s.points.end());
      // `size` is a radius for a disc and a width for a line; a polygon's corners already mark its
      // extent. A disc of radius 6 gives a reach of 7.
      reach = std::max(reach, s.kind == Shape::Polygon ? 1.0f : s.size + 1.0f);
    }
    if (all.empty()) {
      // The empty entry keeps rasters and parts_ in step, as the painting loop uses one index for
      // both.
      rasters.push_back({});
      continue;
    }
    const Box b = boundsOf(all, reach);
    // floor, not a plain cast, because positions may be negative: -0.5 must become -1, or the mask
    // would start too far right.
    const int x0 = static_cast<int>(std::floor(b.left)), y0 = static_cast<int>(std::floor(b.top));
    Raster r{Mask(static_cast<int>(std::ceil(b.right)) - x0 + 1, static_cast<int>(std::ceil(b.bottom)) - y0 + 1), x0,
             y0};
    const auto local = [&](Point p) { return Point{p.x - static_cast<float>(x0), p.y - static_cast<float>(y0)}; };
    for (const Shape& s : part.shapes) {
      if (s.kind == Shape::Disc) {
        const Point c = local(s.points[0]);
        fillDisc(r.mask, c.x, c.y, s.size);
      } else if (s.kind == Shape::Line) {
        strokeLine(r.mask, local(s.points[0]), local(s.points[1]), s.size);
      } else {
        std::vector<Point> pts;
        for (const Point& p : s.points) pts.push_back(local(p));
        fillPolygon(r.mask, pts);
      }
    }
    // A glow stays out of the silhouette and so gets no outline.
    if (part.finish != Finish::Glow) {
      for (int y = 0; y < r.mask.height(); ++y)
        for (int x = 0; x < r.mask.width(); ++x) whole.unite(x0 + x, y0 + y, r.mask.at(x, y));
    }
    rasters.push_back(std::move(r));
  }
  // Painted first and one pixel wider than the silhouette, so that only a rim shows once the parts
  // cover it.
  canvas.paint(dilated(whole, 1.0f), 0, 0, solid(outline));
  for (size_t i = 0; i < parts_.size(); ++i) {
    const Raster& r = rasters[i];
    if (r.mask.empty()) continue;
    const Part& part = parts_[i];
    // Lit from the top left: the shade runs along the part's diagonal.
    const float w = static_cast<float>(r.mask.width()), h = static_cast<float>(r.mask.height());
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    canvas.paint(r.mask, r.x, r.y, [&](int x, int y) {
      const float u = (static_cast<float>(x) - x0) / w, v = (static_cast<float>(y) - y0) / h;
      // A glow fades from its middle; everything else along the light.
      const float t = part.finish == Finish::Glow ? 2.0f * std::hypot(u - 0.5f, v - 0.5f) : 0.45f * u + 0.55f * v;
      return shaded(part.colour, part.finish, std::clamp(t, 0.0f, 1.0f));
    });
  }
}

}  // namespace kestrel::forge::units
