/*
 * Reads and writes PXR pictures, whose pixels are 5-5-5 values behind a short header of magic,
 * width and height. Files and bytes in memory share the same template readers, which need only
 * size() and readAt(). Each read passes through readHeader first; readRectangle then copies the
 * wanted part row by row and converts it to the display's layout. Writing goes through encodePxr,
 * which stores 5-5-5, so pixels in a display layout must pass through toPxrPixel beforehand.
 */
#include "media/pxr.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/file_reader.h"
#include "platform/picture_limits.h"

namespace kestrel {

namespace {

// A PXR file's bytes as the reader takes them: a whole length and reads by
// offset. A file is read row by row, so a small rectangle of a large sheet
// costs only its own rows; bytes in memory are read in place.
class MemoryBytes {
 public:
  explicit MemoryBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint64_t size() const { return bytes_.size(); }
  Result<void> readAt(uint64_t offset, std::span<uint8_t> into) const {
    // The offset is tested first so that the subtraction cannot go below zero; adding offset and
    // length instead could wrap for a huge offset.
    if (offset > bytes_.size() || into.size() > bytes_.size() - offset) return fail("cut short");
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    return {};
  }

 private:
  std::span<const uint8_t> bytes_;
};

// The header: the magic, then the width and the height.
Result<PxrSize> parseHeader(std::span<const uint8_t> header) {
  ByteReader r(header);
  KESTREL_ASSIGN_OR_RETURN(const auto magic, r.bytes(4, "magic"));
  if (!std::equal(magic.begin(), magic.end(), kPxrMagic)) return fail("bad header: no PXR magic");
  PxrSize size;
  KESTREL_ASSIGN_OR_RETURN(size.width, r.u16("width"));
  KESTREL_ASSIGN_OR_RETURN(size.height, r.u16("height"));
  return size;
}

// Reads the header; the size must be within the picture limits and the
// length must hold every row the header announces, so a damaged header never
// makes us allocate or read more than the file has.
template <typename Bytes>
Result<PxrSize> readHeader(const Bytes& bytes) {
  if (bytes.size() < kPxrHeaderBytes) {
    return fail("too short: " + std::to_string(bytes.size()) + " bytes, less than a picture's header");
  }
  uint8_t header[kPxrHeaderBytes] = {};
  KESTREL_TRY(bytes.readAt(0, header));
  KESTREL_ASSIGN_OR_RETURN(const PxrSize size, parseHeader(header));
  KESTREL_TRY(checkPictureSize(size.width, size.height));
  // Multiplied in 64 bits, so the product cannot wrap and make a short file look long enough.
  const uint64_t needed = kPxrHeaderBytes + static_cast<uint64_t>(size.height) * pxrRowBytes(size.width);
  if (bytes.size() < needed) {
    return fail("too short: a " + std::to_string(size.width) + " x " + std::to_string(size.height) + " picture needs " +
                std::to_string(needed) + " bytes, the file has " + std::to_string(bytes.size()));
  }
  return size;
}

// Checks the header on every call, then reads each stored row whole into one reused buffer and
// takes the part from sx on. dstPitch counts bytes, not pixels. If a row fails to read, the rows
// before it are already in dst; a height of 0 succeeds without touching dst.
template <typename Bytes>
Result<void> readRectangle(const Bytes& bytes, uint16_t* dst, int dstPitch, int sx, int sy, int width, int height,
                           PxrConversion conversion) {
  KESTREL_ASSIGN_OR_RETURN(const PxrSize stored, readHeader(bytes));
  if (sx < 0 || sy < 0 || width < 0 || height < 0 || stored.width < sx + width || stored.height < sy + height) {
    return fail("the rectangle lies outside the " + std::to_string(stored.width) + " x " +
                std::to_string(stored.height) + " picture");
  }
  // The step between rows follows the stored width, not the rectangle's, since the file holds full
  // rows.
  const int rowBytes = pxrRowBytes(stored.width);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  auto* out = reinterpret_cast<uint8_t*>(dst);
  for (int y = 0; y < height; ++y) {
    const uint64_t at = kPxrHeaderBytes + static_cast<uint64_t>(sy + y) * static_cast<uint64_t>(rowBytes);
    KESTREL_TRY(bytes.readAt(at, row));
    const std::span<uint16_t> to(reinterpret_cast<uint16_t*>(out + static_cast<ptrdiff_t>(y) * dstPitch),
                                 static_cast<size_t>(width));
    ByteReader pixels(row);
    KESTREL_TRY(pixels.skip(static_cast<size_t>(sx) * 2, "pixels left of the rectangle"));
    KESTREL_TRY(pixels.u16s(to, "pixels"));
    // Converts in place, after the whole span has been read as stored 5-5-5 values.
    for (uint16_t& p : to) p = convertPxrPixel(p, conversion);
  }
  return {};
}

}  // namespace

// The red mask alone tells the three layouts apart; green and blue are not checked, so the caller
// must know that they match.
std::optional<PxrConversion> conversionFor(const PixelFormat& format) {
  switch (format.redMask) {
    case 0xF800: return PxrConversion::To565;
    case 0x7C00: return PxrConversion::To555;
    case 0x001F: return PxrConversion::To565RedLow;
    default: return std::nullopt;
  }
}

uint16_t convertPxrPixel(uint16_t p, PxrConversion conversion) {
  switch (conversion) {
    // Red and green move up one bit, past a new lowest green bit that stays 0: white 0x7FFF
    // becomes 0xFFDF, not 0xFFFF.
    case PxrConversion::To565: return static_cast<uint16_t>(((p & 0x7FE0) << 1) | (p & 0x001F));
    case PxrConversion::To555: return p;
    case PxrConversion::To565RedLow:
      // Red and blue trade places while green moves up one bit: pure red 0x7C00 becomes 0x001F,
      // and pure green 0x03E0 becomes 0x07C0.
      return static_cast<uint16_t>(((p & 0x001F) << 11) | ((p & 0x03E0) << 1) | ((p & 0x7C00) >> 10));
  }
  return p;
}

// Undoes convertPxrPixel for the 15 colour bits. A 6-bit green loses its lowest bit, so 0xFFDF and
// 0xFFFF in Rgb565 both give 0x7FFF.
uint16_t toPxrPixel(uint16_t p, Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return static_cast<uint16_t>(((p >> 1) & 0x7FE0) | (p & 0x001F));
    case Layout::Rgb555: return static_cast<uint16_t>(p & 0x7FFF);
    case Layout::Bgr565:
      return static_cast<uint16_t>(((p & 0x001F) << 10) | ((p >> 1) & 0x03E0) | ((p >> 11) & 0x001F));
  }
  return p;
}

Result<PxrSize> readPxrSize(const std::filesystem::path& file) {
  KESTREL_ASSIGN_OR_RETURN(const RegularFile opened, RegularFile::open(file, file_limit::kPicture));
  return readHeader(opened);
}

Result<void> readPxr(const std::filesystem::path& file, uint16_t* dst, int dstPitch, int sx, int sy, int width,
                     int height, PxrConversion conversion) {
  KESTREL_ASSIGN_OR_RETURN(const RegularFile opened, RegularFile::open(file, file_limit::kPicture));
  return readRectangle(opened, dst, dstPitch, sx, sy, width, height, conversion);
}

Result<PxrSize> parsePxrSize(std::span<const uint8_t> bytes) { return readHeader(MemoryBytes(bytes)); }

Result<void> decodePxr(std::span<const uint8_t> bytes, uint16_t* dst, int dstPitch, int sx, int sy, int width,
                       int height, PxrConversion conversion) {
  return readRectangle(MemoryBytes(bytes), dst, dstPitch, sx, sy, width, height, conversion);
}

// Neither side may be negative, as both are converted to an unsigned count.
PxrPicture makePxrPicture(int width, int height, uint16_t fill) {
  return {width, height, std::vector<uint16_t>(static_cast<size_t>(width) * static_cast<size_t>(height), fill)};
}

// Width and height go out as 16 bits each, so they must not exceed 65535; writePxr checks this
// before calling. The top bit of each pixel is cleared, whatever the picture holds.
std::vector<uint8_t> encodePxr(const PxrPicture& picture) {
  const int rowBytes = pxrRowBytes(picture.width);
  ByteWriter bytes(kPxrHeaderBytes + static_cast<size_t>(rowBytes) * static_cast<size_t>(picture.height));
  bytes.bytes(kPxrMagic).u16(static_cast<uint16_t>(picture.width)).u16(static_cast<uint16_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    bytes.seek(kPxrHeaderBytes + static_cast<size_t>(y) * static_cast<size_t>(rowBytes));  // the padding stays zero
    for (int x = 0; x < picture.width; ++x) bytes.u16(picture.at(x, y) & 0x7FFF);
  }
  return std::move(bytes).take();
}

Result<void> writePxr(const std::filesystem::path& file, const PxrPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF) {
    return fail(file.string() + ": a picture must be 1..65535 pixels each way");
  }
  const auto bytes = encodePxr(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A stream that did not open ends up here too, because writing to it leaves it in the failed
  // state.
  if (!out) return fail("cannot write " + file.string());
  return {};
}

// Opens the file twice, for the size and then for the pixels. The second pass checks the header
// again, so a file that has shrunk in between is refused rather than read past its end.
Result<PxrPicture> loadPxrPicture(const std::filesystem::path& file) {
  auto size = readPxrSize(file);
  if (!size) return fail(size.error().within(file.string()));
  PxrPicture picture = makePxrPicture(size->width, size->height);
  // With a side of 0 there are no pixels to fetch, and the empty picture is returned as it is.
  if (size->width > 0 && size->height > 0) {
    // A pitch of width * 2 packs the rows without gaps, and To555 keeps the stored values
    // unchanged.
    const auto read =
        readPxr(file, picture.pixels.data(), size->width * 2, 0, 0, size->width, size->height, PxrConversion::To555);
    if (!read) return fail(read.error().within(file.string()));
  }
  return picture;
}

}  // namespace kestrel
