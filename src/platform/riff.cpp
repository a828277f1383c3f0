/*
 * Reads a RIFF header and walks chunks one at a time. The file header and each chunk header are
 * first cut off the caller's reader at their fixed size and then parsed, so a short one is refused
 * as a whole. Chunk bodies are views into the bytes being read, which must outlive them.
 */
#include "platform/riff.h"

#include <algorithm>

namespace kestrel {

std::string fourCcText(FourCc code) { return std::string(code.begin(), code.end()); }

Result<FourCc> readFourCc(ByteReader& reader, std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const auto bytes, reader.bytes(4, what));
  FourCc code;
  std::transform(bytes.begin(), bytes.end(), code.begin(), [](uint8_t b) { return static_cast<char>(b); });
  return code;
}

Result<RiffHeader> readRiffHeader(ByteReader& reader) {
  KESTREL_ASSIGN_OR_RETURN(ByteReader head, reader.sub(12, "RIFF header"));
  KESTREL_ASSIGN_OR_RETURN(const FourCc riff, readFourCc(head, "RIFF"));
  if (riff != fourCc("RIFF")) return fail("no RIFF header");
  RiffHeader header;
  KESTREL_ASSIGN_OR_RETURN(header.size, head.u32("RIFF size"));
  KESTREL_ASSIGN_OR_RETURN(header.form, readFourCc(head, "form type"));
  return header;
}

bool RiffChunk::isList(std::string_view type) const {
  if (code != fourCc("LIST")) return false;
  ByteReader list = reader();
  const auto listType = readFourCc(list, "list type");
  return listType && *listType == fourCc(type);
}

RiffChunks RiffChunk::listChunks() const {
  // A body shorter than its list type gives an empty walk instead of a subspan past the end.
  const size_t type = std::min<size_t>(4, body.size());
  return RiffChunks(ByteReader(body.subspan(type), offset + type));
}

Result<RiffChunk> RiffChunks::next() {
  KESTREL_ASSIGN_OR_RETURN(ByteReader head, reader_.sub(8, "chunk header"));
  RiffChunk chunk;
  KESTREL_ASSIGN_OR_RETURN(chunk.code, readFourCc(head, "chunk code"));
  KESTREL_ASSIGN_OR_RETURN(const uint32_t size, head.u32("chunk size"));
  chunk.offset = reader_.offset();
  KESTREL_ASSIGN_OR_RETURN(chunk.body, reader_.bytes(size, fourCcText(chunk.code) + " chunk"));
  // A body of 5 bytes at offset 20 ends at 25, so one pad byte puts the next chunk at 26.
  if (size % 2 != 0 && !reader_.atEnd()) KESTREL_TRY(reader_.skip(1, "pad byte"));
  return chunk;
}

}  // namespace kestrel
