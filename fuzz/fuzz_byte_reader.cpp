// The byte reader and the RIFF walker on any bytes. The input is read twice:
// as a list of reads (one byte choosing the read, two giving its length)
// made on a reader over the input itself, and as a tree of RIFF chunks.
// Every read must stay inside the bytes, a refused read must move nothing,
// and every chunk's body must lie inside its parent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/byte_reader.h"
#include "platform/riff.h"

namespace {

using kestrel::ByteReader;
using kestrel::RiffChunks;

void check(bool ok) {
  if (!ok) std::abort();
}

bool inside(std::span<const uint8_t> part, std::span<const uint8_t> whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// One read chosen by `op`; returns how many bytes it took, or -1 when refused.
long readOnce(ByteReader& r, uint8_t op, uint16_t n, std::span<const uint8_t> whole) {
  switch (op % 11) {
    case 0: return r.u8("u8") ? 1 : -1;
    case 1: return r.u16("u16") ? 2 : -1;
    case 2: return r.u32("u32") ? 4 : -1;
    case 3: return r.i32("i32") ? 4 : -1;
    case 4: return r.f64("f64") ? 8 : -1;
    case 5: {
      const auto b = r.bytes(n, "bytes");
      if (b) check(b->size() == n && inside(*b, whole));
      return b ? n : -1;
    }
    case 6: return r.skip(n, "skip") ? n : -1;
    case 7: {
      uint16_t words[64];
      return r.u16s(std::span(words, n % 65), "words") ? 2 * (n % 65) : -1;
    }
    case 8: {
      auto part = r.sub(n, "part");
      if (!part) return -1;
      check(part->size() == n && part->offset() + n <= whole.size() && inside(part->rest(), whole));
      while (part->u16("inside")) {
      }
      check(part->remaining() <= 1);
      return n;
    }
    case 9: {
      const size_t before = r.position();
      if (!r.seek(n, "seek")) {
        check(n > r.size() && r.position() == before);
        return 0;
      }
      check(r.position() == n);
      return 0;
    }
    default: {
      auto code = kestrel::readFourCc(r, "code");
      return code ? 4 : -1;
    }
  }
}

void walk(RiffChunks chunks, std::span<const uint8_t> parent, std::span<const uint8_t> whole, int depth) {
  while (!chunks.atEnd()) {
    const size_t left = chunks.remaining();
    const auto c = chunks.next();
    if (!c) {
      check(!c.error().reason.empty());
      return;
    }
    check(inside(c->body, parent) && c->body.size() + 8 <= left);
    check(c->offset == static_cast<size_t>(c->body.data() - whole.data()));
    check(chunks.remaining() < left);
    if (depth < 8 && c->code == kestrel::fourCc("LIST")) walk(c->listChunks(), c->body, whole, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> whole(data, size);

  ByteReader ops(whole);
  ByteReader r(whole);
  while (ops.remaining() >= 3) {
    const uint8_t op = *ops.u8("op");
    const uint16_t n = *ops.u16("length");
    const size_t before = r.position();
    const long took = readOnce(r, op, n, whole);
    check(r.position() <= r.size() && r.remaining() == r.size() - r.position());
    if (took < 0) check(r.position() == before);
    else if (op % 11 != 9) check(r.position() == before + static_cast<size_t>(took));
  }

  walk(RiffChunks(ByteReader(whole)), whole, whole, 0);
  ByteReader file(whole);
  if (kestrel::readRiffHeader(file)) walk(RiffChunks(file), whole.subspan(12), whole, 0);
  return 0;
}
