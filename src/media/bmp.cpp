/*
 * Reads uncompressed Windows bitmaps from bytes in memory into top-down RGB pictures, and writes
 * such a picture back as a 24-bit bitmap. Both reading calls go through one header check, so the
 * size query refuses the same headers as the full decode. The decoder then takes the pixel rows as
 * one bounded block, builds a palette for depths up to 8 bits, and converts row by row. Reader and
 * writer share the padded row length.
 */
#include "media/bmp.h"

#include <string>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/picture_limits.h"

namespace kestrel {

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

// Bytes in one stored row, rounded up to a multiple of 4: 3 pixels of 24 bits are 72 bits, (72 +
// 31) / 32 = 3 words, so 12 bytes.
size_t rowStride(int width, int bits) {
  return (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4;
}

// The two headers' fields this reader looks at.
struct BmpHeaders {
  BmpInfo info;
  uint32_t dataOffset = 0;
  uint32_t colorsUsed = 0;
};

Result<BmpHeaders> readHeaders(std::span<const uint8_t> f) {
  ByteReader file(f);
  // All 54 header bytes are claimed at once, so a shorter file fails before any field is judged.
  KESTREL_ASSIGN_OR_RETURN(ByteReader h, file.sub(kFileHeader + kInfoHeader, "bitmap headers"));
  KESTREL_ASSIGN_OR_RETURN(const auto magic, h.bytes(2, "magic"));
  if (magic[0] != 'B' || magic[1] != 'M') return fail("not a bitmap (no BM)");
  BmpHeaders headers;
  KESTREL_TRY(h.skip(8, "file size and reserved"));
  KESTREL_ASSIGN_OR_RETURN(headers.dataOffset, h.u32("pixel data offset"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t infoSize, h.u32("info header size"));
  KESTREL_ASSIGN_OR_RETURN(const int32_t width, h.i32("width"));
  KESTREL_ASSIGN_OR_RETURN(const int32_t height, h.i32("height"));
  KESTREL_ASSIGN_OR_RETURN(const uint16_t planes, h.u16("planes"));
  KESTREL_ASSIGN_OR_RETURN(const uint16_t bits, h.u16("bits per pixel"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t compression, h.u32("compression"));
  KESTREL_TRY(h.skip(12, "image size and resolution"));
  KESTREL_ASSIGN_OR_RETURN(headers.colorsUsed, h.u32("colours used"));
  if (infoSize != kInfoHeader) return fail("info header of " + std::to_string(infoSize) + " bytes, not 40");
  if (planes != 1) return fail(std::to_string(planes) + " planes");
  if (compression != 0) return fail("compressed");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return fail(std::to_string(bits) + " bits per pixel");
  // Bounded so that the size arithmetic below cannot overflow.
  if (width <= 0 || width > 0xFFFF || height == 0 || height < -0xFFFF || height > 0xFFFF) {
    return fail("size " + std::to_string(width) + " x " + std::to_string(height));
  }
  KESTREL_TRY(checkPictureSize(width, height < 0 ? -int64_t{height} : height));
  // A negative height marks rows stored top first; the sign moves into bottomUp, so -480 becomes
  // height 480 with bottomUp false.
  headers.info = BmpInfo{width, height < 0 ? -height : height, bits, height > 0};
  return headers;
}

}  // namespace

Result<BmpInfo> readBmpInfo(std::span<const uint8_t> f) {
  KESTREL_ASSIGN_OR_RETURN(const BmpHeaders headers, readHeaders(f));
  return headers.info;
}

Result<RgbImage> decodeBmp(std::span<const uint8_t> f) {
  KESTREL_ASSIGN_OR_RETURN(const BmpHeaders headers, readHeaders(f));
  const BmpInfo& info = headers.info;
  const size_t stride = rowStride(info.width, info.bitsPerPixel);
  ByteReader file(f);
  KESTREL_TRY(file.seek(headers.dataOffset, "pixel data"));
  // One bounds check covers every row, so the loop below can index them by raw pointer.
  KESTREL_ASSIGN_OR_RETURN(const auto rows, file.bytes(stride * static_cast<size_t>(info.height), "pixel rows"));

  // The palette follows the information header: 2^bits entries, or as many
  // as the header says it uses.
  std::vector<std::array<uint8_t, 3>> palette;
  if (info.bitsPerPixel <= 8) {
    size_t count = headers.colorsUsed;
    const size_t full = size_t{1} << info.bitsPerPixel;
    // Zero means a full palette, and a larger count is cut: at 4 bits, 0 or 300 gives 16, while 10
    // stays 10.
    if (count == 0 || count > full) count = full;
    KESTREL_TRY(file.seek(kFileHeader + kInfoHeader, "palette"));
    KESTREL_ASSIGN_OR_RETURN(const auto entries, file.bytes(count * 4, "palette"));
    // Entries are four bytes in the order blue, green, red, unused.
    for (size_t i = 0; i < count; ++i) palette.push_back({entries[4 * i + 2], entries[4 * i + 1], entries[4 * i]});
  }

  RgbImage image{info.width, info.height, {}};
  image.rgb.resize(static_cast<size_t>(info.width) * static_cast<size_t>(info.height) * 3);
  for (int y = 0; y < info.height; ++y) {
    const int fileRow = info.bottomUp ? info.height - 1 - y : y;
    const uint8_t* row = rows.data() + static_cast<size_t>(fileRow) * stride;
    uint8_t* out = image.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(info.width) * 3;
    for (int x = 0; x < info.width; ++x, out += 3) {
      if (info.bitsPerPixel == 24) {
        out[0] = row[3 * x + 2];
        out[1] = row[3 * x + 1];
        out[2] = row[3 * x];
        continue;
      }
      const int bits = info.bitsPerPixel;
      const size_t bitPos = static_cast<size_t>(x) * static_cast<size_t>(bits);
      const unsigned byte = row[bitPos / 8];
      // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 gives bitPos 4 and a shift
      // of 8 - 4 - 4 = 0, the low half of byte 0; x = 0 shifts by 4.
      const unsigned index = (byte >> (8 - bits - bitPos % 8)) & ((1u << bits) - 1);
      // An index past a short palette reads as black, as the system loader shows it.
      const auto c = index < palette.size() ? palette[index] : std::array<uint8_t, 3>{0, 0, 0};
      out[0] = c[0];
      out[1] = c[1];
      out[2] = c[2];
    }
  }
  return image;
}

std::vector<uint8_t> encodeBmp24(const RgbImage& image) {
  const size_t stride = rowStride(image.width, 24);
  const auto dataSize = static_cast<uint32_t>(stride * static_cast<size_t>(image.height));
  constexpr auto kHeaders = static_cast<uint32_t>(kFileHeader + kInfoHeader);
  ByteWriter b;
  b.text("BM").u32(kHeaders + dataSize).u32(0).u32(kHeaders);
  // The positive height declares the bottom-up order that the loop below writes.
  b.u32(kInfoHeader).i32(image.width).i32(image.height).u16(1).u16(24);
  b.u32(0).u32(dataSize).u32(2835).u32(2835).u32(0).u32(0);  // uncompressed, 72 dots per inch
  for (int y = image.height - 1; y >= 0; --y) {
    const size_t start = b.size();
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.pixel(x, y);
      b.u8(p[2]).u8(p[1]).u8(p[0]);
    }
    // Padding is measured from the row's own start, because the 54 header bytes are no multiple of
    // 4: a 3-pixel row writes 9 bytes and gets 3 zeros.
    b.zeros(start + stride - b.size());
  }
  return std::move(b).take();
}

}  // namespace kestrel
