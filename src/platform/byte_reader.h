#pragma once

// Every file the game reads keeps its numbers little-endian: pictures, grids,
// sounds, movies, modules and saved records. ByteReader is the one way to take
// them out of a file's bytes. It reads forward from a position inside the bytes
// it was given and never past their end: a read that does not fit is refused
// with a reason naming what was being read, how many bytes it needed, where,
// and how many were left ("width: 4 bytes at offset 6, 2 left").
//
//   ByteReader reader(bytes);
//   KESTREL_ASSIGN_OR_RETURN(const uint16_t width, reader.u16("width"));
//   KESTREL_ASSIGN_OR_RETURN(ByteReader header, reader.sub(40, "info header"));

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/result.h"

namespace kestrel {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // Bytes that lie at `offset` of a larger whole (a chunk's body inside its
  // file): refusals then give offsets in the whole.
  ByteReader(std::span<const uint8_t> bytes, size_t offset) : bytes_(bytes), base_(offset) {}

  // Where the next read starts within this reader's bytes.
  size_t position() const { return at_; }
  // The same place counted in the whole the bytes belong to.
  size_t offset() const { return base_ + at_; }
  size_t size() const { return bytes_.size(); }
  size_t remaining() const { return bytes_.size() - at_; }
  bool atEnd() const { return at_ == bytes_.size(); }
  // The bytes not read yet.
  std::span<const uint8_t> rest() const { return bytes_.subspan(at_); }

  // Each read moves past what it read; a refused read moves nothing.
  Result<uint8_t> u8(std::string_view what);
  Result<uint16_t> u16(std::string_view what);
  Result<uint32_t> u32(std::string_view what);
  Result<int32_t> i32(std::string_view what);
  Result<double> f64(std::string_view what);  // an IEEE double, as 8 little-endian bytes

  // The next `n` bytes, pointing into the reader's bytes.
  Result<std::span<const uint8_t>> bytes(size_t n, std::string_view what);
  // As many 16-bit words as `out` holds (a row of pixels).
  Result<void> u16s(std::span<uint16_t> out, std::string_view what);
  Result<void> skip(size_t n, std::string_view what);
  // Moves to `position` of this reader's bytes (the end itself included).
  Result<void> seek(size_t position, std::string_view what);
  // A reader over the next `n` bytes, which this reader moves past: a part of
  // a file read on its own, every read inside it bounded by the part.
  Result<ByteReader> sub(size_t n, std::string_view what);

 private:
  // The next `n` bytes, taken; or the refusal naming them.
  Result<const uint8_t*> take(size_t n, std::string_view what);

  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  size_t base_ = 0;  // where bytes_ starts in the whole
};

}  // namespace kestrel
