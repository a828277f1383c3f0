// ".\spr\condition.pxr": the window of the stage's conditions. The game
// writes the turn's number and the condition lines into it with its own
// font; the window gives them the "turn" label, the two headings and the
// plain wells they are written on.
#include <array>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"
#include "forge/common/shapes.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

// The game's lines are up to 16 pixels high, from their given top.
constexpr int kLineHeight = 16;
constexpr int kTurnX = L::kConditionTurnX - L::kConditionWindowX;
constexpr int kTurnY = L::kConditionTurnY - L::kConditionWindowY;
constexpr int kTextX = L::kConditionTextX - L::kConditionWindowX;

void gem(Canvas& c, float cx, float cy, Colour colour) {
  Mask m(c.width(), c.height());
  fillDiamond(m, cx, cy, 4.5f);
  c.paint(dilated(m, 1), 0, 0, solid(rgb(0x100804)));
  c.paint(m, 0, 0, radialGradient(cx - 1, cy - 1, 5, shade(colour, 0.6f), colour));
}

// A heading with its gem, and the well under it for the game's two lines.
void section(Canvas& c, const std::string& heading, int firstLineY, int lastLineY, Colour colour) {
  const int wellTop = firstLineY - 3, wellBottom = lastLineY + kLineHeight + 3;
  drawWell(c, {kTextX - 8, wellTop, L::kConditionWindowWidth - 8, wellBottom});
  gem(c, 20, static_cast<float>(wellTop) - 11, colour);
  letterIn(c, {29, wellTop - 20, kTextX + 80, wellTop - 2}, heading, headingStyle(13), Align::Left, 10);
}
}  // namespace

PxrPicture conditionWindowPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  Canvas c = Canvas::transparent(L::kConditionWindowWidth, L::kConditionWindowHeight);
  drawFrame(c, {0, 0, L::kConditionWindowWidth, L::kConditionWindowHeight});
  // The turn: its label before the number's well at the top right.
  drawWell(c, {kTurnX - 3, kTurnY - 3, kTurnX + 36, kTurnY + kLineHeight + 2});
  letterIn(c, {kTurnX - 40, kTurnY - 2, kTurnX - 6, kTurnY + kLineHeight}, texts.text("conditions.turn"), headingStyle(14),
           Align::Right, 10);
  section(c, texts.text("conditions.victory"), L::kVictoryRowY[0] - L::kConditionWindowY,
          L::kVictoryRowY[1] - L::kConditionWindowY, rgb(0x5A8AF0));
  section(c, texts.text("conditions.defeat"), L::kDefeatRowY[0] - L::kConditionWindowY,
          L::kDefeatRowY[1] - L::kConditionWindowY, rgb(0xF05A4A));
  PxrPicture sheet = keyedSheet(L::kConditionWindowWidth, L::kConditionWindowHeight);
  place(sheet, c, 0, 0);
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
