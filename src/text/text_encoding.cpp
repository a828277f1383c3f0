/*
 * Converts text between UTF-8 and Johab at run time, refusing with nullopt what the other side
 * cannot hold. Both directions walk the bytes once, copy ASCII as it is and leave the Hangul
 * arithmetic to johab.h, so run-time and compiled texts share one mapping. One failure discards
 * the whole output.
 */
#include "text/text_encoding.h"

#include "text/johab.h"

namespace kestrel {

namespace {

// One code point from a UTF-8 sequence at text[i], with its length; 0 length
// for a malformed sequence.
struct CodePoint {
  uint32_t value = 0;
  std::size_t length = 0;
};

CodePoint decodeUtf8(std::string_view text, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || i + length > text.size()) return {};
  // The shift leaves the lead byte's payload bits: length 3 gives 0x7F >> 3 = 0x0F.
  uint32_t value = b0 & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return {};
    value = (value << 6) | (b & 0x3Fu);
  }
  return {value, length};
}

// Must be asked before encodeHangul, which at run time returns 0 for other characters instead of
// stopping.
bool johabCanWrite(uint32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x3163); }

}  // namespace

std::optional<std::string> utf8ToJohab(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint c = decodeUtf8(text, i);
    if (c.length == 0) return std::nullopt;
    if (c.value < 0x80) {
      out += static_cast<char>(c.value);
    } else if (johabCanWrite(c.value)) {
      const uint16_t code = johab_detail::encodeHangul(c.value);
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else {
      return std::nullopt;
    }
    i += c.length;
  }
  return out;
}

std::optional<std::string> wellFormedJohabToUtf8(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    if (i + 1 >= text.size()) return std::nullopt;
    const auto code = static_cast<uint16_t>((lead << 8) | static_cast<unsigned char>(text[++i]));
    // Decoding alone is too lenient: 0x8442, ㄱ spelled as a final, decodes to U+3131, but that
    // encodes to 0x8841, so the text is refused.
    const uint32_t c = johab_detail::decodeJohab(code);
    // A code some other field values could also spell is not the one form.
    if (c == 0xFFFD || johab_detail::encodeHangul(c) != code) return std::nullopt;
    johab_detail::appendUtf8(out, c);
  }
  return out;
}

}  // namespace kestrel
