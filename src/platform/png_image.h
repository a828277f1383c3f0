#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/result.h"
#include "platform/surface.h"

namespace kestrel {

// An 8-bit RGB picture, as PNG files hold them.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width x height x 3, top row first

  const uint8_t* pixel(int x, int y) const {
    return rgb.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  }
};

RgbImage imageOf(const Surface& surface);
Result<void> writePng(const std::filesystem::path& file, const RgbImage& image);
Result<void> writePng(const std::filesystem::path& file, const Surface& surface);
// Reads any PNG (palette, grey, alpha are flattened to RGB).
Result<RgbImage> readPng(const std::filesystem::path& file);

}  // namespace kestrel
