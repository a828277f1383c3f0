#pragma once

#include <cstddef>
#include <vector>

namespace kestrel::forge {

// Coverage from 0 to 1 per pixel: the shape of a letter, a panel, a ridge or
// a glow before it is painted onto a canvas.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height) : width_(width), height_(height), v_(static_cast<std::size_t>(width * height), 0.0f) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  float& at(int x, int y) { return v_[index(x, y)]; }
  float at(int x, int y) const { return v_[index(x, y)]; }
  // 0 outside the mask, so filters can read past the edges.
  float sample(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0.0f : v_[index(x, y)];
  }
  // Adds coverage the way overlapping shapes unite: the larger one wins.
  void unite(int x, int y, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float& m = v_[index(x, y)];
    if (coverage > m) m = coverage;
  }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x); }
  int width_ = 0;
  int height_ = 0;
  std::vector<float> v_;
};

// The mask grown by `radius` pixels with a soft edge: an outline around text.
Mask dilated(const Mask& mask, float radius);
// A blur of about `radius` pixels (three box passes, close to a Gaussian):
// drop shadows and glows. The result is larger by the blur's reach on every
// side, so a blurred shadow is not cut off; `grow` tells by how much.
Mask blurred(const Mask& mask, int radius, int& grow);
// The same mask with `pad` empty pixels added on every side.
Mask padded(const Mask& mask, int pad);

}  // namespace kestrel::forge
