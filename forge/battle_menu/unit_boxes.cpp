// ".\spr\cinfobox.pxr" and ".\spr\ceinfobox.pxr": the small box shown for
// a unit under the cursor (and, lit, for the roster's hovered unit) with
// the HP and MP strips its bars are cut from, and the large box of a
// clicked unit. The game draws the portrait, the name and the numbers into
// them; the boxes give those their wells and labels.
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

// A full bar, as long as its strip: the game cuts 100 x hp / maxHp pixels.
constexpr int kBarLength = L::kHpStrip.width();
constexpr int kBarThickness = L::kHpStrip.height();

// The well round a portrait drawn at (x, y).
Rect portraitWell(int x, int y) { return {x - 1, y - 1, x + L::kPortraitSize + 1, y + L::kPortraitSize + 1}; }

Canvas smallBox(const AuthoredText& texts, bool lit) {
  Canvas c = Canvas::transparent(L::kUnitBoxWidth, L::kUnitBoxHeight);
  drawFrame(c, {0, 0, L::kUnitBoxWidth, L::kUnitBoxHeight}, lit);
  drawWell(c, portraitWell(L::kUnitBoxPortraitX, L::kUnitBoxPortraitY));
  // The level's label ends just before the game's number.
  letterIn(c, {L::kUnitBoxLevelX - 18, L::kUnitBoxLevelY - 1, L::kUnitBoxLevelX - 1, L::kUnitBoxLevelY + 13},
           texts.text("box.level"), headingStyle(11), Align::Right, 8);
  // HP and MP between the portrait and the numbers the game writes from
  // x 74: a narrow place, so lettered without an outline.
  const int labelLeft = L::kUnitBoxPortraitX + L::kPortraitSize + 1;
  TextStyle small = labelStyle(10.5f);
  small.outline = 0;
  small.fill = {rgb(0xFFF0C8), rgb(0xE8C070)};
  for (const auto& [y, key] : {std::pair{L::kUnitBoxHpBarY, "box.hp"}, std::pair{L::kUnitBoxMpBarY, "box.mp"}}) {
    drawWell(c, {L::kUnitBoxBarX - 1, y - 1, L::kUnitBoxBarX + kBarLength + 1, y + kBarThickness + 1});
    letterIn(c, {labelLeft, y - 1, L::kUnitBoxNumberX, y + kBarThickness + 1}, texts.text(key), small, Align::Centre, 8);
  }
  return c;
}

Canvas strip(int width, int height, std::vector<Colour> stops) {
  Canvas c(width, height, rgb(0x000000));
  c.fill(verticalGradient(0, height - 1, std::move(stops)));
  return c;
}

Canvas largeBox(const AuthoredText& texts) {
  Canvas c = Canvas::transparent(L::kEnemyBoxWidth, L::kEnemyBoxHeight);
  drawFrame(c, {0, 0, L::kEnemyBoxWidth, L::kEnemyBoxHeight});
  // The name's well along the top, the portrait's below it; the
  // description is written on the face right of the portrait.
  drawWell(c, {L::kEnemyBoxNameX - 6, L::kEnemyBoxNameY - 5, L::kEnemyBoxWidth - 14, L::kEnemyBoxNameY + 18});
  drawWell(c, portraitWell(L::kEnemyBoxPortraitX, L::kEnemyBoxPortraitY));
  const int ruleY = L::kEnemyBoxNumberY - 8;
  c.fillRect({12, ruleY, L::kEnemyBoxWidth - 12, ruleY + 1}, solid(rgb(0x8A7040)));
  // Nine labels, right-aligned before the game's numbers, on bands that
  // alternate so the eye keeps its row.
  for (int k = 0; k < L::kEnemyBoxNumbers; ++k) {
    const int top = L::kEnemyBoxNumberY + L::kEnemyBoxNumberStep * k;
    if (k % 2 == 0)
      c.fillRect({60, top - 1, L::kEnemyBoxWidth - 12, top + L::kEnemyBoxNumberStep - 1}, solid(rgb(0x3A4A7A)), 0.45f);
    letterIn(c, {64, top - 1, L::kEnemyBoxNumberX - 6, top + L::kEnemyBoxNumberStep - 1},
             texts.text("stat." + std::to_string(k + 1)), labelStyle(12), Align::Right, 9);
  }
  return c;
}
}  // namespace

PxrPicture unitBoxPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  PxrPicture sheet = keyedSheet(L::kUnitBoxSheetWidth, L::kUnitBoxSheetHeight);
  place(sheet, smallBox(texts, false), 0, 0);
  place(sheet, smallBox(texts, true), L::kUnitBoxLitOffset, 0);
  place(sheet, strip(L::kHpStrip.width(), L::kHpStrip.height(), {rgb(0xC8FFA0), rgb(0x4AC82A), rgb(0x1A6A10)}),
        L::kHpStrip.left, L::kHpStrip.top);
  place(sheet, strip(L::kMpStrip.width(), L::kMpStrip.height(), {rgb(0xB8E0FF), rgb(0x3A8AF0), rgb(0x12348A)}),
        L::kMpStrip.left, L::kMpStrip.top);
  sheet.at(0, 0) = 0;
  return sheet;
}

PxrPicture enemyBoxPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  PxrPicture sheet = keyedSheet(L::kEnemyBoxWidth, L::kEnemyBoxHeight);
  place(sheet, largeBox(texts), 0, 0);
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
