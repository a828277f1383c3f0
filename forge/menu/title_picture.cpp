/*
 * Paints the title screen in two stages. paintTitleBackdrop builds the scene from back to front,
 * from the dusk sky to the fir-lined foreground, then puts the heading and the empty menu frame on
 * top. paintTitleEntry draws one entry's plate, ornaments and label over that backdrop, in either
 * look, with the same geometry for both. Positions are fixed pixels of the 640 x 480 screen and
 * are matched to each other by hand, so moving one layer means checking its neighbours. The words
 * come from menu.txt by key.
 */
#include "forge/menu/title_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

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

// Dusk over the mountains: the sun sinks behind the far range, the castle
// on its crag stands against the afterglow.
Landscape duskLandscape() {
  Landscape l;
  l.sky = {{0, rgb(0x070B22)},   {60, rgb(0x111944)},  {130, rgb(0x2A2A62)}, {185, rgb(0x5E3F7A)},
           {225, rgb(0xA8587E)}, {255, rgb(0xE4845E)}, {282, rgb(0xFFB878)}, {312, rgb(0xFFD89C)}};
  l.starsUntil = 170;
  l.sunX = 352;
  l.sunY = 266;
  l.sunRadius = 19;
  l.sun = rgb(0xFFF6DC);
  l.sunGlow = rgb(0xFF9A52);
  l.glowRadius = 110;
  l.glowStrength = 0.9f;
  l.cloudDark = rgb(0x3A2A56);
  l.cloudLit = rgb(0xFFB28C);
  l.cloudTop = 125;
  l.cloudBottom = 262;
  l.seed = 1207;
  // Far to near, as Landscape expects: the base heights move down the screen, the peaks stand
  // closer together and the colours darken, which together give the depth.
  l.ridges = {{318, 62, 170, 11, rgb(0x8C5E80), rgb(0xC67C7A)},
              {352, 72, 130, 23, rgb(0x573B62), rgb(0x8A5270)},
              {394, 52, 105, 37, rgb(0x30223F), rgb(0x4A2C4C)}};
  return l;
}

// The crag the castle stands on, rising out of the near range.
void paintCrag(Canvas& c, Colour rock) {
  // The flat top, x 470 to 560 at y 304, is the castle's seat: paintTitleBackdrop centres the
  // castle on 515 with its foot at 305. Move the two together.
  const std::array<Point, 14> outline{{{402, 420},
                                       {430, 372},
                                       {446, 352},
                                       {452, 330},
                                       {466, 318},
                                       {470, 304},
                                       {560, 304},
                                       {566, 316},
                                       {578, 326},
                                       {584, 344},
                                       {604, 362},
                                       {626, 386},
                                       {640, 396},
                                       {640, 420}}};
  Mask m(c.width(), c.height());
  fillPolygon(m, outline);
  // Colours the rock pixel by pixel. Taking 0.5 off the noise lets it both darken and lighten the
  // rock, and the uneven divisors make the grain wider than it is tall. The glow falls off to the
  // right: 0.1 at x 400, 0.05 at x 460 and nothing from x 520 on.
  c.paint(m, 0, 0, [&](int x, int y) {
    const float n = fractalNoise(static_cast<float>(x) / 14, static_cast<float>(y) / 9, 4, 501) - 0.5f;
    // The face towards the sun (its left) catches a little of the glow.
    const float lit = std::clamp((520.0f - static_cast<float>(x)) / 120.0f, 0.0f, 1.0f) * 0.1f;
    return shade(rock, n * 0.18f + lit);
  });
}

void paintHeading(Canvas& c) {
  const AuthoredText texts = AuthoredText::load("menu.txt");
  TextStyle name;
  name.font = &nanum(kSerifBold);
  name.size = 94;
  name.tracking = 7;
  name.fill = {rgb(0xFFF8D8), rgb(0xF6D470), rgb(0xD09432), rgb(0x8A5418)};
  name.outline = 3;
  name.outlineColour = rgb(0x241204);
  name.shadowDx = 3;
  name.shadowDy = 5;
  name.shadowBlur = 7;
  name.shadowOpacity = 0.75f;
  name.glowBlur = 16;
  name.glowOpacity = 0.45f;
  name.glowColour = rgb(0xFFB060);
  drawTextCentred(c, {0, 34, kScreenWidth, 134}, texts.text("title.name"), name);

  TextStyle sub;
  sub.font = &nanum(kSerifBold);
  sub.size = 30;
  sub.tracking = 3;
  sub.fill = {rgb(0xFBEFD0), rgb(0xE0C08C)};
  sub.outline = 2;
  sub.outlineColour = rgb(0x1A0E1C);
  sub.shadowDx = 2;
  sub.shadowDy = 3;
  sub.shadowBlur = 4;
  sub.shadowOpacity = 0.7f;
  // The returned ink box places the rules, so they follow the real width of the subtitle when its
  // text changes.
  const TextBox box = drawTextCentred(c, {0, 146, kScreenWidth, 180}, texts.text("title.subtitle"), sub);

  // Gold rules either side of the subtitle, each ending in a diamond.
  const float y = static_cast<float>(box.ink.top + box.ink.bottom) / 2;
  Mask rules(c.width(), c.height()), rulesDark(c.width(), c.height());
  for (const int side : {-1, 1}) {
    // Measured outwards from the ink: if it ran from 250 to 390, the left rule would go from 232
    // to 112 and the right one from 408 to 528.
    const float inner = side < 0 ? static_cast<float>(box.ink.left) - 18 : static_cast<float>(box.ink.right) + 18;
    const float outer = inner + static_cast<float>(side) * 120;
    strokeLine(rules, {inner, y}, {outer, y}, 1.6f);
    strokeLine(rulesDark, {inner, y}, {outer, y}, 4.0f);
    fillDiamond(rules, inner, y, 5);
    fillDiamond(rulesDark, inner, y, 7.5f);
    fillDisc(rules, outer, y, 2.2f);
  }
  // The wider dark copy goes down first and is left showing as an edge around the gold.
  c.paint(rulesDark, 0, 0, solid(rgb(0x1A0E1C)), 0.75f);
  c.paint(rules, 0, 0, horizontalGradient(120, 520, {rgb(0x9A6A26), rgb(0xF4D27A), rgb(0x9A6A26)}));
}

// A small gold lozenge, the ornament of the menu.
void paintDiamond(Canvas& c, float x, float y, float r, Colour colour) {
  Mask m(c.width(), c.height());
  fillDiamond(m, x, y, r);
  c.paint(m, 0, 0, solid(colour));
}

void paintMenuFrame(Canvas& c) {
  const Box frame{47, 236, 246, 424};
  PanelStyle outer;
  outer.radius = 10;
  outer.face = verticalGradient(236, 424, {rgb(0x1D1528), rgb(0x0F0A17)});
  outer.opacity = 0.7f;
  outer.rim = 2;
  outer.rimColour = rgb(0x9A7838);
  outer.bevel = 2;
  outer.bevelLight = 0.2f;
  outer.shadowBlur = 8;
  outer.shadowDx = 3;
  outer.shadowDy = 4;
  outer.shadowOpacity = 0.55f;
  drawPanel(c, frame, outer);
  PanelStyle inner;
  inner.radius = 7;
  inner.opacity = 0;
  inner.rim = 1;
  inner.rimColour = rgb(0x5E4628);
  inner.bevel = 0;
  drawPanel(c, {frame.left + 5, frame.top + 5, frame.right - 5, frame.bottom - 5}, inner);
  const float mid = (frame.left + frame.right) / 2;
  for (const float y : {frame.top, frame.bottom}) {
    // The larger dark lozenge comes first, leaving a 2 pixel border round the gold one.
    paintDiamond(c, mid, y, 7, rgb(0x2A1A0C));
    paintDiamond(c, mid, y, 5, rgb(0xE2B85E));
  }
}

// Fades to nothing at the entry's box so the highlight, cut at the box,
// shows no seam against the title.
float insideBox(const Rect& box, int x, int y, float soft) {
  // Distance in pixels to the nearest edge; right and bottom are exclusive, hence the -1. With
  // soft at 1.5, an edge pixel gives 0, the next one in 0.67, and those further in 1. Outside the
  // box d is negative and clamps to 0.
  const float d = static_cast<float>(std::min({x - box.left, box.right - 1 - x, y - box.top, box.bottom - 1 - y}));
  return std::clamp(d / soft, 0.0f, 1.0f);
}

void paintEntryGlow(Canvas& c, const Rect& box, const Box& plate) {
  // The mask uses coordinates local to the box, so the plate is shifted by the box's corner and
  // widened by 1 pixel on each side.
  Mask m(box.width(), box.height());
  fillRoundedBox(m, {plate.left - static_cast<float>(box.left) - 1, plate.top - static_cast<float>(box.top) - 1,
                     plate.right - static_cast<float>(box.left) + 1, plate.bottom - static_cast<float>(box.top) + 1},
                 6);
  int grow = 0;
  const Mask soft = blurred(m, 3, grow);
  // Visits the box's own pixels alone, so the glow cannot spill past the area the menu picture
  // cuts out. Adding grow skips the margin of the blurred mask.
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const float a = soft.sample(x - box.left + grow, y - box.top + grow) * insideBox(box, x, y, 1.5f);
      c.blend(x, y, rgb(0xFFC462), a * 0.6f);
    }
  }
}
}  // namespace

Canvas paintTitleBackdrop() {
  Canvas c(kScreenWidth, kScreenHeight, rgb(0x000000));
  const Landscape land = duskLandscape();
  paintLandscape(c, land);
  paintKestrel(c, 560, 212, 50, -0.18f, rgb(0x1E1226));
  paintKestrel(c, 607, 184, 20, 0.12f, rgb(0x2C1C34));
  paintKestrel(c, 136, 214, 16, 0.2f, rgb(0x3A2646));
  paintCrag(c, rgb(0x2A1D38));
  paintCastle(c, 515, 305, 0.82f, rgb(0x24182F), rgb(0xFFC060));
  // The haze equals the colour, so the foreground stays one dark tone down to its foot. The firs
  // need this same ridge to stand on the ground.
  const Ridge ground{452, 34, 90, 53, rgb(0x150E1D), rgb(0x150E1D)};
  paintRidge(c, ground);
  paintFirs(c, ground, -10, 650, 46, 61, rgb(0x0F0A15));
  // Must come before the heading and the frame, or their outer parts would be darkened too.
  vignette(c, 0.5f);
  paintHeading(c);
  paintMenuFrame(c);
  return c;
}

void paintTitleEntry(Canvas& c, int entry, bool highlighted) {
  const Rect box = entryBox(entry);
  const auto left = static_cast<float>(box.left), top = static_cast<float>(box.top);
  // The plate stops short of the box on each side, which leaves room for the highlight's glow. Its
  // middle, top + 15, lines up the ornaments.
  const Box plate{left + 3, top + 2, static_cast<float>(box.right) - 3, top + 28};
  PanelStyle s;
  s.radius = 5;
  s.rim = 1.2f;
  s.bevel = 2;
  if (highlighted) {
    // Painted before the plate, so that the plate covers the middle of the glow and the halo is
    // left around it.
    paintEntryGlow(c, box, plate);
    s.face = verticalGradient(box.top + 2, box.top + 28, {rgb(0xB47A2C), rgb(0x7A4614), rgb(0x5A300C)});
    s.rimColour = rgb(0xFFE08C);
    s.bevelLight = 0.35f;
  } else {
    s.face = verticalGradient(box.top + 2, box.top + 28, {rgb(0x2E2439), rgb(0x17111F)});
    s.opacity = 0.85f;
    s.rimColour = rgb(0x6C5532);
    s.bevelLight = 0.18f;
  }
  drawPanel(c, plate, s);

  const float mid = top + 15;
  const Colour ornament = highlighted ? rgb(0xFFF0B0) : rgb(0x8C6D3A);
  paintDiamond(c, plate.left + 11, mid, 3.5f, ornament);
  paintDiamond(c, plate.right - 11, mid, 3.5f, ornament);

  TextStyle label;
  label.font = &nanum(kSerifBold);
  label.size = 19;
  label.tracking = 1;
  label.outline = 1.5f;
  if (highlighted) {
    label.fill = {rgb(0xFFFFF4), rgb(0xFFE6A2)};
    label.outlineColour = rgb(0x3A1E04);
  } else {
    label.fill = {rgb(0xF0E2BC), rgb(0xC8AE82)};
    label.outlineColour = rgb(0x0C0810);
  }
  // Keys run with the entry number, so entry 1 reads "title.entry.1".
  const std::string text = AuthoredText::load("menu.txt").text("title.entry." + std::to_string(entry));
  drawTextCentred(c, {box.left, box.top + 2, box.right, box.top + 28}, text, label);
}

}  // namespace kestrel::forge::menu
