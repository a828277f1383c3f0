// The save screen's window with its seven slot wells, the lit rows cut from
// the same wells, the two headers, and the two confirmation boxes with
// their buttons dim and, cut from each box, lit.
#include <string>

#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"
#include "forge/common/picture.h"
#include "forge/saves/saves_pictures.h"
#include "saves/save_screen_layout.h"

namespace kestrel::forge::saves {

namespace {
namespace L = save_layout;
using battle_menu::Align;

// The slot wells in the window: the mouse's rows, 26 lines each.
constexpr int kWellLeft = L::kRowLeft - L::kWindowX;
constexpr int kWellRight = L::kRowRight + 1 - L::kWindowX;
constexpr int kWellHeight = L::kRowLastLine + 1;
constexpr Rect wellOf(int k) {
  const int top = L::kRowTop - L::kWindowY + k * L::kRowPitch;
  return {kWellLeft, top, kWellRight, top + kWellHeight};
}

constexpr Rect kYesBox{L::kYesInBoxX, L::kButtonInBoxY, L::kYesInBoxX + L::kButtonWidth,
                       L::kButtonInBoxY + L::kButtonHeight};
constexpr Rect kNoBox{L::kNoInBoxX, L::kButtonInBoxY, L::kNoInBoxX + L::kButtonWidth,
                      L::kButtonInBoxY + L::kButtonHeight};

// The lit row: a brighter plate with a gold rim, the white lettering
// still clear on it.
void drawLitRow(Canvas& c, const Rect& box) {
  PanelStyle s;
  s.radius = 2;
  s.face = verticalGradient(box.top, box.bottom - 1, {rgb(0x5A78B8), rgb(0x3A5494), rgb(0x2A3C70)});
  s.rim = 1;
  s.rimColour = rgb(0xF0D080);
  s.bevel = 1.5f;
  s.bevelLight = 0.35f;
  drawPanel(c, battle_menu::toBox(box, 0.5f), s);
}

Canvas windowCanvas() {
  Canvas c = Canvas::transparent(L::kWindowWidth, L::kWindowHeight);
  battle_menu::drawFrame(c, {0, 0, L::kWindowWidth, L::kWindowHeight});
  // A gold rule over the wells and one under them frame the list.
  const int firstTop = wellOf(0).top, lastBottom = wellOf(L::kSlotRows - 1).bottom;
  c.fillRect({kWellLeft, firstTop - 6, kWellRight, firstTop - 5},
             horizontalGradient(kWellLeft, kWellRight, {rgb(0x6A5028), rgb(0xE8C070), rgb(0x6A5028)}));
  c.fillRect({kWellLeft, lastBottom + 5, kWellRight, lastBottom + 6},
             horizontalGradient(kWellLeft, kWellRight, {rgb(0x6A5028), rgb(0xE8C070), rgb(0x6A5028)}));
  for (int k = 0; k < L::kSlotRows; ++k) battle_menu::drawWell(c, wellOf(k));
  return c;
}

// One box of the confirmation: the question above, yes and no below.
Canvas boxCanvas(const AuthoredText& texts, const char* question) {
  Canvas c = Canvas::transparent(L::kBoxWidth, L::kBoxHeight);
  battle_menu::drawFrame(c, {0, 0, L::kBoxWidth, L::kBoxHeight});
  battle_menu::letterIn(c, {10, 10, L::kBoxWidth - 10, L::kButtonInBoxY - 8}, texts.text(question),
                        battle_menu::labelStyle(12.5f), Align::Centre, 9);
  return c;
}

void paintButton(Canvas& c, const Rect& box, const std::string& word, bool lit) {
  battle_menu::drawButton(c, box, lit);
  battle_menu::letterIn(c, {box.left + 2, box.top, box.right - 2, box.bottom}, word,
                        lit ? battle_menu::litLabelStyle(12) : battle_menu::labelStyle(12), Align::Centre, 9);
}

Canvas dimBox(const AuthoredText& texts, const char* question) {
  Canvas c = boxCanvas(texts, question);
  paintButton(c, kYesBox, texts.text("yes"), false);
  paintButton(c, kNoBox, texts.text("no"), false);
  return c;
}

// A button lit on its own box's ground, so it covers the dim one whole.
Canvas litButton(const AuthoredText& texts, const char* question, const Rect& box, const char* word) {
  Canvas lit = boxCanvas(texts, question).crop(box);
  paintButton(lit, {0, 0, box.width(), box.height()}, texts.text(word), true);
  return lit;
}

constexpr const char* kQuestions[2] = {"question.save", "question.load"};
constexpr const char* kHeaders[2] = {"header.save", "header.load"};

// Copies an opaque piece into a sheet at (x, y).
void put(PxrPicture& sheet, const PxrPicture& piece, int x, int y) {
  for (int r = 0; r < piece.height; ++r)
    for (int col = 0; col < piece.width; ++col) sheet.at(x + col, y + r) = piece.at(col, r);
}
}  // namespace

PxrPicture windowPicture() {
  PxrPicture sheet = battle_menu::keyedSheet(L::kWindowWidth, L::kWindowHeight);
  battle_menu::place(sheet, windowCanvas(), 0, 0, L::kWindowX, L::kWindowY);
  sheet.at(0, 0) = 0;
  return sheet;
}

PxrPicture barPicture() {
  const Canvas window = windowCanvas();
  PxrPicture sheet = makePxrPicture(L::kBarWidth, L::kBarHeight, 0);
  for (int k = 0; k < L::kSlotRows; ++k) {
    const Rect well = wellOf(k);
    Canvas row = window.crop({well.left, well.top, well.left + L::kBarWidth, well.top + L::kBarRowHeight});
    drawLitRow(row, {0, 0, L::kBarWidth, L::kBarRowHeight});
    put(sheet, toPxr(row, Keying::Opaque, L::kRowLeft, L::kRowTop + k * L::kRowPitch), 0, k * L::kBarRowHeight);
  }
  return sheet;
}

PxrPicture headerPicture() {
  const AuthoredText texts = AuthoredText::load("saves.txt");
  PxrPicture sheet = battle_menu::keyedSheet(L::kHeaderWidth, L::kHeaderHeight);
  for (int m = 0; m < 2; ++m) {
    Canvas plate = Canvas::transparent(L::kHeaderPiece, L::kHeaderHeight);
    battle_menu::drawFrame(plate, {4, 4, L::kHeaderPiece - 4, L::kHeaderHeight - 4});
    battle_menu::letterIn(plate, {12, 6, L::kHeaderPiece - 12, L::kHeaderHeight - 6}, texts.text(kHeaders[m]),
                          battle_menu::headingStyle(22), Align::Centre, 14);
    battle_menu::place(sheet, plate, 1 + m * L::kHeaderPiece, 0, L::kHeaderX, L::kHeaderY);
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

PxrPicture confirmPicture() {
  const AuthoredText texts = AuthoredText::load("saves.txt");
  PxrPicture sheet = battle_menu::keyedSheet(L::kBoxSheetWidth, L::kBoxHeight);
  for (int m = 0; m < 2; ++m)
    battle_menu::place(sheet, dimBox(texts, kQuestions[m]), 1 + m * L::kBoxWidth, 0, L::kBoxX, L::kBoxY);
  sheet.at(0, 0) = 0;
  return sheet;
}

PxrPicture buttonPicture() {
  const AuthoredText texts = AuthoredText::load("saves.txt");
  PxrPicture sheet = makePxrPicture(L::kButtonSheetWidth, L::kButtonSheetHeight, 0);
  for (int m = 0; m < 2; ++m) {
    const int x = m * L::kButtonWidth;
    put(sheet, toPxr(litButton(texts, kQuestions[m], kYesBox, "yes"), Keying::Opaque, L::kYesX, L::kButtonTop), x, 0);
    put(sheet, toPxr(litButton(texts, kQuestions[m], kNoBox, "no"), Keying::Opaque, L::kNoX, L::kButtonTop), x,
        L::kButtonHeight);
  }
  return sheet;
}

}  // namespace kestrel::forge::saves
