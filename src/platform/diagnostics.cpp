/*
 * Makes text fit for a terminal and writes it to standard error. A warning gets its prefix, then
 * goes through the line writer, which escapes the whole line before adding its own line break, so
 * a break inside a file name cannot start a second line.
 */
#include "platform/diagnostics.h"

#include <cstdio>
#include <string>

namespace kestrel {

std::string printable(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  auto escape = [&out](unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  };
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      // A carriage return is escaped even with `keepLineBreaks`; only '\n' and '\t' are let
      // through.
      if ((byte < 0x20 && !(keepLineBreaks && (byte == '\n' || byte == '\t'))) || byte == 0x7F) escape(byte);
      else out += static_cast<char>(byte);
      ++i;
      continue;
    }
    // A UTF-8 sequence: its length from the lead byte, then continuation
    // bytes; overlong forms, surrogates and the C1 controls are shown as bytes.
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    uint32_t code = length == 4 ? byte & 0x07u : length == 3 ? byte & 0x0Fu : byte & 0x1Fu;
    // The length test comes first and keeps text[i + k] below within the text when a sequence is
    // cut off at the end.
    bool valid = length != 0 && byte <= 0xF4 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233,
      // which is U+00E9.
      code = (code << 6) | (next & 0x3Fu);
    }
    valid = valid && !(length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) &&
            !(length == 4 && (code < 0x10000 || code > 0x10FFFF)) && !(code >= 0x80 && code <= 0x9F);
    // Only the lead byte is escaped and reading resumes at the next one, so E2 followed by 'A'
    // shows as "\xe2A" and the letter survives.
    if (!valid) {
      escape(byte);
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

void writeDiagnosticLine(std::string_view line) {
  std::string shown = printable(line, false);
  shown += '\n';
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fflush(stderr);
}

void Warning(std::string_view what) {
  std::string line = "warning: ";
  line += what;
  writeDiagnosticLine(line);
}

}  // namespace kestrel
