/*
 * Drawing primitives that theme recipes use to edit one shared layout, cell by cell. Ground tools
 * overwrite whatever they cover, so order shapes the result: a river must come after the roads it
 * is to bridge. Two sources of chance are at work: noise depends just on position, seed and salt,
 * while path and scatter also draw from the running generator. An extra call to either therefore
 * shifts what later random calls produce on that map.
 */
#include "forge/maps/layout_builder.h"

#include <algorithm>
#include <cmath>

#include "forge/common/texture.h"
#include "forge/maps/scenery_feet.h"

namespace kestrel::forge::maps {

float LayoutBuilder::noise(float x, float y, uint32_t salt) const { return fractalNoise(x, y, 3, seed_ * 31u + salt); }

// Replaces whole cells, so props, house marks and keep flags go too, while the list of buildings
// is left as it was; it belongs at the start of a recipe.
void LayoutBuilder::fill(Ground g) {
  for (Cell& c : l.cells) c = Cell{g};
}

void LayoutBuilder::rect(int x0, int y0, int x1, int y1, Ground g) {
  for (int r = std::max(0, y0); r <= std::min(h() - 1, y1); ++r)
    for (int c = std::max(0, x0); c <= std::min(w() - 1, x1); ++c) l.at(c, r).ground = g;
}

// Noise moves the limit 1 around by up to about `wobble`: with 0.25, a noise of 0.9 gives n = 0.2,
// so the edge lies at sqrt(1.2), about 1.1 radii. Both radii must be nonzero.
void LayoutBuilder::ellipse(float cx, float cy, float rx, float ry, Ground g, float wobble) {
  for (int r = 0; r < h(); ++r) {
    for (int c = 0; c < w(); ++c) {
      const float dx = (static_cast<float>(c) - cx) / rx, dy = (static_cast<float>(r) - cy) / ry;
      const float n = (noise(static_cast<float>(c) * 0.4f, static_cast<float>(r) * 0.4f, 77) - 0.5f) * 2 * wobble;
      if (dx * dx + dy * dy <= 1 + n) l.at(c, r).ground = g;
    }
  }
}

void LayoutBuilder::patches(Ground g, float scale, float threshold, uint32_t salt, uint32_t on) {
  for (int r = 0; r < h(); ++r) {
    for (int c = 0; c < w(); ++c) {
      Cell& cell = l.at(c, r);
      if (!(on & bit(cell.ground))) continue;
      if (noise(static_cast<float>(c) / scale, static_cast<float>(r) / scale, salt) > threshold) cell.ground = g;
    }
  }
}

void LayoutBuilder::path(float ax, float ay, float bx, float by, Ground g, int width, float meander, uint32_t on) {
  const float len = std::hypot(bx - ax, by - ay);
  // About three samples per cell of length, so rounding seldom skips a cell; the minimum of two
  // also keeps t defined when both ends coincide.
  const int steps = std::max(2, static_cast<int>(len * 3));
  const float nx = -(by - ay) / std::max(len, 1.0f), ny = (bx - ax) / std::max(len, 1.0f);
  const uint32_t salt = rng.next() & 0xFFFF;
  const bool across = std::abs(nx) > std::abs(ny);  // the band's thickness runs along columns
  auto stamp = [&](int c, int r) {
    // Width 3 covers offsets -1 to 1; width 2 covers -1 and 0, so even bands lean to the lower
    // side.
    for (int k = 0; k < width; ++k) {
      const int cc = c + (across ? k - width / 2 : 0), rr = r + (across ? 0 : k - width / 2);
      if (l.inside(cc, rr) && (on & bit(l.at(cc, rr).ground))) l.at(cc, rr).ground = g;
    }
  };
  int lastC = 0, lastR = 0;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // The sine brings the bend to nothing at both ends, so the band starts and finishes on the
    // points asked for however large the meander.
    const float bend = (noise(t * len * 0.18f, 3.7f, salt) - 0.5f) * 2 * meander * std::sin(t * 3.14159f);
    const float x = ax + (bx - ax) * t + nx * bend, y = ay + (by - ay) * t + ny * bend;
    const int c = static_cast<int>(std::lround(x)), r = static_cast<int>(std::lround(y));
    // Keep the band four-connected: a diagonal move fills its corner too.
    if (i > 0 && c != lastC && r != lastR) stamp(c, lastR);
    stamp(c, r);
    lastC = c;
    lastR = r;
  }
}

void LayoutBuilder::river(float ax, float ay, float bx, float by, int width, float meander) {
  // Remember the roads so that where the river crosses one a bridge stands.
  std::vector<bool> road(l.cells.size());
  // Taken before the water is drawn, since path overwrites the road cells and the crossing could
  // not be found afterwards.
  for (std::size_t i = 0; i < l.cells.size(); ++i) road[i] = l.cells[i].ground == Ground::Road;
  path(ax, ay, bx, by, Ground::Water, width, meander);
  for (int r = 0; r < h(); ++r)
    for (int c = 0; c < w(); ++c) {
      const std::size_t i = static_cast<std::size_t>(r * w() + c);
      if (road[i] && l.cells[i].ground == Ground::Water) l.cells[i].ground = Ground::Bridge;
    }
}

// The footprint itself must lie on the map, on soft ground or floor. The margin may hang over the
// edge and have any ground, but a house or any prop in it, even flowers, refuses the place.
bool LayoutBuilder::freeAround(int x, int y, int bw, int bh, int margin) const {
  for (int r = y - margin; r < y + bh + margin; ++r)
    for (int c = x - margin; c < x + bw + margin; ++c) {
      if (!l.inside(c, r)) {
        if (r >= y && r < y + bh && c >= x && c < x + bw) return false;
        continue;
      }
      const Cell& cell = l.at(c, r);
      if (cell.house || cell.prop != Prop::None) return false;
      if (r >= y && r < y + bh && c >= x && c < x + bw && !(kSoftGround & bit(cell.ground)) &&
          cell.ground != Ground::Floor)
        return false;
    }
  return true;
}

// Checks neither bounds nor overlap, so the caller must know the footprint fits. The house marks
// and the record must cover the same cells, because removing a building later clears the marks by
// its recorded rectangle.
void LayoutBuilder::building(int x, int y, int bw, int bh, int style) {
  for (int r = y; r < y + bh; ++r)
    for (int c = x; c < x + bw; ++c) l.at(c, r).house = true;
  l.buildings.push_back({x, y, bw, bh, style});
}

void LayoutBuilder::prop(int c, int r, Prop p) {
  if (l.inside(c, r) && !l.at(c, r).house) l.at(c, r).prop = p;
}

void LayoutBuilder::scatter(Prop p, int count, uint32_t on, bool awayFromRoads) {
  // The limit on tries ends the search on a map with little suitable ground, so fewer props than
  // asked may be set.
  for (int tries = 0; count > 0 && tries < count * 40; ++tries) {
    const int c = rng.range(0, w() - 1), r = rng.range(0, h() - 1);
    Cell& cell = l.at(c, r);
    if (cell.house || cell.prop != Prop::None || cell.keep || !(on & bit(cell.ground))) continue;
    if (awayFromRoads) {
      bool nearRoad = false;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          if (l.inside(c + dc, r + dr)) {
            const Ground g = l.at(c + dc, r + dr).ground;
            nearRoad = nearRoad || g == Ground::Road || g == Ground::Bridge;
          }
      if (nearRoad) continue;
    }
    // A made thing is not set where it would stand on another's top or
    // base, as the map draws them.
    if (made(p) && crowdsAFoot(l, c, r, p)) continue;
    cell.prop = p;
    --count;
  }
}

}  // namespace kestrel::forge::maps
