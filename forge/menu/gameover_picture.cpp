/*
 * Paints the game-over screen from back to front on one canvas: a dusk landscape, birds, planted
 * swords and spears, two lines of text and last the three choice plates. The vignette runs before
 * the text and plates because it darkens the pixels already there. Wording comes from menu.txt and
 * plate positions from kGameOverChoices. The plates can also be painted separately from the
 * backdrop, and they report where their letters landed.
 */
#include "forge/menu/gameover_picture.h"

#include <array>
#include <cmath>

#include "forge/common/authored_text.h"
#include "forge/common/panel.h"
#include "forge/common/shapes.h"
#include "forge/common/text.h"
#include "forge/common/texture.h"
#include "forge/menu/landscape.h"
#include "forge/menu/menu_layout.h"
#include "forge/menu/silhouettes.h"

namespace kestrel::forge::menu {

namespace {
constexpr const char* kSerifBold = "NanumMyeongjoBold.ttf";

Landscape bloodDusk() {
  Landscape l;
  // Stops must run downwards in y, as skyAt() takes the first stop at or below a pixel row. At
  // 250, halfway from 210 to 290, the two colours mix evenly.
  l.sky = {{0, rgb(0x080406)},   {110, rgb(0x1C080E)}, {210, rgb(0x421218)},
           {290, rgb(0x7E2619)}, {335, rgb(0xB04A26)}, {365, rgb(0xCC7436)}};
  l.starsUntil = 120;
  l.sunX = 478;
  l.sunY = 138;
  l.sunRadius = 52;
  l.sun = rgb(0xE8B49A);
  l.sunMottle = 0.22f;
  l.sunGlow = rgb(0x9A2416);
  l.glowRadius = 120;
  l.glowStrength = 0.7f;
  l.cloudDark = rgb(0x1A080E);
  l.cloudLit = rgb(0x8A3222);
  l.cloudTop = 80;
  l.cloudBottom = 270;
  l.seed = 4409;
  // Ranges go from far to near: paintLandscape() paints them in this order, each over the last and
  // with half the light on its edge.
  l.ridges = {{338, 52, 160, 71, rgb(0x4A1A22), rgb(0x7A2A22)},
              {378, 44, 120, 83, rgb(0x2A0E16), rgb(0x441820)}};
  return l;
}

// Swords and broken spears of the fallen, left where they stood.
void paintBattlefield(Canvas& c) {
  // Rock and haze share one colour, so the mist in paintRidge() adds no paler band to this ground.
  const Ridge ground{440, 18, 140, 97, rgb(0x120608), rgb(0x120608)};
  const Colour dark = rgb(0x0B0406);
  struct Blade {
    float x, length, lean;
  };
  static constexpr std::array<Blade, 9> kFar{{{300, 42, 0.12f},
                                             {338, 36, -0.2f},
                                             {372, 48, 0.05f},
                                             {415, 38, 0.28f},
                                             {452, 44, -0.1f},
                                             {498, 40, 0.18f},
                                             {540, 50, -0.06f},
                                             {588, 38, 0.22f},
                                             {622, 44, -0.15f}}};
  // The feet go 4 pixels below the ridge line, and the ground painted afterwards buries them.
  for (const Blade& b : kFar) paintPlantedSword(c, b.x, ridgeHeight(ground, b.x) + 4, b.length, b.lean, rgb(0x1E0A0E));
  Mask spears(c.width(), c.height());
  for (const float x : {322.0f, 436.0f, 520.0f, 604.0f}) {
    const float foot = ridgeHeight(ground, x) + 4;
    strokeLine(spears, {x, foot}, {x + 14, foot - 46}, 1.6f);
  }
  c.paint(spears, 0, 0, solid(rgb(0x1E0A0E)));
  paintRidge(c, ground);
  static constexpr std::array<Blade, 4> kNear{{{352, 92, -0.16f}, {470, 118, 0.07f}, {566, 84, 0.24f}, {250, 70, 0.3f}}};
  // These stand in front of the ground, so they are painted after it, planted at 478 near the
  // bottom edge.
  for (const Blade& b : kNear) paintPlantedSword(c, b.x, 478, b.length, b.lean, dark);
}

void paintHeading(Canvas& c) {
  const AuthoredText texts = AuthoredText::load("menu.txt");
  TextStyle heading;
  heading.font = &nanum(kSerifBold);
  heading.size = 70;
  heading.tracking = 4;
  heading.fill = {rgb(0xFFD8C0), rgb(0xE04A30), rgb(0x7A0C0A)};
  heading.outline = 3;
  heading.outlineColour = rgb(0x140204);
  heading.shadowDx = 3;
  heading.shadowDy = 4;
  heading.shadowBlur = 6;
  heading.shadowOpacity = 0.8f;
  heading.glowBlur = 14;
  heading.glowOpacity = 0.5f;
  heading.glowColour = rgb(0xD02A18);
  drawTextCentred(c, {0, 226, kScreenWidth, 300}, texts.text("gameover.heading"), heading);

  TextStyle line;
  line.font = &nanum(kSerifBold);
  line.size = 20;
  line.tracking = 1;
  line.fill = {rgb(0xF2DCC0), rgb(0xC8A080)};
  line.outline = 1.5f;
  line.outlineColour = rgb(0x140204);
  line.shadowDx = 2;
  line.shadowDy = 2;
  line.shadowBlur = 3;
  line.shadowOpacity = 0.7f;
  drawTextCentred(c, {0, 306, kScreenWidth, 334}, texts.text("gameover.line"), line);
}

// A small lozenge set into each plate.
void paintGem(Canvas& c, float x, float y, float r, Colour colour) {
  Mask m(c.width(), c.height());
  fillDiamond(m, x, y, r);
  c.paint(m, 0, 0, solid(colour));
}

}  // namespace

// Choices count from 0 but the text keys from 1, so choice 0 reads gameover.choice.1. The text
// file is loaded on each call.
std::string gameOverLabel(int choice) { return AuthoredText::load("menu.txt").text("gameover.choice." + std::to_string(choice + 1)); }

std::array<Rect, 3> paintGameOverChoices(Canvas& c) {
  std::array<Rect, 3> labels{};
  // Made once, outside the loop: the face functions hold a reference to it, so it must live as
  // long as panels are being drawn.
  const Canvas granite = noiseTexture(c.width(), c.height(), 907, rgb(0x241C20), rgb(0x5C4C50), 16);
  for (int i = 0; i < 3; ++i) {
    const Rect& r = kGameOverChoices[i];
    PanelStyle s;
    s.radius = 4;
    s.face = [&granite](int x, int y) { return granite.colour(x, y); };
    s.rim = 1.5f;
    s.rimColour = rgb(0x8A6A3E);
    s.bevel = 3;
    s.bevelLight = 0.3f;
    s.shadowBlur = 6;
    s.shadowDx = 3;
    s.shadowDy = 4;
    s.shadowOpacity = 0.7f;
    drawPanel(c, {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right), static_cast<float>(r.bottom)}, s);
    TextStyle label;
    label.font = &nanum(kSerifBold);
    label.size = 17;
    label.tracking = 1;
    label.fill = {rgb(0xF6E8C6), rgb(0xD2B283)};
    label.outline = 1.5f;
    label.outlineColour = rgb(0x0A0406);
    // The label goes on after its plate, which would otherwise cover it.
    labels[static_cast<size_t>(i)] = drawTextCentred(c, r, gameOverLabel(i), label).ink;
    const float mid = static_cast<float>(r.top + r.bottom) / 2;
    for (const float x : {static_cast<float>(r.left) + 11, static_cast<float>(r.right) - 11}) {
      paintGem(c, x, mid, 4.5f, rgb(0x1A0406));
      // The smaller red lozenge over the dark one leaves a dark rim: radius 3.2 inside 4.5.
      paintGem(c, x, mid, 3.2f, rgb(0xC8342A));
    }
  }
  return labels;
}

Canvas paintGameOverBackdrop() {
  Canvas c(kScreenWidth, kScreenHeight, rgb(0x000000));
  paintLandscape(c, bloodDusk());
  paintKestrel(c, 404, 110, 26, 0.3f, rgb(0x120608));
  paintKestrel(c, 432, 86, 18, -0.2f, rgb(0x180A0C));
  paintKestrel(c, 560, 196, 22, 0.1f, rgb(0x120608));
  paintBattlefield(c);
  vignette(c, 0.55f);
  paintHeading(c);
  return c;
}

Canvas paintGameOver() {
  Canvas c = paintGameOverBackdrop();
  // The label boxes this returns are not needed for the finished picture.
  paintGameOverChoices(c);
  return c;
}

}  // namespace kestrel::forge::menu
