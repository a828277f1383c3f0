#pragma once

#include <cstdint>
#include <span>

#include "platform/result.h"
#include "platform/sound_device.h"

namespace kestrel {

// A wave file's format and samples; the samples point into the bytes given.
struct RiffWave {
  WaveFormat format;
  std::span<const uint8_t> samples;
};

// Walks a RIFF WAVE file: "RIFF" at 0 and "WAVE" at 8, then the chunks from
// offset 12 (four-byte identifier, 32-bit size, data padded to an even size)
// until both a "fmt " chunk of at least 14 bytes and a "data" chunk are found.
// The format starts zeroed and takes as many of its fields as the chunk
// holds. Nothing is read past the bytes given: a chunk that claims more than
// is left ends the walk. Refused when either chunk is missing.
Result<RiffWave> parseRiffWave(std::span<const uint8_t> bytes);

// Smallest "fmt " chunk the game accepts: the format up to the block size.
inline constexpr uint32_t kMinFormatChunk = 14;

}  // namespace kestrel
