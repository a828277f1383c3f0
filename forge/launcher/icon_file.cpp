#include "forge/launcher/icon_file.h"

#include <algorithm>
#include <cmath>

#include "platform/byte_writer.h"

namespace kestrel::forge {

namespace {
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::vector<uint8_t> encodeIcon32(const Canvas& c) {
  const auto w = static_cast<uint32_t>(c.width()), h = static_cast<uint32_t>(c.height());
  const uint32_t maskStride = (w + 31) / 32 * 4;
  const uint32_t imageSize = 40 + w * h * 4 + maskStride * h;
  ByteWriter b;
  b.u16(0).u16(1).u16(1);  // directory: reserved, type 1 (icon), one image
  b.u8(static_cast<uint8_t>(w)).u8(static_cast<uint8_t>(h));
  b.u8(0).u8(0);  // no palette
  b.u16(1);       // planes
  b.u16(32);      // bits per pixel
  b.u32(imageSize);
  b.u32(22);  // offset of the image
  b.u32(40);  // the image: a bitmap header with the height of colour and mask together
  b.u32(w).u32(2 * h).u16(1).u16(32);
  b.u32(0).u32(w * h * 4).u32(0).u32(0).u32(0).u32(0);
  for (int y = c.height() - 1; y >= 0; --y) {
    for (int x = 0; x < c.width(); ++x) {
      const Colour k = c.colour(x, y);
      b.u8(byte(k.b)).u8(byte(k.g)).u8(byte(k.r)).u8(byte(c.alpha(x, y)));
    }
  }
  b.zeros(maskStride * h);
  return std::move(b).take();
}

}  // namespace kestrel::forge
