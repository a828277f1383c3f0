// The marks over a story figure's head, frames 0..15 of the 48 x 50 band at
// y 380 of ".\spr\sp-attack.pxr", two frames each: surprise, a question,
// silence, a heart, a sweat drop, anger, a note and a star. The second
// frame of each bobs the mark up a little, so it seems to pulse.
#include <array>
#include <cmath>

#include "battle/battle_picture_layout.h"
#include "forge/effects/attack_sheet_parts.h"
#include "forge/effects/effect_paint.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
constexpr float kTau = 6.2831853f;

using Glyph = void (*)(Mask& m, float cx, float cy, float s);

void exclamation(Mask& m, float cx, float cy, float s) {
  strokeLine(m, {cx, cy - 13 * s}, {cx, cy + 3 * s}, 6 * s);
  fillDisc(m, cx, cy + 11 * s, 3.2f * s);
}

void question(Mask& m, float cx, float cy, float s) {
  // The hook as a run of short strokes round an arc, then the stem.
  Point last{cx - 8 * s, cy - 7 * s};
  for (int i = 1; i <= 8; ++i) {
    const float a = kTau * (0.5f + 0.1f * static_cast<float>(i));
    const Point p{cx + 8 * s * std::cos(a), cy - 7 * s + 7 * s * std::sin(a)};
    strokeLine(m, last, p, 4.5f * s);
    last = p;
  }
  strokeLine(m, last, {cx, cy + 4 * s}, 4.5f * s);
  fillDisc(m, cx, cy + 12 * s, 3 * s);
}

void silence(Mask& m, float cx, float cy, float s) {
  for (int i = -1; i <= 1; ++i) fillDisc(m, cx + 10 * s * static_cast<float>(i), cy + 6 * s, 3.4f * s);
}

void heart(Mask& m, float cx, float cy, float s) {
  fillDisc(m, cx - 6 * s, cy - 4 * s, 7 * s);
  fillDisc(m, cx + 6 * s, cy - 4 * s, 7 * s);
  const std::array<Point, 3> tip{{{cx - 12.6f * s, cy - 1 * s}, {cx + 12.6f * s, cy - 1 * s}, {cx, cy + 13 * s}}};
  fillPolygon(m, tip);
}

void sweat(Mask& m, float cx, float cy, float s) {
  fillDisc(m, cx, cy + 5 * s, 7 * s);
  const std::array<Point, 3> point{{{cx - 6.6f * s, cy + 2.5f * s}, {cx + 6.6f * s, cy + 2.5f * s}, {cx, cy - 13 * s}}};
  fillPolygon(m, point);
}

void anger(Mask& m, float cx, float cy, float s) {
  // The throbbing vein: four bent strokes round a gap.
  for (int q = 0; q < 4; ++q) {
    const float a = kTau * (0.125f + 0.25f * static_cast<float>(q));
    const float ux = std::cos(a), uy = std::sin(a);
    const Point inner{cx + 4 * s * ux, cy + 4 * s * uy}, outer{cx + 12 * s * ux, cy + 12 * s * uy};
    strokeLine(m, inner, {outer.x - 4 * s * uy, outer.y + 4 * s * ux}, 3.6f * s);
    strokeLine(m, inner, {outer.x + 4 * s * uy, outer.y - 4 * s * ux}, 3.6f * s);
  }
}

void note(Mask& m, float cx, float cy, float s) {
  fillDisc(m, cx - 4 * s, cy + 9 * s, 5 * s);
  strokeLine(m, {cx + 0.5f * s, cy + 9 * s}, {cx + 0.5f * s, cy - 13 * s}, 3 * s);
  strokeLine(m, {cx + 0.5f * s, cy - 13 * s}, {cx + 9 * s, cy - 6 * s}, 3.4f * s);
}

void star(Mask& m, float cx, float cy, float s) {
  std::array<Point, 10> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float a = kTau * (static_cast<float>(i) / 10 - 0.25f);
    const float r = (i % 2 == 0 ? 14.0f : 6.0f) * s;
    points[i] = {cx + r * std::cos(a), cy + r * std::sin(a)};
  }
  fillPolygon(m, points);
}

struct MarkLook {
  Glyph glyph;
  Colour fill;
};

constexpr MarkLook kMarks[8] = {
    {exclamation, rgb(0xFFE040)}, {question, rgb(0x80D0FF)}, {silence, rgb(0xF0F0F0)}, {heart, rgb(0xFF5070)},
    {sweat, rgb(0x70B8FF)},       {anger, rgb(0xFF3020)},    {note, rgb(0xB0FF90)},    {star, rgb(0xFFF070)},
};
}  // namespace

void paintStoryMarks(Canvas& sheet) {
  for (int mark = 0; mark < 8; ++mark) {
    for (int f = 0; f < 2; ++f) {
      const Rect r = gridFrame(2 * mark + f, kStatusIconWidth, kStatusIconHeight, kStatusIconsPerRow, kStatusIconTop);
      Mask m(kStatusIconWidth, kStatusIconHeight);
      const float scale = f == 0 ? 1.0f : 1.1f;
      kMarks[mark].glyph(m, kStatusIconWidth / 2.0f, kStatusIconHeight / 2.0f - 2.0f * static_cast<float>(f), scale);
      paintInked(sheet, m, r.left, r.top, solid(kMarks[mark].fill), rgb(0x201008), 1.6f);
    }
  }
}

}  // namespace kestrel::forge::effects
