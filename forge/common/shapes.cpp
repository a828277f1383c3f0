/*
 * Rasterises shapes into a coverage mask. Polygons are sampled along sub-scanlines whose spans are
 * added up in a row buffer, while boxes and strokes turn a distance into coverage pixel by pixel.
 * Discs and diamonds are special cases of these. Results enter the mask through unite, and loops
 * are first cut to the mask's bounds.
 */
#include "forge/common/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrel::forge {

namespace {
constexpr int kSubRows = 5;  // sub-scanlines per pixel row of a polygon

int floorInt(float v) { return static_cast<int>(std::floor(v)); }
int ceilInt(float v) { return static_cast<int>(std::ceil(v)); }

// Coverage of a span [a, b) in the pixel row, exact across the pixels it
// partly covers, added to `row`.
void addSpan(std::vector<float>& row, float a, float b, float weight) {
  // A span from 1.25 to 3.5 gives pixel 1 0.75, pixel 2 a full share and pixel 3 0.5, each times
  // the weight.
  const int n = static_cast<int>(row.size());
  a = std::clamp(a, 0.0f, static_cast<float>(n));
  b = std::clamp(b, 0.0f, static_cast<float>(n));
  if (b <= a) return;
  const int ia = floorInt(a), ib = floorInt(b);
  if (ia == ib) {
    row[static_cast<size_t>(ia)] += (b - a) * weight;
    return;
  }
  row[static_cast<size_t>(ia)] += (static_cast<float>(ia + 1) - a) * weight;
  for (int i = ia + 1; i < ib; ++i) row[static_cast<size_t>(i)] += weight;
  // A span clamped to the right edge has ib == n, one past the row, and nothing left to add there.
  if (ib < n) row[static_cast<size_t>(ib)] += (b - static_cast<float>(ib)) * weight;
}
}  // namespace

void fillPolygon(Mask& mask, std::span<const Point> points) {
  if (points.size() < 3) return;
  float top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(0, floorInt(top)), y1 = std::min(mask.height(), ceilInt(bottom));
  std::vector<float> row(static_cast<size_t>(mask.width()));
  std::vector<std::pair<float, int>> crossings;
  for (int y = y0; y < y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    for (int s = 0; s < kSubRows; ++s) {
      // Samples lie in the middle of each fifth of the row: y + 0.1, 0.3, 0.5, 0.7 and 0.9.
      const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
      crossings.clear();
      for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        // One end is inclusive and the other exclusive, so an outline passing through a vertex on
        // the sample line counts once, not twice. Horizontal edges never pass, which keeps the
        // division below from meeting zero.
        if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
          const float x = a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y);
          crossings.emplace_back(x, b.y > a.y ? 1 : -1);
        }
      }
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // Downward edges add 1 and upward ones take 1 away. The span up to the next crossing is
        // inside wherever the sum is not 0.
        winding += crossings[i].second;
        if (winding != 0) addSpan(row, crossings[i].first, crossings[i + 1].first, 1.0f / kSubRows);
      }
    }
    // Five shares of 0.2 may add up to slightly over 1 in floating point, hence the cap.
    for (int x = 0; x < mask.width(); ++x) mask.unite(x, y, std::min(1.0f, row[static_cast<size_t>(x)]));
  }
}

float roundedBoxDistance(float x, float y, const Box& box, float radius) {
  const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  const float hx = (box.right - box.left) / 2 - radius, hy = (box.bottom - box.top) / 2 - radius;
  // Measured from the box shrunk by the radius. For a box 20 by 10 at the origin with radius 2,
  // the point (10, 1) has qx = -8 and qy = 1, giving 1 - 2 = -1: one pixel inside the top edge.
  const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

void fillRoundedBox(Mask& mask, const Box& box, float radius) {
  const int x0 = std::max(0, floorInt(box.left)), x1 = std::min(mask.width(), ceilInt(box.right));
  const int y0 = std::max(0, floorInt(box.top)), y1 = std::min(mask.height(), ceilInt(box.bottom));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float d = roundedBoxDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, box, radius);
      // Coverage falls from 1 to 0 over one pixel centred on the edge, where it is 0.5.
      mask.unite(x, y, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

void fillDisc(Mask& mask, float cx, float cy, float radius) {
  // With the radius equal to half the side, the shrunken box is a single point and the distance is
  // that of a circle.
  fillRoundedBox(mask, {cx - radius, cy - radius, cx + radius, cy + radius}, radius);
}

void fillDiamond(Mask& mask, float cx, float cy, float radius) {
  const Point corners[4] = {{cx, cy - radius}, {cx + radius, cy}, {cx, cy + radius}, {cx - radius, cy}};
  fillPolygon(mask, corners);
}

void strokeLine(Mask& mask, Point a, Point b, float width) {
  const float r = width / 2;
  const int x0 = std::max(0, floorInt(std::min(a.x, b.x) - r - 1));
  const int x1 = std::min(mask.width(), ceilInt(std::max(a.x, b.x) + r + 1));
  const int y0 = std::max(0, floorInt(std::min(a.y, b.y) - r - 1));
  const int y1 = std::min(mask.height(), ceilInt(std::max(a.y, b.y) + r + 1));
  const float dx = b.x - a.x, dy = b.y - a.y;
  // The floor avoids dividing by zero when a equals b; the stroke is then a disc.
  const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f - a.x, py = static_cast<float>(y) + 0.5f - a.y;
      // t is the nearest place along the segment. Clamping it to the ends is what rounds them.
      const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
      const float ex = px - t * dx, ey = py - t * dy;
      mask.unite(x, y, std::clamp(r + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f));
    }
  }
}

}  // namespace kestrel::forge
