#pragma once

// The writing side of ByteReader: little-endian numbers into a byte vector,
// for the files the forge and the tools make and the records a save keeps.
// Writes go at the position, which starts at 0 and moves past each write; a
// write past the end grows the bytes, and a gap a seek leaves reads as zero.
//
//   ByteWriter out;
//   out.text("RIFF").u32(36 + dataBytes).text("WAVE");

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kestrel {

class ByteWriter {
 public:
  ByteWriter() = default;
  // Writes over `size` zero bytes: a record or a file whose length is known,
  // filled in at the offsets its layout gives.
  explicit ByteWriter(size_t size) : bytes_(size, 0) {}

  size_t position() const { return at_; }
  size_t size() const { return bytes_.size(); }

  ByteWriter& seek(size_t position) {
    at_ = position;
    return *this;
  }
  ByteWriter& u8(uint8_t v);
  ByteWriter& u16(uint16_t v);
  ByteWriter& u32(uint32_t v);
  ByteWriter& i32(int32_t v);
  ByteWriter& f64(double v);  // an IEEE double, as 8 little-endian bytes
  ByteWriter& bytes(std::span<const uint8_t> b);
  // The characters as bytes: magic words and four-character codes.
  ByteWriter& text(std::string_view s);
  ByteWriter& zeros(size_t n);

  const std::vector<uint8_t>& written() const { return bytes_; }
  std::vector<uint8_t> take() && { return std::move(bytes_); }

 private:
  // Room for `n` bytes at the position, which moves past them.
  uint8_t* place(size_t n);

  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace kestrel
