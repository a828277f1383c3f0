#pragma once

#include <functional>
#include <vector>

#include "forge/common/colour.h"
#include "forge/common/mask.h"
#include "platform/rect.h"

namespace kestrel::forge {

// What a shape is filled with: a colour for each canvas pixel.
using Paint = std::function<Colour(int x, int y)>;

Paint solid(Colour c);
// Colour stops from top (y0) to bottom (y1), evenly spaced; clamped outside.
Paint verticalGradient(int y0, int y1, std::vector<Colour> stops);
Paint horizontalGradient(int x0, int x1, std::vector<Colour> stops);
// From `inner` at the centre to `outer` at `radius` and beyond.
Paint radialGradient(float cx, float cy, float radius, Colour inner, Colour outer);

// An RGB picture with coverage, painted at float precision. Colours are
// kept premultiplied by coverage so that painting onto a transparent canvas
// (the cursor of a colour-keyed picture) keeps the painted colour.
class Canvas {
 public:
  // An opaque canvas filled with `background`.
  Canvas(int width, int height, Colour background);
  // A canvas with nothing on it: every pixel transparent.
  static Canvas transparent(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // The painted colour (not premultiplied) and the coverage of a pixel.
  Colour colour(int x, int y) const;
  float alpha(int x, int y) const { return px_[index(x, y)].a; }

  // Paints `c` over the pixel with opacity `a`; outside the canvas nothing.
  void blend(int x, int y, Colour c, float a);
  // Sets the pixel outright (opaque).
  void set(int x, int y, Colour c);

  void fill(const Paint& paint);
  void fillRect(const Rect& r, const Paint& paint, float opacity = 1.0f);
  // Paints `paint` through `mask`, the mask's top-left at (x, y); the paint
  // is asked in canvas coordinates.
  void paint(const Mask& mask, int x, int y, const Paint& paint, float opacity = 1.0f);
  // Draws another canvas over this one with its coverage, top-left at (x, y).
  void draw(const Canvas& src, int x, int y, float opacity = 1.0f);
  // Changes every opaque pixel's colour: lighting, vignettes, tints.
  void adjust(const std::function<Colour(int x, int y, Colour c)>& f);

  Canvas crop(const Rect& r) const;

 private:
  struct Pixel {
    float r, g, b, a;
  };
  Canvas(int width, int height) : width_(width), height_(height), px_(static_cast<size_t>(width * height), Pixel{0, 0, 0, 0}) {}
  size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> px_;
};

}  // namespace kestrel::forge
