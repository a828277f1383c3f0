#include "forge/launcher/icon_file.h"

#include <algorithm>
#include <cmath>

namespace kestrel::forge {

namespace {
void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::vector<uint8_t> encodeIcon32(const Canvas& c) {
  const auto w = static_cast<uint32_t>(c.width()), h = static_cast<uint32_t>(c.height());
  const uint32_t maskStride = (w + 31) / 32 * 4;
  const uint32_t imageSize = 40 + w * h * 4 + maskStride * h;
  std::vector<uint8_t> b;
  put16(b, 0);  // directory: reserved, type 1 (icon), one image
  put16(b, 1);
  put16(b, 1);
  b.push_back(static_cast<uint8_t>(w));
  b.push_back(static_cast<uint8_t>(h));
  b.push_back(0);  // no palette
  b.push_back(0);
  put16(b, 1);   // planes
  put16(b, 32);  // bits per pixel
  put32(b, imageSize);
  put32(b, 22);  // offset of the image
  put32(b, 40);  // the image: a bitmap header with the height of colour and mask together
  put32(b, w);
  put32(b, 2 * h);
  put16(b, 1);
  put16(b, 32);
  for (int i = 0; i < 6; ++i) put32(b, i == 1 ? w * h * 4 : 0);
  for (int y = c.height() - 1; y >= 0; --y) {
    for (int x = 0; x < c.width(); ++x) {
      const Colour k = c.colour(x, y);
      b.insert(b.end(), {byte(k.b), byte(k.g), byte(k.r), byte(c.alpha(x, y))});
    }
  }
  b.resize(b.size() + maskStride * h, 0);
  return b;
}

}  // namespace kestrel::forge
