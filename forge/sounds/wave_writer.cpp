/*
 * Puts a RIFF WAVE header in front of 16-bit mono samples and returns the bytes.
 */
#include "forge/sounds/wave_writer.h"

#include "platform/byte_writer.h"

namespace kestrel::forge {

std::vector<uint8_t> encodeWave(std::span<const int16_t> samples, uint32_t rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  ByteWriter out;
  // Counts all that follows this size field: 100 samples give 36 + 200 = 236.
  out.text("RIFF").u32(4 + 8 + 16 + 8 + dataBytes).text("WAVE");
  out.text("fmt ").u32(16);
  out.u16(1);         // PCM
  out.u16(1);         // mono
  out.u32(rate);
  out.u32(rate * 2);  // bytes a second
  out.u16(2);         // block
  out.u16(16);        // bits
  out.text("data").u32(dataBytes);
  for (int16_t s : samples) out.u16(static_cast<uint16_t>(s));
  return std::move(out).take();
}

}  // namespace kestrel::forge
