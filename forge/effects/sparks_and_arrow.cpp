// The 25 x 25 cells of ".\spr\sp-attack.pxr" from y 480: the sparks of the
// hits (eight frames for each of kinds 13 to 17; kind 18's bow flash plays
// the first five of kind 13's), the arrow in flight, and beside them the
// has-acted marker.
#include <array>
#include <cmath>

#include "battle/battle_picture_layout.h"
#include "forge/effects/attack_sheet_parts.h"
#include "forge/effects/effect_paint.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
constexpr float kTau = 6.2831853f;
constexpr int kSparkFrames = 8;
constexpr int kArrowFirstFrame = 24;
constexpr int kArrowFrames = 10;

struct SparkLook {
  int firstFrame;
  Colour core;
  Colour edge;
};
// Kinds 13 to 17: white, fire, ice, poison green, blood red.
constexpr std::array<SparkLook, 5> kSparkLooks{{
    {0, rgb(0xFFFFF0), rgb(0xF0D040)},
    {8, rgb(0xFFF0B0), rgb(0xFF6A10)},
    {16, rgb(0xF0FFFF), rgb(0x40A0FF)},
    {40, rgb(0xF0FFD0), rgb(0x50D030)},
    {48, rgb(0xFFE0E0), rgb(0xE02040)},
}};

Rect cell(int frame) { return gridFrame(frame, kSparkSize, kSparkSize, kSparksPerRow, kSparkTop); }

void spark(Canvas& sheet, const SparkLook& look, int f) {
  // A glint that flares, turns and shrinks, shedding four chips outwards.
  const float t = phase(f, kSparkFrames);
  const float mid = kSparkSize / 2.0f;
  const float size = 11 * std::sin(3.14159f * std::min(1.0f, t * 1.3f)) + 1.5f;
  Mask m(kSparkSize, kSparkSize), core(kSparkSize, kSparkSize);
  addGlint(m, mid, mid, size, size * 0.28f + 0.6f, t * 1.2f);
  fillDisc(core, mid, mid, std::max(1.0f, size * 0.22f));
  if (f >= 2)
    for (int k = 0; k < 4; ++k) {
      const float a = kTau * (static_cast<float>(k) + 0.5f) / 4 + t;
      const float d = 3 + 9 * t;
      fillDisc(m, mid + d * std::cos(a), mid + d * std::sin(a), 1.4f - 0.8f * t);
    }
  const Rect r = cell(look.firstFrame + f);
  paintInked(sheet, m, r.left, r.top, solid(look.edge), scaled(look.edge, 0.3f), 0.8f);
  sheet.paint(core, r.left, r.top, solid(look.core));
}

void arrowFrame(Canvas& sheet, int f) {
  // The arrow tumbling end over end: a tenth of a turn a frame, so the
  // frames loop smoothly while it flies.
  const float a = kTau * static_cast<float>(f) / kArrowFrames;
  const float dx = std::cos(a), dy = std::sin(a), mid = kSparkSize / 2.0f;
  auto at = [&](float u, float v) { return Point{mid + dx * u - dy * v, mid + dy * u + dx * v}; };
  Mask shaft(kSparkSize, kSparkSize), head(kSparkSize, kSparkSize), feathers(kSparkSize, kSparkSize);
  strokeLine(shaft, at(-9, 0), at(7, 0), 1.6f);
  const std::array<Point, 3> tip{{at(11.5f, 0), at(6.5f, 2.6f), at(6.5f, -2.6f)}};
  fillPolygon(head, tip);
  for (const float side : {-1.0f, 1.0f}) {
    const std::array<Point, 4> vane{{at(-10.5f, 0), at(-11.5f, 3 * side), at(-6.5f, 3 * side), at(-5, 0)}};
    fillPolygon(feathers, vane);
  }
  const Rect r = cell(kArrowFirstFrame + f);
  Mask all = shaft;
  for (int y = 0; y < kSparkSize; ++y)
    for (int x = 0; x < kSparkSize; ++x) all.unite(x, y, std::max(head.at(x, y), feathers.at(x, y)));
  sheet.paint(dilated(all, 0.8f), r.left, r.top, solid(rgb(0x1A1008)));
  sheet.paint(shaft, r.left, r.top, solid(rgb(0xB08A50)));
  sheet.paint(feathers, r.left, r.top, solid(rgb(0xF0F0E8)));
  sheet.paint(head, r.left, r.top, solid(rgb(0xD8E0E8)));
}
}  // namespace

void paintSparks(Canvas& sheet) {
  for (const SparkLook& look : kSparkLooks)
    for (int f = 0; f < kSparkFrames; ++f) spark(sheet, look, f);
}

void paintArrow(Canvas& sheet) {
  for (int f = 0; f < kArrowFrames; ++f) arrowFrame(sheet, f);
}

void paintDoneMarker(Canvas& sheet) {
  // A small tick on a round plate that swells and glows and settles back:
  // the unit has acted.
  for (int f = 0; f < kDoneMarkerFrames; ++f) {
    const float pulse = 0.5f - 0.5f * std::cos(kTau * static_cast<float>(f) / kDoneMarkerFrames);
    const int x = kDoneMarkerLeft + kDoneMarkerWidth * f, y = kDoneMarkerTop;
    Mask plate(kDoneMarkerWidth, kDoneMarkerHeight), tick(kDoneMarkerWidth, kDoneMarkerHeight);
    const float cx = kDoneMarkerWidth / 2.0f, cy = 11;
    fillDisc(plate, cx, cy, 4.3f + 0.7f * pulse);
    // The stem that hangs it over the head.
    strokeLine(plate, {cx, 2}, {cx, cy - 3}, 1.4f);
    strokeLine(tick, {cx - 2.4f, cy}, {cx - 0.6f, cy + 1.9f}, 1.3f);
    strokeLine(tick, {cx - 0.6f, cy + 1.9f}, {cx + 2.6f, cy - 2.2f}, 1.3f);
    paintInked(sheet, plate, x, y, solid(mix(rgb(0x3A7AD8), rgb(0x8AC8FF), pulse)), rgb(0x0A1430), 0.8f);
    sheet.paint(tick, x, y, solid(rgb(0xFFFFFF)));
  }
}

}  // namespace kestrel::forge::effects
