#pragma once

// The small painting tools every effect sheet shares: where a frame lies in
// a grid, a direction to draw along, inked shapes for the colour-keyed
// effects and a light buffer for the additive ones.

#include <vector>

#include "forge/common/canvas.h"
#include "forge/common/mask.h"
#include "forge/common/shapes.h"
#include "platform/rect.h"

namespace kestrel::forge::effects {

// Frame n of a grid of w x h frames, `perRow` to a row, the grid's top-left
// corner at (left, top).
constexpr Rect gridFrame(int n, int w, int h, int perRow, int top, int left = 0) {
  const int x = left + w * (n % perRow);
  const int y = top + h * (n / perRow);
  return {x, y, x + w, y + h};
}

// A unit's facing as a direction on the screen: 1 up, 2 down, 3 left,
// 4 right. `ahead` points where the unit looks, `across` a quarter turn
// from it, so shapes drawn in (across, ahead) units turn with the facing.
struct Heading {
  Point ahead;
  Point across;
};
Heading heading(int facing);

// The point `u` across and `v` ahead of `origin`.
inline Point along(const Heading& h, Point origin, float u, float v) {
  return {origin.x + h.across.x * u + h.ahead.x * v, origin.y + h.across.y * u + h.ahead.y * v};
}

// Paints a mask with a dark rim `rim` pixels wide round it, as the
// colour-keyed effects are drawn: the rim keeps them readable on any ground.
void paintInked(Canvas& canvas, const Mask& mask, int x, int y, const Paint& fill, Colour rim, float width);

// Light added up for an additive frame. Black adds nothing on the screen,
// so the frame is light on black: pixels too dark to add a step of the
// game's five-bit colour stay uncovered and become the key, 0.
class Light {
 public:
  Light(int width, int height) : width_(width), height_(height), px_(static_cast<size_t>(width * height)) {}
  int width() const { return width_; }
  int height() const { return height_; }

  void add(int x, int y, Colour c);
  // A soft round glow: `c` at the centre falling off to nothing at `radius`.
  void glow(float cx, float cy, float radius, Colour c);
  // A ring `width` wide on an ellipse of radii (rx, ry).
  void ring(float cx, float cy, float rx, float ry, float width, Colour c);
  // A mask's coverage times `c`.
  void addMask(const Mask& mask, int x, int y, Colour c);

  // Sets the lit pixels on `canvas` at (x, y), clamped to white.
  void putOn(Canvas& canvas, int x, int y) const;

 private:
  int width_;
  int height_;
  std::vector<Colour> px_;
};

// 0..1 from a frame number: (f + 0.5) / frames.
inline float phase(int f, int frames) { return (static_cast<float>(f) + 0.5f) / static_cast<float>(frames); }

// A four-pointed star: a sparkle's glint, arms `length` long and `width`
// thick at the centre.
void addGlint(Mask& mask, float cx, float cy, float length, float width, float turn = 0);

}  // namespace kestrel::forge::effects
