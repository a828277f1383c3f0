#pragma once

// Figure coordinates: u across the screen (right positive), v up from the
// ground, in pixels of a 48-pixel man; `ahead` is u in the side view's
// direction of facing.

#include <cmath>
#include <numbers>

#include "forge/common/colour.h"
#include "forge/units/unit_figure.h"

namespace kestrel::forge::units {

struct Place {
  Stance st;
  float k;  // pixels per unit: the stance's scale times the look's height
  Point at(float u, float v) const { return {st.x + u * k, st.ground - v * k}; }
  // Along the facing in the side view; across the screen otherwise.
  float ahead(float f) const { return st.view == View::Side ? f * st.side : f; }
  Point fwd(float f, float v) const { return at(ahead(f), v); }
  float len(float units) const { return units * k; }
};

inline float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// A direction in the facing plane (0 down, 90 ahead, 180 up) as a screen
// vector per unit length. Seen from the front or back, "ahead" runs towards
// or away from the viewer: it shortens and leans towards the hand's side.
inline Point direction(const Place& p, float degrees, float out) {
  const float a = radians(degrees);
  if (p.st.view == View::Side) return {std::sin(a) * p.st.side, std::cos(a)};
  return {out * 0.55f * std::sin(a), std::cos(a)};
}

inline Point offset(Point a, Point d, float pixels) { return {a.x + d.x * pixels, a.y + d.y * pixels}; }

inline Colour hex(uint32_t c) { return rgb(c); }

}  // namespace kestrel::forge::units
