#pragma once

// The three Hangul glyph sheets of one colour, drawn as ink to the cell
// layout of media/font_layout.h.

#include "forge/fonts/glyph_ink.h"

namespace kestrel::forge::fonts {

Ink drawInitialSheet();
Ink drawMedialSheet();
Ink drawFinalSheet();

}  // namespace kestrel::forge::fonts
