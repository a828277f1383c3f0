#pragma once

// How wide the dialogue box draws a text: its lines (split at '^' and '#')
// and the pen advance of each, as the game's text drawing moves the pen.

#include <cstdint>
#include <span>
#include <vector>

namespace kestrel::script {

// The lines a box shows of a text (its bytes up to the first NUL): a
// separator at the very end opens no further line.
std::vector<std::span<const uint8_t>> dialogueLines(std::span<const uint8_t> text);

// The pen advance of one line: 12 for a syllable (a lead byte of 0x80 or
// more and its trail byte), 6 for an ASCII character or a space.
int penAdvance(std::span<const uint8_t> line);

}  // namespace kestrel::script
