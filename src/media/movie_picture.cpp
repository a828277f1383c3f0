/*
 * Doubles a picture's width and spreads its rows over even lines, stepping the source in bytes, so
 * srcPitch may exceed width * 2.
 */
#include "media/movie_picture.h"

namespace kestrel {

void drawInterlaced(const uint16_t* src, int srcPitch, int width, int height, const LockedPixels& dst) {
  for (int r = 0; r < height; ++r) {
    const uint16_t* s = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(src) + r * srcPitch);
    uint16_t* d = dst.row(2 * r);
    for (int x = 0; x < width; ++x) {
      d[2 * x] = s[x];
      d[2 * x + 1] = s[x];
    }
  }
}

}  // namespace kestrel
