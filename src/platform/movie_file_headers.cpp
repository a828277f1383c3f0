#include "platform/movie_file_headers.h"

#include <algorithm>

namespace kestrel {

namespace {

uint32_t le32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t le16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

FourCc codeAt(std::span<const uint8_t> b, size_t at) {
  return {static_cast<char>(b[at]), static_cast<char>(b[at + 1]), static_cast<char>(b[at + 2]),
          static_cast<char>(b[at + 3])};
}

// One chunk inside a parent: its code and its body. `next` is where the
// following chunk starts (bodies are padded to an even size).
struct Chunk {
  FourCc code{};
  std::span<const uint8_t> body;
  size_t next = 0;
};

// The chunk at `at` of `parent`; nullopt when its header or body reaches
// past the parent.
std::optional<Chunk> chunkAt(std::span<const uint8_t> parent, size_t at) {
  if (at > parent.size() || parent.size() - at < 8) return std::nullopt;
  const uint32_t size = le32(parent, at + 4);
  if (size > parent.size() - at - 8) return std::nullopt;
  Chunk c;
  c.code = codeAt(parent, at);
  c.body = parent.subspan(at + 8, size);
  c.next = at + 8 + size + (size & 1);
  return c;
}

bool isList(const Chunk& c, std::string_view kind) {
  return c.code == fourCc("LIST") && c.body.size() >= 4 && codeAt(c.body, 0) == fourCc(kind);
}

// The stream header's fields up to the stream length (36 bytes; the frame
// rectangle after them is not needed).
constexpr size_t kStreamHeaderMin = 36;

std::optional<MovieStreamHeaders> readStreamList(std::span<const uint8_t> list, std::string& error) {
  MovieStreamHeaders s;
  bool haveHeader = false, haveFormat = false;
  for (size_t at = 4; at < list.size();) {
    const auto c = chunkAt(list, at);
    if (!c) {
      error = "a stream list chunk runs past its list";
      return std::nullopt;
    }
    if (c->code == fourCc("strh") && !haveHeader) {
      if (c->body.size() < kStreamHeaderMin) {
        error = "a stream header is too short";
        return std::nullopt;
      }
      s.info.type = codeAt(c->body, 0);
      s.info.handler = codeAt(c->body, 4);
      s.info.initialFrames = le32(c->body, 16);
      s.info.scale = le32(c->body, 20);
      s.info.rate = le32(c->body, 24);
      s.info.start = le32(c->body, 28);
      s.info.length = le32(c->body, 32);
      haveHeader = true;
    } else if (c->code == fourCc("strf") && !haveFormat) {
      s.format.assign(c->body.begin(), c->body.end());
      haveFormat = true;
    }
    at = c->next;
  }
  if (!haveHeader || !haveFormat) {
    error = "a stream list lacks its header or its format";
    return std::nullopt;
  }
  return s;
}

}  // namespace

std::optional<std::vector<MovieStreamHeaders>> readMovieStreamHeaders(std::span<const uint8_t> head,
                                                                      std::string& error) {
  if (head.size() < 12 || codeAt(head, 0) != fourCc("RIFF") || codeAt(head, 8) != fourCc("AVI ")) {
    error = "not a RIFF AVI file";
    return std::nullopt;
  }
  // The RIFF size may claim more than the head we were given: the walk stays
  // inside the bytes we hold.
  const auto riff = head.subspan(0, std::min<size_t>(head.size(), size_t{8} + le32(head, 4)));
  for (size_t at = 12; at < riff.size();) {
    const auto c = chunkAt(riff, at);
    if (!c) break;
    if (isList(*c, "hdrl")) {
      std::vector<MovieStreamHeaders> streams;
      for (size_t in = 4; in < c->body.size();) {
        const auto sub = chunkAt(c->body, in);
        if (!sub) {
          error = "a header chunk runs past the header list";
          return std::nullopt;
        }
        if (isList(*sub, "strl")) {
          auto s = readStreamList(sub->body, error);
          if (!s) return std::nullopt;
          streams.push_back(std::move(*s));
        }
        in = sub->next;
      }
      return streams;
    }
    at = c->next;
  }
  error = "no complete header list";
  return std::nullopt;
}

std::optional<MoviePictureFormat> pictureFormatOf(std::span<const uint8_t> format) {
  if (format.size() < 20) return std::nullopt;
  MoviePictureFormat p;
  p.width = static_cast<int32_t>(le32(format, 4));
  p.height = static_cast<int32_t>(le32(format, 8));
  p.bitCount = le16(format, 14);
  p.compression = codeAt(format, 16);
  return p;
}

std::optional<WaveFormat> waveFormatOf(std::span<const uint8_t> format) {
  if (format.size() < 14) return std::nullopt;
  WaveFormat w;
  w.formatTag = le16(format, 0);
  w.channels = le16(format, 2);
  w.samplesPerSec = le32(format, 4);
  w.avgBytesPerSec = le32(format, 8);
  w.blockAlign = le16(format, 12);
  if (format.size() >= 16) w.bitsPerSample = le16(format, 14);
  if (format.size() >= 18) w.extraSize = le16(format, 16);
  return w;
}

}  // namespace kestrel
