#include "media/bmp.h"

namespace kestrel {

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

size_t rowStride(int width, int bits) {
  return (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4;
}

}  // namespace

std::optional<BmpInfo> readBmpInfo(std::span<const uint8_t> f) {
  if (f.size() < kFileHeader + kInfoHeader || f[0] != 'B' || f[1] != 'M') return std::nullopt;
  const uint8_t* h = f.data() + kFileHeader;
  if (le32(h) != kInfoHeader || le16(h + 12) != 1) return std::nullopt;
  const auto width = static_cast<int32_t>(le32(h + 4));
  const auto height = static_cast<int32_t>(le32(h + 8));
  const int bits = le16(h + 14);
  if (le32(h + 16) != 0) return std::nullopt;  // compressed
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;
  // Bounded so that the size arithmetic below cannot overflow.
  if (width <= 0 || width > 0xFFFF || height == 0 || height < -0xFFFF || height > 0xFFFF) return std::nullopt;
  return BmpInfo{width, height < 0 ? -height : height, bits, height > 0};
}

std::optional<RgbImage> decodeBmp(std::span<const uint8_t> f) {
  auto info = readBmpInfo(f);
  if (!info) return std::nullopt;
  const uint8_t* h = f.data() + kFileHeader;
  const size_t dataOffset = le32(f.data() + 10);
  const size_t stride = rowStride(info->width, info->bitsPerPixel);
  if (dataOffset > f.size() || stride * static_cast<size_t>(info->height) > f.size() - dataOffset) return std::nullopt;

  // The palette follows the information header: 2^bits entries, or as many
  // as the header says it uses.
  std::vector<std::array<uint8_t, 3>> palette;
  if (info->bitsPerPixel <= 8) {
    size_t count = le32(h + 32);
    const size_t full = size_t{1} << info->bitsPerPixel;
    if (count == 0 || count > full) count = full;
    const size_t start = kFileHeader + kInfoHeader;
    if (start + count * 4 > f.size()) return std::nullopt;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* e = f.data() + start + i * 4;
      palette.push_back({e[2], e[1], e[0]});
    }
  }

  RgbImage image{info->width, info->height, {}};
  image.rgb.resize(static_cast<size_t>(info->width) * static_cast<size_t>(info->height) * 3);
  for (int y = 0; y < info->height; ++y) {
    const int fileRow = info->bottomUp ? info->height - 1 - y : y;
    const uint8_t* row = f.data() + dataOffset + static_cast<size_t>(fileRow) * stride;
    uint8_t* out = image.rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(info->width) * 3;
    for (int x = 0; x < info->width; ++x, out += 3) {
      if (info->bitsPerPixel == 24) {
        out[0] = row[3 * x + 2];
        out[1] = row[3 * x + 1];
        out[2] = row[3 * x];
        continue;
      }
      const int bits = info->bitsPerPixel;
      const size_t bitPos = static_cast<size_t>(x) * static_cast<size_t>(bits);
      const unsigned byte = row[bitPos / 8];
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
  const size_t dataSize = stride * static_cast<size_t>(image.height);
  std::vector<uint8_t> b;
  b.reserve(kFileHeader + kInfoHeader + dataSize);
  b.push_back('B');
  b.push_back('M');
  put32(b, static_cast<uint32_t>(kFileHeader + kInfoHeader + dataSize));
  put32(b, 0);
  put32(b, static_cast<uint32_t>(kFileHeader + kInfoHeader));
  put32(b, kInfoHeader);
  put32(b, static_cast<uint32_t>(image.width));
  put32(b, static_cast<uint32_t>(image.height));
  put16(b, 1);
  put16(b, 24);
  for (int i = 0; i < 6; ++i) put32(b, i == 1 ? static_cast<uint32_t>(dataSize) : (i >= 2 && i <= 3 ? 2835u : 0u));
  for (int y = image.height - 1; y >= 0; --y) {
    const size_t start = b.size();
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.pixel(x, y);
      b.insert(b.end(), {p[2], p[1], p[0]});
    }
    b.resize(start + stride, 0);
  }
  return b;
}

}  // namespace kestrel
