#pragma once

// The ASCII glyph sheet of one colour, rendered with FreeType.

#include "forge/fonts/glyph_ink.h"

namespace kestrel::forge::fonts {

// Throws std::runtime_error when the typeface cannot be opened.
Ink drawAsciiSheet();

}  // namespace kestrel::forge::fonts
