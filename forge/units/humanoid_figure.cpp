// The humanoid body: legs (or a robe), torso, arms, head and what it
// carries, laid out from a few proportions and posed by a Pose. The parts
// go in the order that hides the far ones behind the near ones for the
// side of the unit the viewer sees.
#include <algorithm>
#include <array>
#include <cmath>

#include "forge/units/figure_geometry.h"

namespace kestrel::forge::units {

namespace {
// Turns a look, a gear choice, a pose and a stance into coloured parts on a Sketch, and returns
// the head's centre. sketchHumanoid derives one Frame of scaled heights and shifts, works out both
// arms and the head centre from it, then calls the drawing helpers in an order chosen per view.
// Body helpers place points in body units through Place, while the head helpers work in canvas
// units around the head centre, where y grows downwards. A helper must start a part before adding
// shapes, since a shape without one joins whichever part came last.
constexpr uint32_t kHorn = 0xE6DCC0, kEye = 0x202030, kWood = 0x7A5430, kBowWood = 0x946434;

// The body's key heights for a pose.
struct Frame {
  // Everything the helpers share for one figure. The look and pose are held by reference, so a
  // Frame must not outlive the arguments it was built from.
  Place p;
  const UnitLook& look;
  const Pose& pose;
  float b;  // build: the horizontal stretch
  float hipV, shoulderV, headV, headR;
  float upper;  // the upper body's shift along the facing (lean)
  float sway;   // seen from front or back: the upper body's shift across
};

// The braces fill the members in declaration order, and the six zeros stand for hipV to sway until
// the lines below set them. Reordering Frame's members means reordering this list.
Frame frameOf(const UnitLook& look, const Pose& pose, const Stance& st) {
  Frame f{{st, st.scale * look.height}, look, pose, look.build, 0, 0, 0, 0, 0, 0};
  f.hipV = 21.5f - pose.crouch;
  // Shoulders and head sink by only 0.7 of the crouch, so the hips drop further than the torso
  // does. With a crouch of 4 and no bob the hips go from 21.5 to 17.5 and the shoulders from 35 to
  // 32.2. The bob moves the upper body and leaves the hips where they are.
  f.shoulderV = 35.0f - pose.crouch * 0.7f + pose.bob;
  f.headV = 41.6f - pose.crouch * 0.7f + pose.bob;
  f.headR = look.head == Head::Ogre ? 6.4f : 5.8f;
  f.upper = st.view == View::Side ? pose.lean : 0;
  // A lean shows in full from the side. From front or back it becomes a half-sized shift across,
  // so exactly one of upper and sway can be nonzero.
  f.sway = st.view == View::Side ? 0 : -pose.lean * 0.5f;
  return f;
}

Colour darker(uint32_t c, float k) { return shade(hex(c), -k); }

// --- Legs and robe ---
void legs(Sketch& s, const Frame& f) {
  const Place& p = f.p;
  const Colour boots = darker(f.look.legs, 0.45f);
  if (f.look.robe) {
    // Only the shoe tips show under a robe.
    s.part(boots);
    if (p.st.view == View::Side) {
      s.ellipse(p.fwd(2.5f + f.pose.stride * 2, 1.2f), p.len(2.6f), p.len(1.4f));
    } else {
      s.ellipse(p.at(-2.6f * f.b, 1.2f), p.len(2.2f), p.len(1.4f))
          .ellipse(p.at(2.6f * f.b, 1.2f), p.len(2.2f), p.len(1.4f));
    }
    return;
  }
  if (p.st.view == View::Side) {
    // Far leg, then near leg: each from the hip through the knee to the boot.
    for (const float phase : {-1.0f, 1.0f}) {
      // Nearly still figures get a fixed stride of 0.35, otherwise both legs would fall on one
      // line. The feet then stand 2.1 units behind and ahead of the centre (0.35 * 6). The far leg
      // takes the opposite sign, so the legs scissor.
      const float stride = phase * (std::abs(f.pose.stride) > 0.05f ? f.pose.stride : 0.35f);
      const Point hip = p.fwd(f.upper * 0.3f, f.hipV);
      // The extra 1.2 forward goes to both knees whatever the sign of the stride, so the legs bend
      // the same way at each end of a step.
      const Point knee = p.fwd(stride * 3.5f + 1.2f, f.hipV * 0.5f + 0.5f);
      const Point foot = p.fwd(stride * 6.0f, 2.0f);
      s.part(phase < 0 ? darker(f.look.legs, 0.2f) : hex(f.look.legs))
          .line(hip, knee, p.len(4.6f * f.b))
          .line(knee, foot, p.len(4.0f * f.b));
      s.part(boots).ellipse(p.fwd(stride * 6.0f + 1.2f, 1.4f), p.len(3.0f), p.len(1.6f));
    }
    return;
  }
  for (const float i : {-1.0f, 1.0f}) {
    // A step towards or away from the viewer can't be seen as length, so the foot rises instead.
    // The sign of the stride picks the leg: at 0.8 the right one on screen lifts by 2 units and
    // the left one stays down. The boot below uses the same lift to stay on the foot.
    const float lift = std::max(0.0f, i * f.pose.stride) * 2.5f;
    const Point hip = p.at(i * 2.8f * f.b + f.sway * 0.3f, f.hipV);
    const Point foot = p.at(i * 3.2f * f.b, 2.0f + lift);
    s.part(hex(f.look.legs)).line(hip, foot, p.len(4.8f * f.b));
    s.part(boots).ellipse(p.at(i * 3.3f * f.b, 1.6f + lift), p.len(2.6f * f.b), p.len(1.8f));
  }
}

void robe(Sketch& s, const Frame& f) {
  if (!f.look.robe) return;
  const Place& p = f.p;
  // The stride pushes only the hem sideways; the shoulder edge follows the lean or sway. The trim
  // adds the same flare, which keeps it on the hem.
  const float flare = f.pose.stride * 1.5f;
  if (p.st.view == View::Side) {
    s.part(hex(f.look.tunic))
        .polygon({p.fwd(-3.6f + f.upper, f.shoulderV), p.fwd(3.6f + f.upper, f.shoulderV), p.fwd(6.0f + flare, 1.0f),
                  p.fwd(-6.5f + flare, 1.0f)});
    s.part(hex(f.look.trim), Finish::Flat).line(p.fwd(-6.3f + flare, 1.6f), p.fwd(5.8f + flare, 1.6f), p.len(1.4f));
  } else {
    s.part(hex(f.look.tunic))
        .polygon({p.at(-5.5f * f.b + f.sway, f.shoulderV), p.at(5.5f * f.b + f.sway, f.shoulderV),
                  p.at(8.5f * f.b + flare, 1.0f), p.at(-8.5f * f.b + flare, 1.0f)});
    s.part(hex(f.look.trim), Finish::Flat)
        .line(p.at(-8.2f * f.b + flare, 1.6f), p.at(8.2f * f.b + flare, 1.6f), p.len(1.4f));
    // Starts no part of its own, so this front seam takes the trim colour and flat finish of the
    // hem line above.
    if (p.st.view == View::Front) s.line(p.at(f.sway, f.shoulderV - 1), p.at(flare * 0.5f, 2.0f), p.len(1.2f));
  }
}

// --- Torso, cape, tail ---
void torso(Sketch& s, const Frame& f) {
  const Place& p = f.p;
  // Plate turns the chest to metal and moves the tunic colour to a tabard, unless a robe already
  // shows it below. The tabard goes first and starts 3 units above the breastplate's lower edge,
  // so no gap opens at the waist.
  const bool plate = f.look.armour == Armour::Plate;
  const Colour chest = plate ? hex(f.look.metal) : hex(f.look.tunic);
  const Finish finish = plate ? Finish::Metal : Finish::Cloth;
  if (p.st.view == View::Side) {
    const float u = f.upper;
    if (plate && !f.look.robe)  // the tabard below the breastplate
      s.part(hex(f.look.tunic))
          .polygon(
              {p.fwd(-3.4f, f.hipV + 2), p.fwd(3.8f, f.hipV + 2), p.fwd(4.2f, f.hipV - 6), p.fwd(-3.8f, f.hipV - 6)});
    // The waist takes 0.3 of the lean and the shoulders all of it, which bends the body. The hips
    // in legs use the same 0.3, so change both together or the torso parts from the legs.
    s.part(chest, finish)
        .polygon({p.fwd(-3.4f + u * 0.3f, f.hipV - 1), p.fwd(3.6f + u * 0.3f, f.hipV - 1),
                  p.fwd(4.4f + u, f.shoulderV - 2), p.fwd(2.6f + u, f.shoulderV + 0.6f),
                  p.fwd(-3.0f + u, f.shoulderV + 0.6f), p.fwd(-3.8f + u, f.shoulderV - 3)});
    if (!f.look.robe)
      s.part(hex(f.look.trim), Finish::Flat)
          .line(p.fwd(-3.4f + u * 0.3f, f.hipV + 0.6f), p.fwd(3.8f + u * 0.3f, f.hipV + 0.6f), p.len(1.5f));
    return;
  }
  const float w = 7.0f * f.b, x = f.sway;
  if (plate && !f.look.robe)
    s.part(hex(f.look.tunic))
        .polygon({p.at(x - 5.0f * f.b, f.hipV + 2), p.at(x + 5.0f * f.b, f.hipV + 2), p.at(4.0f * f.b, f.hipV - 7),
                  p.at(-4.0f * f.b, f.hipV - 7)});
  s.part(chest, finish)
      .polygon({p.at(x * 0.3f - 5.0f * f.b, f.hipV - 1), p.at(x * 0.3f + 5.0f * f.b, f.hipV - 1),
                p.at(x + w, f.shoulderV - 1.5f), p.at(x + w - 2, f.shoulderV + 0.8f),
                p.at(x - w + 2, f.shoulderV + 0.8f), p.at(x - w, f.shoulderV - 1.5f)});
  if (!f.look.robe)
    s.part(hex(f.look.trim), Finish::Flat)
        .line(p.at(x * 0.3f - 4.8f * f.b, f.hipV + 0.6f), p.at(x * 0.3f + 4.8f * f.b, f.hipV + 0.6f), p.len(1.5f));
  if (f.look.armour == Armour::Leather && p.st.view == View::Front)
    s.part(darker(f.look.trim, 0.3f), Finish::Flat)
        .line(p.at(x - w + 2.5f, f.shoulderV - 0.5f), p.at(x + 4.0f * f.b, f.hipV + 1), p.len(1.2f));
  // Shoulder pads are drawn only from front and back, as the side view has returned by now. They
  // come after the chest and cover its upper corners.
  if (f.look.armour != Armour::Clothes) {
    s.part(plate ? hex(f.look.metal) : darker(f.look.tunic, 0.25f), plate ? Finish::Metal : Finish::Cloth);
    s.disc(p.at(x - w + 0.8f, f.shoulderV - 1.2f), p.len(plate ? 3.3f : 2.7f))
        .disc(p.at(x + w - 0.8f, f.shoulderV - 1.2f), p.len(plate ? 3.3f : 2.7f));
  }
}

void cape(Sketch& s, const Frame& f) {
  if (!f.look.cape) return;
  const Place& p = f.p;
  const Colour c = hex(f.look.capeColour);
  if (p.st.view == View::Side) {
    // How far the hem trails behind. The stride counts by size, so both halves of a step stream
    // backwards, and a backward lean adds nothing. A stride of -1 with a lean of 5 gives -3 - 2.5
    // - 3 = -8.5, which puts the rear hem corner at -12.5.
    const float flow = -3.0f - std::abs(f.pose.stride) * 2.5f - std::max(0.0f, f.pose.lean) * 0.6f;
    s.part(c).polygon({p.fwd(-2.0f + f.upper, f.shoulderV + 0.5f), p.fwd(1.0f + f.upper, f.shoulderV),
                       p.fwd(-1.0f, 5.0f), p.fwd(-4.0f + flow, 3.5f), p.fwd(-5.0f + flow * 0.5f, 14.0f)});
    return;
  }
  const float x = f.sway, w = 6.5f * f.b;
  // From the front the cape is seen from inside, behind the body, and is therefore darker.
  s.part(p.st.view == View::Back ? c : darker(f.look.capeColour, 0.25f))
      .polygon({p.at(x - w, f.shoulderV), p.at(x + w, f.shoulderV), p.at(9.5f * f.b, 3.0f), p.at(3.0f, 2.2f),
                p.at(-3.0f, 2.2f), p.at(-9.5f * f.b, 3.0f)});
  if (p.st.view == View::Back)
    s.part(darker(f.look.capeColour, 0.3f), Finish::Flat)
        .line(p.at(x * 0.5f, f.shoulderV - 3), p.at(0, 4), p.len(1.0f));
}

void tail(Sketch& s, const Frame& f) {
  if (!f.look.tail) return;
  const Place& p = f.p;
  // The swing moves the joint between the two tail segments: up and down from the side, across
  // from front or back. Both lines use the same joint point so that the tail stays unbroken.
  const float swing = f.pose.stride * 2.0f;
  if (p.st.view == View::Side) {
    s.part(hex(f.look.skin))
        .line(p.fwd(-2.5f, f.hipV), p.fwd(-8.0f, 9.0f + swing), p.len(4.0f))
        .line(p.fwd(-8.0f, 9.0f + swing), p.fwd(-14.0f, 2.5f), p.len(2.6f));
  } else {
    s.part(hex(f.look.skin))
        .line(p.at(0, f.hipV), p.at(6.0f + swing, 7.0f), p.len(3.6f))
        .line(p.at(6.0f + swing, 7.0f), p.at(11.0f + swing, 2.5f), p.len(2.4f));
  }
}

// --- Wings ---
void wings(Sketch& s, const Frame& f, bool near) {
  const Place& p = f.p;
  const float flap = f.pose.bob * 2.5f + f.pose.stride * 2.0f;
  // Only the upper edge moves with the flap; the root stays 2 units below the shoulder. With
  // shoulders at 35 and a flap of 2.5, top is 46.5 and root is 33.
  const float top = f.shoulderV + 9 + flap, root = f.shoulderV - 2;
  Colour c;
  switch (f.look.wings) {
    case Wings::Feather: c = mix(hex(0xF4F2EC), hex(f.look.tunic), 0.12f); break;
    case Wings::Bat: c = darker(f.look.skin, 0.35f); break;
    case Wings::Fairy: c = hex(0xD4F0FF); break;
  }
  // Draws one wing. The returns inside leave this lambda only, so the second wing still gets
  // drawn.
  const auto one = [&](float dir, Colour col, float reach) {
    // dir: +1 the wing spreads right of the spine on screen, -1 left.
    const float u0 = p.st.view == View::Side ? p.ahead(-2.5f + f.upper) : dir * 1.5f + f.sway;
    // Distances along the wing are counted from its root and mirrored by dir, so one list of
    // corners serves both sides. Reach narrows the wing without lowering it.
    const auto w = [&](float du, float v) { return p.at(u0 + dir * du * reach, v); };
    s.part(col);
    if (f.look.wings == Wings::Fairy) {
      s.ellipse(w(7.0f, top - 4), p.len(6.5f * reach), p.len(5.0f))
          .ellipse(w(5.5f, root - 5), p.len(4.5f * reach), p.len(3.5f));
      return;
    }
    if (f.look.wings == Wings::Bat) {
      s.polygon({w(0, root + 3), w(5, top), w(15, top + 2), w(13, root - 2), w(10, root + 1), w(7, root - 4),
                 w(3, root - 2)});
      s.part(darker(0x302028, 0.2f), Finish::Flat)
          .line(w(1, root + 2), w(15, top + 2), p.len(1.0f))
          .line(w(5, top), w(7, root - 4), p.len(0.8f));
      return;
    }
    s.polygon(
        {w(0, root + 3), w(6, top), w(13, top + 1), w(16, top - 3), w(12, root - 2), w(7, root - 7), w(2, root - 3)});
    s.part(darker(0xF4F2EC, 0.28f), Finish::Flat)
        .line(w(4, root), w(12, top - 1), p.len(0.7f))
        .line(w(4, root - 3), w(11, root - 1), p.len(0.7f));
  };
  if (p.st.view == View::Side) {
    const float back = -p.st.side;  // the wings sweep behind the back
    // The far wing is darker and 0.85 as wide, which sets it apart from the near one although both
    // share a root.
    if (!near) one(back, shade(c, -0.25f), 0.85f);
    else one(back, c, 1.0f);
    return;
  }
  if (near) return;  // seen from front or back both wings are behind the body...
  one(-1, c, 1.0f);
  one(1, c, 1.0f);
}

// --- Head ---
Point headCentre(const Frame& f) {
  const float tilt = f.pose.reel ? -1.2f : 0;
  return f.p.at(f.p.st.view == View::Side ? f.p.ahead(f.upper + 0.4f + tilt) : f.sway, f.headV);
}

// Long hair and the full round of a hood. From front and side it runs before face, which covers
// its middle; from the back it runs last of the head helpers, so the hair hangs over the head.
void hairBehind(Sketch& s, const Frame& f, Point c) {
  const Place& p = f.p;
  const float r = p.len(f.headR);
  if (f.look.hair == Hair::Long) {
    // Zero from front or back, so the hair hangs evenly. From the side it slants away from the
    // face, by 0.5 of the head radius at the top and 0.9 at the bottom.
    const float back = p.st.view == View::Side ? -p.st.side : 0;
    s.part(hex(f.look.hairColour))
        .polygon({{c.x - r * 1.05f + back * r * 0.5f, c.y},
                  {c.x + r * 1.05f + back * r * 0.5f, c.y},
                  {c.x + r * 1.1f + back * r * 0.9f, c.y + r * 2.1f},
                  {c.x - r * 1.1f + back * r * 0.9f, c.y + r * 2.1f}});
  }
  if (f.look.hat == Hat::Hood) {
    // A cape colour of 0 counts as unset and falls back to the tunic, so a hood can't be pure
    // black through capeColour. hairOver repeats this choice, and the two must agree or the hood
    // shows two colours.
    const Colour hood = f.look.capeColour != 0 ? hex(f.look.capeColour) : darker(f.look.tunic, 0.1f);
    s.part(hood).disc({c.x, c.y - r * 0.1f}, r * 1.3f);
  }
}

void face(Sketch& s, const Frame& f, Point c) {
  const Place& p = f.p;
  const float r = p.len(f.headR);
  const Colour skin = hex(f.look.skin);
  const bool side = p.st.view == View::Side;
  // With dir at 0 the sideways terms below vanish, so the same formulas give a centred jaw or fin
  // from front and back and a forward jaw or swept fin from the side.
  const float dir = side ? p.st.side : 0;
  const bool front = p.st.view == View::Front;
  switch (f.look.head) {
    case Head::Dog:
      s.part(skin).disc(c, r);
      s.polygon({{c.x - r * 0.9f, c.y - r * 0.4f}, {c.x - r * 0.7f, c.y - r * 1.6f}, {c.x - r * 0.1f, c.y - r * 0.8f}});
      s.polygon({{c.x + r * 0.9f, c.y - r * 0.4f}, {c.x + r * 0.7f, c.y - r * 1.6f}, {c.x + r * 0.1f, c.y - r * 0.8f}});
      if (side)
        s.part(mix(skin, hex(0xF0E0C8), 0.3f)).ellipse({c.x + dir * r * 1.0f, c.y + r * 0.35f}, r * 0.8f, r * 0.5f);
      if (front) s.part(mix(skin, hex(0xF0E0C8), 0.35f)).ellipse({c.x, c.y + r * 0.45f}, r * 0.55f, r * 0.42f);
      break;
    case Head::Fish:
      s.part(skin).ellipse(c, r * (side ? 1.25f : 1.0f), r * 1.05f);
      s.part(hex(f.look.trim))
          .polygon({{c.x - r * 0.3f, c.y - r * 0.8f},
                    {c.x - dir * r * 0.6f, c.y - r * 1.8f},
                    {c.x + r * 0.4f, c.y - r * 0.9f}});
      break;
    case Head::Lizard:
      s.part(skin).disc(c, r);
      if (side)
        s.polygon({{c.x, c.y - r * 0.4f},
                   {c.x + dir * r * 1.9f, c.y + r * 0.1f},
                   {c.x + dir * r * 1.7f, c.y + r * 0.6f},
                   {c.x, c.y + r * 0.8f}});
      if (front) s.ellipse({c.x, c.y + r * 0.5f}, r * 0.75f, r * 0.55f);
      s.part(hex(f.look.trim))
          .polygon({{c.x - r * 0.3f, c.y - r * 0.85f},
                    {c.x - dir * r * 0.4f, c.y - r * 1.6f},
                    {c.x + r * 0.3f, c.y - r * 0.9f}});
      break;
    case Head::Skull:
      s.part(skin).disc({c.x, c.y - r * 0.1f}, r * 0.95f);
      s.ellipse({c.x + dir * r * 0.3f, c.y + r * 0.55f}, r * 0.62f, r * 0.45f);
      break;
    case Head::Ogre:
      s.part(skin).disc(c, r);
      s.ellipse({c.x + dir * r * 0.35f, c.y + r * 0.5f}, r * 0.95f, r * 0.6f);
      break;
    case Head::Human:
    case Head::Elf:
    case Head::Demon:
      s.part(skin).disc(c, r);
      if (side) s.disc({c.x + dir * r * 0.92f, c.y + r * 0.1f}, r * 0.22f);  // the nose
      if (f.look.head != Head::Human) {
        // Pointed ears.
        const std::array<float, 2> ears =
            side ? std::array<float, 2>{-dir * 0.2f, -dir * 0.2f} : std::array<float, 2>{-1.0f, 1.0f};
        for (const float e : ears) {
          const float ex = side ? c.x + e * r : c.x + e * r * 0.95f;
          const float out = side ? -dir : e;
          s.polygon(
              {{ex, c.y - r * 0.05f}, {ex + out * r * 0.75f, c.y - r * 0.75f}, {ex - out * r * 0.1f, c.y + r * 0.35f}});
        }
      }
      break;
  }
}

void eyes(Sketch& s, const Frame& f, Point c) {
  const Place& p = f.p;
  const float r = p.len(f.headR);
  if (p.st.view == View::Back) return;
  const bool side = p.st.view == View::Side;
  const float dir = side ? p.st.side : 0;
  Colour eye = hex(kEye);
  float size = 0.17f;
  if (f.look.head == Head::Skull) {
    eye = hex(0x301818);
    size = 0.27f;
  } else if (f.look.head == Head::Demon) {
    eye = hex(0xFF4030);
  } else if (f.look.head == Head::Lizard || f.look.head == Head::Fish) {
    eye = hex(0xF0D030);
    size = 0.21f;
  }
  s.part(eye, Finish::Flat);
  // Eye height and size scale with the head radius. A dog's eyes sit 0.1 radii higher, which
  // leaves more room for the muzzle.
  const float ey = c.y + r * 0.12f + (f.look.head == Head::Dog ? -r * 0.1f : 0);
  if (side) {
    s.disc({c.x + dir * r * 0.5f, ey}, r * size);
  } else {
    s.disc({c.x - r * 0.38f, ey}, r * size).disc({c.x + r * 0.38f, ey}, r * size);
  }
  // Close up (the portraits) a face also has a mouth.
  if (p.k > 1.5f && !side && f.look.head != Head::Skull)
    s.part(darker(f.look.skin, 0.45f), Finish::Flat)
        .line({c.x - r * 0.18f, c.y + r * 0.55f}, {c.x + r * 0.18f, c.y + r * 0.55f}, r * 0.08f);
  if (f.look.head == Head::Ogre && !side) {
    // Two tusks in one part, with their bases 0.7 radii below the centre and their points up at
    // 0.15.
    s.part(hex(kHorn))
        .polygon(
            {{c.x - r * 0.55f, c.y + r * 0.7f}, {c.x - r * 0.35f, c.y + r * 0.7f}, {c.x - r * 0.45f, c.y + r * 0.15f}});
    s.polygon(
        {{c.x + r * 0.55f, c.y + r * 0.7f}, {c.x + r * 0.35f, c.y + r * 0.7f}, {c.x + r * 0.45f, c.y + r * 0.15f}});
  }
  if (f.look.head == Head::Dog && !side) s.part(hex(0x201818), Finish::Flat).disc({c.x, c.y + r * 0.35f}, r * 0.16f);
}

// Adds what lies over the face, from the bottom up: hair, then a demon's or ogre's own horns, then
// the hat. The hat comes last so that it covers the roots of both.
void hairOver(Sketch& s, const Frame& f, Point c) {
  const Place& p = f.p;
  const float r = p.len(f.headR);
  const bool human =
      f.look.head == Head::Human || f.look.head == Head::Elf || f.look.head == Head::Demon || f.look.head == Head::Ogre;
  const Hat hat = f.look.hat;
  const bool covered = hat == Hat::Helmet || hat == Hat::Horned || hat == Hat::Hood || hat == Hat::Wizard;
  const float dir = p.st.view == View::Side ? p.st.side : 0;
  // In effect a helmet, a horned helmet or a hood hides this hair, while a wizard hat counts as
  // covered but still lets it show.
  if (human && f.look.hair != Hair::Bald && !(covered && hat != Hat::Wizard)) {
    s.part(hex(f.look.hairColour));
    if (p.st.view == View::Back) {
      s.disc({c.x, c.y - r * 0.05f}, r * 1.04f);
    } else {
      // Only a cap over the brow, so the face stays visible; from the side it slides towards the
      // back of the head. The back view above covers the whole head instead.
      s.ellipse({c.x - dir * r * 0.3f, c.y - r * 0.62f}, r * 1.06f, r * (p.st.view == View::Side ? 0.72f : 0.52f));
    }
    if (f.look.hair == Hair::Spiky) {
      for (int i = -2; i <= 2; ++i) {
        // Five spikes that fan out, because each tip moves further from the centre than its base.
        // From the front the outermost base is centred at 0.84 radii and its tip is at 1.08, while
        // the middle spike stands upright.
        const float x = c.x + static_cast<float>(i) * r * 0.42f - dir * r * 0.3f;
        s.polygon({{x - r * 0.3f, c.y - r * 0.7f},
                   {x + static_cast<float>(i) * r * 0.12f - dir * r * 0.3f, c.y - r * 1.55f},
                   {x + r * 0.3f, c.y - r * 0.7f}});
      }
    }
    if (f.look.hair == Hair::Tail && p.st.view != View::Front) {
      const float back = p.st.view == View::Side ? -p.st.side : 0.0f;
      const float tx = c.x + back * r * 1.1f;
      s.line({tx, c.y - r * 0.5f}, {tx + back * r * 0.6f, c.y + r * 1.2f}, r * 0.6f);
    }
  }
  if (f.look.head == Head::Demon || f.look.head == Head::Ogre) {
    // Natural horns show only on a bare head or through a crown. Other hats would cover them or
    // clash with them.
    if (hat == Hat::Bare || hat == Hat::Crown) {
      s.part(hex(kHorn));
      for (const float e : {-1.0f, 1.0f}) {
        const float hx = c.x + e * r * 0.55f - dir * r * 0.2f;
        s.polygon(
            {{hx - r * 0.22f, c.y - r * 0.7f}, {hx + e * r * 0.5f, c.y - r * 1.7f}, {hx + r * 0.25f, c.y - r * 0.75f}});
      }
    }
  }
  const Colour metal = hex(f.look.metal);
  switch (hat) {
    case Hat::Bare: break;
    case Hat::Helmet:
    case Hat::Horned:
      s.part(metal, Finish::Metal).ellipse({c.x - dir * r * 0.1f, c.y - r * 0.32f}, r * 1.12f, r * 0.85f);
      s.line({c.x - r * 1.1f - dir * r * 0.1f, c.y + r * 0.12f}, {c.x + r * 1.1f - dir * r * 0.1f, c.y + r * 0.12f},
             r * 0.32f);
      // From the back the shell alone would leave the lower head bare, so a disc of the same metal
      // covers it.
      if (p.st.view == View::Back) s.disc({c.x, c.y + r * 0.1f}, r * 0.9f);
      if (hat == Hat::Horned) {
        s.part(hex(kHorn));
        for (const float e : {-1.0f, 1.0f}) {
          const float hx = c.x + e * r * 0.85f;
          s.polygon(
              {{hx, c.y - r * 0.2f}, {hx + e * r * 0.95f, c.y - r * 1.5f}, {hx + e * r * 0.25f, c.y - r * 0.75f}});
        }
      } else {
        s.part(hex(f.look.trim))
            .polygon({{c.x - r * 0.15f, c.y - r * 1.05f},
                      {c.x - dir * r * 1.2f - r * 0.2f, c.y - r * 1.6f},
                      {c.x + r * 0.2f, c.y - r * 1.1f}});
      }
      break;
    case Hat::Hood: {
      // The braces around this case are needed: without them the later cases would jump past the
      // initialisation of hood.
      const Colour hood = f.look.capeColour != 0 ? hex(f.look.capeColour) : darker(f.look.tunic, 0.1f);
      if (p.st.view == View::Back) {
        s.part(hood).disc({c.x, c.y - r * 0.1f}, r * 1.3f);
      } else {
        // Just the front edge over the brow. The large disc from hairBehind already shows around
        // the face, and a full disc here would paint the face over.
        s.part(hood).ellipse({c.x - dir * r * 0.35f, c.y - r * 0.62f}, r * 1.25f, r * 0.72f);
      }
      break;
    }
    case Hat::Wizard:
      s.part(hex(f.look.tunic)).ellipse({c.x, c.y - r * 0.6f}, r * 1.6f, r * 0.42f);
      s.polygon({{c.x - r * 0.95f, c.y - r * 0.7f},
                 {c.x + r * 0.95f, c.y - r * 0.7f},
                 {c.x - dir * r * 1.3f + r * 0.3f, c.y - r * 2.7f}});
      s.part(hex(f.look.trim), Finish::Flat)
          .line({c.x - r * 0.9f, c.y - r * 0.85f}, {c.x + r * 0.9f, c.y - r * 0.85f}, r * 0.3f);
      break;
    case Hat::Circlet:
      s.part(metal, Finish::Metal)
          .line({c.x - r * 0.98f, c.y - r * 0.42f}, {c.x + r * 0.98f, c.y - r * 0.42f}, r * 0.24f);
      if (p.st.view == View::Front) s.part(hex(f.look.magic), Finish::Flat).disc({c.x, c.y - r * 0.45f}, r * 0.2f);
      break;
    case Hat::Crown:
      s.part(metal, Finish::Metal)
          .polygon({{c.x - r * 0.95f, c.y - r * 0.5f},
                    {c.x + r * 0.95f, c.y - r * 0.5f},
                    {c.x + r * 0.95f, c.y - r * 1.45f},
                    {c.x + r * 0.5f, c.y - r * 1.0f},
                    {c.x, c.y - r * 1.6f},
                    {c.x - r * 0.5f, c.y - r * 1.0f},
                    {c.x - r * 0.95f, c.y - r * 1.45f}});
      break;
    case Hat::Bandana:
      s.part(hex(f.look.trim)).line({c.x - r * 1.0f, c.y - r * 0.45f}, {c.x + r * 1.0f, c.y - r * 0.45f}, r * 0.42f);
      if (p.st.view != View::Front) {
        // The knot's ends hang behind the head from the side. From the back they start 0.4 radii
        // off centre.
        const float back = p.st.view == View::Side ? -p.st.side : 0.4f;
        s.line({c.x + back * r, c.y - r * 0.45f}, {c.x + back * r * 1.7f, c.y + r * 0.2f}, r * 0.3f);
      }
      break;
  }
}

// --- Arms and gear ---
struct Arm {
  Point shoulder, hand;
  float out;  // seen from front or back, the screen side of the hand
};

// Finds the shoulder and hand without drawing, so that gear, arm and the spell light all use the
// same hand. The angle is in degrees, and sweep has no effect in the side view.
Arm armOf(const Frame& f, float angle, float out, float sweep) {
  const Place& p = f.p;
  constexpr float kLength = 12.5f;
  if (p.st.view == View::Side) {
    const Point sh = p.fwd(f.upper + 0.2f, f.shoulderV - 1.5f);
    return {sh, offset(sh, direction(p, angle, out), p.len(kLength)), out};
  }
  const Point sh = p.at(f.sway + out * (6.4f * f.b), f.shoulderV - 1.5f);
  const float a = radians(angle);
  // Deliberately shorter than a unit vector, so the arm looks foreshortened as it swings towards
  // the viewer. Without sweep, angle 0 puts the hand 11.25 units below the shoulder and 2.25
  // outwards; at 90 it is level with the shoulder and only 6 outwards. Past 90 the cosine turns
  // negative and the hand rises above the shoulder.
  const Point d{out * (0.18f + 0.3f * std::abs(std::sin(a))) + sweep * 0.45f, std::cos(a) * 0.9f};
  return {sh, offset(sh, d, p.len(kLength)), out};
}

void arm(Sketch& s, const Frame& f, const Arm& a) {
  const Place& p = f.p;
  // The elbow is pushed a little outwards and down from the midpoint, so the arm never looks like
  // a straight rod.
  const Point mid{(a.shoulder.x + a.hand.x) / 2 + a.out * p.len(0.8f), (a.shoulder.y + a.hand.y) / 2 + p.len(0.6f)};
  const bool plate = f.look.armour == Armour::Plate;
  s.part(plate ? shade(hex(f.look.metal), -0.1f) : shade(hex(f.look.tunic), -0.12f),
         plate ? Finish::Metal : Finish::Cloth)
      .line(a.shoulder, mid, p.len(3.6f * std::min(f.b, 1.3f)))
      .line(mid, a.hand, p.len(3.0f * std::min(f.b, 1.3f)));
  s.part(hex(f.look.skin)).disc(a.hand, p.len(f.look.melee == Melee::Claws ? 2.4f : 1.9f));
}

// The length counts from the hand, but the metal starts 2 units out to leave room for the guard,
// so a sword of 15.5 shows 13.5 of blade. The guard lies across the blade along the normal n, and
// the pommel sits behind the hand.
void blade(Sketch& s, const Frame& f, Point hand, Point d, float length, float width) {
  const Place& p = f.p;
  const Point tip = offset(hand, d, p.len(length));
  const Point n{-d.y, d.x};
  s.part(hex(f.look.metal == 0 ? 0x9AA4B2 : f.look.metal), Finish::Metal)
      .line(offset(hand, d, p.len(2.0f)), tip, p.len(width));
  s.part(hex(f.look.trim))
      .line(offset(offset(hand, d, p.len(1.6f)), n, p.len(2.8f)), offset(offset(hand, d, p.len(1.6f)), n, p.len(-2.8f)),
            p.len(1.3f));
  s.disc(offset(hand, d, p.len(-1.4f)), p.len(0.9f));
}

void gear(Sketch& s, const Frame& f, Gear g, const Arm& a, const Arm& other) {
  const Place& p = f.p;
  const Point d = direction(p, f.pose.weapon, a.out);
  const Point n{-d.y, d.x};
  switch (g) {
    case Gear::Sword: blade(s, f, a.hand, d, 15.5f, 2.4f); break;
    case Gear::Greatsword: blade(s, f, a.hand, d, 20.0f, 3.4f); break;
    case Gear::Axe: {
      const Point head = offset(a.hand, d, p.len(9.5f));
      s.part(hex(kWood)).line(offset(a.hand, d, p.len(-2.0f)), offset(a.hand, d, p.len(11.5f)), p.len(1.8f));
      // The axe's bit goes to the outer side from front and back, so it points away from the body.
      // Its cutting edge is 8 units long against 4 at the shaft.
      const float side = p.st.view == View::Side ? 1.0f : a.out;
      s.part(hex(f.look.metal), Finish::Metal)
          .polygon({offset(head, d, p.len(2.5f)), offset(offset(head, d, p.len(4.5f)), n, p.len(5.0f * side)),
                    offset(offset(head, d, p.len(-3.5f)), n, p.len(5.0f * side)), offset(head, d, p.len(-1.5f))});
      break;
    }
    case Gear::Claws: {
      s.part(hex(kHorn));
      for (const float k : {-1.0f, 0.0f, 1.0f})
        s.line(offset(a.hand, n, p.len(k * 1.2f)), offset(offset(a.hand, d, p.len(4.0f)), n, p.len(k * 2.0f)),
               p.len(0.9f));
      break;
    }
    case Gear::Spear:
    case Gear::Staff: {
      const bool spear = g == Gear::Spear;
      // Grip is the share of the shaft behind the hand. A spear has 12.8 units behind and 19.2
      // ahead; a staff has 12 each way.
      const float length = spear ? 32.0f : 24.0f, grip = spear ? 0.4f : 0.5f;
      const Point butt = offset(a.hand, d, -p.len(length * grip)), top = offset(a.hand, d, p.len(length * (1 - grip)));
      s.part(hex(spear ? kWood : 0x6A4828)).line(butt, top, p.len(spear ? 1.7f : 2.0f));
      if (spear) {
        s.part(hex(f.look.metal), Finish::Metal)
            .polygon({offset(top, n, p.len(1.6f)), offset(top, d, p.len(5.5f)), offset(top, n, p.len(-1.6f)),
                      offset(top, d, p.len(-1.0f))});
      } else {
        s.part(hex(f.look.trim)).disc(top, p.len(2.0f));
        // This orb lies 12 + 1.5 = 13.5 units from the hand. sketchHumanoid uses that sum to place
        // the light, so a change to the staff's length, grip or orb must be carried over there.
        s.part(hex(f.look.magic), Finish::Metal).disc(offset(top, d, p.len(1.5f)), p.len(1.6f));
      }
      break;
    }
    case Gear::Bow: {
      // The bow across the aim, the string back to the drawing hand.
      const Point grip = a.hand;
      const Point tipA = offset(offset(grip, n, p.len(9.0f)), d, p.len(-3.0f));
      const Point tipB = offset(offset(grip, n, p.len(-9.0f)), d, p.len(-3.0f));
      const Point midA = offset(offset(grip, n, p.len(5.0f)), d, p.len(0.2f));
      const Point midB = offset(offset(grip, n, p.len(-5.0f)), d, p.len(0.2f));
      // At pull 0 the nock is 3 units back, level with the bow tips, so the string is straight. At
      // pull 1 it is 11 back and the string forms a V.
      const Point nock = offset(grip, d, -p.len(3.0f + 8.0f * f.pose.pull));
      s.part(hex(0xE8E4D8), Finish::Flat).line(tipA, nock, p.len(0.6f)).line(nock, tipB, p.len(0.6f));
      s.part(hex(kBowWood))
          .line(grip, midA, p.len(1.8f))
          .line(midA, tipA, p.len(1.4f))
          .line(grip, midB, p.len(1.8f))
          .line(midB, tipB, p.len(1.4f));
      if (f.pose.arrow) {
        s.part(hex(0xC8B890)).line(nock, offset(grip, d, p.len(4.0f)), p.len(1.0f));
        s.part(hex(f.look.metal), Finish::Metal).disc(offset(grip, d, p.len(4.5f)), p.len(1.1f));
      }
      // The drawing hand appears on the string once the nock is more than 5.4 units back.
      if (f.pose.pull > 0.3f) s.part(hex(f.look.skin)).disc(nock, p.len(1.7f));
      (void)other;
      break;
    }
  }
}

// A glow of 0 draws nothing, 1 gives the small light and any other value the large one. The
// crossed rays belong to the same glowing part and reach 1.2 radii from the centre.
void spellLight(Sketch& s, const Frame& f, Point at) {
  if (f.pose.glow == 0) return;
  const Place& p = f.p;
  const float r = p.len(f.pose.glow == 1 ? 2.6f : 4.0f);
  s.part(hex(f.look.magic), Finish::Glow).disc(at, r);
  const float ray = r * 1.2f;
  s.line({at.x - ray, at.y}, {at.x + ray, at.y}, p.len(1.0f)).line({at.x, at.y - ray}, {at.x, at.y + ray}, p.len(1.0f));
}
}  // namespace

// Poses and draws the whole figure. Both arms and the head centre are fixed before anything is
// drawn, because the views need them at different points in the order.
Point sketchHumanoid(Sketch& s, const UnitLook& look, Gear g, bool flying, const Pose& pose, const Stance& st) {
  const Frame f = frameOf(look, pose, st);
  const View view = st.view;
  // The weapon hand is on the viewer's left seen from the front, on the
  // right seen from the back, and the near one seen from the side.
  const float out = view == View::Front ? -1.0f : 1.0f;
  const Arm weaponArm = armOf(f, pose.arm, out, pose.sweep);
  const Arm otherArm = armOf(f, pose.otherArm, -out, view == View::Side ? 0 : -pose.sweep * 0.3f);
  const Point head = headCentre(f);
  const bool longShaft = g == Gear::Spear || g == Gear::Staff;
  if (view == View::Front) {
    if (flying) wings(s, f, false);
    cape(s, f);
    tail(s, f);
    // Bows and long shafts go behind the body here. Other weapons wait until after the torso and
    // head, but still come before the weapon arm so that the hand closes over the grip.
    if (g == Gear::Bow || longShaft) gear(s, f, g, weaponArm, otherArm);  // held at the side, behind the hand
    legs(s, f);
    robe(s, f);
    torso(s, f);
    hairBehind(s, f, head);
    face(s, f, head);
    eyes(s, f, head);
    hairOver(s, f, head);
    arm(s, f, otherArm);
    if (!(g == Gear::Bow || longShaft)) gear(s, f, g, weaponArm, otherArm);
    arm(s, f, weaponArm);
  } else if (view == View::Back) {
    // Seen from behind, the weapon and both arms are on the far side of the body, so they go
    // first. The eyes are left out, and the cape and then the wings end up on top.
    gear(s, f, g, weaponArm, otherArm);
    arm(s, f, otherArm);
    arm(s, f, weaponArm);
    legs(s, f);
    robe(s, f);
    tail(s, f);
    torso(s, f);
    face(s, f, head);
    hairOver(s, f, head);
    hairBehind(s, f, head);
    cape(s, f);
    if (flying) wings(s, f, false);
  } else {
    // The free arm is the far one from the side and goes first; the weapon arm is the near one and
    // goes last. The two wing calls enclose the body, so one wing shows behind it and one in
    // front.
    arm(s, f, otherArm);
    if (flying) wings(s, f, false);
    tail(s, f);
    cape(s, f);
    legs(s, f);
    robe(s, f);
    torso(s, f);
    if (flying) wings(s, f, true);
    hairBehind(s, f, head);
    face(s, f, head);
    eyes(s, f, head);
    hairOver(s, f, head);
    gear(s, f, g, weaponArm, otherArm);
    arm(s, f, weaponArm);
  }
  if (pose.glow != 0) {
    // The light gathers on a staff's head, or over the raised free hand.
    const Point light = g == Gear::Staff ? offset(weaponArm.hand, direction(f.p, pose.weapon, out), f.p.len(13.5f))
                                         : Point{otherArm.hand.x, otherArm.hand.y - f.p.len(1.5f)};
    spellLight(s, f, light);
  }
  return head;
}

}  // namespace kestrel::forge::units
