#pragma once

// The layout of the twelve font pictures: which file holds which sheet, how
// large each sheet is and how its glyph cells are cut. The text drawer cuts
// its source rectangles by this table and the data forge draws its sheets to
// it, so the two can never disagree.

#include <array>
#include <string_view>

#include "platform/rect.h"

namespace kestrel::font {

// The fonts exist in three colours; a drawing call's colour picks the set.
inline constexpr int kColourCount = 3;

// The four sheets of one colour, in the order the game loads them.
enum class Sheet { Initial = 0, Medial = 1, Final = 2, Ascii = 3 };
inline constexpr int kSheetCount = 4;
inline constexpr std::array<Sheet, kSheetCount> kLoadOrder = {Sheet::Initial, Sheet::Medial, Sheet::Final,
                                                              Sheet::Ascii};

struct SheetLayout {
  std::array<std::string_view, kColourCount> files;  // by colour
  int columns;
  int rows;
  int cellWidth;
  int cellHeight;

  constexpr int width() const { return columns * cellWidth; }
  constexpr int height() const { return rows * cellHeight; }
  // The source rectangle of one glyph cell.
  constexpr Rect cell(int column, int row) const {
    return {column * cellWidth, row * cellHeight, (column + 1) * cellWidth, (row + 1) * cellHeight};
  }
};

// Hangul pieces: a column per letter (column 0 is the absent letter and is
// left empty), a row per shape variant.
inline constexpr int kHangulCell = 12;
inline constexpr SheetLayout kInitialSheet{{".\\spr\\hf1-1.pxr", ".\\spr\\hf1-2.pxr", ".\\spr\\hf1-3.pxr"},
                                           20, 8, kHangulCell, kHangulCell};
inline constexpr SheetLayout kMedialSheet{{".\\spr\\hf2-1.pxr", ".\\spr\\hf2-2.pxr", ".\\spr\\hf2-3.pxr"},
                                          22, 4, kHangulCell, kHangulCell};
inline constexpr SheetLayout kFinalSheet{{".\\spr\\hf3-1.pxr", ".\\spr\\hf3-2.pxr", ".\\spr\\hf3-3.pxr"},
                                         28, 4, kHangulCell, kHangulCell};

// ASCII: one row of glyphs for the printable codes "!" to "z".
inline constexpr int kFirstAscii = 33;
inline constexpr int kLastAscii = 122;
inline constexpr SheetLayout kAsciiSheet{{".\\spr\\ef-1.pxr", ".\\spr\\ef-2.pxr", ".\\spr\\ef-3.pxr"},
                                         kLastAscii - kFirstAscii + 1, 1, 7, 13};

constexpr const SheetLayout& layoutOf(Sheet sheet) {
  switch (sheet) {
    case Sheet::Initial: return kInitialSheet;
    case Sheet::Medial: return kMedialSheet;
    case Sheet::Final: return kFinalSheet;
    case Sheet::Ascii: break;
  }
  return kAsciiSheet;
}

constexpr bool hasGlyph(int character) { return character >= kFirstAscii && character <= kLastAscii; }

// Pen metrics. A syllable is 12 wide; an ASCII glyph is 7 wide but advances
// 6, so neighbours share a column. Finals sit one pixel below their cell.
inline constexpr int kHangulAdvance = 12;
inline constexpr int kAsciiAdvance = 6;
inline constexpr int kLineHeight = 17;
inline constexpr int kFinalDrop = 1;

static_assert(kInitialSheet.width() == 240 && kInitialSheet.height() == 96);
static_assert(kMedialSheet.width() == 264 && kMedialSheet.height() == 48);
static_assert(kFinalSheet.width() == 336 && kFinalSheet.height() == 48);
static_assert(kAsciiSheet.width() == 630 && kAsciiSheet.height() == 13 && kAsciiSheet.columns == 90);

}  // namespace kestrel::font
