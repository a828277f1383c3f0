#include "script/text_width.h"

#include "media/font_layout.h"

namespace kestrel::script {

namespace {
bool isSeparator(uint8_t b) { return b == '^' || b == '#'; }
}  // namespace

std::vector<std::span<const uint8_t>> dialogueLines(std::span<const uint8_t> text) {
  std::size_t end = 0;
  while (end < text.size() && text[end] != 0) ++end;
  text = text.first(end);
  std::vector<std::span<const uint8_t>> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A syllable's trail byte is part of it, not a separator.
    if (text[i] >= 0x80) {
      ++i;
      continue;
    }
    if (isSeparator(text[i])) {
      lines.push_back(text.subspan(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size() || lines.empty()) lines.push_back(text.subspan(start));
  return lines;
}

int penAdvance(std::span<const uint8_t> line) {
  int pen = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] >= 0x80) {
      if (i + 1 >= line.size()) break;  // a lead byte without its trail ends the text
      ++i;
      pen += font::kHangulAdvance;
    } else {
      pen += font::kAsciiAdvance;
    }
  }
  return pen;
}

}  // namespace kestrel::script
