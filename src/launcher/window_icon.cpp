#include "launcher/window_icon.h"

namespace kestrel::launcher {

namespace {

constexpr size_t kDirectory = 6;   // reserved, type, count
constexpr size_t kEntry = 16;      // one image's size, depth, length and offset
constexpr size_t kInfoHeader = 40;

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<std::vector<uint8_t>> decodeIcon32(std::span<const uint8_t> f) {
  if (f.size() < kDirectory + kEntry) return std::nullopt;
  if (le16(f.data()) != 0 || le16(f.data() + 2) != 1 || le16(f.data() + 4) < 1) return std::nullopt;
  const uint8_t* entry = f.data() + kDirectory;
  const size_t length = le32(entry + 8);
  const size_t offset = le32(entry + 12);
  if (offset > f.size() || length > f.size() - offset || length < kInfoHeader) return std::nullopt;

  // The image is a bitmap without its file header, twice as tall as the
  // icon: the colour rows (bottom-up) and then the 1-bit mask, which the
  // alpha channel makes redundant.
  const uint8_t* h = f.data() + offset;
  if (le32(h) != kInfoHeader || le32(h + 4) != kIconSize || le32(h + 8) != 2 * kIconSize || le16(h + 14) != 32 ||
      le32(h + 16) != 0) {
    return std::nullopt;
  }
  constexpr size_t kRow = kIconSize * 4;
  if (length < kInfoHeader + kRow * kIconSize) return std::nullopt;
  std::vector<uint8_t> rgba(kRow * kIconSize);
  for (size_t y = 0; y < kIconSize; ++y) {
    const uint8_t* row = h + kInfoHeader + (kIconSize - 1 - y) * kRow;
    uint8_t* out = rgba.data() + y * kRow;
    for (size_t x = 0; x < kIconSize; ++x) {
      out[4 * x] = row[4 * x + 2];
      out[4 * x + 1] = row[4 * x + 1];
      out[4 * x + 2] = row[4 * x];
      out[4 * x + 3] = row[4 * x + 3];
    }
  }
  return rgba;
}

}  // namespace kestrel::launcher
