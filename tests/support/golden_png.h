#pragma once

// A drawn picture held to its golden PNG in the source tree, pixel for
// pixel. KESTREL_UPDATE_GOLDEN=1 writes the golden file anew from what was
// drawn (a deliberate change of the art), then compares as usual.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/png_image.h"

namespace kestrel::testing {

inline void expectGoldenPng(const RgbImage& drawn, const std::filesystem::path& golden) {
  if (std::getenv("KESTREL_UPDATE_GOLDEN")) {
    const auto written = writePng(golden, drawn);
    ASSERT_TRUE(written) << written.error().reason;
  }
  const auto expected = readPng(golden);
  ASSERT_TRUE(expected) << expected.error().reason;
  ASSERT_EQ(expected->width, drawn.width);
  ASSERT_EQ(expected->height, drawn.height);
  int differing = 0;
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      if (!std::equal(drawn.pixel(x, y), drawn.pixel(x, y) + 3, expected->pixel(x, y))) ++differing;
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
}

}  // namespace kestrel::testing
