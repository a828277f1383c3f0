// The weapon slashes and the impacts of ".\spr\sp-attack.pxr". A slash
// sweeps in the attacker's facing; each weapon has its own stroke.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "battle/battle_picture_layout.h"
#include "forge/effects/attack_sheet_parts.h"
#include "forge/effects/effect_paint.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;

enum class Stroke { Sword, Axe, Claw, Thrust, Blade, Heavy };

struct SlashLook {
  int firstColumn;
  int frames;
  Stroke stroke;
  Colour tint;  // the edge of the stroke; its core is near white
};

// By the effect kind the attacker's weapon names (the kind's columns in
// every facing row): kind 2 a sword, 0 an axe, 4 a claw, 3 a spear's
// thrust, 6 a blade, 5 a heavy slash of three frames.
constexpr std::array<SlashLook, 6> kSlashLooks{{
    {0, 2, Stroke::Sword, rgb(0x7AB8FF)},
    {2, 2, Stroke::Axe, rgb(0xFF9A3A)},
    {4, 2, Stroke::Claw, rgb(0xFF5A7A)},
    {6, 2, Stroke::Thrust, rgb(0xB0FFE0)},
    {8, 2, Stroke::Blade, rgb(0xC8A0FF)},
    {10, 3, Stroke::Heavy, rgb(0xFFD040)},
}};

Heading turned(const Heading& h, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {{h.ahead.x * c - h.ahead.y * s, h.ahead.x * s + h.ahead.y * c},
          {h.across.x * c - h.across.y * s, h.across.x * s + h.across.y * c}};
}

// A crescent on a circle of `radius` round `centre`, from angle t0 to t1
// (0 straight ahead), `width` thick in its middle and pointed at its ends.
void crescent(Mask& m, const Heading& h, Point centre, float radius, float width, float t0, float t1) {
  constexpr int kSteps = 24;
  std::vector<Point> pts;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = t0 + (t1 - t0) * static_cast<float>(i) / kSteps;
    pts.push_back(along(h, centre, radius * std::sin(t), radius * std::cos(t)));
  }
  for (int i = kSteps; i >= 0; --i) {
    const float k = static_cast<float>(i) / kSteps;
    const float t = t0 + (t1 - t0) * k;
    const float r = radius - width * std::sin(3.14159265f * k);
    pts.push_back(along(h, centre, r * std::sin(t), r * std::cos(t)));
  }
  fillPolygon(m, pts);
}

// An arc of the stroke's sweep: drawn from -span to +span, the part shown
// growing over the frames, its apex `reach` pixels ahead of the middle.
void sweptArc(Mask& m, const Heading& h, float radius, float width, float span, float shown, float reach) {
  const Point origin{kSlashSize / 2.0f, kSlashSize / 2.0f};
  const Point centre = along(h, origin, 0, reach - radius);
  crescent(m, h, centre, radius, width, -span, -span + 2 * span * shown);
}

void strokeMask(Mask& m, Mask& core, Stroke stroke, const Heading& h, int f, int frames) {
  const float shown = std::min(1.0f, static_cast<float>(f + 1) / static_cast<float>(std::min(frames, 2)));
  const float fade = f == frames - 1 && frames > 2 ? 0.6f : 1.0f;
  const Point origin{kSlashSize / 2.0f, kSlashSize / 2.0f};
  switch (stroke) {
    case Stroke::Sword:
      sweptArc(m, h, 40, 7, 0.85f, shown, 12);
      sweptArc(core, h, 39, 3, 0.8f, shown, 12);
      break;
    case Stroke::Axe:
      sweptArc(m, h, 26, 12, 1.1f, shown, 10);
      sweptArc(core, h, 25, 5, 1.0f, shown, 10);
      break;
    case Stroke::Claw:
      for (int k = -1; k <= 1; ++k) {
        const Heading tilted = turned(h, 0.12f * static_cast<float>(k));
        const Point c = along(h, origin, 9.0f * static_cast<float>(k), 0);
        const Point centre = along(tilted, c, 0, 8 - 30);
        crescent(m, tilted, centre, 30, 5, -0.7f, -0.7f + 1.4f * shown);
        crescent(core, tilted, centre, 29.5f, 2, -0.6f, -0.6f + 1.2f * shown);
      }
      break;
    case Stroke::Thrust: {
      // A point driven straight ahead with speed lines beside it.
      const float tip = -8 + 34 * shown;
      const std::array<Point, 4> spike{{along(h, origin, 0, tip), along(h, origin, 6, tip - 18),
                                        along(h, origin, 0, -30), along(h, origin, -6, tip - 18)}};
      fillPolygon(m, spike);
      strokeLine(core, along(h, origin, 0, tip - 3), along(h, origin, 0, -26), 2.5f);
      for (const float u : {-13.0f, 12.0f})
        strokeLine(m, along(h, origin, u, tip - 16), along(h, origin, u, tip - 34), 2.2f);
      break;
    }
    case Stroke::Blade:
      for (const float a : {-0.45f, 0.45f}) {
        const Heading tilted = turned(h, a);
        const Point centre = along(tilted, origin, 0, 6 - 34);
        crescent(m, tilted, centre, 34, 5, -0.75f, -0.75f + 1.5f * shown);
        crescent(core, tilted, centre, 33.5f, 2, -0.7f, -0.7f + 1.4f * shown);
      }
      break;
    case Stroke::Heavy:
      sweptArc(m, h, 36, 15 * fade, 1.05f, shown, 14);
      sweptArc(core, h, 35, 7 * fade, 1.0f, shown, 14);
      if (f == frames - 1)  // the last frame: the stroke breaks into chips
        for (int k = 0; k < 7; ++k) {
          const float t = -0.9f + 0.3f * static_cast<float>(k);
          const Point chip = along(h, origin, 36 * std::sin(t), 36 * std::cos(t) - 17);
          fillDisc(m, chip.x, chip.y, 1.8f);
        }
      break;
  }
}

void slashFrame(Canvas& sheet, const SlashLook& look, int facing, int f) {
  Mask m(kSlashSize, kSlashSize), core(kSlashSize, kSlashSize);
  strokeMask(m, core, look.stroke, heading(facing), f, look.frames);
  const Rect r =
      gridFrame(kSlashesPerRow * (facing - 1) + look.firstColumn + f, kSlashSize, kSlashSize, kSlashesPerRow, 0);
  paintInked(sheet, m, r.left, r.top, solid(look.tint), scaled(look.tint, 0.3f), 1.2f);
  sheet.paint(core, r.left, r.top, solid(shade(look.tint, 0.85f)));
}
}  // namespace

void paintSlashes(Canvas& sheet) {
  for (int facing = 1; facing <= 4; ++facing)
    for (const SlashLook& look : kSlashLooks)
      for (int f = 0; f < look.frames; ++f) slashFrame(sheet, look, facing, f);
}

void paintImpacts(Canvas& sheet) {
  // A spiky star that flares and breaks up, pushed in the blow's facing:
  // frame clock + 3 (facing - 1).
  for (int facing = 1; facing <= 4; ++facing) {
    const Heading h = heading(facing);
    for (int c = 0; c < 3; ++c) {
      Mask m(kImpactSize, kImpactSize), core(kImpactSize, kImpactSize);
      const Point mid = along(h, {kImpactSize / 2.0f, kImpactSize / 2.0f}, 0, -1.0f + 1.5f * static_cast<float>(c));
      const float size = 5 + 2.5f * static_cast<float>(c);
      std::vector<Point> star;
      for (int k = 0; k < 16; ++k) {
        const float a = 0.3927f * static_cast<float>(k) + 0.2f * static_cast<float>(c);
        const float r = k % 2 == 0 ? size * (k % 4 == 0 ? 1.25f : 0.9f) : size * 0.4f;
        star.push_back({mid.x + r * std::cos(a), mid.y + r * std::sin(a)});
      }
      if (c < 2) {
        fillPolygon(m, star);
        fillDisc(core, mid.x, mid.y, size * (c == 0 ? 0.45f : 0.35f));
      } else {
        // The last frame: a broken ring of chips flying out.
        for (int k = 0; k < 8; ++k) {
          const float a = 0.785f * static_cast<float>(k) + 0.3f;
          fillDisc(m, mid.x + 8 * std::cos(a), mid.y + 8 * std::sin(a), 1.6f);
        }
        fillDisc(m, mid.x, mid.y, 2.2f);
      }
      const Rect r = gridFrame(c + 3 * (facing - 1), kImpactSize, kImpactSize, kImpactsPerRow, kImpactTop);
      paintInked(sheet, m, r.left, r.top, solid(rgb(0xFFB040)), rgb(0x501808), 1.0f);
      sheet.paint(core, r.left, r.top, solid(rgb(0xFFFCE0)));
    }
  }
}

}  // namespace kestrel::forge::effects
