#pragma once

// The twelve font pictures: for each of the three colours an initial
// consonant sheet, a vowel sheet, a final consonant sheet and an ASCII sheet
// (their layout is in font_layout.h). Loaded once at start-up, released at
// window destruction.

#include <array>
#include <memory>

#include "media/font_layout.h"
#include "media/sprite.h"

namespace kestrel {

struct FontSheets {
  // sheets[colour][sheet], indexed by font::Sheet.
  std::array<std::array<std::unique_ptr<Sprite>, font::kSheetCount>, font::kColourCount> sheets;

  // The surface of one sheet, or null when the colour is not 0..2 or the
  // sheet is not loaded.
  const Surface* surface(font::Sheet sheet, int colour) const;
  void reset();
};

extern FontSheets fonts;

// Creates the twelve sheets colour by colour (initials, vowels, finals,
// ASCII); a sheet that cannot be loaded ends the program with its message.
void LoadFonts();
// Deletes the sheets that exist.
void ReleaseFonts();

}  // namespace kestrel
