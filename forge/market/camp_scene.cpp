// The camp at dusk and its plain mode buttons.
#include "forge/market/camp_scene.h"

#include <array>
#include <string>

#include "campaign/market_layout.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/market/market_pictures.h"

namespace kestrel::forge::market {

namespace {
namespace L = market_layout;
using namespace battle_menu;

// Stands a tent on the line y = ground, centred on x. Its masks are as large as the canvas, so
// shapes are given in canvas coordinates and painted at offset 0, 0.
void tent(Canvas& c, float x, float ground, float w, float h, Colour cloth) {
  Mask m(c.width(), c.height());
  const std::array<Point, 3> body{{{x - w / 2, ground}, {x, ground - h}, {x + w / 2, ground}}};
  fillPolygon(m, body);
  c.paint(m, 0, 0,
          horizontalGradient(static_cast<int>(x - w / 2), static_cast<int>(x + w / 2),
                             {shade(cloth, 0.15f), cloth, shade(cloth, -0.45f)}));
  // The door goes over the finished cloth, a quarter of the tent's width and 45% of its height:
  // 37.5 by 49.5 pixels for the 150 by 110 tent.
  Mask door(c.width(), c.height());
  const std::array<Point, 3> opening{{{x - w / 8, ground}, {x, ground - h * 0.45f}, {x + w / 8, ground}}};
  fillPolygon(door, opening);
  c.paint(door, 0, 0, solid(rgb(0x1A1410)));
}

// Paints in layers: the faint glow lies under the flame, and the logs come last so that they cross
// the flame's base.
void fire(Canvas& c, float x, float ground) {
  Mask glow(c.width(), c.height());
  fillDisc(glow, x, ground - 6, 60);
  c.paint(glow, 0, 0, radialGradient(x, ground - 6, 60, rgb(0xFFB050), rgb(0x301808)), 0.35f);
  Mask flame(c.width(), c.height());
  const std::array<Point, 5> tongue{
      {{x - 10, ground}, {x - 6, ground - 14}, {x, ground - 28}, {x + 6, ground - 14}, {x + 10, ground}}};
  fillPolygon(flame, tongue);
  c.paint(flame, 0, 0,
          verticalGradient(static_cast<int>(ground - 28), static_cast<int>(ground),
                           {rgb(0xFFF0A0), rgb(0xFF8020), rgb(0xA02010)}));
  // Both logs pass through (x, ground); their ends lie 1 pixel off that line for the first and 3
  // for the second.
  for (float k : {-1.0f, 1.0f}) {
    Mask log(c.width(), c.height());
    strokeLine(log, {x - 16, ground + 2 + k}, {x + 16, ground - 2 - k}, 4);
    c.paint(log, 0, 0, solid(rgb(0x4A2E1A)));
  }
}
}  // namespace

// Loaded on the first call and kept until the program ends, so the returned reference stays valid.
const AuthoredText& campWords() {
  static const AuthoredText texts = AuthoredText::load("market.txt");
  return texts;
}

// Painted back to front, each layer covering the lower part of the one before.
Canvas campScene() {
  Canvas c(L::kBack.width, L::kBack.height, rgb(0x101828));
  c.fill(verticalGradient(0, 300, {rgb(0x141C3C), rgb(0x5A3C58), rgb(0xC8784A)}));
  Mask hills(c.width(), c.height());
  const std::array<Point, 7> ridge{{{0, 480}, {0, 270}, {140, 230}, {300, 262}, {460, 220}, {640, 250}, {640, 480}}};
  fillPolygon(hills, ridge);
  c.paint(hills, 0, 0, verticalGradient(220, 300, {rgb(0x2C3040), rgb(0x1E2418)}));
  Mask field(c.width(), c.height());
  // The box overshoots the sides by 40 pixels, more than its corner radius of 30, so the field's
  // top edge runs straight across the picture.
  fillRoundedBox(field, {-40, 290, 680, 520}, 30);
  c.paint(field, 0, 0, verticalGradient(290, 480, {rgb(0x38402A), rgb(0x1C2014)}));
  tent(c, 120, 360, 150, 110, rgb(0x8A6A48));
  tent(c, 520, 350, 130, 96, rgb(0x6A5A7A));
  tent(c, 330, 320, 90, 64, rgb(0x7A6040));
  fire(c, 330, 400);
  return c;
}

void paintModeButtons(Canvas& c) {
  for (const L::ModeButton& b : L::kModeButtons) {
    // The table's right and bottom are the last pixels inside a button; adding 1 turns them into
    // exclusive edges.
    const Rect box{b.left, L::kButtonTop, b.right + 1, L::kButtonBottom + 1};
    drawButton(c, box, false);
    letterIn(c, {box.left + 2, box.top, box.right - 2, box.bottom},
             campWords().text("button." + std::to_string(b.mode)), labelStyle(13), Align::Centre, 8);
  }
}

PxrPicture backPicture() {
  Canvas c = campScene();
  paintModeButtons(c);
  return toPxr(c, Keying::Opaque);
}

}  // namespace kestrel::forge::market
