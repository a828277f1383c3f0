// The bodies that are not built like a man: the ghost that floats on a
// wisp, the worm that rears up in rings, and the dragons on four legs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "forge/units/figure_geometry.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::units {

namespace {
constexpr uint32_t kHorn = 0xE6DCC0;

// A negative `k` shades the other way, which the dragon's jaw uses in the front view.
Colour darker(uint32_t c, float k) { return shade(hex(c), -k); }

// Draws a disc with a cross through it, whose arms reach 1.3 radii from the middle. A glow of 1
// gives the small size, any other non-zero value the large one. `at` and `r` are already in
// pixels, so only the stroke width still goes through len.
void glowAt(Sketch& s, const Place& p, const Pose& pose, Colour c, Point at) {
  if (pose.glow == 0) return;
  const float r = p.len(pose.glow == 1 ? 2.8f : 4.2f);
  s.part(c, Finish::Glow).disc(at, r);
  s.line({at.x - 1.3f * r, at.y}, {at.x + 1.3f * r, at.y}, p.len(1.0f))
      .line({at.x, at.y - 1.3f * r}, {at.x, at.y + 1.3f * r}, p.len(1.0f));
}

// How far a blow carries the head ahead and down: most at the strike.
float lunge(const Pose& pose) { return pose.lean * 2.2f; }
}  // namespace

// Parts are painted in the order they are opened, so the wisp lies at the back, then the arms, the
// head and the face. The returned point is the middle of the head, in canvas pixels.
Point sketchGhost(Sketch& s, const UnitLook& look, const Pose& pose, const Stance& st) {
  const Place p{st, st.scale * look.height};
  const bool side = st.view == View::Side;
  // One of the two is zero in each view, so the sums below can add both. A lean of 2 moves the
  // head 2.6 units ahead in the side view (0.8 * 2 + 1), and 1 unit to the left in the others.
  const float lean = side ? pose.lean : 0, sway = side ? 0 : -pose.lean * 0.5f;
  const float bob = pose.bob * 1.5f;
  const Point head = p.fwd(lean * 0.8f + (side ? 1.0f : 0) + sway, 40 + bob);
  // From the side the wisp drags behind by 6 units or more; otherwise it swings with the stride.
  // Its tip has no bob, so the tail stays at one height while the rest floats.
  const float trail = side ? -6.0f - std::abs(pose.stride) * 2 : pose.stride * 2;
  // The wisp: wide under the head, trailing off to a point.
  s.part(hex(look.tunic))
      .polygon({p.fwd(-7 + lean * 0.6f + sway, 36 + bob), p.fwd(7 + lean * 0.6f + sway, 36 + bob),
                p.fwd(8 + lean * 0.3f, 20 + bob), p.fwd(6, 10 + bob), p.fwd(3 + trail * 0.5f, 5 + bob),
                p.fwd(trail, 1.5f), p.fwd(-3 + trail * 0.5f, 5 + bob), p.fwd(-7, 10 + bob),
                p.fwd(-8 + lean * 0.3f, 20 + bob)});
  // The side view shows one arm, driven by pose.arm; the other views show both, the left one
  // driven by pose.otherArm.
  for (const float e : side ? std::vector<float>{1.0f} : std::vector<float>{-1.0f, 1.0f}) {
    const float a = radians(e > 0 ? pose.arm : pose.otherArm);
    const Point root = p.fwd(e * (side ? 1.5f : 6.5f) + lean * 0.7f + sway, 33 + bob);
    // An angle of 0 hangs down and 90 points ahead. Seen from front or back, an arm at 90 degrees
    // runs outwards at 0.7 of its length, which stands for the foreshortening.
    const Point d =
        side ? Point{std::sin(a) * st.side, std::cos(a)} : Point{e * (0.3f + 0.4f * std::sin(a)), std::cos(a) * 0.9f};
    const Point hand = offset(root, d, p.len(11));
    s.part(hex(look.skin)).line(root, hand, p.len(3.4f));
    // The claw carries on along the arm's own direction, so it needs no angle of its own.
    s.part(hex(kHorn)).line(hand, offset(hand, d, p.len(3.0f)), p.len(1.0f));
  }
  s.part(hex(look.skin)).disc(head, p.len(6.6f));
  if (st.view != View::Back) {
    s.part(hex(0x182038), Finish::Flat);
    if (side) {
      s.ellipse({head.x + st.side * p.len(2.6f), head.y}, p.len(1.2f), p.len(1.8f))
          .ellipse({head.x + st.side * p.len(1.5f), head.y + p.len(3.2f)}, p.len(1.0f), p.len(1.3f));
    } else {
      s.ellipse({head.x - p.len(2.4f), head.y}, p.len(1.4f), p.len(2.0f))
          .ellipse({head.x + p.len(2.4f), head.y}, p.len(1.4f), p.len(2.0f));
      s.ellipse({head.x, head.y + p.len(3.4f)}, p.len(1.2f), p.len(1.5f));
    }
  }
  glowAt(s, p, pose, hex(look.magic), p.fwd(lean + (side ? 4.0f : 0), 52 + bob));
  return head;
}

// The body is a chain of overlapping discs laid from tail to head, each covering part of the one
// before. The head's details then hang on the last ring's centre, so they follow the pose without
// sums of their own.
Point sketchWorm(Sketch& s, const UnitLook& look, const Pose& pose, const Stance& st) {
  const Place p{st, st.scale * look.height};
  const bool side = st.view == View::Side;
  constexpr int kRings = 9;
  const float reach = lunge(pose), dip = pose.crouch * 3.0f;
  Point head{};
  for (int i = 0; i < kRings; ++i) {
    // Runs from exactly 0 at the tail to 1 at the head.
    const float t = static_cast<float>(i) / (kRings - 1);
    const float wave = std::sin(t * 5.0f + pose.stride * 1.5f + pose.bob) * 2.0f;
    // The square of t leaves the tail planted while the head takes the full reach. Outside the
    // side view the wave fades by (1 - t), so the head does not wriggle but only sways with the
    // lean.
    const float u = side ? -13.0f + 16.0f * t + (reach + pose.bob) * t * t : wave * (1 - t) - pose.lean * 0.4f * t;
    // The power makes the body lie low and then rear up: at rest the heights are 7 at the tail,
    // about 18.7 halfway and 38 at the head.
    const float v = 7.0f + 31.0f * std::pow(t, 1.4f) - dip * t * t + pose.bob * t;
    // From 7.5 units at the tail to 4.9 at the head; even rings stand out by 0.3.
    const float r = 7.2f - 2.6f * t + (i % 2 == 0 ? 0.3f : 0);
    const Point c = side ? p.fwd(u, v) : p.at(u, v);
    s.part(i % 2 == 0 ? hex(look.skin) : darker(look.skin, 0.12f)).disc(c, p.len(r));
    // The belly plate sits towards the front of its ring. The last ring goes without, as the head
    // is drawn over it.
    if (side && i < kRings - 1)
      s.part(hex(look.trim), Finish::Cloth)
          .ellipse({c.x + st.side * p.len(r * 0.7f), c.y}, p.len(r * 0.32f), p.len(r * 0.75f));
    head = c;
  }
  // The head: a blunt end with two mandibles and small yellow eyes.
  const float dir = side ? st.side : 0;
  const float open = pose.lean > 1.5f ? 1.6f : 1.0f;
  s.part(hex(look.tunic)).disc(head, p.len(5.6f));
  s.part(hex(kHorn));
  // From the side `e` picks the upper (-1) or lower (1) mandible, since y grows downwards;
  // otherwise the left or right one. A strike moves the side roots from 1.8 to 2.88 units off the
  // middle.
  for (const float e : {-1.0f, 1.0f}) {
    const Point root{head.x + (side ? dir * p.len(3.5f) : e * p.len(3.5f)),
                     head.y + p.len(side ? e * 1.8f * open : 2.5f)};
    const Point tip{root.x + (side ? dir * p.len(4.5f) : e * p.len(1.0f * open)),
                    root.y + p.len(side ? e * 1.2f * open : 4.0f)};
    s.polygon({root, tip, {root.x, root.y + p.len(1.6f)}});
  }
  if (st.view != View::Back) {
    s.part(hex(0xF0D030), Finish::Flat);
    if (side) s.disc({head.x + dir * p.len(1.8f), head.y - p.len(2.4f)}, p.len(1.0f));
    else
      s.disc({head.x - p.len(2.2f), head.y - p.len(1.5f)}, p.len(1.0f))
          .disc({head.x + p.len(2.2f), head.y - p.len(1.5f)}, p.len(1.0f));
  }
  glowAt(s, p, pose, hex(look.magic), {head.x, head.y - p.len(9)});
  return head;
}

// The side view is drawn and returned on its own; front and back share the second half. In both
// halves the order of the parts decides what covers what.
Point sketchDragon(Sketch& s, const UnitLook& look, const Pose& pose, const Stance& st) {
  const Place p{st, st.scale * look.height};
  const Colour hide = hex(look.skin), belly = hex(look.tunic), spines = hex(look.trim), dark = darker(look.skin, 0.3f);
  // Any glow raises the head by 4 units, and a lean of 2 gives a reach of 4.4.
  const float reach = lunge(pose), dip = pose.crouch * 1.5f, rear = pose.glow != 0 ? 4.0f : 0.0f;
  // A switch rather than a scale: the jaws are either shut or fully open, and the factor is added
  // into their coordinates.
  const float bite = pose.lean > 1.5f ? 1.0f : 0.0f;
  if (st.view == View::Side) {
    const float dir = st.side;
    // Legs move in diagonal pairs: the far foreleg and near hind leg by -step, the other two by
    // +step. A stride of 1 puts the near forefoot at 14 and the far one at 8.
    const float step = pose.stride * 3.0f;
    // Far legs, tail, far wing, body, near legs, neck and head.
    s.part(dark)
        .line(p.fwd(9, 20), p.fwd(11 - step, 2), p.len(5))
        .line(p.fwd(-11, 20), p.fwd(-10 + step, 2), p.len(5.5f));
    s.part(hide)
        .line(p.fwd(-14, 22), p.fwd(-26, 14 + pose.bob), p.len(7))
        .line(p.fwd(-26, 14 + pose.bob), p.fwd(-38, 5), p.len(4));
    s.part(spines).polygon({p.fwd(-38, 5), p.fwd(-43, 8), p.fwd(-41, 2)});
    // The far wing is drawn before the body and the near one, slightly shifted, after it, so the
    // body passes between them. The tips bob twice as far as the pose.
    s.part(dark).polygon({p.fwd(-2, 31), p.fwd(-10, 44 + pose.bob * 2), p.fwd(-18, 42 + pose.bob * 2), p.fwd(-16, 30)});
    s.part(hide).ellipse(p.fwd(-2, 22 + pose.bob * 0.5f), p.len(19), p.len(11));
    s.part(belly).ellipse(p.fwd(0, 16 + pose.bob * 0.5f), p.len(14), p.len(5));
    s.part(spines);
    for (int i = 0; i < 5; ++i) {
      const float u = -14.0f + 6.0f * static_cast<float>(i);
      s.polygon({p.fwd(u - 2, 31.5f), p.fwd(u, 36.5f), p.fwd(u + 2, 31.5f)});
    }
    s.part(hide).polygon({p.fwd(-4, 32), p.fwd(-9, 46 + pose.bob * 2), p.fwd(-15, 44 + pose.bob * 2), p.fwd(-13, 31)});
    s.part(hide)
        .line(p.fwd(10, 18), p.fwd(11 + step, 2), p.len(5.5f))
        .line(p.fwd(-10, 18), p.fwd(-11 - step, 2), p.len(6));
    s.part(hex(kHorn));
    // These two values repeat the near feet's positions above and must change with them.
    for (const float u : {11 + step, -11 - step}) s.polygon({p.fwd(u - 3, 1), p.fwd(u + 3.5f, 1), p.fwd(u + 4.5f, 0)});
    // The head below uses the same reach, bob, rear and dip, 3 units further ahead and up. A term
    // changed in one alone would pull head and neck apart.
    const Point neckTop = p.fwd(19 + reach, 36 + pose.bob + rear - dip);
    s.part(hide).line(p.fwd(12, 26), neckTop, p.len(8));
    s.part(belly).line(p.fwd(14, 22), offset(neckTop, {0, 1}, p.len(2.5f)), p.len(3.5f));
    const Point head = p.fwd(22 + reach, 39 + pose.bob + rear - dip);
    s.part(hide).ellipse(head, p.len(6.5f), p.len(4.5f));
    // Opens no new part, so the snout joins the skull's mask and the two are shaded as one piece.
    s.polygon({{head.x, head.y - p.len(2.5f)},
               {head.x + dir * p.len(11), head.y - p.len(0.5f) + p.len(bite)},
               {head.x + dir * p.len(10.5f), head.y + p.len(1.5f)},
               {head.x, head.y + p.len(2.5f)}});
    // A bite drops the jaw's tip from 2 to 5 units below the head's middle, opening the mouth
    // under the snout.
    s.part(darker(look.skin, 0.1f))
        .polygon({{head.x, head.y + p.len(1.5f)},
                  {head.x + dir * p.len(9), head.y + p.len(2.0f + bite * 3)},
                  {head.x, head.y + p.len(4)}});
    s.part(hex(kHorn))
        .polygon({{head.x - dir * p.len(1), head.y - p.len(3)},
                  {head.x - dir * p.len(8), head.y - p.len(7)},
                  {head.x - dir * p.len(3), head.y - p.len(1)}});
    s.part(hex(0xF8D030), Finish::Flat).disc({head.x + dir * p.len(2.5f), head.y - p.len(1.5f)}, p.len(1.1f));
    // Beyond the snout's tip, which ends 11 units ahead.
    glowAt(s, p, pose, hex(look.magic), {head.x + dir * p.len(14), head.y});
    return head;
  }
  const bool front = st.view == View::Front;
  const float sway = -pose.lean * 0.6f, step = pose.stride * 1.5f;
  // Folded wings at the shoulders and the tail beside the body.
  s.part(dark);
  for (const float e : {-1.0f, 1.0f})
    s.polygon({p.at(e * 9, 30), p.at(e * 20, 44 + pose.bob * 2), p.at(e * 22, 34), p.at(e * 15, 24)});
  // From the front the tail must come before the body, which hides its root; from the back it is
  // drawn after the body instead.
  if (front) s.part(hide).line(p.at(12, 14), p.at(26, 6), p.len(5)).line(p.at(26, 6), p.at(34, 3), p.len(3));
  s.part(hex(kHorn));
  for (const float e : {-1.0f, 1.0f})
    s.polygon({p.at(e * 12.5f - 3, 1), p.at(e * 12.5f + 3, 1), p.at(e * 12.5f + e * 4, 0)});
  // A foot only lifts, never sinks: a stride of 1 raises the left foot from 2 to 3.5 and leaves
  // the right at 2, and a negative stride does the reverse.
  s.part(front ? darker(look.skin, 0.05f) : hide)
      .line(p.at(-12, 18), p.at(-12.5f, 2 + std::max(0.0f, step)), p.len(6.5f));
  s.line(p.at(12, 18), p.at(12.5f, 2 + std::max(0.0f, -step)), p.len(6.5f));
  s.part(hide).ellipse(p.at(sway * 0.3f, 21 + pose.bob * 0.5f), p.len(16), p.len(12.5f));
  if (front) {
    s.part(belly).ellipse(p.at(sway * 0.3f, 19 + pose.bob * 0.5f), p.len(9), p.len(9));
  } else {
    s.part(hide).line(p.at(0, 14), p.at(3 + step, 3), p.len(7)).line(p.at(3 + step, 3), p.at(9, 0.5f), p.len(4));
    s.part(spines);
    for (int i = 0; i < 4; ++i) {
      const float v = 16.0f + 5.0f * static_cast<float>(i);
      s.polygon({p.at(-2, v), p.at(0, v + 4), p.at(2, v)});
    }
  }
  // With no "ahead" to show, a lunge lowers the head: a reach of 4.4 brings it down by about 3.5
  // units.
  const Point head = p.at(sway, 40 + pose.bob + rear - dip - reach * 0.8f);
  s.part(hide).line(p.at(sway * 0.5f, 26), head, p.len(9));
  if (front) s.part(belly).line(p.at(sway * 0.5f, 26), offset(head, {0, 1}, p.len(3)), p.len(4));
  // Drawn before the skull, which then covers the horns' roots.
  s.part(hex(kHorn));
  for (const float e : {-1.0f, 1.0f})
    s.polygon({{head.x + e * p.len(3), head.y - p.len(3)},
               {head.x + e * p.len(8), head.y - p.len(10)},
               {head.x + e * p.len(5), head.y - p.len(1.5f)}});
  s.part(hide).ellipse(head, p.len(7), p.len(5.5f));
  if (front) {
    s.part(darker(look.skin, -0.1f)).ellipse({head.x, head.y + p.len(3.5f + bite)}, p.len(4.5f), p.len(3.2f + bite));
    if (bite > 0) s.part(hex(0x501818), Finish::Flat).ellipse({head.x, head.y + p.len(4.5f)}, p.len(2.5f), p.len(1.5f));
    s.part(hex(0xF8D030), Finish::Flat)
        .disc({head.x - p.len(3), head.y - p.len(1)}, p.len(1.2f))
        .disc({head.x + p.len(3), head.y - p.len(1)}, p.len(1.2f));
  }
  glowAt(s, p, pose, hex(look.magic), {head.x, head.y + (front ? p.len(6) : -p.len(5))});
  return head;
}

// The table's flags come before the look: a type without a weapon gets a staff whatever its reach,
// and look.melee counts only when the reach is neither bow nor spear. `type` indexes the table
// directly, so it must be a valid row.
Gear gearOf(int type, const UnitLook& look) {
  const UnitTypeInfo& info = UnitTypeTable[static_cast<size_t>(type)];
  if (info.noWeapon) return Gear::Staff;
  if (info.reach == reach::kBow) return Gear::Bow;
  if (info.reach == reach::kSpear) return Gear::Spear;
  switch (look.melee) {
    case Melee::Sword: return Gear::Sword;
    case Melee::Greatsword: return Gear::Greatsword;
    case Melee::Axe: return Gear::Axe;
    case Melee::Claws: return Gear::Claws;
  }
  return Gear::Sword;
}

// Gear and flying matter to the humanoid alone. A body without a case draws nothing and yields the
// point at its feet in place of a head.
Point sketchUnit(Sketch& sketch, const UnitLook& look, Gear gear, bool flying, const Pose& pose, const Stance& stance) {
  switch (look.body) {
    case Body::Humanoid: return sketchHumanoid(sketch, look, gear, flying, pose, stance);
    case Body::Ghost: return sketchGhost(sketch, look, pose, stance);
    case Body::Worm: return sketchWorm(sketch, look, pose, stance);
    case Body::Dragon: return sketchDragon(sketch, look, pose, stance);
  }
  return {stance.x, stance.ground};
}

}  // namespace kestrel::forge::units
