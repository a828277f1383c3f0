/*
 * Reads the stream descriptions of an AVI file straight from its bytes. readMovieStreamHeaders
 * finds the "hdrl" list and passes it to readHeaderList, which gathers one entry for each "strl"
 * list through readStreamList. The format blocks stay raw there; pictureFormatOf and waveFormatOf
 * decode them in a second step, and since neither checks the stream type, the caller picks the one
 * that fits. No state is kept between calls.
 */
#include "platform/movie_file_headers.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/riff.h"

namespace kestrel {

namespace {

// The stream header's fields up to the stream length (36 bytes; the frame
// rectangle after them is not needed).
Result<MovieStreamInfo> readStreamHeader(ByteReader r) {
  // The reads follow the stored order: 4 + 4 + 8 skipped + 5 x 4 = 36 bytes.
  MovieStreamInfo info;
  KESTREL_ASSIGN_OR_RETURN(info.type, readFourCc(r, "stream type"));
  KESTREL_ASSIGN_OR_RETURN(info.handler, readFourCc(r, "stream handler"));
  KESTREL_TRY(r.skip(8, "flags, priority and language"));
  KESTREL_ASSIGN_OR_RETURN(info.initialFrames, r.u32("initial frames"));
  KESTREL_ASSIGN_OR_RETURN(info.scale, r.u32("scale"));
  KESTREL_ASSIGN_OR_RETURN(info.rate, r.u32("rate"));
  KESTREL_ASSIGN_OR_RETURN(info.start, r.u32("start"));
  KESTREL_ASSIGN_OR_RETURN(info.length, r.u32("length"));
  return info;
}

Result<MovieStreamHeaders> readStreamList(const RiffChunk& list) {
  MovieStreamHeaders s;
  bool haveHeader = false, haveFormat = false;
  for (RiffChunks chunks = list.listChunks(); !chunks.atEnd();) {
    const auto c = chunks.next();
    if (!c) return fail("a stream list chunk runs past its list");
    // The first header and the first format win; repeats and other chunks are passed over.
    if (c->code == fourCc("strh") && !haveHeader) {
      auto info = readStreamHeader(c->reader());
      if (!info) return fail("a stream header is too short");
      s.info = *info;
      haveHeader = true;
    } else if (c->code == fourCc("strf") && !haveFormat) {
      // The bytes are copied, so the entry does not depend on the caller's buffer staying alive.
      s.format.assign(c->body.begin(), c->body.end());
      haveFormat = true;
    }
  }
  if (!haveHeader || !haveFormat) return fail("a stream list lacks its header or its format");
  return s;
}

Result<std::vector<MovieStreamHeaders>> readHeaderList(const RiffChunk& list) {
  std::vector<MovieStreamHeaders> streams;
  for (RiffChunks chunks = list.listChunks(); !chunks.atEnd();) {
    const auto c = chunks.next();
    if (!c) return fail("a header chunk runs past the header list");
    if (c->isList("strl")) {
      // One bad stream list fails the whole walk. Skipping it would shift the index of the streams
      // after it.
      KESTREL_ASSIGN_OR_RETURN(auto s, readStreamList(*c));
      streams.push_back(std::move(s));
    }
  }
  return streams;
}

}  // namespace

Result<std::vector<MovieStreamHeaders>> readMovieStreamHeaders(std::span<const uint8_t> head) {
  ByteReader file(head);
  const auto header = readRiffHeader(file);
  if (!header || header->form != fourCc("AVI ")) return fail("not a RIFF AVI file");
  // The RIFF size may claim more than the head we were given: the walk stays
  // inside the bytes we hold.
  const size_t first = file.position();
  // The RIFF size leaves out its own 8 bytes of tag and size. With 4,096 bytes held, a size of
  // 1,000,000 gives 1,000,008 and is cut to 4,096; a size of 0 gives 8 and is raised to `first`,
  // so that end - first cannot wrap.
  const size_t end = std::clamp<size_t>(size_t{8} + header->size, first, head.size());
  for (RiffChunks chunks(ByteReader(head.subspan(first, end - first), first)); !chunks.atEnd();) {
    const auto c = chunks.next();
    // A chunk that does not fit ends the search and leads to the failure below. The walk returns
    // at "hdrl", so the chunks after it need not be in `head`.
    if (!c) break;
    if (c->isList("hdrl")) return readHeaderList(*c);
  }
  return fail("no complete header list");
}

Result<MoviePictureFormat> pictureFormatOf(std::span<const uint8_t> format) {
  ByteReader r(format);
  MoviePictureFormat p;
  KESTREL_TRY(r.skip(4, "header size"));
  KESTREL_ASSIGN_OR_RETURN(p.width, r.i32("width"));
  // Read as signed and passed on with its sign, which bitmap headers use to tell the row order.
  KESTREL_ASSIGN_OR_RETURN(p.height, r.i32("height"));
  KESTREL_TRY(r.skip(2, "planes"));
  KESTREL_ASSIGN_OR_RETURN(p.bitCount, r.u16("bit count"));
  KESTREL_ASSIGN_OR_RETURN(p.compression, readFourCc(r, "compression"));
  return p;
}

Result<WaveFormat> waveFormatOf(std::span<const uint8_t> format) {
  ByteReader r(format);
  WaveFormat w;
  KESTREL_ASSIGN_OR_RETURN(w.formatTag, r.u16("format tag"));
  KESTREL_ASSIGN_OR_RETURN(w.channels, r.u16("channels"));
  KESTREL_ASSIGN_OR_RETURN(w.samplesPerSec, r.u32("samples per second"));
  KESTREL_ASSIGN_OR_RETURN(w.avgBytesPerSec, r.u32("bytes per second"));
  KESTREL_ASSIGN_OR_RETURN(w.blockAlign, r.u16("block size"));
  // The classic format ends here; the fields after it are taken when present.
  if (r.remaining() >= 2) {
    KESTREL_ASSIGN_OR_RETURN(w.bitsPerSample, r.u16("bits per sample"));
  }
  // A 16-byte block ends after the bits per sample, and the extra size then keeps its default.
  if (r.remaining() >= 2) {
    KESTREL_ASSIGN_OR_RETURN(w.extraSize, r.u16("extra size"));
  }
  return w;
}

}  // namespace kestrel
