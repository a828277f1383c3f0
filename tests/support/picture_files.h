#pragma once

// Pictures written into a test's game folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "media/pxr.h"

namespace kestrel::testing {

inline void writePicture(const std::filesystem::path& file, const PxrPicture& picture) {
  std::filesystem::create_directories(file.parent_path());
  const auto written = writePxr(file, picture);
  ASSERT_TRUE(written) << written.error().reason;
}

// A picture whose every pixel tells its position, so a misplaced copy shows.
inline PxrPicture patternPicture(int width, int height) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>(((x * 7 + y * 13) % 0x7FFF) + 1);
  return p;
}

}  // namespace kestrel::testing
