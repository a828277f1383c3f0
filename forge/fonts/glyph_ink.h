#pragma once

// A one-bit drawing surface for glyphs: the forge draws each letter into the
// box of its cell with pixel-exact strokes, then paints the inked pixels into
// a sheet in the font's colour.

#include <cstdint>
#include <vector>

namespace kestrel::forge::fonts {

// A box inside a glyph cell: left, top, width, height.
struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr int right() const { return x + w - 1; }
  constexpr int bottom() const { return y + h - 1; }
};

class Ink {
 public:
  Ink(int width, int height) : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[index(x, y)] != 0;
  }
  // Pixels outside the canvas are dropped.
  void set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) bits_[index(x, y)] = 1;
  }
  void hline(int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) set(x, y);
  }
  void vline(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) set(x, y);
  }
  // A one-pixel line from (x0, y0) to (x1, y1), both ends included.
  void line(int x0, int y0, int x1, int y1);
  // Copies another canvas in with its top-left corner at (x, y).
  void paste(const Ink& other, int x, int y);

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  int width_;
  int height_;
  std::vector<uint8_t> bits_;
};

}  // namespace kestrel::forge::fonts
