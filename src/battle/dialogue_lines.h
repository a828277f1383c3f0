#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/dialogue_layout.h"

namespace kestrel {

// A dialogue text cut into the box's lines. The text is the `length` bytes
// at `text` (fewer when a zero byte comes first, at most the work buffer's
// 255); '^' and '#' end a line and the next starts after them, the end of
// the text ends the last. A Hangul syllable is two bytes and never split, so
// a second byte that happens to be '^' does not end the line. Lines past
// the text are empty; with no text every line is.
std::array<std::string, dialogue_layout::kLines> splitDialogueLines(const uint8_t* text, int length);

}  // namespace kestrel
