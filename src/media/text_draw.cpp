#include "media/text_draw.h"

#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "text/hangul_tables.h"

namespace kestrel {

namespace {

constexpr uint8_t kLineBreak = '^';
constexpr uint8_t kSpace = ' ';

// One glyph cell of a sheet onto the target; refused (and so not drawn)
// when the cell is not on the sheet or the glyph not wholly on the target.
void drawCell(Surface& target, int x, int y, font::Sheet sheet, int colour, int column, int row) {
  const Surface* source = fonts.surface(sheet, colour);
  if (!source) return;
  const Rect cell = font::layoutOf(sheet).cell(column, row);
  target.bltFast(x, y, *source, &cell, true);
}

// The calls on a target that may be missing: without one the pen still
// moves but nothing is drawn.
void drawHangulOn(Surface* target, int x, int y, int colour, uint8_t lead, uint8_t trail) {
  if (!target) return;
  const hangul::Pieces pieces = hangul::decompose(hangul::codeOf(lead, trail));
  const hangul::Rows rows = hangul::rowsOf(pieces);
  // Column 0 of the initial sheet is the empty shape, so the initial is
  // drawn even when the syllable has none.
  drawCell(*target, x, y, font::Sheet::Initial, colour, pieces.initial, rows.initial);
  if (pieces.medial != 0) drawCell(*target, x, y, font::Sheet::Medial, colour, pieces.medial, rows.medial);
  if (pieces.final != 0)
    drawCell(*target, x, y + font::kFinalDrop, font::Sheet::Final, colour, pieces.final, rows.final);
}

void drawAsciiOn(Surface* target, int x, int y, int colour, uint8_t character) {
  if (!target || !font::hasGlyph(character)) return;
  drawCell(*target, x, y, font::Sheet::Ascii, colour, character - font::kFirstAscii, 0);
}

int drawStringOn(Surface* target, int x, int y, const char* text, int colour) {
  int pen = x;
  if (!text) return pen;
  const auto* p = reinterpret_cast<const uint8_t*>(text);
  while (*p != 0) {
    uint8_t b = *p++;
    if (b == kLineBreak) {
      pen = x;
      y += font::kLineHeight;
      b = *p++;
      if (b == 0) break;
    }
    if (b >= 0x80) {
      const uint8_t trail = *p;
      if (trail == 0) break;  // a lead byte without its trail ends the text
      ++p;
      drawHangulOn(target, pen, y, colour, b, trail);
      pen += font::kHangulAdvance;
    } else {
      if (b != kSpace) drawAsciiOn(target, pen, y, colour, b);
      pen += font::kAsciiAdvance;
    }
  }
  return pen;
}

int drawNumberOn(Surface* target, int x, int y, int value, int colour) {
  const int digits = value >= 100 ? 3 : value >= 10 ? 2 : 1;
  int pen = x + (3 - digits) * font::kAsciiAdvance;
  for (int divisor = digits == 3 ? 100 : digits == 2 ? 10 : 1; divisor >= 1; divisor /= 10) {
    drawAsciiOn(target, pen, y, colour, static_cast<uint8_t>('0' + (value / divisor) % 10));
    pen += font::kAsciiAdvance;
  }
  return pen;
}

}  // namespace

void DrawHangul(Surface& target, int x, int y, int colour, uint8_t lead, uint8_t trail) {
  drawHangulOn(&target, x, y, colour, lead, trail);
}
void DrawAscii(Surface& target, int x, int y, int colour, uint8_t character) {
  drawAsciiOn(&target, x, y, colour, character);
}
int DrawString(Surface& target, int x, int y, const char* text, int colour) {
  return drawStringOn(&target, x, y, text, colour);
}
int DrawNumber(Surface& target, int x, int y, int value, int colour) {
  return drawNumberOn(&target, x, y, value, colour);
}

}  // namespace kestrel
