/*
 * Cuts a dialogue text into lines in one forward pass, copying bytes until a mark moves on to the
 * next line.
 */
#include "battle/dialogue_lines.h"

#include <algorithm>
#include <cstddef>

namespace kestrel {

namespace {

constexpr uint8_t kLineEnd = '^';
constexpr uint8_t kGroupEnd = '#';
constexpr uint8_t kFirstLeadByte = 0x80;

bool endsLine(uint8_t b) { return b == kLineEnd || b == kGroupEnd; }

}  // namespace

std::array<std::string, dialogue_layout::kLines> splitDialogueLines(const uint8_t* text, int length) {
  std::array<std::string, dialogue_layout::kLines> lines;
  if (!text || length <= 0) return lines;
  // What the work buffer holds: the text up to its zero byte, cut to fit.
  const int bytes = std::min(length, dialogue_layout::kTextBuffer - 1);
  const auto* end = std::find(text, text + bytes, uint8_t{0});
  std::size_t line = 0;
  for (const uint8_t* p = text; p < end && line < lines.size(); ++p) {
    if (endsLine(*p)) {
      ++line;
      continue;
    }
    lines[line].push_back(static_cast<char>(*p));
    // Taken here, the second byte skips the mark test; a lead byte just before the end stays
    // alone.
    if (*p >= kFirstLeadByte && p + 1 < end) lines[line].push_back(static_cast<char>(*++p));
  }
  return lines;
}

}  // namespace kestrel
