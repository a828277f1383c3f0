#include "media/riff_wave.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kestrel {

namespace {

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t get32(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }
bool isId(const uint8_t* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

// The format fields in file order; a short chunk leaves the rest zero.
WaveFormat readFormat(std::span<const uint8_t> chunk) {
  std::array<uint8_t, 18> raw{};
  std::copy_n(chunk.begin(), std::min(chunk.size(), raw.size()), raw.begin());
  WaveFormat f;
  f.formatTag = get16(&raw[0]);
  f.channels = get16(&raw[2]);
  f.samplesPerSec = get32(&raw[4]);
  f.avgBytesPerSec = get32(&raw[8]);
  f.blockAlign = get16(&raw[12]);
  f.bitsPerSample = get16(&raw[14]);
  f.extraSize = get16(&raw[16]);
  return f;
}

}  // namespace

std::optional<RiffWave> parseRiffWave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !isId(&bytes[0], "RIFF") || !isId(&bytes[8], "WAVE")) return std::nullopt;
  std::optional<WaveFormat> format;
  std::optional<std::span<const uint8_t>> samples;
  size_t at = 12;
  while ((!format || !samples) && bytes.size() - at >= 8) {
    const uint8_t* head = &bytes[at];
    const uint32_t size = get32(head + 4);
    const size_t left = bytes.size() - at - 8;
    if (size > left) break;
    const auto body = bytes.subspan(at + 8, size);
    if (!format && isId(head, "fmt ") && size >= kMinFormatChunk) format = readFormat(body);
    if (!samples && isId(head, "data")) samples = body;
    // The pad byte of an odd chunk may be missing from the last chunk.
    at += 8 + size;
    if (size % 2 != 0) {
      if (at == bytes.size()) break;
      ++at;
    }
  }
  if (!format || !samples) return std::nullopt;
  return RiffWave{*format, *samples};
}

}  // namespace kestrel
