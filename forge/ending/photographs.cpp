/*
 * Paints six small scenes and turns each into an old photograph. A scene is built back to front on
 * a canvas the size of the picture inside the paper margin: sky or landscape, ground, objects,
 * then dark figures, each layer covering what is already there. Added glows light just what was
 * painted before them, so their place in the order matters. Positions are plain pixels and depend
 * on one another, such as a horizon, a hill line and the feet on it. The finished scene is then
 * toned, grained and laid on paper.
 */
#include "forge/ending/photographs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "forge/common/shapes.h"
#include "forge/common/texture.h"
#include "forge/ending/figures.h"
#include "forge/menu/landscape.h"
#include "forge/menu/silhouettes.h"
#include "shell/ending_layout.h"

namespace kestrel::forge::ending {

namespace {
using menu::Landscape;
using menu::Ridge;

constexpr int kMargin = 8;  // the paper round the picture
// The scenes use literal coordinates made for 161 by 229 pixels, such as 229 for the bottom edge,
// so a change of margin or photograph size means going through them as well.
constexpr int kSceneWidth = kestrel::ending::kPhotoWidth - 2 * kMargin;    // 161
constexpr int kSceneHeight = kestrel::ending::kPhotoHeight - 2 * kMargin;  // 229

// The centre of a pixel, so noise and distances are sampled there and not at its corner.
float fx(int x) { return static_cast<float>(x) + 0.5f; }

// A hill line for figures to stand on: a smooth bump.
struct Hill {
  // Heights are y values, so a smaller number is a higher hill. A quarter sine rises to the crest
  // and a quarter cosine falls from it; both are level there and join without a kink. For {206,
  // 80, 186, 200}, x 34 gives about 193.6. crestX must stay below the scene width, or 1 - c
  // becomes zero at the right edge.
  float left, crestX, crestY, right;  // heights at the edges and the crest
  float at(float x) const {
    const float t = std::clamp(x / static_cast<float>(kSceneWidth), 0.0f, 1.0f);
    const float c = crestX / static_cast<float>(kSceneWidth);
    const float s = t < c ? std::sin(t / c * 1.5707963f) : std::cos((t - c) / (1 - c) * 1.5707963f);
    const float edge = t < c ? left : right;
    return edge + (crestY - edge) * s;
  }
};

void paintHill(Canvas& c, const Hill& hill, const Paint& paint) {
  Mask m(c.width(), c.height());
  // The outline starts in the bottom-left corner, follows the hill line in steps of two pixels and
  // closes through the bottom-right corner, so everything under the line is filled.
  std::vector<Point> p{{0, static_cast<float>(c.height())}};
  for (int x = 0; x <= c.width(); x += 2) p.push_back({static_cast<float>(x), hill.at(static_cast<float>(x))});
  p.push_back({static_cast<float>(c.width()), static_cast<float>(c.height())});
  fillPolygon(m, p);
  c.paint(m, 0, 0, paint);
}

// The figures of one call share a mask and a single paint, so where they overlap they merge into
// one silhouette.
void paintFigures(Canvas& c, const std::vector<Figure>& figures, Colour colour) {
  Mask m(c.width(), c.height());
  for (const Figure& f : figures) addFigure(m, f);
  c.paint(m, 0, 0, solid(colour));
}

// Light added over the scene, strongest at (x, y): fire, the low sun.
void addGlow(Canvas& c, float x, float y, float radius, Colour colour, float strength) {
  // The light falls off as a bell curve: full strength at the centre and about 37% of it at a
  // distance of radius. With strength 0.75 and radius 46, that is 0.75 and 0.28. The sum can pass
  // 1, hence the clamp.
  c.adjust([&](int px, int py, Colour k) {
    const float d = std::hypot(fx(px) - x, fx(py) - y);
    const float a = strength * std::exp(-d * d / (radius * radius));
    return clamped({k.r + colour.r * a, k.g + colour.g * a, k.b + colour.b * a});
  });
}

// 1: the four heroes on a hill-top at sunrise.
Canvas heroesAtDawn() {
  Canvas c(kSceneWidth, kSceneHeight, rgb(0));
  Landscape l;
  l.sky = {{0, rgb(0x18224A)}, {60, rgb(0x3A4478)}, {110, rgb(0x9A6A86)}, {150, rgb(0xE89A78)}, {178, rgb(0xFFD69A)}};
  l.starsUntil = 50;
  l.sunX = 84;
  l.sunY = 176;
  l.sunRadius = 13;
  l.sun = rgb(0xFFF4D8);
  l.sunGlow = rgb(0xFFA860);
  l.glowRadius = 70;
  l.glowStrength = 0.8f;
  l.cloudDark = rgb(0x5A4A70);
  l.cloudLit = rgb(0xFFC090);
  l.cloudTop = 95;
  l.cloudBottom = 160;
  l.seed = 811;
  l.ridges = {{182, 16, 60, 13, rgb(0x8A6A8A), rgb(0xD09088)}, {194, 14, 45, 29, rgb(0x5A4060), rgb(0x8A5A70)}};
  menu::paintLandscape(c, l);
  const Hill hill{206, 80, 186, 200};
  const Colour dark = rgb(0x171222);
  paintHill(c, hill, solid(dark));
  // Feet go 1.5 pixels below the hill line. Hill and figures have the same colour, so they join
  // into one outline with no light showing under the feet.
  auto on = [&](float x) { return hill.at(x) + 1.5f; };
  // The values after the headwear are positional: cape, robe, waving, sitting, stride. The second
  // figure has a cape and a stride of 0.05, which sets its feet about 12 pixels apart at height
  // 58.
  paintFigures(c,
               {{34, on(34), 50, 1, Gear::Banner, Headwear::Helmet},
                {62, on(62), 58, 1, Gear::Sword, Headwear::Bare, true, false, false, false, 0.05f},
                {100, on(100), 54, -1, Gear::Staff, Headwear::PointedHat, false, true},
                {128, on(128), 50, -1, Gear::Bow, Headwear::Hood, true}},
               dark);
  menu::paintKestrel(c, 122, 58, 24, -0.15f, rgb(0x20182E));
  return c;
}

// 2: the royal castle on its crag, the road climbing to it.
Canvas castleOnTheCrag() {
  Canvas c(kSceneWidth, kSceneHeight, rgb(0));
  Landscape l;
  l.sky = {{0, rgb(0x3A5E9A)}, {70, rgb(0x6E92C4)}, {130, rgb(0xB8CCDC)}, {160, rgb(0xF0DCB8)}};
  l.sunX = 140;
  l.sunY = 40;
  l.sunRadius = 0;
  l.sunGlow = rgb(0xFFF0D0);
  l.glowRadius = 60;
  l.glowStrength = 0.5f;
  l.cloudDark = rgb(0x8A9AB8);
  l.cloudLit = rgb(0xFFFFFF);
  l.cloudTop = 20;
  l.cloudBottom = 110;
  l.seed = 907;
  l.ridges = {{150, 22, 50, 17, rgb(0x7A8AAA), rgb(0xB0BCCC)}, {166, 16, 40, 19, rgb(0x5A6E78), rgb(0x8A9A98)}};
  menu::paintLandscape(c, l);
  // The crag and the castle on it.
  Mask crag(c.width(), c.height());
  // The crag's nearly level top runs from x 56 to 108; the castle is placed at its middle, x 82,
  // and y 128. Moving one means moving the other.
  const std::array<Point, 8> rock{{{30, 190}, {48, 150}, {56, 128}, {108, 126}, {118, 142}, {134, 170}, {150, 192}, {30, 200}}};
  fillPolygon(crag, rock);
  c.paint(crag, 0, 0, [](int x, int y) {
    // Besides the noise, a step at x 80 makes the left part lighter and the right part darker,
    // which gives the rock two faces.
    const float n = fractalNoise(fx(x) / 9, fx(y) / 6, 4, 77) - 0.5f;
    return shade(rgb(0x5A5058), n * 0.3f + (x < 80 ? 0.08f : -0.1f));
  });
  menu::paintCastle(c, 82, 128, 0.5f, rgb(0x4E4A5E), rgb(0xFFD890));
  // Green slopes in front, and the road winding up between them.
  paintHill(c, {184, 40, 176, 196}, [](int x, int y) {
    return shade(rgb(0x4E6A3A), (fractalNoise(fx(x) / 12, fx(y) / 8, 4, 91) - 0.5f) * 0.35f);
  });
  Mask road(c.width(), c.height());
  // The two edges are collected separately, from the bottom of the picture up to the gate.
  std::vector<Point> left, right;
  for (int i = 0; i <= 20; ++i) {
    const float t = static_cast<float>(i) / 20;  // 0 at the foot of the picture, 1 at the gate
    // Sway and width both shrink as the road climbs, which makes it recede. At t 0 it is 28 pixels
    // wide at y 229; at t 0.5 it is 15 wide around x 85, y 189.5; at t 1 it is 2 wide at x 84, y
    // 150.
    const float y = 229 - t * (229 - 150);
    const float x = 70 + std::sin(t * 5.2f) * 30 * (1 - t) + t * 14;
    const float w = 26 * (1 - t) + 2;
    left.push_back({x - w / 2, y});
    right.push_back({x + w / 2, y});
  }
  std::vector<Point> outline(left.begin(), left.end());
  // The right edge is appended in reverse, so the outline goes up one side and down the other; in
  // the same order the sides would cross.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  fillPolygon(road, outline);
  c.paint(road, 0, 0, [](int x, int y) {
    return shade(rgb(0xC8B088), (fractalNoise(fx(x) / 5, fx(y) / 5, 3, 93) - 0.5f) * 0.25f);
  });
  // Three small travellers on the road.
  paintFigures(c, {{58, 203, 14, 1, Gear::Spear}, {66, 206, 15, 1, Gear::None, Headwear::Hood, true}, {75, 209, 14, 1, Gear::Staff, Headwear::PointedHat, false, true}},
               rgb(0x2A2230));
  return c;
}

// 3: a battle under a burning sky, two fighters crossing swords before the
// ranks.
Canvas theBattle() {
  Canvas c(kSceneWidth, kSceneHeight, rgb(0));
  c.adjust([](int x, int y, Colour) {
    // Squaring t keeps the upper sky dark and gathers the orange near the horizon: halfway down,
    // at y 85, the mix is just a quarter orange.
    const float t = std::clamp(fx(y) / 170.0f, 0.0f, 1.0f);
    Colour k = mix(rgb(0x2A1A1E), rgb(0xE0702E), t * t);
    const float smoke = fractalNoise(fx(x) / 40, fx(y) / 22, 5, 301);
    // Noise under 0.45 leaves the sky clear. A value of 0.7 gives 0.4 smoke at the top and half of
    // that from y 170 down, so the fire glows through near the horizon.
    return mix(k, rgb(0x1A1216), std::clamp((smoke - 0.45f) * 1.6f, 0.0f, 0.8f) * (1 - t * 0.5f));
  });
  addGlow(c, 90, 172, 60, rgb(0xFFA040), 0.6f);
  // The ranks: a hedge of spears and banners along the horizon.
  Mask ranks(c.width(), c.height());
  for (int i = 0; i < 26; ++i) {
    // Steps of 6.4 spread the 26 figures from x 0 to 160, across the full width. Position and
    // height vary by a hash of the index, and i % 7 == 3 gives banners to numbers 3, 10, 17 and
    // 24.
    const float x = static_cast<float>(i) * 6.4f + latticeHash(i, 1, 303) * 4;
    const float h = 16 + latticeHash(i, 2, 303) * 5;
    const Figure f{x, 178, h, i % 2 ? 1.0f : -1.0f, i % 7 == 3 ? Gear::Banner : Gear::Spear, Headwear::Helmet};
    addFigure(ranks, f);
  }
  c.paint(ranks, 0, 0, solid(rgb(0x2C1614)));
  paintHill(c, {184, 80, 178, 186}, solid(rgb(0x1C0F10)));
  // The two fighters.
  paintFigures(c,
               {{52, 224, 86, 1, Gear::RaisedSword, Headwear::Bare, true, false, false, false, 0.09f},
                {112, 224, 90, -1, Gear::RaisedSword, Headwear::Helmet, true, false, false, false, 0.08f}},
               rgb(0x120A0C));
  // Embers rising from the fires.
  for (int i = 0; i < 70; ++i) {
    // The embers are painted last and so drift in front of the fighters too. Each is two pixels
    // tall, the upper one at half strength, like a short upward streak.
    const int x = static_cast<int>(latticeHash(i, 5, 307) * kSceneWidth);
    const int y = static_cast<int>(60 + latticeHash(i, 6, 307) * 150);
    const float a = 0.5f + 0.5f * latticeHash(i, 7, 307);
    c.blend(x, y, rgb(0xFFD070), a);
    c.blend(x, y - 1, rgb(0xFF9040), a * 0.5f);
  }
  return c;
}

// 4: the camp at night: tents round a fire under the stars.
Canvas campAtNight() {
  Canvas c(kSceneWidth, kSceneHeight, rgb(0));
  Landscape l;
  l.sky = {{0, rgb(0x060A1C)}, {90, rgb(0x101A3A)}, {150, rgb(0x1E2A4E)}};
  l.starsUntil = 150;
  // The landscape's sun settings serve as the moon here, with a pale disc, a cold glow and some
  // mottling.
  l.sunX = 40;
  l.sunY = 36;
  l.sunRadius = 9;
  l.sun = rgb(0xF0F0E0);
  l.sunGlow = rgb(0x5A6A9A);
  l.sunMottle = 0.25f;
  l.glowRadius = 40;
  l.glowStrength = 0.5f;
  l.cloudDark = rgb(0x141C34);
  l.cloudLit = rgb(0x4A5A80);
  l.cloudTop = 60;
  l.cloudBottom = 110;
  l.seed = 401;
  l.ridges = {{150, 18, 50, 41, rgb(0x182038), rgb(0x1A2440)}};
  menu::paintLandscape(c, l);
  const Ridge treeLine{158, 6, 40, 43, rgb(0x0C1020), rgb(0x0C1020)};
  menu::paintFirs(c, treeLine, -4, 165, 34, 45, rgb(0x0A0E1A));
  // Filled after the firs, so the ground hides whatever of them reaches below y 160.
  c.fillRect({0, 160, kSceneWidth, kSceneHeight}, verticalGradient(160, 229, {rgb(0x141A28), rgb(0x0C0E16)}));
  // Tents, lit from the fire on their inner sides.
  Mask tents(c.width(), c.height());
  addTent(tents, 26, 186, 52, 38);
  addTent(tents, 138, 182, 44, 32);
  // Warmth depends on the distance from the fire at x 80 and is gone 70 pixels away. The left
  // tent's inner corner at x 52 gets about 0.6, while its outer end stays cold.
  c.paint(tents, 0, 0, [](int x, int) { return mix(rgb(0x3A3040), rgb(0x9A6040), std::clamp(1 - std::abs(fx(x) - 80) / 70, 0.0f, 1.0f)); });
  // The fire's light over everything near it.
  addGlow(c, 80, 200, 46, rgb(0xFF8A30), 0.75f);
  // Flames.
  Mask outer(c.width(), c.height()), inner(c.width(), c.height());
  // Flames, logs and companions follow the glow on purpose: light added after them would brighten
  // the figures, which are meant to stand dark against the fire.
  const std::array<Point, 7> flame{{{70, 206}, {73, 192}, {78, 184}, {80, 170}, {84, 186}, {89, 194}, {90, 206}}};
  fillPolygon(outer, flame);
  const std::array<Point, 5> core{{{75, 206}, {78, 194}, {81, 184}, {84, 196}, {86, 206}}};
  fillPolygon(inner, core);
  c.paint(outer, 0, 0, solid(rgb(0xFF7A20)));
  c.paint(inner, 0, 0, solid(rgb(0xFFE890)));
  Mask logs(c.width(), c.height());
  strokeLine(logs, {66, 209}, {94, 204}, 3);
  strokeLine(logs, {68, 204}, {93, 209}, 3);
  c.paint(logs, 0, 0, solid(rgb(0x2A1610)));
  // The companions round the fire, dark against it.
  paintFigures(c,
               {{46, 214, 44, 1, Gear::None, Headwear::Hood, true, false, false, true},
                {114, 214, 44, -1, Gear::None, Headwear::Bare, false, false, false, true},
                {134, 212, 48, -1, Gear::Staff, Headwear::PointedHat, false, true}},
               rgb(0x100C14));
  return c;
}

// 5: the ship under sail at dusk, the sun on the sea.
Canvas seaVoyage() {
  Canvas c(kSceneWidth, kSceneHeight, rgb(0));
  constexpr float kHorizon = 132;
  Landscape l;
  l.sky = {{0, rgb(0x2A2458)}, {70, rgb(0x6A4A84)}, {110, rgb(0xD0787A)}, {132, rgb(0xFFB870)}};
  l.starsUntil = 40;
  l.sunX = 112;
  l.sunY = kHorizon - 4;
  l.sunRadius = 12;
  l.sun = rgb(0xFFF0C8);
  l.sunGlow = rgb(0xFF9A50);
  l.glowRadius = 60;
  l.glowStrength = 0.9f;
  l.cloudDark = rgb(0x4A3A66);
  l.cloudLit = rgb(0xFFB890);
  l.cloudTop = 50;
  l.cloudBottom = 118;
  l.seed = 503;
  // The sky has to come before the sea. The sun's disc spans y 116 to 140, and the water painted
  // from 132 down cuts off its lowest 8 pixels.
  menu::paintSky(c, l);
  // The sea, with the sun's road of light broken by the waves.
  c.adjust([&](int x, int y, Colour k) {
    const float py = fx(y);
    if (py < kHorizon) return k;
    // Depth is 0 at the horizon and 1 at the bottom edge. It stretches the wave noise from 6 by
    // 1.2 pixels to 36 by 6.2, so distant waves look small and near ones large.
    const float depth = (py - kHorizon) / (kSceneHeight - kHorizon);
    Colour sea = mix(rgb(0x6A4A6A), rgb(0x141A34), std::sqrt(depth));
    const float wave = fractalNoise(fx(x) / (6 + 30 * depth), py / (1.2f + 5 * depth), 4, 505);
    const float road = std::exp(-std::pow((fx(x) - l.sunX) / (10 + 40 * depth), 2.0f));
    // Just the wave crests catch the sun: nothing up to 0.55, full light from 0.8. The road factor
    // confines this to a band under the sun that widens towards the viewer.
    sea = mix(sea, rgb(0xFFD090), std::clamp((wave - 0.55f) * 4, 0.0f, 1.0f) * road);
    return shade(sea, (wave - 0.5f) * 0.25f);
  });
  // The sun sits on the horizon: its lower half is behind the sea.
  Mask hull(c.width(), c.height()), sails(c.width(), c.height());
  addShip(hull, sails, 64, 150, 84, 1);
  // Sails go on before the hull mask, which also holds masts, yards and rigging, so those lines
  // stay visible across the cloth. The sails lighten from x 30 to 120, towards the sun at 112.
  c.paint(sails, 0, 0, [](int x, int y) {
    const float lit = std::clamp((fx(x) - 30) / 90, 0.0f, 1.0f);
    return shade(mix(rgb(0x3A2638), rgb(0x8A5050), lit), (fractalNoise(fx(x) / 6, fx(y) / 9, 3, 509) - 0.5f) * 0.2f);
  });
  c.paint(hull, 0, 0, solid(rgb(0x1A1220)));
  // Its wake.
  Mask wake(c.width(), c.height());
  strokeLine(wake, {26, 152}, {2, 158}, 1.2f);
  strokeLine(wake, {30, 154}, {8, 163}, 0.9f);
  c.paint(wake, 0, 0, solid(rgb(0xC8A0A0)), 0.6f);
  menu::paintKestrel(c, 128, 66, 14, 0.2f, rgb(0x2A2036));
  menu::paintKestrel(c, 140, 80, 9, -0.1f, rgb(0x3A2A46));
  return c;
}

// 6: the farewell: two stay at the crossroads and wave, one walks the road
// into the setting sun.
Canvas theFarewell() {
  Canvas c(kSceneWidth, kSceneHeight, rgb(0));
  constexpr float kHorizon = 128;
  Landscape l;
  l.sky = {{0, rgb(0x3A3060)}, {60, rgb(0x8A5A7A)}, {100, rgb(0xE8906A)}, {128, rgb(0xFFD08A)}};
  l.sunX = 96;
  l.sunY = kHorizon - 10;
  l.sunRadius = 11;
  l.sun = rgb(0xFFF6D8);
  l.sunGlow = rgb(0xFFB060);
  l.glowRadius = 70;
  l.glowStrength = 0.9f;
  l.cloudDark = rgb(0x6A4A70);
  l.cloudLit = rgb(0xFFC89A);
  l.cloudTop = 40;
  l.cloudBottom = 105;
  l.seed = 601;
  l.ridges = {{kHorizon, 10, 50, 61, rgb(0x8A5A6A), rgb(0xC08070)}};
  menu::paintLandscape(c, l);
  // Golden fields to the horizon.
  c.adjust([&](int x, int y, Colour k) {
    const float py = fx(y);
    // Starts a pixel below the horizon, leaving the ridge's foot alone and keeping depth above
    // zero for the square root and the noise scales.
    if (py < kHorizon + 1) return k;
    const float depth = (py - kHorizon) / (kSceneHeight - kHorizon);
    const float n = fractalNoise(fx(x) / (4 + 20 * depth), py / (1 + 4 * depth), 4, 603);
    // Furrows running towards the horizon, and the wind in the grain.
    const float furrow = 0.5f + 0.5f * std::sin((fx(x) - 96) / (py - kHorizon + 2) * 22);
    Colour field = mix(rgb(0xC8904A), rgb(0x4A2E1C), std::sqrt(depth));
    // The furrow's sine is constant along lines through (96, 126), so the furrows meet just above
    // the horizon, under the sun. They are about 21 pixels apart at y 200 but about one pixel at
    // the top, and weighting by depth fades them out there.
    return shade(field, (n - 0.5f) * 0.45f - furrow * 0.12f * depth);
  });
  // The road narrowing to the sun.
  Mask road(c.width(), c.height());
  const std::array<Point, 4> way{{{94, kHorizon + 1}, {98, kHorizon + 1}, {130, 229}, {56, 229}}};
  fillPolygon(road, way);
  c.paint(road, 0, 0, [&](int x, int y) {
    const float depth = (fx(y) - kHorizon) / (kSceneHeight - kHorizon);
    // The divisor grows with depth, so the ruts spread from some 2 pixels apart at the horizon to
    // about 31 at the bottom, in step with the widening road.
    const float ruts = std::abs(std::sin((fx(x) - 96) / (1 + 12 * depth) * 1.3f));
    const float n = fractalNoise(fx(x) / 4, fx(y) / 3, 3, 607) - 0.5f;
    return shade(mix(rgb(0xD8A878), rgb(0x5A4030), std::sqrt(depth)), n * 0.25f - ruts * 0.1f * depth);
  });
  // Long shadows towards the viewer, then the figures.
  Mask shadows(c.width(), c.height());
  for (const auto& [x, y, len] : {std::array<float, 3>{34, 214, 26}, {56, 216, 24}}) {
    // The sun is behind the pair, so the shadows run down the picture and widen. Each starts a
    // pixel above its figure's foot, which leaves no gap between them.
    const std::array<Point, 4> s{{{x - 4, y}, {x + 4, y}, {x + 8, y + len}, {x - 6, y + len}}};
    fillPolygon(shadows, s);
  }
  c.paint(shadows, 0, 0, solid(rgb(0x3A2418)), 0.6f);
  // Distance is shown by size and tone: the walker is 15 pixels tall against 66 and 60 for those
  // who stay, and in a lighter brown.
  paintFigures(c, {{97, 146, 15, 1, Gear::Staff, Headwear::Hood, true, false, false, false, 0.04f}}, rgb(0x4A2A2A));
  paintFigures(c,
               {{34, 215, 66, 1, Gear::None, Headwear::Bare, true, false, true},
                {58, 217, 60, 1, Gear::None, Headwear::Hood, false, true}},
               rgb(0x1A1018));
  menu::paintKestrel(c, 104, 88, 16, 0.1f, rgb(0x3A2438));
  return c;
}

// Numbers outside 1 to 5 don't fail but give the farewell, so a seventh photograph needs its own
// case here.
Canvas sceneOf(int n) {
  switch (n) {
    case 1: return heroesAtDawn();
    case 2: return castleOnTheCrag();
    case 3: return theBattle();
    case 4: return campAtNight();
    case 5: return seaVoyage();
    default: return theFarewell();
  }
}

// An old print: warm tones, softened blacks, a darker rim and grain, on
// cream paper with a faint edge round the picture.
Canvas printOf(const Canvas& scene, uint32_t seed) {
  Canvas print = noiseTexture(kestrel::ending::kPhotoWidth, kestrel::ending::kPhotoHeight, seed, rgb(0xD6CAAE), rgb(0xF0E8D6), 40, 4);
  // The grading works in place, so it is done on a copy; the scene itself is const.
  Canvas graded = scene;
  const float cx = kSceneWidth / 2.0f, cy = kSceneHeight / 2.0f;
  graded.adjust([&](int x, int y, Colour k) {
    const float lum = 0.3f * k.r + 0.59f * k.g + 0.11f * k.b;
    const Colour sepia = clamped({lum * 1.08f, lum * 0.96f, lum * 0.78f});
    Colour t = mix(k, sepia, 0.3f);
    // Squeezes the range as a faded print does: 0 becomes 0.05, 0.045, 0.04 and 1 becomes 0.95,
    // 0.945, 0.92, so blacks are lifted and whites lean to yellow.
    t = {0.05f + 0.9f * t.r, 0.045f + 0.9f * t.g, 0.04f + 0.88f * t.b};
    const float dx = (fx(x) - cx) / cx, dy = (fx(y) - cy) / cy;
    // The rim darkens with the squared distance from the middle: nothing at the centre, 0.14
    // halfway along an edge, 0.28 in the corners.
    t = shade(t, -0.28f * std::clamp((dx * dx + dy * dy) * 0.5f, 0.0f, 1.0f));
    return clamped(shade(t, (latticeHash(x, y, seed + 9) - 0.5f) * 0.07f));
  });
  // One pixel larger than the picture on each side. It has to come before the picture is drawn
  // over it, which leaves just the thin line round it.
  print.fillRect({kMargin - 1, kMargin - 1, kMargin + kSceneWidth + 1, kMargin + kSceneHeight + 1}, solid(rgb(0x8A7E68)), 0.6f);
  print.draw(graded, kMargin, kMargin);
  // The paper darkens a little towards its edges.
  print.adjust([&](int x, int y, Colour k) {
    // Distance to the nearest edge of the paper: the outermost pixels darken by 0.18, the next by
    // 0.12, then 0.06, and from 3 inward nothing changes.
    const int d = std::min({x, y, kestrel::ending::kPhotoWidth - 1 - x, kestrel::ending::kPhotoHeight - 1 - y});
    return d >= 3 ? k : shade(k, -0.06f * static_cast<float>(3 - d));
  });
  return print;
}
}  // namespace

// Each number has its own seed, 701 to 706 for the six photographs, so paper and grain differ from
// one to the next.
Canvas paintPhotograph(int n) { return printOf(sceneOf(n), 700 + static_cast<uint32_t>(n)); }

}  // namespace kestrel::forge::ending
