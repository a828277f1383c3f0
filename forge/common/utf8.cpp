/*
 * Decodes UTF-8 one sequence at a time: the lead byte tells how many bytes follow and supplies the
 * top bits, and each following byte adds six more.
 */
#include "forge/common/utf8.h"

#include <stdexcept>

namespace kestrel::forge {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07u;
    } else {
      // A continuation byte in the lead position ends up here too.
      throw std::runtime_error("malformed UTF-8 in \"" + std::string(text) + "\"");
    }
    // Checked before the following bytes are read, as i + extra is the index of the last one.
    if (i + static_cast<size_t>(extra) >= text.size())
      throw std::runtime_error("truncated UTF-8 in \"" + std::string(text) + "\"");
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) throw std::runtime_error("malformed UTF-8 in \"" + std::string(text) + "\"");
      // For C3 A9, the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
      cp = (cp << 6) | (c & 0x3Fu);
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace kestrel::forge
