// The RIFF walk on any bytes: it must never read outside them, and what it
// returns must lie inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "media/riff_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const auto wave = kestrel::parseRiffWave(bytes);
  if (wave) {
    if (wave->samples.data() < data || wave->samples.data() + wave->samples.size() > data + size) std::abort();
    volatile uint8_t sum = 0;
    for (uint8_t b : wave->samples) sum = static_cast<uint8_t>(sum + b);
  }
  return 0;
}
