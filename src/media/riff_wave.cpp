#include "media/riff_wave.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/byte_reader.h"
#include "platform/riff.h"

namespace kestrel {

namespace {

// The format fields in file order; a short chunk leaves the rest zero (even
// half of a field, as the game's loader copies the chunk over a zeroed
// format).
WaveFormat readFormat(std::span<const uint8_t> chunk) {
  std::array<uint8_t, 18> raw{};
  std::copy_n(chunk.begin(), std::min(chunk.size(), raw.size()), raw.begin());
  ByteReader r(raw);
  // 18 bytes hold every field: none of these reads can be refused.
  WaveFormat f;
  f.formatTag = *r.u16("format tag");
  f.channels = *r.u16("channels");
  f.samplesPerSec = *r.u32("samples per second");
  f.avgBytesPerSec = *r.u32("bytes per second");
  f.blockAlign = *r.u16("block size");
  f.bitsPerSample = *r.u16("bits per sample");
  f.extraSize = *r.u16("extra size");
  return f;
}

}  // namespace

Result<RiffWave> parseRiffWave(std::span<const uint8_t> bytes) {
  ByteReader file(bytes);
  const auto header = readRiffHeader(file);
  if (!header || header->form != fourCc("WAVE")) return fail("not a RIFF WAVE file");
  // The size in the header is not trusted: the chunks are walked to the end
  // of the bytes, and fewer than a chunk header's 8 bytes left end the walk.
  std::optional<WaveFormat> format;
  std::optional<std::span<const uint8_t>> samples;
  std::optional<Error> stopped;
  for (RiffChunks chunks(file); (!format || !samples) && chunks.remaining() >= 8;) {
    const auto c = chunks.next();
    if (!c) {
      stopped = c.error();
      break;
    }
    if (!format && c->code == fourCc("fmt ") && c->body.size() >= kMinFormatChunk) format = readFormat(c->body);
    if (!samples && c->code == fourCc("data")) samples = c->body;
  }
  if (!format || !samples) {
    if (stopped) return fail(*stopped);
    return fail(!format ? "no \"fmt \" chunk of 14 bytes or more" : "no \"data\" chunk");
  }
  return RiffWave{*format, *samples};
}

}  // namespace kestrel
