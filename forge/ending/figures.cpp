/*
 * Builds people, tents and a ship out of filled polygons, discs and strokes added to a mask the
 * caller owns and later paints. A person is laid out in fractions of its height through a small
 * frame, which mirrors it by facing and sinks the upper body when sitting. The body, head and legs
 * go in first; then the gear decides where the front hand is, the arm reaches to it, and the gear
 * is built from that same point. The ship works alike in fractions of its length.
 */
#include "forge/ending/figures.h"

#include <array>
#include <cmath>
#include <vector>

#include "forge/common/shapes.h"

namespace kestrel::forge::ending {

namespace {
// Places figure coordinates (in heights, x towards the facing side, y up from
// the foot) on the mask.
struct Frame {
  // Heights are measured up from the foot while y grows downward, hence the minus signs. With foot
  // 200 and h 50, the head centre at v 0.925 lands at y 153.75 standing, and at 171.75 sitting
  // with lift 0.36. Points that must stay on the ground go through ground(), which leaves the lift
  // out.
  float x, foot, h, facing, lift;  // lift: how far the upper body sinks when sitting
  Point at(float u, float v) const { return {x + u * h * facing, foot - (v - lift) * h}; }
  Point ground(float u, float v) const { return {x + u * h * facing, foot - v * h}; }
};

// Points go through at(), so the whole shape sinks with a sitting body; a corner that must keep
// its height above the ground has to add f.lift back.
void polygon(Mask& m, const Frame& f, std::initializer_list<std::array<float, 2>> pts) {
  std::vector<Point> p;
  for (const auto& [u, v] : pts) p.push_back(f.at(u, v));
  fillPolygon(m, p);
}

// Widths scale with the figure, so small ones need a floor: the staff of a figure 14 pixels tall
// would be 0.39 pixels wide and is drawn at 0.8.
void line(Mask& m, Point a, Point b, float width) { strokeLine(m, a, b, std::max(width, 0.8f)); }

// The bare head ends at 0.985 heights, but the pointed hat reaches 1.22, so a 54-pixel figure
// wearing it needs about 66 pixels above its foot.
void addHead(Mask& m, const Frame& f, Headwear head) {
  const Point c = f.at(0.01f, 0.925f);
  const float r = 0.06f * f.h;
  switch (head) {
    case Headwear::Bare: fillDisc(m, c.x, c.y, r); break;
    case Headwear::Hood:
      fillDisc(m, c.x, c.y + 0.01f * f.h, r * 1.25f);
      polygon(m, f, {{-0.09f, 0.93f}, {-0.16f, 0.80f}, {-0.02f, 0.84f}});
      break;
    case Headwear::PointedHat:
      fillDisc(m, c.x, c.y, r);
      polygon(m, f, {{-0.14f, 0.955f}, {0.15f, 0.955f}, {0.13f, 0.985f}, {-0.12f, 0.985f}});
      polygon(m, f, {{-0.08f, 0.975f}, {0.08f, 0.975f}, {-0.06f, 1.22f}, {-0.12f, 1.19f}});
      break;
    case Headwear::Helmet:
      fillDisc(m, c.x, c.y, r * 1.12f);
      polygon(m, f, {{-0.02f, 0.99f}, {0.02f, 0.99f}, {-0.05f, 1.09f}, {-0.11f, 1.05f}});  // the crest
      break;
  }
}

// The hand comes in as a mask point, already mirrored and sunk. The swords are therefore offset
// from it in pixels, with facing applied by hand. Gear that stands on the ground first turns
// hand.x back into a fraction of the height, which needs a height and a facing other than zero.
void addGear(Mask& m, const Frame& f, Gear gear, Point hand) {
  const float h = f.h;
  switch (gear) {
    case Gear::None: break;
    case Gear::Sword: {
      // Held low, the blade pointing forward and down.
      line(m, hand, {hand.x + 0.26f * h * f.facing, hand.y + 0.16f * h}, 0.028f * h);
      line(m, {hand.x - 0.03f * h * f.facing, hand.y - 0.04f * h}, {hand.x + 0.03f * h * f.facing, hand.y + 0.04f * h}, 0.02f * h);
      break;
    }
    case Gear::RaisedSword:
      line(m, hand, {hand.x + 0.12f * h * f.facing, hand.y - 0.36f * h}, 0.028f * h);
      line(m, {hand.x - 0.05f * h * f.facing, hand.y - 0.01f * h}, {hand.x + 0.06f * h * f.facing, hand.y + 0.03f * h}, 0.02f * h);
      break;
    case Gear::Staff: {
      // The top lies 0.02 in front of the hand and the bottom 0.02 behind it, so the staff leans
      // forward. Both ends use ground(), so it keeps its full length beside a sitting figure.
      const Point top = f.ground((hand.x - f.x) / (h * f.facing) + 0.02f, 1.14f);
      line(m, top, f.ground((hand.x - f.x) / (h * f.facing) - 0.02f, 0), 0.028f * h);
      fillDisc(m, top.x, top.y, 0.038f * h);
      break;
    }
    case Gear::Spear:
    case Gear::Banner: {
      const float u = (hand.x - f.x) / (h * f.facing);
      const Point top = f.ground(u, 1.32f);
      line(m, top, f.ground(u, 0.02f), 0.024f * h);
      // The point starts at 1.30, a little below the shaft's end at 1.32, so the two overlap
      // without a gap.
      std::array<Point, 3> head{{f.ground(u - 0.03f, 1.30f), f.ground(u, 1.42f), f.ground(u + 0.03f, 1.30f)}};
      fillPolygon(m, head);
      if (gear == Gear::Banner) {
        // The cloth trails behind the bearer; the middle point of its free edge is pulled in to
        // 0.30, between 0.36 and 0.38, which cuts the swallowtail.
        std::array<Point, 5> flag{{f.ground(u, 1.29f), f.ground(u - 0.36f, 1.25f), f.ground(u - 0.30f, 1.13f),
                                   f.ground(u - 0.38f, 1.02f), f.ground(u, 1.06f)}};
        fillPolygon(m, flag);
      }
      break;
    }
    case Gear::Bow: {
      // A bow held out in front, its string towards the archer.
      const float u = (hand.x - f.x) / (h * f.facing);
      // The stave is twelve short strokes, each starting where the last one ended. Halfway, at t
      // 0.5, it is at height 0.76, the standing archer's hand height, and bulges 0.07 forward of
      // the string.
      Point prev = f.ground(u - 0.02f, 0.98f);
      for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        const float bend = std::sin(t * 3.14159265f) * 0.07f;
        const Point p = f.ground(u + bend - 0.02f, 0.98f - 0.44f * t);
        line(m, prev, p, 0.022f * h);
        prev = p;
      }
      line(m, f.ground(u - 0.02f, 0.98f), f.ground(u - 0.02f, 0.54f), 0.008f * h);
      break;
    }
  }
}
}  // namespace

void addFigure(Mask& m, const Figure& fig) {
  const Frame f{fig.x, fig.foot, fig.height, fig.facing, fig.sitting ? 0.36f : 0.0f};
  const float h = fig.height;

  // Adding f.lift cancels the sinking for the two lower corners, so the hem stays 0.12 and 0.16
  // heights above the ground when the wearer sits.
  if (fig.cape) polygon(m, f, {{-0.10f, 0.85f}, {0.06f, 0.85f}, {-0.06f, 0.50f}, {-0.14f, 0.12f + f.lift}, {-0.30f, 0.16f + f.lift}});
  // Neck, chest narrowing to the waist, hips.
  polygon(m, f, {{-0.03f, 0.88f}, {0.035f, 0.88f}, {0.112f, 0.84f}, {0.12f, 0.80f}, {0.085f, 0.58f}, {0.08f, 0.48f},
                 {-0.08f, 0.48f}, {-0.085f, 0.58f}, {-0.12f, 0.80f}, {-0.112f, 0.84f}});
  addHead(m, f, fig.head);

  if (fig.sitting) {
    // Thighs forward to raised knees, shins down to the ground.
    const Point hip = f.at(0.0f, 0.50f);
    // Sitting takes precedence over a robe. The hip sinks to 0.14 heights, below the knee at 0.2,
    // so the thigh slopes upward.
    const Point knee = f.ground(0.22f, 0.2f);
    line(m, hip, knee, 0.09f * h);
    line(m, knee, f.ground(0.26f, 0.0f), 0.07f * h);
  } else if (fig.robe) {
    // The robe replaces the legs; stride widens its hem by half on each side, to 0.34 + stride in
    // all.
    polygon(m, f, {{-0.10f, 0.58f}, {0.10f, 0.58f}, {0.17f + fig.stride / 2, 0.0f}, {-0.17f - fig.stride / 2, 0.0f}});
  } else {
    for (const float side : {-1.0f, 1.0f}) {
      // Each foot moves out by the full stride, so the gap is 0.11 + 2 * stride: a stride of 0.09
      // puts the feet 0.29 heights apart. The toe's 0.05 is added outside the side factor, so both
      // feet point the way the figure faces.
      line(m, f.at(side * 0.05f, 0.50f), f.ground(side * (0.055f + fig.stride), 0.03f), 0.078f * h);
      line(m, f.ground(side * (0.055f + fig.stride), 0.02f), f.ground(side * (0.055f + fig.stride) + 0.05f, 0.0f), 0.05f * h);
    }
  }

  // The back arm hangs or waves; the front arm holds the gear.
  const Point backShoulder = f.at(-0.105f, 0.815f), frontShoulder = f.at(0.105f, 0.815f);
  if (fig.waving) {
    const Point elbow = f.at(-0.2f, 0.95f);
    line(m, backShoulder, elbow, 0.058f * h);
    line(m, elbow, f.at(-0.17f, 1.16f), 0.05f * h);
    fillDisc(m, f.at(-0.17f, 1.17f).x, f.at(-0.17f, 1.17f).y, 0.035f * h);
  } else {
    line(m, backShoulder, f.at(-0.15f, 0.53f), 0.058f * h);
  }
  // This point ties arm and gear together: moving it moves both. The default serves the lowered
  // sword and the empty hand.
  Point hand;
  switch (fig.gear) {
    case Gear::RaisedSword: hand = f.at(0.2f, 1.02f); break;
    case Gear::Staff:
    case Gear::Spear:
    case Gear::Banner: hand = f.at(0.22f, 0.70f); break;
    case Gear::Bow: hand = f.at(0.28f, 0.76f); break;
    default: hand = f.at(0.15f, 0.55f); break;
  }
  line(m, frontShoulder, hand, 0.058f * h);
  addGear(m, f, fig.gear, hand);
}

void addTent(Mask& m, float x, float ground, float width, float height) {
  // The fifth point lifts the middle of the foot by 5% of the height, notching the base where the
  // door is. The ropes reach 0.68 widths either side, so a 52-pixel tent takes up about 71 pixels.
  const std::array<Point, 5> body{{{x - width / 2, ground}, {x - width * 0.08f, ground - height}, {x + width * 0.08f, ground - height},
                                   {x + width / 2, ground}, {x, ground - height * 0.05f}}};
  fillPolygon(m, body);
  // Guy ropes and the pole's tip.
  strokeLine(m, {x - width * 0.08f, ground - height}, {x - width * 0.68f, ground}, 0.8f);
  strokeLine(m, {x + width * 0.08f, ground - height}, {x + width * 0.68f, ground}, 0.8f);
  strokeLine(m, {x, ground - height}, {x, ground - height * 1.12f}, 1.2f);
}

void addShip(Mask& hull, Mask& sails, float x, float waterline, float length, float facing) {
  const float L = length;
  // Both directions scale with the length: at length 84 and waterline 150 the taller mast ends
  // near y 64.
  auto at = [&](float u, float v) { return Point{x + u * L * facing, waterline - v * L}; };
  // The hull: a raised stern castle behind, the bow sweeping up in front.
  const std::vector<Point> body{at(-0.50f, 0.20f), at(-0.36f, 0.20f), at(-0.34f, 0.14f), at(0.30f, 0.12f), at(0.52f, 0.19f),
                                at(0.40f, -0.02f), at(-0.40f, -0.03f)};
  fillPolygon(hull, body);
  strokeLine(hull, at(0.45f, 0.16f), at(0.74f, 0.30f), 0.012f * L);  // bowsprit
  // Two masts with their yards, and the stays.
  for (const auto& [u, top] : {std::pair{-0.12f, 0.92f}, std::pair{0.18f, 1.02f}}) {
    strokeLine(hull, at(u, 0.12f), at(u, top), 0.016f * L);
    strokeLine(hull, at(u, top), at(0.72f, 0.30f), 0.6f);
    strokeLine(hull, at(u, top), at(-0.48f, 0.21f), 0.6f);
    for (const float v : {top - 0.10f, top - 0.42f}) strokeLine(hull, at(u - 0.18f, v), at(u + 0.18f, v), 0.008f * L + 0.3f);
    // Square sails filled by a wind from behind: bellied towards the bow.
    for (const auto& [v0, v1] : {std::pair{top - 0.10f, top - 0.40f}, std::pair{top - 0.42f, top - 0.76f}}) {
      // The outline runs along the top edge towards the bow and returns along the bottom edge, so
      // it doesn't cross itself. The bottom sags by up to 0.05 in the middle.
      std::vector<Point> sail;
      for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        sail.push_back(at(u - 0.17f + 0.34f * t, v0));
      }
      for (int i = 8; i >= 0; --i) {
        const float t = static_cast<float>(i) / 8;
        const float belly = std::sin(t * 3.14159265f) * 0.05f;
        sail.push_back(at(u - 0.15f + 0.30f * t + 0.02f, v1 - belly));
      }
      fillPolygon(sails, sail);
    }
  }
  // A pennant at the main masthead, streaming forward.
  const std::array<Point, 3> pennant{{at(0.18f, 1.02f), at(0.36f, 1.00f), at(0.18f, 0.98f)}};
  fillPolygon(hull, pennant);
}

}  // namespace kestrel::forge::ending
