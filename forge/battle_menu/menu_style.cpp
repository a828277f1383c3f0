/*
 * Paints the plates and letters the battle's menu pictures are built from, and turns finished
 * canvases into colour-keyed sheets. The style functions only fill in settings; drawPanel and
 * drawText do the painting. Plates go on a canvas before the letters that lie on them, and place
 * then quantises that canvas into a sheet made by keyedSheet.
 */
#include "forge/battle_menu/menu_style.h"

#include <algorithm>

#include "forge/common/picture.h"

namespace kestrel::forge::battle_menu {

namespace {
constexpr const char* kGothicBold = "NanumGothicBold.ttf";
constexpr const char* kSerifBold = "NanumMyeongjoBold.ttf";
// How far an open edge of a frame reaches past the rows that show, so that
// neither its rim nor its bevel shows there.
constexpr int kOpenReach = 40;
}  // namespace

PanelStyle frameStyle(bool lit) {
  PanelStyle s;
  s.radius = 5;
  // Darker towards the right: light from the left as on every plate.
  s.face = lit ? horizontalGradient(0, 260, {rgb(0x34467A), rgb(0x24345E)})
               : horizontalGradient(0, 260, {rgb(0x222E52), rgb(0x161E38)});
  s.rim = 2;
  s.rimColour = lit ? rgb(0xFFE49A) : kRimGold;
  s.bevel = 2;
  s.bevelLight = 0.3f;
  return s;
}

// An open edge is pushed out by kOpenReach, then clipped by the piece: a row 21 high, open at both
// ends, is painted from -40 to 61 and shows only 0 to 20.
void drawFrame(Canvas& c, const Rect& box, bool lit, Open open) {
  Box b = toBox(box);
  if (open == Open::Bottom || open == Open::Both) b.bottom += kOpenReach;
  if (open == Open::Top || open == Open::Both) b.top -= kOpenReach;
  // Drawn on its own canvas and cut to the box, so an open edge ends there.
  Canvas piece = Canvas::transparent(box.width(), box.height());
  drawPanel(piece, {b.left - static_cast<float>(box.left), b.top - static_cast<float>(box.top),
                    b.right - static_cast<float>(box.left), b.bottom - static_cast<float>(box.top)},
            frameStyle(lit));
  c.draw(piece, box.left, box.top);
}

void drawWell(Canvas& c, const Rect& box) {
  PanelStyle s;
  s.radius = 2;
  s.face = solid(rgb(0x0C1020));
  s.rim = 1;
  s.rimColour = rgb(0x5A4A28);
  s.bevel = 1.5f;
  // Negative, where the raised plates have 0.3, so the shading is reversed and the plate looks
  // sunk.
  s.bevelLight = -0.35f;
  drawPanel(c, toBox(box), s);
}

TextStyle labelStyle(float size) {
  TextStyle t;
  t.font = &nanum(kGothicBold);
  t.size = size;
  t.fill = {rgb(0xFFFBEE), kCream, rgb(0xD8CCB0)};
  t.outline = 1;
  t.outlineColour = kInkDark;
  return t;
}

TextStyle litLabelStyle(float size) {
  TextStyle t;
  t.font = &nanum(kGothicBold);
  t.size = size;
  t.fill = {rgb(0x2A1404), rgb(0x3A1C06)};
  t.outline = 0.6f;
  t.outlineColour = rgb(0xFFF4C8);
  return t;
}

TextStyle headingStyle(float size) {
  TextStyle t;
  t.font = &nanum(kSerifBold);
  t.size = size;
  t.tracking = 1;
  t.fill = {rgb(0xFFF0C8), rgb(0xE8B860)};
  t.outline = 1.2f;
  t.outlineColour = rgb(0x100804);
  return t;
}

// Measuring at (0, 0) gives offsets from the pen and baseline. From size 13 with a minimum of 10
// the steps are 12.5, 12 and so on; text still too wide at 10 is drawn all the same and overruns
// the box.
TextBox letterIn(Canvas& c, const Rect& box, std::string_view text, TextStyle style, Align align, float minSize) {
  TextBox m = measureText(0, 0, text, style);
  while (m.painted.width() > box.width() && style.size > minSize) {
    style.size = std::max(minSize, style.size - 0.5f);
    m = measureText(0, 0, text, style);
  }
  const int spare = box.width() - m.painted.width();
  const int offset = align == Align::Left ? 0 : align == Align::Centre ? spare / 2 : spare;
  const int x = box.left + offset - m.painted.left;
  // The + 1 rounds an odd gap downwards: in a box 20 high, ink 11 high with its top at -9 starts 5
  // down, so the baseline is at 14.
  const int baseline = box.top + (box.height() - m.ink.height() + 1) / 2 - m.ink.top;
  return drawText(c, x, baseline, text, style);
}

void drawLitPlate(Canvas& c, const Rect& box) {
  PanelStyle s;
  s.radius = 3;
  s.face = verticalGradient(box.top, box.bottom - 1, {rgb(0xFFEFB0), rgb(0xF0C460), rgb(0xB07A22)});
  s.rim = 1;
  s.rimColour = rgb(0xFFF8E0);
  s.bevel = 1.5f;
  s.bevelLight = 0.3f;
  drawPanel(c, toBox(box, 0.5f), s);
}

void drawButton(Canvas& c, const Rect& box, bool lit) {
  if (lit) {
    drawLitPlate(c, box);
    return;
  }
  PanelStyle s;
  s.radius = 3;
  s.face = verticalGradient(box.top, box.bottom - 1, {rgb(0x46527A), rgb(0x2A3456)});
  s.rim = 1;
  s.rimColour = rgb(0x8A7444);
  s.bevel = 1.5f;
  s.bevelLight = 0.3f;
  drawPanel(c, toBox(box, 0.5f), s);
}

// Key pixels of the piece leave the sheet as it was, and pixels outside the sheet are dropped. A
// piece covering (0, 0) can overwrite the key there, so callers set it back to 0 last.
void place(PxrPicture& sheet, const Canvas& c, int x, int y, int ditherX, int ditherY) {
  const PxrPicture piece = toPxr(c, Keying::ColourKeyed, ditherX, ditherY);
  for (int r = 0; r < piece.height; ++r)
    for (int col = 0; col < piece.width; ++col) {
      if (x + col < 0 || y + r < 0 || x + col >= sheet.width || y + r >= sheet.height) continue;
      if (piece.at(col, r) != 0) sheet.at(x + col, y + r) = piece.at(col, r);
    }
}

PxrPicture keyedSheet(int width, int height) { return makePxrPicture(width, height, 0); }

}  // namespace kestrel::forge::battle_menu
