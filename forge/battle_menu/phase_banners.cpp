// ".\spr\popup2.pxr": the banners shown between the phases, the player's
// (with a slot where the game draws the turn's two digits) and the enemy's,
// and the ten digits the game draws the turn with.
#include <array>
#include <cmath>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"
#include "forge/common/shapes.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

// The turn's digits lie this far into the player's banner.
constexpr int kDigitSlotLeft = L::kBannerTurnDigitsX - L::kBannerX;
// The slot is exactly two cells of the digits() row wide, so the tens and units fill it side by
// side.
constexpr int kDigitSlotRight = kDigitSlotLeft + 2 * L::kBannerDigitWidth;

// The gradient spans rows 0 to height in canvas coordinates, so the face must be painted on a
// canvas whose top row is the banner's top.
PanelStyle bannerStyle(Colour top, Colour bottom, int height) {
  PanelStyle s;
  s.radius = 7;
  s.face = verticalGradient(0, height, {top, bottom});
  s.rim = 2;
  s.rimColour = kRimGold;
  s.bevel = 3;
  s.bevelLight = 0.35f;
  return s;
}

// A shield with a star: the allies' badge; a horned shield the enemy's.
void paintBadge(Canvas& c, float cx, float cy, Colour face, bool horns) {
  // The masks are as large as the canvas, so shapes use canvas coordinates and are painted at
  // offset (0, 0).
  Mask shield(c.width(), c.height());
  const std::array<Point, 6> outline{{{cx - 9, cy - 10}, {cx + 9, cy - 10}, {cx + 9, cy - 1}, {cx + 5, cy + 7},
                                      {cx, cy + 11}, {cx - 5, cy + 7}}};
  fillPolygon(shield, outline);
  // The outline has no point at the left shoulder, so its closing edge runs straight from (cx - 5,
  // cy + 7) to (cx - 9, cy - 10); this triangle fills the corner that edge cuts off and makes the
  // shield symmetrical.
  fillPolygon(shield, std::array<Point, 3>{{{cx - 9, cy - 1}, {cx - 5, cy + 7}, {cx - 9, cy - 10}}});
  // The horns join the mask before it is dilated, so the dark rim runs round them too. They rise
  // above the gradient's start at cy - 10 and take its top colour.
  if (horns) {
    strokeLine(shield, {cx - 8, cy - 9}, {cx - 12, cy - 14}, 2.2f);
    strokeLine(shield, {cx + 8, cy - 9}, {cx + 12, cy - 14}, 2.2f);
  }
  // The grown copy goes down first; the shield then covers all but its edge, which stays as the
  // rim.
  c.paint(dilated(shield, 1.2f), 0, 0, solid(rgb(0x100804)));
  c.paint(shield, 0, 0, verticalGradient(static_cast<int>(cy - 10), static_cast<int>(cy + 11), {shade(face, 0.4f), face}));
  Mask star(c.width(), c.height());
  std::array<Point, 10> points{};
  // Points step by 36 degrees from straight up, alternating tip and notch: k = 0 gives (cx, cy -
  // 6.5), k = 5 the lower notch at (cx, cy + 2.1).
  for (int k = 0; k < 10; ++k) {
    const float a = -1.5707963f + 3.14159265f * static_cast<float>(k) / 5;
    const float r = k % 2 == 0 ? 6.0f : 2.6f;
    points[static_cast<std::size_t>(k)] = {cx + r * std::cos(a), cy - 0.5f + r * std::sin(a)};
  }
  fillPolygon(star, points);
  c.paint(star, 0, 0, solid(rgb(0xFFE890)));
}

Canvas playerBanner(const std::string& text) {
  const Rect r = L::kPlayerBanner;
  Canvas c = Canvas::transparent(r.width(), r.height());
  drawPanel(c, toBox({0, 1, r.width(), r.height() - 1}, 1), bannerStyle(rgb(0x3A5AAA), rgb(0x142A66), r.height()));
  paintBadge(c, 21, 19, rgb(0x4A7AD8), false);
  // The slot of the turn's digits: a darker recess the digits stand in.
  c.fillRect({kDigitSlotLeft, 8, kDigitSlotRight, r.height() - 8}, solid(rgb(0x0E1A40)), 0.55f);
  letterIn(c, {kDigitSlotRight + 3, 4, r.width() - 5, r.height() - 4}, text, headingStyle(15), Align::Centre, 11);
  return c;
}

// With no digit slot the lettering can start at x 34, just clear of the badge, whose right horn
// tip is centred on x 31.
Canvas enemyBanner(const std::string& text) {
  const Rect r = L::kEnemyBanner;
  Canvas c = Canvas::transparent(r.width(), r.height());
  drawPanel(c, toBox({0, 1, r.width(), r.height() - 1}, 1), bannerStyle(rgb(0xAA3A32), rgb(0x5A1410), r.height()));
  paintBadge(c, 19, 19, rgb(0xD84A3A), true);
  letterIn(c, {34, 4, r.width() - 5, r.height() - 4}, text, headingStyle(15), Align::Centre, 11);
  return c;
}

// Digit d starts at kBannerDigitWidth * d, and the ground stays transparent.
Canvas digits() {
  Canvas c = Canvas::transparent(10 * L::kBannerDigitWidth, L::kBannerHeight);
  TextStyle t = headingStyle(17);
  t.tracking = 0;
  t.font = &nanum("NanumGothicBold.ttf");
  t.fill = {rgb(0xFFFFFF), rgb(0xFFE08A), rgb(0xE0A030)};
  for (int d = 0; d < 10; ++d) {
    const Rect cell{L::kBannerDigitWidth * d, 0, L::kBannerDigitWidth * (d + 1), L::kBannerHeight};
    letterIn(c, cell, std::to_string(d), t, Align::Centre, 12);
  }
  return c;
}
}  // namespace

PxrPicture bannerPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  PxrPicture sheet = keyedSheet(L::kBannerSheetWidth, L::kBannerHeight);
  place(sheet, playerBanner(texts.text("banner.player")), L::kPlayerBanner.left, 0);
  place(sheet, enemyBanner(texts.text("banner.enemy")), L::kEnemyBanner.left, 0);
  place(sheet, digits(), L::kBannerDigitsLeft, 0);
  // This comes last because a piece placed over the corner would replace the key value there.
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
