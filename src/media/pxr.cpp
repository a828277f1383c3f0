#include "media/pxr.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace kestrel {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Opens a PXR file and reads its header; the file's length must hold every
// row the header announces, so a damaged header never makes us allocate or
// read more than the file has.
File openPxr(const std::filesystem::path& file, PxrSize& size) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return nullptr;
  uint8_t header[kPxrHeaderBytes];
  if (std::fread(header, 1, sizeof header, f.get()) != sizeof header) return nullptr;
  if (std::memcmp(header, kPxrMagic, 4) != 0) return nullptr;
  size = {le16(header + 4), le16(header + 6)};
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return nullptr;
  const long length = std::ftell(f.get());
  const long needed = kPxrHeaderBytes + static_cast<long>(size.height) * pxrRowBytes(size.width);
  if (length < needed) return nullptr;
  return f;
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

std::optional<PxrSize> readPxrSize(const std::filesystem::path& file) {
  PxrSize size;
  if (!openPxr(file, size)) return std::nullopt;
  return size;
}

int readPxr(const std::filesystem::path& file, uint16_t* dst, int dstPitch, int sx, int sy, int width, int height,
            PxrConversion conversion) {
  PxrSize stored;
  File f = openPxr(file, stored);
  if (!f) return -1;
  if (sx < 0 || sy < 0 || width < 0 || height < 0) return -1;
  if (stored.width < sx + width || stored.height < sy + height) return -1;

  const int rowBytes = pxrRowBytes(stored.width);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  if (std::fseek(f.get(), kPxrHeaderBytes + static_cast<long>(sy) * rowBytes, SEEK_SET) != 0) return -1;
  auto* out = reinterpret_cast<uint8_t*>(dst);
  for (int y = 0; y < height; ++y) {
    if (std::fread(row.data(), 1, row.size(), f.get()) != row.size()) return -1;
    auto* to = reinterpret_cast<uint16_t*>(out + static_cast<ptrdiff_t>(y) * dstPitch);
    const uint8_t* from = row.data() + sx * 2;
    for (int x = 0; x < width; ++x) to[x] = convertPxrPixel(le16(from + 2 * x), conversion);
  }
  return 0;
}

PxrPicture makePxrPicture(int width, int height, uint16_t fill) {
  return {width, height, std::vector<uint16_t>(static_cast<size_t>(width) * static_cast<size_t>(height), fill)};
}

std::vector<uint8_t> encodePxr(const PxrPicture& picture) {
  const int rowBytes = pxrRowBytes(picture.width);
  std::vector<uint8_t> bytes(kPxrHeaderBytes + static_cast<size_t>(rowBytes) * static_cast<size_t>(picture.height), 0);
  std::memcpy(bytes.data(), kPxrMagic, 4);
  bytes[4] = static_cast<uint8_t>(picture.width & 0xFF);
  bytes[5] = static_cast<uint8_t>(picture.width >> 8);
  bytes[6] = static_cast<uint8_t>(picture.height & 0xFF);
  bytes[7] = static_cast<uint8_t>(picture.height >> 8);
  for (int y = 0; y < picture.height; ++y) {
    uint8_t* row = bytes.data() + kPxrHeaderBytes + static_cast<size_t>(y) * static_cast<size_t>(rowBytes);
    for (int x = 0; x < picture.width; ++x) {
      const uint16_t p = picture.at(x, y) & 0x7FFF;
      row[2 * x] = static_cast<uint8_t>(p & 0xFF);
      row[2 * x + 1] = static_cast<uint8_t>(p >> 8);
    }
  }
  return bytes;
}

bool writePxr(const std::filesystem::path& file, const PxrPicture& picture, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF || picture.height > 0xFFFF) {
    error = file.string() + ": a picture must be 1..65535 pixels each way";
    return false;
  }
  const auto bytes = encodePxr(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::optional<PxrPicture> loadPxrPicture(const std::filesystem::path& file, std::string& error) {
  auto size = readPxrSize(file);
  if (!size) {
    error = file.string() + ": not a PXR picture, or truncated";
    return std::nullopt;
  }
  PxrPicture picture = makePxrPicture(size->width, size->height);
  if (size->width > 0 && size->height > 0 &&
      readPxr(file, picture.pixels.data(), size->width * 2, 0, 0, size->width, size->height,
              PxrConversion::To555) != 0) {
    error = file.string() + ": cannot read its rows";
    return std::nullopt;
  }
  return picture;
}

}  // namespace kestrel
