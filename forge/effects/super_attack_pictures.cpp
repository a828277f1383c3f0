// ".\magic\sm\superNN_F.pxr" (and "superNNb_F.pxr", the late look): the
// party member performing special attack NN towards facing F, 18 frames of
// the special's frame size side by side, drawn in place of the unit. A
// hero figure strikes at each of the special's hits, a great stroke of
// light in front of it; specials 9 and 10 are spells cast in a glow.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/effects/effect_paint.h"
#include "forge/effects/effect_pictures.h"
#include "rules/super_attack_table.h"

namespace kestrel::forge::effects {

namespace {
constexpr float kTau = 6.2831853f;
constexpr float kFigureHeight = 46;  // feet to the top of the head

enum class Move { Strikes, Spell };

struct SpecialLook {
  Move move;
  Colour energy;  // the strokes' and the glow's colour
};
constexpr std::array<SpecialLook, kSpecialCount> kLooks{{
    {Move::Strikes, rgb(0x80C0FF)},  // 0 a flurry of blows
    {Move::Strikes, rgb(0xFFE070)},  // 1 energy slashes
    {Move::Strikes, rgb(0xFF8040)},  // 2 a sweeping blade
    {Move::Strikes, rgb(0xA0FFD0)},  // 3 thrusts
    {Move::Strikes, rgb(0xFF5070)},  // 4 a crushing blow
    {Move::Strikes, rgb(0xC090FF)},  // 5 a storm of cuts
    {Move::Strikes, rgb(0x70FFFF)},  // 6 a rain of blows
    {Move::Spell, rgb(0xFFB040)},    // 7 a burst of power
    {Move::Spell, rgb(0x90FF90)},    // 8 a gathering of power
    {Move::Spell, rgb(0xB0D0FF)},    // 9 a spell
    {Move::Spell, rgb(0xFFA0E0)},    // 10 a spell
}};

struct Palette {
  Colour cloth, clothDark, skin, rim, steel;
};
constexpr Palette kEarly{rgb(0x3A5AA0), rgb(0x1A2A50), rgb(0xF0C8A0), rgb(0x080A14), rgb(0xE0E8F0)};
constexpr Palette kLate{rgb(0xA03A3A), rgb(0x4A1414), rgb(0xF0C8A0), rgb(0x140606), rgb(0xFFE8A0)};

// The moment of the nearest hit at or before frame f, or -1.
int lastHit(const SpecialInfo& info, int f) {
  int hit = -1;
  for (const SpecialHit& h : info.hits)
    if (h.time != kHitListEnd && h.time <= f) hit = h.time;
  return hit;
}

// The pose of frame f: how high the weapon arm is raised (radians from
// straight ahead, up is negative) and how far the body leans in.
struct Pose {
  float arm;
  float lean;
  bool armsUp;  // both arms raised, casting
};

Pose poseOf(const SpecialInfo& info, Move move, int f) {
  if (move == Move::Spell) return {-1.2f, 0, f >= 3 && f < 16};
  if (f < 3) return {-2.2f + 0.2f * static_cast<float>(f), -2, false};  // winding up
  const int hit = lastHit(info, f);
  if (hit < 0) return {-2.0f, -1, false};
  const int since = f - hit;
  // The blow comes down on the hit and is drawn back up before the next.
  return {since == 0 ? 0.9f : since == 1 ? 0.5f : -1.4f, since <= 1 ? 4.0f : 1.0f, false};
}

// The figure seen from the side (facing 3 or 4, `side` -1 or 1) or from
// the front or back (facing 2 or 1), feet at `feet`.
void addFigure(Mask& body, Mask& skin, Mask& steel, Point feet, int facing, const Pose& pose, bool late) {
  const float h = kFigureHeight;
  const bool sideView = facing >= 3;
  const float side = facing == 3 ? -1.0f : 1.0f;
  const float lean = sideView ? side * pose.lean : 0;
  const Point hip{feet.x + lean * 0.3f, feet.y - h * 0.45f};
  const Point neck{feet.x + lean, feet.y - h * 0.8f};
  const Point head{neck.x + lean * 0.2f, feet.y - h * 0.9f};
  // Legs apart in a fighting stance.
  const float stride = sideView ? 7 : 5;
  strokeLine(body, hip, {feet.x - stride, feet.y - 1}, 4.5f);
  strokeLine(body, hip, {feet.x + stride, feet.y - 1}, 4.5f);
  const std::array<Point, 4> torso{
      {{hip.x - 5, hip.y + 2}, {hip.x + 5, hip.y + 2}, {neck.x + 6, neck.y}, {neck.x - 6, neck.y}}};
  fillPolygon(body, torso);
  if (late) {  // the late look wears a cape
    const float back = sideView ? -side : 0;
    const std::array<Point, 4> cape{{{neck.x - 6, neck.y},
                                     {neck.x + 6, neck.y},
                                     {hip.x + 7 + back * 8, feet.y - 6},
                                     {hip.x - 7 + back * 8, feet.y - 4}}};
    fillPolygon(body, cape);
  }
  fillDisc(skin, head.x, head.y, 5.2f);
  // The weapon arm, and the weapon along it.
  const float dir = sideView ? side : 1;
  const Point shoulder{neck.x + (sideView ? 0 : 5), neck.y + 2};
  if (pose.armsUp) {
    for (const float s : {-1.0f, 1.0f})
      strokeLine(body, {neck.x + 4 * s, neck.y + 2}, {neck.x + 9 * s, neck.y - 14}, 3.2f);
    return;
  }
  const Point hand{shoulder.x + dir * 13 * std::cos(pose.arm), shoulder.y + 13 * std::sin(pose.arm)};
  strokeLine(body, shoulder, hand, 3.4f);
  strokeLine(steel, hand, {hand.x + dir * 22 * std::cos(pose.arm), hand.y + 22 * std::sin(pose.arm)}, 2.4f);
  if (!sideView) strokeLine(body, {neck.x - 5, neck.y + 2}, {neck.x - 8, hip.y}, 3.2f);  // the other arm
}

// The stroke of light of a hit: a broad crescent ahead of the figure, at
// full strength on the hit's frame and thinner the frame after, as large
// as the picture's frame allows.
void addStrike(Mask& m, Point chest, int facing, int since, int hitIndex, float radius) {
  const Heading h = heading(facing);
  const float width = (since == 0 ? 0.3f : 0.15f) * radius;
  const float tilt = hitIndex % 2 == 0 ? 0.35f : -0.35f;
  const float c = std::cos(tilt), s = std::sin(tilt);
  const Heading turned{{h.ahead.x * c - h.ahead.y * s, h.ahead.x * s + h.ahead.y * c},
                       {h.across.x * c - h.across.y * s, h.across.x * s + h.across.y * c}};
  const Point centre = along(turned, chest, 0, -10);
  constexpr int kSteps = 20;
  std::vector<Point> pts;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
    pts.push_back(along(turned, centre, radius * std::sin(t), radius * std::cos(t)));
  }
  for (int i = kSteps; i >= 0; --i) {
    const float k = static_cast<float>(i) / kSteps, t = -1.0f + 2.0f * k;
    const float r = radius - width * std::sin(3.14159f * k);
    pts.push_back(along(turned, centre, r * std::sin(t), r * std::cos(t)));
  }
  fillPolygon(m, pts);
}

// The glow of a spell or a gathering of power: rings round the figure and
// motes rising, strongest in the middle frames.
void addAura(Mask& m, Point feet, int f, int width, int height) {
  const float t = phase(f, kSpecialFrames);
  const float strength = std::sin(3.14159f * t);
  if (strength < 0.15f) return;
  const float rx = std::min(static_cast<float>(width) * 0.45f, 18 + 16 * strength), ry = rx * 0.4f;
  for (int k = 0; k < 24; ++k) {
    const float a = kTau * static_cast<float>(k) / 24;
    fillDisc(m, feet.x + rx * std::cos(a), feet.y - 2 + ry * std::sin(a), 1.3f);
  }
  for (int k = 0; k < 7; ++k) {
    const float rise = std::fmod(t * 2 + static_cast<float>(k) / 7, 1.0f);
    const float x = feet.x + rx * 0.9f * std::sin(static_cast<float>(k) * 2.4f);
    const float y = feet.y - 4 - rise * std::min(static_cast<float>(height) - 10, 60.0f);
    addGlint(m, x, y, 3 + 3 * (1 - rise), 1.0f, 0.3f * static_cast<float>(k));
  }
}

void paintSpecialFrame(Canvas& sheet, int special, bool late, int facing, int f) {
  const SpecialInfo& info = SpecialTable[static_cast<size_t>(special)];
  const SpecialFrame& frame = kestrel::specialFrame(special, late);
  const SpecialLook& look = kLooks[static_cast<size_t>(special)];
  const Palette& pal = late ? kLate : kEarly;
  // The unit's feet where they stand in a unit frame, moved by the
  // picture's offset from the unit's place.
  const Point feet{static_cast<float>(battle_layout::kFeetX - frame.dx),
                   static_cast<float>(battle_layout::kFeetY - frame.dy)};
  Mask body(frame.width, frame.height), skin(frame.width, frame.height), steel(frame.width, frame.height);
  Mask energy(frame.width, frame.height);
  addFigure(body, skin, steel, feet, facing, poseOf(info, look.move, f), late);
  const Point chest{feet.x, feet.y - kFigureHeight * 0.6f};
  if (look.move == Move::Strikes) {
    const float radius = 0.3f * static_cast<float>(std::min(frame.width, frame.height)) + 8;
    int index = 0;
    for (const SpecialHit& h : info.hits) {
      if (h.time == kHitListEnd) break;
      if (f >= h.time && f - h.time <= 1) addStrike(energy, chest, facing, f - h.time, index, radius);
      ++index;
    }
  } else {
    addAura(energy, feet, f, frame.width, frame.height);
  }
  const int x0 = frame.width * f;
  // The figure glows while it casts: its rim takes the spell's colour.
  const bool glowing = look.move == Move::Spell && std::sin(3.14159f * phase(f, kSpecialFrames)) > 0.3f;
  Mask figure = body;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) figure.unite(x, y, std::max(skin.at(x, y), steel.at(x, y)));
  sheet.paint(dilated(figure, glowing ? 2.0f : 1.0f), x0, 0, solid(glowing ? look.energy : pal.rim));
  sheet.paint(
      body, x0, 0,
      verticalGradient(static_cast<int>(feet.y - kFigureHeight), static_cast<int>(feet.y), {pal.cloth, pal.clothDark}));
  // Seen from behind (facing up) the head shows its hair, not the face.
  sheet.paint(skin, x0, 0, solid(facing == 1 ? rgb(0x3A2414) : pal.skin));
  sheet.paint(steel, x0, 0, solid(pal.steel));
  paintInked(sheet, energy, x0, 0, solid(look.energy), scaled(look.energy, 0.35f), 1.0f);
  Mask core(frame.width, frame.height);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      if (energy.at(x, y) >= 1 && energy.sample(x - 2, y) >= 1 && energy.sample(x + 2, y) >= 1 &&
          energy.sample(x, y - 2) >= 1 && energy.sample(x, y + 2) >= 1)
        core.at(x, y) = 1;
  sheet.paint(core, x0, 0, solid(shade(look.energy, 0.8f)));
}
}  // namespace

std::string specialFileName(int special, bool late, int facing) {
  char name[48];
  std::snprintf(name, sizeof name, ".\\magic\\sm\\super%02d%s_%d.pxr", special, late ? "b" : "", facing);
  return name;
}

PxrPicture specialPicture(int special, bool late, int facing) {
  const SpecialFrame& frame = kestrel::specialFrame(special, late);
  Canvas sheet = Canvas::transparent(frame.width * kSpecialFrames, frame.height);
  for (int f = 0; f < kSpecialFrames; ++f) paintSpecialFrame(sheet, special, late, facing, f);
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
