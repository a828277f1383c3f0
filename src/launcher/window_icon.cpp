/*
 * Unpacks an icon file's first image into RGBA bytes. The directory gives the image's place and
 * length, a sub-reader confines later reads to that range, and the header must match the one
 * accepted format before the rows are flipped and their channels reordered. A failed read or check
 * returns an error instead of pixels.
 */
#include "launcher/window_icon.h"

#include <string>

#include "platform/byte_reader.h"

namespace kestrel::launcher {

namespace {

constexpr size_t kDirectory = 6;   // reserved, type, count
constexpr size_t kEntry = 16;      // one image's size, depth, length and offset
constexpr size_t kInfoHeader = 40;

}  // namespace

Result<std::vector<uint8_t>> decodeIcon32(std::span<const uint8_t> f) {
  ByteReader file(f);
  // Takes 6 + 16 = 22 bytes, the directory and its first entry; further entries are ignored even
  // when the count is above 1.
  KESTREL_ASSIGN_OR_RETURN(ByteReader head, file.sub(kDirectory + kEntry, "icon directory"));
  KESTREL_ASSIGN_OR_RETURN(const uint16_t reserved, head.u16("reserved"));
  KESTREL_ASSIGN_OR_RETURN(const uint16_t type, head.u16("type"));
  KESTREL_ASSIGN_OR_RETURN(const uint16_t count, head.u16("image count"));
  if (reserved != 0 || type != 1 || count < 1) return fail("not an icon file");
  KESTREL_TRY(head.skip(8, "image size, colours and depth"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t length, head.u32("image length"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t offset, head.u32("image offset"));
  // The offset counts from the start of the file, not from the end of the directory.
  KESTREL_TRY(file.seek(offset, "image"));
  KESTREL_ASSIGN_OR_RETURN(ByteReader image, file.sub(length, "image"));
  if (length < kInfoHeader) return fail("image of " + std::to_string(length) + " bytes");

  // The image is a bitmap without its file header, twice as tall as the
  // icon: the colour rows (bottom-up) and then the 1-bit mask, which the
  // alpha channel makes redundant.
  KESTREL_ASSIGN_OR_RETURN(const uint32_t infoSize, image.u32("info header size"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t width, image.u32("width"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t height, image.u32("height"));
  KESTREL_TRY(image.skip(2, "planes"));
  KESTREL_ASSIGN_OR_RETURN(const uint16_t bits, image.u16("bits per pixel"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t compression, image.u32("compression"));
  // The stored height covers colour rows and mask, so a 32-pixel icon must say 64 here.
  if (infoSize != kInfoHeader || width != kIconSize || height != 2 * kIconSize || bits != 32 || compression != 0) {
    return fail("not a 32 x 32 image of 32 bits per pixel");
  }
  constexpr size_t kRow = kIconSize * 4;
  KESTREL_TRY(image.seek(kInfoHeader, "colour rows"));
  KESTREL_ASSIGN_OR_RETURN(const auto rows, image.bytes(kRow * kIconSize, "colour rows"));
  std::vector<uint8_t> rgba(kRow * kIconSize);
  for (size_t y = 0; y < kIconSize; ++y) {
    // Output row 0 comes from stored row 31, at byte 31 * 128 = 3968.
    const uint8_t* row = rows.data() + (kIconSize - 1 - y) * kRow;
    uint8_t* out = rgba.data() + y * kRow;
    for (size_t x = 0; x < kIconSize; ++x) {
      // Stored pixels are blue, green, red, alpha; swapping bytes 0 and 2 gives RGBA.
      out[4 * x] = row[4 * x + 2];
      out[4 * x + 1] = row[4 * x + 1];
      out[4 * x + 2] = row[4 * x];
      out[4 * x + 3] = row[4 * x + 3];
    }
  }
  return rgba;
}

}  // namespace kestrel::launcher
