#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/result.h"
#include "platform/surface.h"

namespace kestrel {

// PXR, the game's picture format: "PXR " magic, width and height as
// little-endian 16-bit words, then the rows top first, each `pxrRowBytes`
// long, pixels in 5-5-5.
inline constexpr uint8_t kPxrMagic[4] = {'P', 'X', 'R', ' '};
inline constexpr int kPxrHeaderBytes = 8;

// Bytes per stored row: width 16-bit pixels padded to a multiple of 4.
constexpr int pxrRowBytes(int width) { return (width * 2 + 3) & ~3; }

// How stored 5-5-5 pixels become the surface's layout, chosen by the
// surface's red mask.
enum class PxrConversion { To565 = 0, To555 = 1, To565RedLow = 2 };

std::optional<PxrConversion> conversionFor(const PixelFormat& format);
uint16_t convertPxrPixel(uint16_t stored, PxrConversion conversion);
// The inverse, for writing pictures: from a surface layout back to 5-5-5.
uint16_t toPxrPixel(uint16_t pixel, Layout layout);

struct PxrSize {
  int width = 0;
  int height = 0;
};

// Reads the header; refused when the file cannot be read (file_reader.h),
// the magic is wrong, the size is beyond the picture limits
// (picture_limits.h), or the rows it announces are not all in the file.
Result<PxrSize> readPxrSize(const std::filesystem::path& file);

// Reads the rectangle (sx, sy, width, height) of a PXR file into `dst`
// (pitch in bytes), converting each pixel, reading only the rows of the
// rectangle. Refused as readPxrSize is, and when the rectangle does not lie
// inside the picture.
Result<void> readPxr(const std::filesystem::path& file, uint16_t* dst, int dstPitch, int sx, int sy, int width,
                     int height, PxrConversion conversion);

// The same two for a PXR file's bytes already in memory.
Result<PxrSize> parsePxrSize(std::span<const uint8_t> bytes);
Result<void> decodePxr(std::span<const uint8_t> bytes, uint16_t* dst, int dstPitch, int sx, int sy, int width,
                       int height, PxrConversion conversion);

// A whole picture in stored 5-5-5 form, for the forge and the tools.
struct PxrPicture {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // width x height, top row first, 5-5-5

  uint16_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  uint16_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

PxrPicture makePxrPicture(int width, int height, uint16_t fill = 0);
std::vector<uint8_t> encodePxr(const PxrPicture& picture);
Result<void> writePxr(const std::filesystem::path& file, const PxrPicture& picture);
// The whole picture of a PXR file; the error names the file and the cause.
Result<PxrPicture> loadPxrPicture(const std::filesystem::path& file);

}  // namespace kestrel
