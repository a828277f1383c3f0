/*
 * Paints props and buildings as small sprites on transparent canvases, built from ellipses, boxes,
 * polygons and strokes. propSprite() passes a prop to its painter and buildingSprite() composes a
 * house or stone building sized by its cells. Painters work from back to front, so the order of
 * their calls decides what covers what. Shapes and colours depend on the palette and the variant
 * number, and scattered detail comes from latticeHash keyed by indices or pixels, with no random
 * state shared between calls.
 */
#include "forge/maps/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "forge/common/shapes.h"
#include "forge/common/texture.h"

namespace kestrel::forge::maps {

namespace {
// Turns a signed distance from an edge, in pixels and negative inside, into coverage: -0.5 or less
// gives 1, 0 gives 0.5, and 0.5 or more gives 0. This makes a soft edge one pixel wide.
float cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// The mask has the canvas's size and is painted at (0, 0), so the points are plain canvas
// coordinates.
void polygon(Canvas& c, std::initializer_list<Point> pts, const Paint& paint, float opacity = 1) {
  Mask m(c.width(), c.height());
  const std::vector<Point> v(pts);
  fillPolygon(m, v);
  c.paint(m, 0, 0, paint, opacity);
}

// Light falls from the top left: t is 1 at (x0, y0) and 0 at (x1, y1), with 0.6 of the fall across
// and 0.4 down, so the top right corner gets 0.4 and the bottom left 0.6. The clamp covers pixels
// outside the rectangle and max(1) prevents division by zero. The capture is by value because the
// returned paint outlives these parameters.
Paint litPaint(float x0, float y0, float x1, float y1, Colour dark, Colour light) {
  return [=](int x, int y) {
    const float t = 1 - ((static_cast<float>(x) - x0) / std::max(1.0f, x1 - x0) * 0.6f + (static_cast<float>(y) - y0) / std::max(1.0f, y1 - y0) * 0.4f);
    return mix(dark, light, std::clamp(t, 0.0f, 1.0f));
  };
}

// A leafy crown of overlapping clumps.
void crown(Canvas& c, float cx, float cy, float r, const Palette& p, int variant, bool snowy) {
  const uint32_t s = static_cast<uint32_t>(variant) * 71u + 5u;
  // A darker disc shifted right and down goes first, so it shows below the clumps as the shaded
  // underside.
  shadedEllipse(c, cx + 2, cy + 3, r, r * 0.9f, scaled(p.foliageDark, 0.7f), p.foliageDark);
  for (int i = 0; i < 7; ++i) {
    // Steps of 0.9 radians put the last clump at 5.4, and the jitter of up to 0.8 takes it to 6.2,
    // just short of a full turn, so the clumps spread all the way round.
    const float a = static_cast<float>(i) * 0.9f + latticeHash(i, 1, s) * 0.8f;
    // Clump 0 sits in the middle to fill the crown; the others lie 0.35 to 0.55 of the radius out.
    const float d = i == 0 ? 0 : r * (0.35f + 0.2f * latticeHash(i, 2, s));
    const float rr = r * (0.45f + 0.15f * latticeHash(i, 3, s));
    shadedEllipse(c, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.85f - 2, rr, rr * 0.9f, p.foliageDark, p.foliageLight);
  }
  // Leaf speckles catching light.
  for (int y = static_cast<int>(cy - r); y < static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x < static_cast<int>(cx + r); ++x) {
      // The bounds tests must come before alpha() reads the pixel. The alpha test keeps speckles
      // off the empty background and the soft rim, so the outline stays smooth.
      if (x < 0 || y < 0 || x >= c.width() || y >= c.height() || c.alpha(x, y) < 0.9f) continue;
      const float h = latticeHash(x, y, s + 9);
      if (h > 0.9f) c.blend(x, y, shade(p.foliageLight, 0.25f), 0.6f);
      else if (h < 0.1f) c.blend(x, y, p.foliageDark, 0.6f);
      // Halving the coordinates makes flakes of 2x2 pixels. They lie only on the upper part: with
      // cy 40 and r 24, above y 35.2.
      if (snowy && latticeHash(x / 2, y / 2, s + 3) > 0.6f && static_cast<float>(y) < cy - r * 0.2f) c.blend(x, y, rgb(0xF0F4F8), 0.8f);
    }
}

SceneSprite tree(const Palette& p, int v, float size) {
  SceneSprite s{Canvas::transparent(72, 84), 36, 78, 18 * size};
  box(s.canvas, 33, 48, 39, 79, p.trunk);
  box(s.canvas, 33, 48, 35, 79, shade(p.trunk, 0.2f));
  // The trunk keeps its size while the crown grows and rises: at size 1.24 the radius is 29.8 and
  // the centre 1.4 pixels higher. It is painted after the trunk to hide its top.
  crown(s.canvas, 36, 40 - 6 * (size - 1), 24 * size, p, v, p.snowy);
  return s;
}

SceneSprite pine(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(60, 90), 30, 84, 15};
  box(s.canvas, 27, 66, 33, 85, p.trunk);
  // Pulling both tones 40 percent towards fixed dark greens keeps pines distinct from leafy trees
  // in the same palette.
  const Colour dark = mix(p.foliageDark, rgb(0x10261A), 0.4f), light = mix(p.foliageLight, rgb(0x3A6A44), 0.4f);
  for (int k = 0; k < 4; ++k) {
    // Tiers start at y 6, 20, 34 and 48 and are 30 high, so each begins 16 pixels above the hem of
    // the one before and is painted over it. The widest half is 26.5 + 2 = 28.5, which still fits
    // the 60 pixel canvas around x 30.
    const float top = 6 + static_cast<float>(k) * 14, bottom = top + 30, half = 10 + static_cast<float>(k) * 5.5f + static_cast<float>(v % 3);
    polygon(s.canvas, {{30, top}, {30 + half, bottom}, {30 - half, bottom}}, litPaint(30 - half, top, 30 + half, bottom, dark, light));
    // A translucent dark wedge along the right side of the tier, away from the light.
    polygon(s.canvas, {{30, top}, {30 + half, bottom}, {30 + half * 0.3f, bottom}}, solid(scaled(dark, 0.8f)), 0.6f);
    if (p.snowy) polygon(s.canvas, {{30, top}, {30 - half * 0.7f, bottom - 9}, {30 + half * 0.4f, bottom - 12}}, solid(rgb(0xEEF2F6)), 0.85f);
  }
  return s;
}

SceneSprite palm(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(80, 90), 40, 86, 14};
  Mask trunk(80, 90);
  // Even variants lean right and odd ones left. The fronds and the cluster at the top are placed
  // from the same lean, so they stay attached to the trunk.
  const float lean = v % 2 == 0 ? 8.0f : -8.0f;
  strokeLine(trunk, {40, 86}, {40 + lean, 28}, 6);
  s.canvas.paint(trunk, 0, 0, litPaint(30, 28, 50, 86, rgb(0x5A4028), rgb(0x9A7A4E)));
  for (int i = 0; i < 6; ++i) {
    // Six steps of 1.05 radians make about one full turn. The reach is 30 across but 16 down,
    // which flattens the ring of fronds as if seen from the side.
    const float a = static_cast<float>(i) * 1.05f + 0.3f;
    Mask leaf(80, 90);
    strokeLine(leaf, {40 + lean, 28}, {40 + lean + std::cos(a) * 30, 30 + std::sin(a) * 16}, 7);
    s.canvas.paint(leaf, 0, 0, solid(i % 2 ? p.foliageLight : p.foliageDark));
  }
  // Painted last to cover the point where the fronds meet.
  shadedEllipse(s.canvas, 40 + lean, 28, 5, 4, rgb(0x4A3018), rgb(0x7A5A30));
  return s;
}

SceneSprite deadTree(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(64, 80), 32, 76, 10};
  // Trunk and branches share one mask and are painted once, so joints do not build up and a single
  // gradient runs over the whole tree. Only the left branch moves with the variant, its tip at x
  // 16, 18 or 20.
  Mask m(64, 80);
  strokeLine(m, {32, 77}, {31, 30}, 5);
  strokeLine(m, {31, 46}, {16 + static_cast<float>(v % 3) * 2, 26}, 3);
  strokeLine(m, {31, 38}, {48, 18}, 2.5f);
  strokeLine(m, {31, 30}, {27, 12}, 2.5f);
  strokeLine(m, {20, 30}, {12, 28}, 1.5f);
  s.canvas.paint(m, 0, 0, litPaint(10, 10, 50, 77, scaled(p.trunk, 0.6f), shade(p.trunk, 0.2f)));
  return s;
}

SceneSprite rock(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(56, 48), 28, 40, 16};
  // Taking the cliff tones makes loose rocks match the cliffs of the same map.
  const Colour stone = p.dark[static_cast<int>(Ground::Cliff)], lit = p.light[static_cast<int>(Ground::Cliff)];
  shadedEllipse(s.canvas, 28, 28, 20, 14, scaled(stone, 0.7f), lit);
  shadedEllipse(s.canvas, 18 + static_cast<float>(v % 3) * 3, 33, 10, 7, scaled(stone, 0.7f), lit);
  shadedEllipse(s.canvas, 38, 34, 8, 6, scaled(stone, 0.6f), lit);
  return s;
}

SceneSprite crate(const Palette&, int v) {
  SceneSprite s{Canvas::transparent(56, 56), 28, 46, 14};
  const Colour wood = rgb(v % 2 ? 0x9A7040 : 0x8A6236);
  box(s.canvas, 14, 16, 42, 30, shade(wood, 0.25f));
  box(s.canvas, 14, 30, 42, 46, wood);
  // The front must already be painted, since the slats lie on it. Each is 3 wide, so the last one,
  // from 39, ends flush with the edge at 42.
  for (float x : {14.0f, 26.5f, 39.0f}) box(s.canvas, x, 30, x + 3, 46, scaled(wood, 0.7f));
  box(s.canvas, 14, 29, 42, 31, scaled(wood, 0.6f));
  return s;
}

SceneSprite barrel(const Palette&, int) {
  SceneSprite s{Canvas::transparent(40, 50), 20, 44, 10};
  box(s.canvas, 9, 14, 31, 44, rgb(0x7A5430));
  box(s.canvas, 9, 14, 15, 44, rgb(0x9A7040));
  box(s.canvas, 25, 14, 31, 44, rgb(0x5A3C22));
  for (float y : {18.0f, 38.0f}) box(s.canvas, 9, y, 31, y + 2, rgb(0x3A3A3A));
  shadedEllipse(s.canvas, 20, 14, 11, 4, rgb(0x6A4A28), rgb(0xA88050));
  return s;
}

SceneSprite well(const Palette& p, int) {
  SceneSprite s{Canvas::transparent(56, 64), 28, 54, 18};
  box(s.canvas, 13, 8, 16, 40, p.trunk);
  box(s.canvas, 40, 8, 43, 40, p.trunk);
  polygon(s.canvas, {{8, 12}, {28, 2}, {48, 12}}, solid(p.roofs[0]));
  // The ring covers the feet of the posts, the dark opening goes inside it, and the front wall
  // then hides their lower part, leaving the far rim in view.
  shadedEllipse(s.canvas, 28, 40, 18, 9, scaled(p.stone, 0.7f), p.stone);
  shadedEllipse(s.canvas, 28, 38, 12, 5, rgb(0x101820), rgb(0x203040));
  box(s.canvas, 10, 40, 46, 52, scaled(p.stone, 0.8f));
  return s;
}

SceneSprite pillar(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(40, 96), 20, 88, 12};
  // Variants 2, 5, 8 and so on are broken: the shaft starts at y 44 instead of 12 and gets a
  // jagged top in place of the capital.
  const bool broken = v % 3 == 2;
  const float top = broken ? 44 : 12;
  box(s.canvas, 8, 80, 32, 90, scaled(p.stone, 0.8f));
  s.canvas.fillRect({11, static_cast<int>(top), 29, 80}, horizontalGradient(11, 29, {shade(p.stone, 0.3f), p.stone, scaled(p.stone, 0.6f)}));
  for (int x = 14; x < 29; x += 5) box(s.canvas, static_cast<float>(x), top, static_cast<float>(x) + 1, 80, scaled(p.stone, 0.75f), 0.6f);
  if (!broken) box(s.canvas, 7, 6, 33, 13, shade(p.stone, 0.15f));
  else polygon(s.canvas, {{11, top}, {18, top - 6}, {24, top + 2}, {29, top - 3}, {29, top + 4}, {11, top + 4}}, solid(p.stone));
  return s;
}

SceneSprite statue(const Palette& p, int) {
  SceneSprite s{Canvas::transparent(48, 96), 24, 88, 14};
  box(s.canvas, 8, 70, 40, 90, scaled(p.stone, 0.75f));
  box(s.canvas, 8, 70, 40, 74, shade(p.stone, 0.2f));
  shadedEllipse(s.canvas, 24, 22, 7, 8, scaled(p.stone, 0.7f), shade(p.stone, 0.2f));
  polygon(s.canvas, {{14, 32}, {34, 32}, {36, 70}, {12, 70}}, litPaint(12, 32, 36, 70, scaled(p.stone, 0.6f), shade(p.stone, 0.2f)));
  Mask sword(48, 96);
  strokeLine(sword, {34, 20}, {34, 60}, 2);
  s.canvas.paint(sword, 0, 0, solid(shade(p.stone, 0.3f)));
  return s;
}

SceneSprite brazier(const Palette& p, int) {
  SceneSprite s{Canvas::transparent(40, 64), 20, 58, 10};
  box(s.canvas, 17, 30, 23, 58, rgb(0x3A3632));
  box(s.canvas, 12, 54, 28, 59, rgb(0x2A2624));
  polygon(s.canvas, {{6, 22}, {34, 22}, {28, 32}, {12, 32}}, litPaint(6, 22, 34, 32, rgb(0x3A3028), rgb(0x8A7A66)));
  // The glow is laid over the bowl's rim first, so the flames that follow rise out of it.
  shadedEllipse(s.canvas, 20, 21, 12, 4, rgb(0xA02808), rgb(0xFFC040));
  // Flames above the bowl.
  polygon(s.canvas, {{12, 22}, {16, 8}, {20, 16}, {24, 4}, {28, 22}}, verticalGradient(4, 22, {rgb(0xFFF0A0), rgb(0xFF8A20), rgb(0xC03010)}));
  (void)p;
  return s;
}

SceneSprite bonfire(const Palette&, int) {
  SceneSprite s{Canvas::transparent(56, 40), 28, 30, 14};
  // The two logs share a mask and cross at (28, 27), exactly where the glow below is centred.
  Mask logs(56, 40);
  strokeLine(logs, {12, 32}, {44, 22}, 5);
  strokeLine(logs, {12, 22}, {44, 32}, 5);
  s.canvas.paint(logs, 0, 0, litPaint(10, 20, 46, 34, rgb(0x2A1A10), rgb(0x6A4428)));
  shadedEllipse(s.canvas, 28, 27, 9, 4, rgb(0x802010), rgb(0xFFB040), 0.9f);
  return s;
}

SceneSprite tent(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(64, 60), 32, 52, 20};
  const Colour cloth = v % 2 ? rgb(0xC8B890) : p.roofs[1];
  polygon(s.canvas, {{4, 52}, {32, 8}, {60, 52}}, litPaint(4, 8, 60, 52, scaled(cloth, 0.6f), shade(cloth, 0.2f)));
  polygon(s.canvas, {{26, 52}, {32, 26}, {38, 52}}, solid(rgb(0x2A2018)));
  return s;
}

SceneSprite cactus(const Palette&, int) {
  SceneSprite s{Canvas::transparent(40, 64), 20, 58, 9};
  const Colour d = rgb(0x3A5A24), l = rgb(0x7AA048);
  Mask m(40, 64);
  strokeLine(m, {20, 58}, {20, 12}, 9);
  strokeLine(m, {20, 36}, {9, 34}, 6);
  strokeLine(m, {9, 34}, {9, 22}, 6);
  strokeLine(m, {20, 30}, {31, 28}, 6);
  strokeLine(m, {31, 28}, {31, 18}, 6);
  s.canvas.paint(m, 0, 0, litPaint(4, 10, 36, 58, d, l));
  return s;
}

SceneSprite crystal(const Palette&, int v) {
  SceneSprite s{Canvas::transparent(48, 64), 24, 56, 12};
  // Both tones test the same parity, so a dark tone is paired with the light tone of its own hue.
  const Colour d = v % 2 ? rgb(0x3A2A7A) : rgb(0x1A5A7A), l = v % 2 ? rgb(0xC0A8FF) : rgb(0xA8F0FF);
  polygon(s.canvas, {{24, 4}, {32, 20}, {30, 56}, {18, 56}, {16, 20}}, litPaint(16, 4, 32, 56, d, l));
  polygon(s.canvas, {{12, 26}, {18, 36}, {18, 56}, {8, 56}}, litPaint(8, 26, 18, 56, d, l));
  polygon(s.canvas, {{36, 30}, {40, 40}, {38, 56}, {30, 56}}, litPaint(30, 30, 40, 56, d, l));
  return s;
}

SceneSprite stalagmite(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(48, 72), 24, 64, 12};
  const Colour d = scaled(p.dark[static_cast<int>(Ground::Cliff)], 0.8f), l = p.light[static_cast<int>(Ground::Cliff)];
  // The main spike's tip is at y 8, 16 or 24 by variant; the base and the small spike stay put.
  const float top = 8 + static_cast<float>(v % 3) * 8;
  polygon(s.canvas, {{24, top}, {36, 64}, {12, 64}}, litPaint(12, top, 36, 64, d, l));
  polygon(s.canvas, {{14, 40}, {20, 64}, {6, 64}}, litPaint(6, 40, 20, 64, d, l));
  return s;
}

SceneSprite altar(const Palette& p, int) {
  SceneSprite s{Canvas::transparent(64, 56), 32, 48, 20};
  box(s.canvas, 6, 18, 58, 30, shade(p.stone, 0.2f));
  box(s.canvas, 6, 30, 58, 48, scaled(p.stone, 0.7f));
  box(s.canvas, 22, 8, 42, 18, rgb(0xC8A040));
  box(s.canvas, 28, 30, 36, 48, rgb(0x6A1418));
  return s;
}

SceneSprite fountain(const Palette& p, int) {
  SceneSprite s{Canvas::transparent(72, 64), 36, 52, 24};
  shadedEllipse(s.canvas, 36, 40, 32, 14, scaled(p.stone, 0.7f), p.stone);
  // The water is 6 pixels narrower on each side than the basin, which leaves the stone rim
  // visible.
  shadedEllipse(s.canvas, 36, 38, 26, 10, rgb(0x1E4A78), rgb(0x5A9AC8));
  box(s.canvas, 32, 14, 40, 38, p.stone);
  shadedEllipse(s.canvas, 36, 14, 10, 4, scaled(p.stone, 0.8f), shade(p.stone, 0.2f));
  // One mask for the three strokes keeps the 0.8 opacity even where they overlap.
  Mask jet(72, 64);
  strokeLine(jet, {36, 12}, {36, 2}, 2.5f);
  strokeLine(jet, {36, 4}, {28, 16}, 1.5f);
  strokeLine(jet, {36, 4}, {44, 16}, 1.5f);
  s.canvas.paint(jet, 0, 0, solid(rgb(0xD8F0FF)), 0.8f);
  return s;
}

SceneSprite haystack(const Palette&, int) {
  SceneSprite s{Canvas::transparent(56, 48), 28, 40, 18};
  shadedEllipse(s.canvas, 28, 28, 20, 15, rgb(0x8A6A24), rgb(0xE0C060));
  for (int i = 0; i < 40; ++i) {
    Mask m(56, 48);
    // The hash keys do not include the variant, so haystacks are alike. The straws' starting
    // points fill a rectangle whose corners lie outside the ellipse, so some may stick out of the
    // heap.
    const float x = 12 + latticeHash(i, 0, 3) * 32, y = 16 + latticeHash(i, 1, 3) * 22;
    strokeLine(m, {x, y}, {x + 4, y + 3}, 0.8f);
    s.canvas.paint(m, 0, 0, solid(rgb(0xF0D880)), 0.7f);
  }
  return s;
}

SceneSprite flowers(const Palette&, int v) {
  SceneSprite s{Canvas::transparent(40, 24), 20, 18, 0};
  const Colour colours[4] = {rgb(0xF0E060), rgb(0xF0F0F0), rgb(0xE06080), rgb(0xA080F0)};
  for (int i = 0; i < 7; ++i) {
    // The variant moves the flowers as well as choosing the patch's single colour.
    const float x = 6 + latticeHash(i, v, 5) * 28, y = 4 + latticeHash(i, v + 1, 5) * 14;
    shadedEllipse(s.canvas, x, y, 1.8f, 1.6f, scaled(colours[v % 4], 0.8f), colours[v % 4]);
  }
  return s;
}

SceneSprite reeds(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(40, 40), 20, 36, 0};
  for (int i = 0; i < 9; ++i) {
    Mask m(40, 40);
    const float x = 8 + latticeHash(i, v, 7) * 24;
    // Only the foot of a blade depends on the variant; its lean, up to 4 pixels either way, and
    // its height depend on the index alone.
    strokeLine(m, {x, 37}, {x + (latticeHash(i, 1, 7) - 0.5f) * 8, 10 + latticeHash(i, 2, 7) * 12}, 1.2f);
    s.canvas.paint(m, 0, 0, solid(i % 2 ? p.foliageLight : mix(p.foliageDark, rgb(0x8A7A3A), 0.5f)));
  }
  return s;
}

SceneSprite tuft(const Palette& p, int v) {
  SceneSprite s{Canvas::transparent(24, 16), 12, 14, 0};
  const Colour g = p.light[static_cast<int>(Ground::Grass)];
  for (int i = 0; i < 5; ++i) {
    Mask m(24, 16);
    const float x = 6 + static_cast<float>(i) * 3;
    // The blades fan out: the lean runs from -3 for the first to 3 for the last, and v % 3 tilts
    // the whole tuft by -1, 0 or 1.
    strokeLine(m, {x, 14}, {x + (static_cast<float>(i) - 2) * 1.5f + static_cast<float>(v % 3) - 1, 4 + latticeHash(i, v, 9) * 5}, 1);
    s.canvas.paint(m, 0, 0, solid(shade(g, 0.1f * static_cast<float>(i % 2))));
  }
  return s;
}
}  // namespace

// The radii are divisors and must be above zero. Parts outside the canvas are clipped, so a shape
// may overhang it.
void shadedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Colour dark, Colour light, float opacity) {
  const int x0 = std::max(0, static_cast<int>(cx - rx - 1)), x1 = std::min(c.width(), static_cast<int>(cx + rx + 2));
  const int y0 = std::max(0, static_cast<int>(cy - ry - 1)), y1 = std::min(c.height(), static_cast<int>(cy + ry + 2));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);
      // d is 1 on the outline, and the smaller radius scales it back to roughly pixels. For radii
      // 20 and 14, d = 1.02 is 0.28 outside and gets a coverage of 0.22.
      const float a = cover((d - 1) * std::min(rx, ry));
      if (a <= 0) continue;
      // Light from the upper left: the centre gets 0.65, the rim at (-0.6, -0.8) about 0.92, and
      // the opposite rim is clamped to 0.
      const float lit = std::clamp(0.65f - (dx * 0.55f + dy * 0.75f) * 0.5f - d * 0.2f, 0.0f, 1.0f);
      c.blend(x, y, mix(dark, light, lit), a * opacity);
    }
}

void groundShadow(Canvas& c, float cx, float cy, float rx, float ry, float opacity) {
  const int x0 = std::max(0, static_cast<int>(cx - rx - 1)), x1 = std::min(c.width(), static_cast<int>(cx + rx + 2));
  const int y0 = std::max(0, static_cast<int>(cy - ry - 1)), y1 = std::min(c.height(), static_cast<int>(cy + ry + 2));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      const float d2 = dx * dx + dy * dy;
      // The strength fades with the squared distance, to 75 percent at half the radius and to
      // nothing at the rim, so no edge smoothing is needed.
      if (d2 < 1) c.blend(x, y, rgb(0x101408), opacity * (1 - d2));
    }
}

void box(Canvas& c, float x0, float y0, float x1, float y1, Colour colour, float opacity) {
  for (int y = std::max(0, static_cast<int>(y0)); y < std::min(c.height(), static_cast<int>(std::ceil(y1))); ++y)
    for (int x = std::max(0, static_cast<int>(x0)); x < std::min(c.width(), static_cast<int>(std::ceil(x1))); ++x) {
      // The overlap of the pixel with the box is its coverage, so fractional edges come out soft.
      // A slat from 26.5 to 29.5 fills pixels 27 and 28 fully and 26 and 29 by half. An empty or
      // reversed box draws nothing.
      const float fx = std::min(static_cast<float>(x) + 1, x1) - std::max(static_cast<float>(x), x0);
      const float fy = std::min(static_cast<float>(y) + 1, y1) - std::max(static_cast<float>(y), y0);
      if (fx > 0 && fy > 0) c.blend(x, y, colour, fx * fy * opacity);
    }
}

SceneSprite propSprite(Prop prop, const Palette& p, int v) {
  switch (prop) {
    // Variants cycle through the sizes 1, 1.12 and 1.24.
    case Prop::Tree: return tree(p, v, 1.0f + static_cast<float>(v % 3) * 0.12f);
    case Prop::Pine: return pine(p, v);
    case Prop::Palm: return palm(p, v);
    case Prop::DeadTree: return deadTree(p, v);
    case Prop::Rock: return rock(p, v);
    case Prop::Crate: return crate(p, v);
    case Prop::Barrel: return barrel(p, v);
    case Prop::Well: return well(p, v);
    case Prop::Statue: return statue(p, v);
    case Prop::Pillar: return pillar(p, v);
    case Prop::Brazier: return brazier(p, v);
    case Prop::Bonfire: return bonfire(p, v);
    case Prop::Tent: return tent(p, v);
    case Prop::Cactus: return cactus(p, v);
    case Prop::Crystal: return crystal(p, v);
    case Prop::Stalagmite: return stalagmite(p, v);
    case Prop::Altar: return altar(p, v);
    case Prop::Fountain: return fountain(p, v);
    case Prop::Haystack: return haystack(p, v);
    case Prop::Flowers: return flowers(p, v);
    case Prop::Reeds: return reeds(p, v);
    case Prop::Tuft: return tuft(p, v);
    // These have no picture here and yield a default SceneSprite, so callers must be ready for
    // one. There is no default label, which lets compilers warn when a new Prop is not handled.
    case Prop::Obelisk:
    case Prop::Fixture:
    case Prop::None: break;
  }
  return {};
}

SceneSprite buildingSprite(const Building& b, const Palette& p, int v) {
  // The sprite is as wide as its cells and 22 pixels taller, to give the roof height. A 2x1
  // building is 112x70, with its wall from y 36 and its eave at 38.
  const int w = b.w * 56, h = b.h * 48 + 22;
  SceneSprite s{Canvas::transparent(w, h), w / 2, h - 2, 0};
  // Styles 10 to 19 are stone buildings, with courses and battlements instead of timber and a
  // chimney.
  const bool stone = b.style >= 10 && b.style < 20;
  const Colour wall = stone ? p.stone : p.houseWall;
  const Colour roof = stone ? p.roofs[static_cast<std::size_t>(b.style % 2)] : p.roofs[static_cast<std::size_t>(b.style % 4)];
  // The eave lies 2 pixels below the top of the wall, so the roof, painted later, overlaps it and
  // leaves no gap.
  const float wallTop = static_cast<float>(h) - 34, eave = wallTop + 2;
  // Front wall with its timber or stone courses, a door and windows.
  box(s.canvas, 4, wallTop, static_cast<float>(w) - 4, static_cast<float>(h) - 2, wall);
  box(s.canvas, static_cast<float>(w) - 14, wallTop, static_cast<float>(w) - 4, static_cast<float>(h) - 2, scaled(wall, 0.75f));
  if (!stone) {
    for (float x = 4; x < static_cast<float>(w) - 4; x += 28) box(s.canvas, x, wallTop, x + 3, static_cast<float>(h) - 2, rgb(0x5A3A22));
    box(s.canvas, 4, static_cast<float>(h) - 5, static_cast<float>(w) - 4, static_cast<float>(h) - 2, rgb(0x5A3A22));
  } else {
    for (float y = wallTop + 8; y < static_cast<float>(h) - 2; y += 8) box(s.canvas, 4, y, static_cast<float>(w) - 4, y + 1, scaled(wall, 0.7f));
  }
  // The door stands 14 pixels left of the middle, in the middle or 14 right: at 42, 56 or 70 for a
  // width of 112.
  const float door = static_cast<float>(w) / 2 + static_cast<float>((v % 3) - 1) * 14;
  box(s.canvas, door - 6, static_cast<float>(h) - 22, door + 6, static_cast<float>(h) - 2, rgb(0x3A2414));
  box(s.canvas, door - 6, static_cast<float>(h) - 22, door + 6, static_cast<float>(h) - 20, rgb(0x6A4428));
  for (float x = 14; x < static_cast<float>(w) - 18; x += 28) {
    // Skips a window that would touch the door: 6 for half the door, 5 for half the window and 3
    // between. At width 112 with the door at 56, the windows at 14 and 70 stay and the one at 42
    // is dropped.
    if (std::abs(x + 5 - door) < 14) continue;
    box(s.canvas, x, wallTop + 8, x + 10, wallTop + 18, rgb(0x2A3648));
    box(s.canvas, x + 4.5f, wallTop + 8, x + 5.5f, wallTop + 18, rgb(0x6A5040));
    box(s.canvas, x - 1, wallTop + 18, x + 11, wallTop + 20, rgb(0x6A5040));
  }
  // The roof: shingle courses from the ridge down to the eave.
  const Colour roofLit = shade(roof, 0.2f), roofDark = scaled(roof, 0.6f);
  for (int y = 0; y < static_cast<int>(eave); ++y)
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / eave;
      Colour c = mix(roofLit, roofDark, t * 0.8f);
      const int course = y / 6;
      if (y % 6 == 5) c = scaled(c, 0.7f);
      // Moving the joints by 7 in each course staggers the shingles by half their width: course 0
      // has joints at x 0 and 14, course 1 at 7 and 21.
      if (((x + course * 7) % 14) == 0) c = scaled(c, 0.82f);
      c = scaled(c, 0.92f + latticeHash(x / 3, y / 2, 11) * 0.16f);
      if (x > w - 10) c = scaled(c, 0.8f);
      // The threshold falls from 0.75 at the ridge to about 0.25 at the eave, so the snow thins
      // downwards. It is mixed in last, over the finished shingles.
      if (p.snowy && latticeHash(x / 3, y / 3, 13) < 0.75f - t * 0.5f) c = mix(c, rgb(0xEEF2F6), 0.85f);
      s.canvas.set(x, y, c);
    }
  box(s.canvas, 0, 0, static_cast<float>(w), 3, shade(roof, 0.35f));  // the ridge
  box(s.canvas, 0, eave - 2, static_cast<float>(w), eave, scaled(roof, 0.45f));
  if (stone) {
    // Battlements: teeth 8 wide with gaps of 6, painted over the ridge.
    for (float x = 2; x < static_cast<float>(w) - 6; x += 14) box(s.canvas, x, 0, x + 8, 6, shade(p.stone, 0.1f));
  }
  // A chimney.
  if (!stone && b.w >= 2) box(s.canvas, static_cast<float>(w) - 30, -1, static_cast<float>(w) - 22, 14, scaled(p.stone, 0.8f));
  return s;
}

}  // namespace kestrel::forge::maps
