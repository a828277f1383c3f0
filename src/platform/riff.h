#pragma once

// RIFF files (the sounds' WAVE and the movies' AVI) are trees of chunks: a
// four-character code, a 32-bit little-endian body size, the body, and a pad
// byte after a body of odd size. A "LIST" chunk's body is a list type and
// more chunks. RiffChunks walks the chunks of one body on a ByteReader, so
// every size is checked against the bytes that hold it: a chunk claiming more
// than its parent has left is refused, never followed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/byte_reader.h"
#include "platform/result.h"

namespace kestrel {

// A four-character code as the file spells it ("vids", "auds", "MJPG").
using FourCc = std::array<char, 4>;

constexpr FourCc fourCc(std::string_view s) { return {s[0], s[1], s[2], s[3]}; }

std::string fourCcText(FourCc code);

Result<FourCc> readFourCc(ByteReader& reader, std::string_view what);

// The 12 bytes a RIFF file starts with: "RIFF", the size of what follows the
// size field, and the form type ("WAVE", "AVI ").
struct RiffHeader {
  uint32_t size = 0;
  FourCc form{};
};

// Reads the header at the reader's position; refused when the bytes are too
// short or do not start with "RIFF".
Result<RiffHeader> readRiffHeader(ByteReader& reader);

class RiffChunks;

// One chunk: its code and its body, which lies wholly inside its parent.
struct RiffChunk {
  FourCc code{};
  std::span<const uint8_t> body;
  size_t offset = 0;  // where the body starts in the file

  // The body to read fields from; refusals give file offsets.
  ByteReader reader() const { return ByteReader(body, offset); }
  // A "LIST" chunk of that list type.
  bool isList(std::string_view type) const;
  // The chunks of a list's body, after its list type.
  RiffChunks listChunks() const;
};

// The chunks of one body, in order. A refused chunk ends the walk.
class RiffChunks {
 public:
  explicit RiffChunks(ByteReader body) : reader_(body) {}

  bool atEnd() const { return reader_.atEnd(); }
  size_t remaining() const { return reader_.remaining(); }

  // The next chunk; refused when its header or its body runs past the bytes
  // left. The pad byte after an odd body is skipped, and may be missing at
  // the very end.
  Result<RiffChunk> next();

 private:
  ByteReader reader_;
};

}  // namespace kestrel
