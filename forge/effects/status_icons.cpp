// The status icons that hang over an afflicted unit, 48 x 50 frames from
// y 380 of ".\spr\sp-attack.pxr": poison bubbles, confusion's circling
// stars, weakness's sweat drop, freeze's crystals and paralysis's sparks.
// Slots 0..15 of the band hold the story figures' marks (story_marks.cpp).
#include <array>
#include <cmath>

#include "battle/battle_picture_layout.h"
#include "forge/effects/attack_sheet_parts.h"
#include "forge/effects/effect_paint.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
// The cell size as floats, so that the coordinate sums below stay in floating point.
constexpr float kW = kStatusIconWidth;
constexpr float kH = kStatusIconHeight;
constexpr float kTau = 6.2831853f;

Rect iconRect(int frame) {
  // Masks below are drawn in coordinates local to one cell; this rectangle's left and top move
  // them to their place on the sheet.
  return gridFrame(frame, kStatusIconWidth, kStatusIconHeight, kStatusIconsPerRow, kStatusIconTop);
}

void poison(Canvas& sheet, int f) {
  // Bubbles rising from the head and swelling, each on its own beat.
  const Rect r = iconRect(kIconPoison + f);
  for (int b = 0; b < 4; ++b) {
    // Each bubble's place in its climb, 0 to just under 1, a quarter apart. Six frames make one
    // whole climb, so the loop closes: bubble 1 at frame 5 has 0.83 + 0.25, which wraps to 0.08.
    const float t = std::fmod(static_cast<float>(f) / 6 + 0.25f * static_cast<float>(b), 1.0f);
    const float x = 12 + 8 * static_cast<float>(b) + 3 * std::sin(kTau * (t + 0.3f * static_cast<float>(b)));
    // With 50-pixel cells a bubble starts at y 42 with radius 2.5; at t 0.83 it has reached about
    // y 15 with radius 5.8.
    const float y = kH - 8 - 32 * t, radius = 2.5f + 4 * t;
    Mask m(kStatusIconWidth, kStatusIconHeight), shine(kStatusIconWidth, kStatusIconHeight);
    fillDisc(m, x, y, radius);
    fillDisc(shine, x - radius * 0.35f, y - radius * 0.35f, radius * 0.3f);
    // Painted bubble by bubble, so each keeps its own outline where two overlap. The gradient's
    // centre is in sheet coordinates, unlike the mask, hence the added cell corner.
    paintInked(sheet, m, r.left, r.top,
               radialGradient(static_cast<float>(r.left) + x, static_cast<float>(r.top) + y, radius, rgb(0xC070FF),
                              rgb(0x50B030)),
               rgb(0x1C3010), 1.0f);
    sheet.paint(shine, r.left, r.top, solid(rgb(0xF0FFE0)));
  }
}

void star(Mask& m, float cx, float cy, float radius, float turn) {
  std::array<Point, 10> pts;
  for (int k = 0; k < 10; ++k) {
    // Ten corners, alternately outer and inner. The quarter turn taken off points the first one
    // straight up when turn is 0, as y grows downwards.
    const float a = turn + kTau * static_cast<float>(k) / 10 - kTau / 4;
    const float rr = k % 2 == 0 ? radius : radius * 0.45f;
    pts[static_cast<size_t>(k)] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
  }
  fillPolygon(m, pts);
}

void confusion(Canvas& sheet, int f) {
  // Three stars circling the head on a tilted ring.
  const Rect r = iconRect(kIconConfusion + f);
  Mask m(kStatusIconWidth, kStatusIconHeight);
  for (int s = 0; s < 3; ++s) {
    // Four frames carry the ring only a third of a turn: after frame 3 each star would stand where
    // the next one began, so the loop closes without a full circle.
    const float a = kTau * (static_cast<float>(f) / 4 / 3 + static_cast<float>(s) / 3);
    const float x = kW / 2 + 16 * std::cos(a), y = kH / 2 + 5 * std::sin(a);
    // The lower half of the ring counts as the near side: a star has radius 7 at the bottom and 4
    // at the top.
    star(m, x, y, 5.5f + 1.5f * std::sin(a), a);
  }
  paintInked(sheet, m, r.left, r.top, solid(rgb(0xFFE850)), rgb(0x5A3A00), 1.2f);
}

void weak(Canvas& sheet, int f) {
  // A sweat drop beside the head, sliding a little.
  const Rect r = iconRect(kIconWeak + f);
  const float x = 34, y = 20 + 3 * static_cast<float>(f);
  Mask m(kStatusIconWidth, kStatusIconHeight), shine(kStatusIconWidth, kStatusIconHeight);
  fillDisc(m, x, y + 6, 5);
  // The base lies where the disc is about 4.6 to either side of its centre, so the sides run into
  // the round part without a step.
  const std::array<Point, 3> tip{{{x, y - 7}, {x + 4.6f, y + 4}, {x - 4.6f, y + 4}}};
  fillPolygon(m, tip);
  fillDisc(shine, x - 1.8f, y + 5, 1.4f);
  // The gradient spans the drop exactly, tip at y - 7 to disc bottom at y + 11, and so must slide
  // with it.
  paintInked(sheet, m, r.left, r.top,
             verticalGradient(r.top + static_cast<int>(y) - 7, r.top + static_cast<int>(y) + 11,
                              {rgb(0xE0F4FF), rgb(0x4A9AF0)}),
             rgb(0x0A2A5A), 1.0f);
  sheet.paint(shine, r.left, r.top, solid(rgb(0xFFFFFF)));
}

void freeze(Canvas& sheet, int f) {
  // Ice crystals round the unit, one of them glinting in turn.
  const Rect r = iconRect(kIconFreeze + f);
  constexpr std::array<Point, 5> kCrystals{{{10, 30}, {22, 14}, {37, 26}, {28, 40}, {40, 10}}};
  Mask m(kStatusIconWidth, kStatusIconHeight), glint(kStatusIconWidth, kStatusIconHeight);
  for (size_t k = 0; k < kCrystals.size(); ++k) {
    const Point c = kCrystals[k];
    const float size = 4 + static_cast<float>(k % 3);
    const std::array<Point, 6> hex{{{c.x, c.y - size * 1.5f},
                                    {c.x + size * 0.8f, c.y - size * 0.4f},
                                    {c.x + size * 0.6f, c.y + size},
                                    {c.x, c.y + size * 1.3f},
                                    {c.x - size * 0.6f, c.y + size},
                                    {c.x - size * 0.8f, c.y - size * 0.4f}}};
    fillPolygon(m, hex);
    // Frames 0 to 4 light one crystal each; frame 5 returns to the first with a glint 2 larger,
    // 8.4 against 6.4.
    if (static_cast<int>(k) == f % 5) addGlint(glint, c.x, c.y - size * 0.3f, size * 1.6f + (f == 5 ? 2 : 0), 1.0f);
  }
  paintInked(sheet, m, r.left, r.top, verticalGradient(r.top, r.bottom, {rgb(0xF0FCFF), rgb(0x80C8F8), rgb(0x3A78D0)}),
             rgb(0x0A1E40), 1.0f);
  sheet.paint(glint, r.left, r.top, solid(rgb(0xFFFFFF)));
}

void paralysis(Canvas& sheet, int f) {
  // Zigzag sparks flickering round the body, never twice in one place.
  const Rect r = iconRect(kIconParalysis + f);
  Mask m(kStatusIconWidth, kStatusIconHeight);
  for (int s = 0; s < 3; ++s) {
    const float a = kTau * (static_cast<float>(s) / 3 + 0.17f * static_cast<float>(f));
    Point p{kW / 2 + 14 * std::cos(a), kH / 2 + 12 * std::sin(a)};
    // Roughly along the ring rather than outwards; the strokes then swing 0.8 radians to either
    // side of this line.
    const float dir = a + 1.3f;
    for (int k = 0; k < 3; ++k) {
      const float side = k % 2 == 0 ? 0.8f : -0.8f;
      const Point q{p.x + 6 * std::cos(dir + side), p.y + 6 * std::sin(dir + side)};
      strokeLine(m, p, q, 2.0f);
      p = q;
    }
  }
  paintInked(sheet, m, r.left, r.top, solid(rgb(0xFFF8A0)), rgb(0x806000), 1.0f);
}
}  // namespace

// The counts for poison and confusion must agree with the divisors 6 and 4 in their phases, or the
// loops would jump.
void paintStatusIcons(Canvas& sheet) {
  for (int f = 0; f < 6; ++f) poison(sheet, f);
  for (int f = 0; f < 4; ++f) confusion(sheet, f);
  for (int f = 0; f < 2; ++f) weak(sheet, f);
  for (int f = 0; f < 6; ++f) freeze(sheet, f);
  for (int f = 0; f < 6; ++f) paralysis(sheet, f);
}

}  // namespace kestrel::forge::effects
