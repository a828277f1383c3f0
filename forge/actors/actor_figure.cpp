// A story figure painted as a small stack of parts: legs (or a robe),
// body, arms, head with hair, and wings for the flyers. The pose comes from
// the frame number: which way it faces, which foot is forward, how high
// the arms are raised. The colours are those of its unit type's look, so a
// figure resembles the unit it stands for.
#include "forge/actors/actor_figure.h"

#include <cmath>

#include "battle/actor_frames.h"
#include "forge/units/figure_sketch.h"
#include "forge/units/unit_figure.h"
#include "forge/units/unit_looks.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::actors {

namespace {
using units::Finish;
using units::Sketch;
constexpr float kTau = 6.2831853f;

enum class View { Back, Front, Left, Right };

struct Pose {
  View view = View::Front;
  float stride = 0;   // -1..1: which foot is forward
  float armLift = 0;  // 0 arms down .. 1 raised overhead
  float bob = 0;      // pixels the body rises
  float flap = 0;     // 0..1 wing spread
};

struct Colours {
  Colour skin, hair, tunic, trim, legs, wings;
  bool robe = false;
};

View viewOf(int facing) {
  switch (facing) {
    case 1: return View::Back;
    case 3: return View::Left;
    case 4: return View::Right;
    default: return View::Front;
  }
}

// The poses of the fifteen first frames, then the animations'.
Pose poseOf(int character, int frame) {
  Pose p;
  const bool oneRow = character == kActorGiant || character == kActorColossus;
  if (oneRow && frame < kActorIdleLoopFrames) {
    p.bob = 1.5f * std::sin(kTau * static_cast<float>(frame) / kActorIdleLoopFrames);
    p.armLift = 0.1f;
    return p;
  }
  const bool colossusAnim = character == kActorColossus && frame > kActorAnimFrameBase;
  if (frame == 0) {
    p.view = View::Back;
  } else if (frame <= 6 && !colossusAnim) {
    p.view = viewOf((frame + 3) / 2);  // 1..2 down, 3..4 left, 5..6 right
    // The fidget's second frame: a shrug.
    if (frame % 2 == 0) p.bob = 1, p.armLift = 0.15f;
  } else if (frame <= 14) {
    p.view = viewOf((frame - 5) / 2);  // 7..8 up .. 13..14 right
    p.stride = frame % 2 == 0 ? 1.0f : -1.0f;
    p.bob = frame % 2 == 0 ? 0.0f : 1.0f;
    p.flap = frame % 2 == 0 ? 1.0f : 0.4f;
  }
  if (frame > kActorAnimFrameBase || colossusAnim) {
    // Each animation frame a different gesture: arms up and down, a hop.
    const int k = frame - kActorAnimFrameBase;
    p.view = View::Front;
    p.armLift = static_cast<float>((k * 37) % 100) / 100.0f;
    p.bob = static_cast<float>(k % 3);
    p.stride = static_cast<float>(k % 5 - 2) / 3.0f;
    p.flap = static_cast<float>(k % 2);
  }
  return p;
}

Colours coloursOf(int character, bool late) {
  if (character >= 0 && character < kUnitTypeCount) {
    const units::UnitLook& look = units::unitLook(character, late);
    return {rgb(look.skin), rgb(look.hairColour), rgb(look.tunic), rgb(look.trim),
            rgb(look.legs), rgb(look.capeColour), look.robe};
  }
  // The figures that are no unit type: townsfolk in plain colours.
  const uint32_t tunic = 0x406080u + static_cast<uint32_t>(character % 9) * 0x141008u;
  return {rgb(0xE8C8A0), rgb(0x503020), rgb(tunic), rgb(0xC0A060), rgb(0x504030), rgb(0x808080), character % 2 == 0};
}

// Where the feet stand in the frame and how large the figure is.
struct Stance {
  float x, y, scale;
};

Stance stanceOf(int character) {
  const ActorFrameSize s = actorFrameSize(character);
  // The cell lies offsetX in and offsetY down from the frame's corner; the
  // feet stand in its upper half, where the units stand.
  const bool great = character == kActorGiant || character == kActorColossus;
  const float x = great ? static_cast<float>(s.width) / 2 : static_cast<float>(s.offsetX) + 28;
  const float scale = character == kActorColossus ? 6.0f : character == kActorGiant ? 2.8f : 1.0f;
  const float y = std::min(static_cast<float>(s.height) - 2 * scale, static_cast<float>(s.offsetY) + 30);
  return {x, y, scale};
}

void paintWings(Sketch& k, const Colours& c, Point back, float s, float flap) {
  const float spread = 10 + 8 * flap;
  k.part(c.wings, Finish::Cloth)
      .polygon({{back.x - 2 * s, back.y},
                {back.x - spread * s, back.y - (6 + 6 * flap) * s},
                {back.x - 6 * s, back.y + 8 * s}})
      .polygon({{back.x + 2 * s, back.y},
                {back.x + spread * s, back.y - (6 + 6 * flap) * s},
                {back.x + 6 * s, back.y + 8 * s}});
}

void paintFigure(Sketch& k, const Colours& c, const Pose& p, Stance st, bool flies) {
  const float s = st.scale;
  const float fx = st.x, fy = st.y - p.bob * s;
  const bool side = p.view == View::Left || p.view == View::Right;
  const float dir = p.view == View::Left ? -1.0f : 1.0f;
  const Point neck{fx, fy - 27 * s};
  if (flies) paintWings(k, c, {fx, fy - 22 * s}, s, p.flap);
  // Legs, or the hem of a robe.
  if (c.robe) {
    k.part(c.tunic).polygon(
        {{fx - 5 * s, fy - 14 * s}, {fx + 5 * s, fy - 14 * s}, {fx + 8 * s, st.y - 1 * s}, {fx - 8 * s, st.y - 1 * s}});
  } else {
    const float step = 3.5f * p.stride * s;
    const float apart = side ? 1.0f * s : 3.5f * s;
    k.part(c.legs)
        .line({fx - apart, fy - 13 * s},
              {fx - apart + (side ? dir * step : 0), st.y - 2 * s - (side ? 0 : std::max(0.0f, step))}, 4 * s)
        .line({fx + apart, fy - 13 * s},
              {fx + apart - (side ? dir * step : 0), st.y - 2 * s - (side ? 0 : std::max(0.0f, -step))}, 4 * s);
  }
  // Body and belt.
  const float shoulder = side ? 4.5f * s : 7 * s;
  k.part(c.tunic).polygon({{fx - shoulder, neck.y + 1 * s},
                           {fx + shoulder, neck.y + 1 * s},
                           {fx + 5 * s, fy - 12 * s},
                           {fx - 5 * s, fy - 12 * s}});
  k.part(c.trim, Finish::Flat).line({fx - 5 * s, fy - 13 * s}, {fx + 5 * s, fy - 13 * s}, 2 * s);
  // Arms: hanging, swinging with the stride, or raised.
  const float lift = p.armLift * kTau / 2;
  for (const float sideSign : {-1.0f, 1.0f}) {
    if (side && sideSign != dir) continue;  // the far arm hides behind the body
    const Point from{fx + sideSign * (shoulder - 1 * s), neck.y + 2 * s};
    const float swing = side ? 0.5f * p.stride * sideSign : 0;
    const float a = 0.1f + lift + swing;
    const Point hand{from.x + sideSign * std::sin(a) * 11 * s, from.y + std::cos(a) * 11 * s};
    k.part(c.tunic).line(from, hand, 3.5f * s);
    k.part(c.skin).disc(hand, 2 * s);
  }
  // Head, hair and the face the way it looks.
  const Point head{fx, neck.y - 6 * s};
  k.part(c.skin).disc(head, 6.5f * s);
  if (p.view == View::Back) {
    k.part(c.hair).disc({head.x, head.y - 0.5f * s}, 6.6f * s);
  } else {
    k.part(c.hair).polygon({{head.x - 6.8f * s, head.y - 1 * s},
                            {head.x - 5 * s, head.y - 6 * s},
                            {head.x + 5 * s, head.y - 6 * s},
                            {head.x + 6.8f * s, head.y - 1 * s},
                            {head.x + (side ? -dir * 6 : 0) * s, head.y - 3 * s}});
    const Colour eye = rgb(units::kOutline);
    if (side) {
      k.part(eye, Finish::Flat).disc({head.x + dir * 3.5f * s, head.y + 0.5f * s}, 1.1f * s);
    } else {
      k.part(eye, Finish::Flat)
          .disc({head.x - 2.5f * s, head.y + 0.5f * s}, 1.1f * s)
          .disc({head.x + 2.5f * s, head.y + 0.5f * s}, 1.1f * s);
    }
  }
}
}  // namespace

Canvas actorFrame(int character, bool late, int frame) {
  const ActorFrameSize size = actorFrameSize(character);
  Canvas canvas = Canvas::transparent(size.width, size.height);
  Sketch sketch;
  paintFigure(sketch, coloursOf(character, late), poseOf(character, frame), stanceOf(character), actorFlies(character));
  sketch.render(canvas, rgb(units::kOutline));
  return canvas;
}

}  // namespace kestrel::forge::actors
