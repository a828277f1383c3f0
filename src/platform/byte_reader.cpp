/*
 * Decodes little-endian values by checking and advancing in one place, take, which the reads and
 * sub go through; seek alone sets the position by itself. The position therefore stays within the
 * bytes, and the spans and sub-readers handed out borrow the caller's memory, which must outlive
 * them.
 */
#include "platform/byte_reader.h"

#include <bit>
#include <string>

namespace kestrel {

namespace {

// Built by shifts, so the host's byte order does not matter: bytes 34 12 give 0x1234.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Widened before the shift, so that the high half is moved as unsigned 32-bit.
uint32_t le32(const uint8_t* p) { return uint32_t{le16(p)} | uint32_t{le16(p + 2)} << 16; }

uint64_t le64(const uint8_t* p) { return uint64_t{le32(p)} | uint64_t{le32(p + 4)} << 32; }

}  // namespace

Result<const uint8_t*> ByteReader::take(size_t n, std::string_view what) {
  // Compared with what is left rather than as at_ + n, which could wrap for a huge n.
  if (n > remaining()) {
    std::string reason(what);
    reason += ": " + std::to_string(n) + (n == 1 ? " byte" : " bytes") + " at offset " + std::to_string(offset()) +
              ", " + std::to_string(remaining()) + " left";
    return fail(std::move(reason));
  }
  const uint8_t* p = bytes_.data() + at_;
  at_ += n;
  return p;
}

Result<uint8_t> ByteReader::u8(std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(1, what));
  return *p;
}

Result<uint16_t> ByteReader::u16(std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(2, what));
  return le16(p);
}

Result<uint32_t> ByteReader::u32(std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(4, what));
  return le32(p);
}

Result<int32_t> ByteReader::i32(std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(4, what));
  // Keeps the bit pattern: FF FF FF FF reads as -1.
  return static_cast<int32_t>(le32(p));
}

Result<double> ByteReader::f64(std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(8, what));
  return std::bit_cast<double>(le64(p));
}

Result<std::span<const uint8_t>> ByteReader::bytes(size_t n, std::string_view what) {
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(n, what));
  return std::span<const uint8_t>(p, n);
}

Result<void> ByteReader::u16s(std::span<uint16_t> out, std::string_view what) {
  // Checked as one read: the whole row fits or nothing is read.
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(out.size() * 2, what));
  for (size_t i = 0; i < out.size(); ++i) out[i] = le16(p + 2 * i);
  return {};
}

Result<void> ByteReader::skip(size_t n, std::string_view what) {
  KESTREL_TRY(take(n, what));
  return {};
}

Result<void> ByteReader::seek(size_t position, std::string_view what) {
  // `position` counts from this reader's own start, while the message adds base_ to give the place
  // in the whole.
  if (position > bytes_.size()) {
    std::string reason(what);
    reason += ": offset " + std::to_string(base_ + position) + ", past the end at " +
              std::to_string(base_ + bytes_.size());
    return fail(std::move(reason));
  }
  at_ = position;
  return {};
}

Result<ByteReader> ByteReader::sub(size_t n, std::string_view what) {
  // Saved before take moves the position: with base 100 and position 8, the part starts at 108.
  const size_t start = offset();
  KESTREL_ASSIGN_OR_RETURN(const uint8_t* p, take(n, what));
  return ByteReader(std::span<const uint8_t>(p, n), start);
}

}  // namespace kestrel
