#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace kestrel {

// The largest picture a surface is made for. The game's widest picture (a
// background animation's strip of frames) is under 4,000 pixels wide and its
// largest (the map of a 29 x 30 cell stage) 2.3 million pixels; a header that
// announces more than these limits is a damaged file, refused before anything
// is allocated.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 24;  // 32 MiB at 16 bits a pixel

// Refused, saying so, when a picture of this size is beyond the limits.
inline Result<void> checkPictureSize(int64_t width, int64_t height) {
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    return fail(std::to_string(width) + " x " + std::to_string(height) + " is larger than any picture of the game (" +
                std::to_string(kMaxPictureSide) + " pixels a side, " + std::to_string(kMaxPicturePixels) +
                " pixels in all)");
  }
  return {};
}

}  // namespace kestrel
