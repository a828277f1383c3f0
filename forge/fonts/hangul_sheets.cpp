/*
 * Draws the three sheets from which Hangul syllables are put together. Each function starts from
 * blank ink of its layout's size and walks the cells, the row choosing a shape and the column a
 * letter. Consonants go through a box moved into the cell, vowels through stroke lists drawn here.
 */
#include "forge/fonts/hangul_sheets.h"

#include "forge/fonts/jamo_consonants.h"
#include "forge/fonts/jamo_layout.h"
#include "media/font_layout.h"

namespace kestrel::forge::fonts {

namespace {

Box inCell(const font::SheetLayout& layout, int column, int row, const Box& box) {
  const Rect cell = layout.cell(column, row);
  return {cell.left + box.x, cell.top + box.y, box.w, box.h};
}

Ink blankSheet(const font::SheetLayout& layout) { return Ink(layout.width(), layout.height()); }

// Stroke positions count from the cell's corner: {'H', 5, 8, 9} in a cell at (24, 12) becomes a
// bar on row 17 from column 32 to 33. Unused slots have axis 0, match neither test and draw
// nothing.
void drawVowel(Ink& ink, int originX, int originY, const VowelStrokes& strokes) {
  for (const Stroke& s : strokes) {
    if (s.axis == 'H') ink.hline(originY + s.at, originX + s.from, originX + s.to);
    if (s.axis == 'V') ink.vline(originX + s.at, originY + s.from, originY + s.to);
  }
}

}  // namespace

// Column 0 (no consonant) stays empty in every row.
Ink drawInitialSheet() {
  const auto& layout = font::kInitialSheet;
  Ink ink = blankSheet(layout);
  for (int row = 0; row < layout.rows; ++row)
    for (int column = 1; column < layout.columns; ++column)
      drawConsonant(ink, inCell(layout, column, row, kInitialBox[static_cast<std::size_t>(row)]),
                    initialLetter(column));
  return ink;
}

// Rows 0 and 1 are the vowels without a final, rows 2 and 3 with one; the
// hooked consonants (rows 0 and 2) leave the vowel where it is.
Ink drawMedialSheet() {
  const auto& layout = font::kMedialSheet;
  Ink ink = blankSheet(layout);
  for (int row = 0; row < layout.rows; ++row) {
    const auto& vowels = row < 2 ? kVowelPlain : kVowelWithFinal;
    for (int column = 1; column < layout.columns; ++column) {
      const Rect cell = layout.cell(column, row);
      // The vowel tables have no entry for the empty column 0, so sheet column 1 reads index 0.
      drawVowel(ink, cell.left, cell.top, vowels[static_cast<std::size_t>(column - 1)]);
    }
  }
  return ink;
}

// kFinalLetters does have an entry for column 0, so drawFinal takes the column unshifted.
Ink drawFinalSheet() {
  const auto& layout = font::kFinalSheet;
  Ink ink = blankSheet(layout);
  for (int row = 0; row < layout.rows; ++row)
    for (int column = 1; column < layout.columns; ++column)
      drawFinal(ink, inCell(layout, column, row, kFinalBox[static_cast<std::size_t>(row)]), column);
  return ink;
}

}  // namespace kestrel::forge::fonts
