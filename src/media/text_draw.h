#pragma once

// Text, glyph and number drawing with the bitmap fonts. Text is Johab bytes
// with ASCII, zero-terminated; "^" breaks the line. Every call draws with
// colour-keyed, unclipped BltFast: a glyph that is not wholly inside the
// target is left out. `colour` picks the font set (0..2); any other value
// draws nothing.
// Each call draws into `target` (normally the screen's draw target).

#include <cstdint>

#include "platform/surface.h"

namespace kestrel {

// Draws the text from (x, y) and returns the pen x after the last character.
// A syllable advances 12, an ASCII character or a space 6; a line break
// returns to x and moves down 17.
int DrawString(Surface& target, int x, int y, const char* text, int colour);

// Draws one syllable (a lead byte of 0x80 or more and its trail byte),
// composed of up to three pieces.
void DrawHangul(Surface& target, int x, int y, int colour, uint8_t lead, uint8_t trail);

// Draws one ASCII glyph; codes without a glyph (outside "!".."z") draw nothing.
void DrawAscii(Surface& target, int x, int y, int colour, uint8_t character);

// Draws value right-aligned in a field of three digits (18 pixels) starting
// at x and returns the pen x after the last digit. Only the last three
// digits of a larger value are drawn.
int DrawNumber(Surface& target, int x, int y, int value, int colour);

}  // namespace kestrel
