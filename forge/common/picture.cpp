/*
 * Quantises a painted canvas to 5-5-5 pixels and expands such pixels back to 8-bit RGB. The RGB
 * and bitmap outputs go through toPxr first, so they carry the same dither as the game's pictures.
 */
#include "forge/common/picture.h"

#include <algorithm>
#include <cmath>

#include "media/bmp.h"
#include "platform/pixel_format.h"

namespace kestrel::forge {

namespace {
// 4 x 4 Bayer thresholds.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

unsigned level5(float v, int x, int y) {
  // The threshold runs from 1/32 to 31/32. A value of 0.5 scales to 15.5, so it becomes 16 in the
  // eight cells numbered 8 or more and 15 in the other eight.
  const float threshold = (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
  const float scaled = std::clamp(v, 0.0f, 1.0f) * 31.0f;
  return static_cast<unsigned>(std::clamp(std::floor(scaled + threshold), 0.0f, 31.0f));
}

uint16_t pixel555(Colour c, int x, int y, Keying keying) {
  const unsigned r = level5(c.r, x, y), g = level5(c.g, x, y), b = level5(c.b, x, y);
  const auto p = static_cast<uint16_t>((r << 10) | (g << 5) | b);
  // Tested after packing, because dithering can take a dark colour down to 0 as well. 0x0421 is
  // level 1 in each channel.
  return p == 0 && keying != Keying::Unkeyed ? kPxrBlack : p;
}
}  // namespace

PxrPicture toPxr(const Canvas& canvas, Keying keying, int originX, int originY) {
  PxrPicture picture = makePxrPicture(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (keying == Keying::ColourKeyed && canvas.alpha(x, y) < 0.5f) continue;  // stays 0
      picture.at(x, y) = pixel555(canvas.colour(x, y), originX + x, originY + y, keying);
    }
  }
  return picture;
}

RgbImage rgbOfPxr(const PxrPicture& picture) {
  RgbImage image{picture.width, picture.height, {}};
  image.rgb.reserve(picture.pixels.size() * 3);
  for (const uint16_t p : picture.pixels) {
    const Rgb8 c = toRgb8(p, Layout::Rgb555);
    image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
  }
  return image;
}

RgbImage toRgbImage(const Canvas& canvas) { return rgbOfPxr(toPxr(canvas, Keying::Opaque)); }

std::vector<uint8_t> toBmp24(const Canvas& canvas) { return encodeBmp24(toRgbImage(canvas)); }

}  // namespace kestrel::forge
