#pragma once

// Small hand-made waves and modules for the sound tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forge/sounds/pe_writer.h"

namespace kestrel::testing {

class ByteWriter {
 public:
  ByteWriter& id(std::string_view s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  ByteWriter& u16(uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  ByteWriter& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  ByteWriter& fill(size_t n, uint8_t v) {
    bytes.insert(bytes.end(), n, v);
    return *this;
  }
  // A chunk with its identifier, size and data, padded to an even size.
  ByteWriter& chunk(std::string_view name, const std::vector<uint8_t>& data) {
    id(name).u32(static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    if (data.size() % 2) bytes.push_back(0);
    return *this;
  }
  std::vector<uint8_t> bytes;
};

// The "fmt " fields of PCM, cut to `size` bytes (16 is the usual chunk).
inline std::vector<uint8_t> formatChunk(uint16_t channels, uint32_t rate, uint16_t bits, size_t size = 16) {
  ByteWriter w;
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  w.u16(1).u16(channels).u32(rate).u32(rate * block).u16(block).u16(bits).u16(0);
  w.bytes.resize(size, 0);
  return w.bytes;
}

// A whole RIFF WAVE file: `chunks` already laid out after "WAVE".
inline std::vector<uint8_t> riff(const std::vector<uint8_t>& chunks) {
  ByteWriter w;
  w.id("RIFF").u32(static_cast<uint32_t>(4 + chunks.size())).id("WAVE");
  w.bytes.insert(w.bytes.end(), chunks.begin(), chunks.end());
  return w.bytes;
}

// A 16-bit wave of `ms` milliseconds whose samples all have `value`.
inline std::vector<uint8_t> simpleWave(uint32_t rate, uint16_t channels, uint32_t ms, uint8_t value = 0x11,
                                       size_t formatSize = 16) {
  ByteWriter chunks;
  chunks.chunk("fmt ", formatChunk(channels, rate, 16, formatSize));
  chunks.chunk("data", std::vector<uint8_t>(rate * ms / 1000 * channels * 2, value));
  return riff(chunks.bytes);
}

inline std::vector<uint8_t> moduleOf(const std::vector<forge::ModuleResource>& resources) {
  return forge::writeResourceModule(resources);
}

}  // namespace kestrel::testing
