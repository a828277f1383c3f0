#include "media/pxr.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace kestrel {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

struct OpenedPxr {
  File file;
  PxrSize size;
};

// The header: the magic, then the width and the height.
Result<PxrSize> parseHeader(std::span<const uint8_t> header) {
  ByteReader r(header);
  KESTREL_ASSIGN_OR_RETURN(const auto magic, r.bytes(4, "magic"));
  if (!std::equal(magic.begin(), magic.end(), kPxrMagic)) return fail("no PXR magic");
  PxrSize size;
  KESTREL_ASSIGN_OR_RETURN(size.width, r.u16("width"));
  KESTREL_ASSIGN_OR_RETURN(size.height, r.u16("height"));
  return size;
}

// Opens a PXR file and reads its header; the file's length must hold every
// row the header announces, so a damaged header never makes us allocate or
// read more than the file has.
Result<OpenedPxr> openPxr(const std::filesystem::path& file) {
  OpenedPxr pxr{File(std::fopen(file.c_str(), "rb")), {}};
  if (!pxr.file) return fail("cannot open");
  uint8_t header[kPxrHeaderBytes];
  const size_t got = std::fread(header, 1, sizeof header, pxr.file.get());
  KESTREL_ASSIGN_OR_RETURN(pxr.size, parseHeader(std::span<const uint8_t>(header, got)));
  if (std::fseek(pxr.file.get(), 0, SEEK_END) != 0) return fail("cannot seek");
  const long length = std::ftell(pxr.file.get());
  const long needed = kPxrHeaderBytes + static_cast<long>(pxr.size.height) * pxrRowBytes(pxr.size.width);
  if (length < needed) {
    return fail(std::to_string(pxr.size.width) + " x " + std::to_string(pxr.size.height) + " picture needs " +
                std::to_string(needed) + " bytes, the file has " + std::to_string(length));
  }
  return pxr;
}

}  // namespace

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
    case PxrConversion::To565: return static_cast<uint16_t>(((p & 0x7FE0) << 1) | (p & 0x001F));
    case PxrConversion::To555: return p;
    case PxrConversion::To565RedLow:
      return static_cast<uint16_t>(((p & 0x001F) << 11) | ((p & 0x03E0) << 1) | ((p & 0x7C00) >> 10));
  }
  return p;
}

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
  KESTREL_ASSIGN_OR_RETURN(const OpenedPxr pxr, openPxr(file));
  return pxr.size;
}

Result<void> readPxr(const std::filesystem::path& file, uint16_t* dst, int dstPitch, int sx, int sy, int width,
                     int height, PxrConversion conversion) {
  KESTREL_ASSIGN_OR_RETURN(const OpenedPxr pxr, openPxr(file));
  const PxrSize stored = pxr.size;
  if (sx < 0 || sy < 0 || width < 0 || height < 0 || stored.width < sx + width || stored.height < sy + height) {
    return fail("the rectangle lies outside the " + std::to_string(stored.width) + " x " +
                std::to_string(stored.height) + " picture");
  }

  const int rowBytes = pxrRowBytes(stored.width);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  if (std::fseek(pxr.file.get(), kPxrHeaderBytes + static_cast<long>(sy) * rowBytes, SEEK_SET) != 0) {
    return fail("cannot seek");
  }
  auto* out = reinterpret_cast<uint8_t*>(dst);
  for (int y = 0; y < height; ++y) {
    if (std::fread(row.data(), 1, row.size(), pxr.file.get()) != row.size()) return fail("read failed");
    const std::span<uint16_t> to(reinterpret_cast<uint16_t*>(out + static_cast<ptrdiff_t>(y) * dstPitch),
                                 static_cast<size_t>(width));
    ByteReader pixels(row);
    KESTREL_TRY(pixels.skip(static_cast<size_t>(sx) * 2, "pixels left of the rectangle"));
    KESTREL_TRY(pixels.u16s(to, "pixels"));
    for (uint16_t& p : to) p = convertPxrPixel(p, conversion);
  }
  return {};
}

PxrPicture makePxrPicture(int width, int height, uint16_t fill) {
  return {width, height, std::vector<uint16_t>(static_cast<size_t>(width) * static_cast<size_t>(height), fill)};
}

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
  if (!out) return fail("cannot write " + file.string());
  return {};
}

Result<PxrPicture> loadPxrPicture(const std::filesystem::path& file) {
  auto size = readPxrSize(file);
  if (!size) return fail(file.string() + ": not a PXR picture, or truncated");
  PxrPicture picture = makePxrPicture(size->width, size->height);
  if (size->width > 0 && size->height > 0 &&
      !readPxr(file, picture.pixels.data(), size->width * 2, 0, 0, size->width, size->height, PxrConversion::To555)) {
    return fail(file.string() + ": cannot read its rows");
  }
  return picture;
}

}  // namespace kestrel
