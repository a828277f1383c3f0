#include "forge/ending/closing_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forge/common/authored_text.h"
#include "forge/common/shapes.h"
#include "forge/common/texture.h"
#include "forge/ending/figures.h"
#include "forge/ending/lettering.h"
#include "forge/menu/landscape.h"
#include "forge/menu/silhouettes.h"
#include "shell/ending_layout.h"

namespace kestrel::forge::ending {

namespace {
using namespace kestrel::ending;

float fx(int v) { return static_cast<float>(v) + 0.5f; }
}  // namespace

Canvas paintClosingBack() {
  const int w = kClosingBack.width, h = kClosingBack.height;
  Canvas c(w, h, rgb(0));
  menu::Landscape l;
  l.sky = {{0, rgb(0x101838)}, {70, rgb(0x3A3A6A)}, {120, rgb(0xB87A7A)}, {150, rgb(0xFFC488)}};
  l.starsUntil = 60;
  l.sunX = 200;
  l.sunY = 146;
  l.sunRadius = 10;
  l.sun = rgb(0xFFF4D8);
  l.sunGlow = rgb(0xFFA860);
  l.glowRadius = 70;
  l.glowStrength = 0.8f;
  l.cloudDark = rgb(0x4A3A66);
  l.cloudLit = rgb(0xFFB890);
  l.cloudTop = 80;
  l.cloudBottom = 140;
  l.seed = 1501;
  l.ridges = {{152, 14, 70, 1503, rgb(0x4A3450), rgb(0x6A4A5E)}, {172, 18, 60, 1505, rgb(0x261A2E), rgb(0x302234)}};
  menu::paintLandscape(c, l);
  // The castle far off on the ridge, catching the dawn.
  menu::paintCastle(c, 92, 162, 0.32f, rgb(0x2E2438), rgb(0xFFD080));
  // A hill in front with a lone tree, and the road down from it.
  const menu::Ridge hill{214, 18, 140, 1507, rgb(0x140E1A), rgb(0x140E1A)};
  menu::paintRidge(c, hill);
  Mask road(w, h);
  const std::array<Point, 6> way{{{168, 204}, {174, 204}, {200, 226}, {236, 251}, {170, 251}, {178, 226}}};
  fillPolygon(road, way);
  c.paint(road, 0, 0, verticalGradient(204, 251, {rgb(0x8A6A60), rgb(0x3A2A2A)}));
  Mask tree(w, h);
  strokeLine(tree, {64, 214}, {66, 176}, 3.2f);
  strokeLine(tree, {66, 190}, {52, 178}, 1.6f);
  strokeLine(tree, {66, 184}, {80, 172}, 1.6f);
  for (int i = 0; i < 14; ++i) {
    const float a = static_cast<float>(i) * 0.45f;
    fillDisc(tree, 66 + std::cos(a) * 14 * latticeHash(i, 1, 1509), 166 + std::sin(a) * 8 * latticeHash(i, 2, 1509), 7);
  }
  c.paint(tree, 0, 0, solid(rgb(0x120C18)));
  // Travellers on the road home, and the kestrel ahead of them.
  Mask people(w, h);
  addFigure(people, {184, 214, 17, 1, Gear::Spear, Headwear::Helmet, false, false, false, false, 0.04f});
  addFigure(people, {194, 218, 18, 1, Gear::Sword, Headwear::Bare, true, false, false, false, 0.05f});
  addFigure(people, {204, 222, 17, 1, Gear::Staff, Headwear::PointedHat, false, true});
  c.paint(people, 0, 0, solid(rgb(0x140E18)));
  menu::paintKestrel(c, 262, 110, 26, -0.2f, rgb(0x2A1E34));

  // Into the black: the picture fades out towards its top and right edges,
  // where the screen round it is black.
  c.adjust([&](int x, int y, Colour k) {
    const float top = std::clamp(fx(y) / 80, 0.0f, 1.0f);
    const float right = std::clamp((static_cast<float>(w) - fx(x)) / 150, 0.0f, 1.0f);
    const float keep = std::pow(top, 1.4f) * (right * right * (3 - 2 * right));
    return scaled(k, keep);
  });
  return c;
}

Canvas paintClosingMark() {
  const int w = kClosingMark.width, h = kClosingMark.height;
  Canvas c(w, h, rgb(0));
  const float cx = static_cast<float>(w) / 2, cy = 44;
  // A soft warm light behind the ring.
  c.adjust([&](int x, int y, Colour k) {
    const float d = std::hypot(fx(x) - cx, fx(y) - cy);
    return mix(k, rgb(0x3A2410), std::clamp(std::exp(-d * d / 900.0f), 0.0f, 1.0f) * 0.8f);
  });
  Mask ring(w, h), hole(w, h);
  fillDisc(ring, cx, cy, 36);
  fillDisc(hole, cx, cy, 33);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ring.at(x, y) = std::max(0.0f, ring.at(x, y) - hole.at(x, y));
  c.paint(ring, 0, 0, verticalGradient(8, 80, {rgb(0xFFE8A8), rgb(0xC8902E), rgb(0x7A5018)}));
  Mask inner(w, h);
  fillDisc(inner, cx, cy, 29.5f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) inner.at(x, y) = std::max(0.0f, inner.at(x, y) - (std::hypot(fx(x) - cx, fx(y) - cy) < 28.5f ? 1.0f : 0.0f));
  c.paint(inner, 0, 0, solid(rgb(0x9A7030)));
  menu::paintKestrel(c, cx, cy + 2, 50, 0.0f, rgb(0xF0CC74));
  // The word under the ring, and a rule with a diamond under the word.
  drawCentred(c, static_cast<int>(cx), 118, AuthoredText::load("ending.txt").text("closing"), goldStyle(34));
  Mask rule(w, h);
  strokeLine(rule, {cx - 30, 126}, {cx + 30, 126}, 1.0f);
  fillDiamond(rule, cx, 126, 3);
  c.paint(rule, 0, 0, solid(rgb(0xC89A4A)));
  // It stands on the black screen: its edges are black too.
  c.adjust([&](int x, int y, Colour k) {
    const float d = static_cast<float>(std::min({x, y, w - 1 - x, h - 1 - y}));
    return scaled(k, std::clamp(d / 6, 0.0f, 1.0f));
  });
  return c;
}

}  // namespace kestrel::forge::ending
