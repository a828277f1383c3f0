/*
 * Stores values low byte first through place, which grows the vector when needed and moves the
 * position. The pointer it returns is good only until the vector next grows, so each write uses it
 * at once.
 */
#include "platform/byte_writer.h"

#include <algorithm>
#include <bit>

namespace kestrel {

namespace {

void put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
  put16(p, static_cast<uint16_t>(v));
  put16(p + 2, static_cast<uint16_t>(v >> 16));
}

}  // namespace

uint8_t* ByteWriter::place(size_t n) {
  // Grows but never shrinks: four bytes written at position 4 of 10 overwrite 4 to 7 and leave the
  // size at 10.
  if (bytes_.size() < at_ + n) bytes_.resize(at_ + n, 0);
  uint8_t* p = bytes_.data() + at_;
  at_ += n;
  return p;
}

ByteWriter& ByteWriter::u8(uint8_t v) {
  *place(1) = v;
  return *this;
}

ByteWriter& ByteWriter::u16(uint16_t v) {
  put16(place(2), v);
  return *this;
}

ByteWriter& ByteWriter::u32(uint32_t v) {
  put32(place(4), v);
  return *this;
}

ByteWriter& ByteWriter::i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }

ByteWriter& ByteWriter::f64(double v) {
  const auto bits = std::bit_cast<uint64_t>(v);
  uint8_t* p = place(8);
  // Low half first, to keep all eight bytes little-endian.
  put32(p, static_cast<uint32_t>(bits));
  put32(p + 4, static_cast<uint32_t>(bits >> 32));
  return *this;
}

ByteWriter& ByteWriter::bytes(std::span<const uint8_t> b) {
  if (!b.empty()) std::copy(b.begin(), b.end(), place(b.size()));
  return *this;
}

ByteWriter& ByteWriter::text(std::string_view s) {
  uint8_t* p = place(s.size());
  for (char c : s) *p++ = static_cast<uint8_t>(c);
  return *this;
}

ByteWriter& ByteWriter::zeros(size_t n) {
  // Filled explicitly because place zeroes only new bytes, and this may overwrite old ones.
  std::fill_n(place(n), n, uint8_t{0});
  return *this;
}

}  // namespace kestrel
