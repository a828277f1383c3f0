#include "forge/sounds/wave_writer.h"

#include <string_view>

namespace kestrel::forge {

std::vector<uint8_t> encodeWave(std::span<const int16_t> samples, uint32_t rate) {
  std::vector<uint8_t> out;
  auto id = [&](std::string_view s) { out.insert(out.end(), s.begin(), s.end()); };
  auto u16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  id("RIFF");
  u32(4 + 8 + 16 + 8 + dataBytes);
  id("WAVE");
  id("fmt ");
  u32(16);
  u16(1);         // PCM
  u16(1);         // mono
  u32(rate);
  u32(rate * 2);  // bytes a second
  u16(2);         // block
  u16(16);        // bits
  id("data");
  u32(dataBytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return out;
}

}  // namespace kestrel::forge
