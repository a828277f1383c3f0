// The speakers' portraits: a head and shoulders in the speaker's own
// colours (those of its figure on the field), calm, smiling or stern by the
// expression, on the colour key.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "battle/dialogue_layout.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/dialogue/dialogue_pictures.h"
#include "forge/units/unit_figure.h"
#include "forge/units/unit_looks.h"
#include "rules/portrait_table.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::dialogue {

namespace {

namespace L = dialogue_layout;
using units::Hair;
using units::Hat;
using units::UnitLook;

// The face is built from these values, in picture pixels with y growing downward. The head's
// ellipse is centred at (kCx, 64) and spans y 23 to 105; eyes, mouth, hair and hats are mostly
// placed relative to it, while the shoulders and neck use fixed rows.
constexpr int kW = L::kPortraitWidth;
constexpr int kH = L::kPortraitHeight;
constexpr float kCx = kW / 2.0f;
constexpr float kHeadY = 64;
constexpr float kHeadRx = 33;
constexpr float kHeadRy = 41;

// The order matters: subjectOf casts a column of PortraitTable straight to a Mood, so columns 0, 1
// and 2 mean calm, smiling and stern.
enum class Mood { Calm, Smiling, Stern };

// Who a portrait shows: the first speaker, expression and look that name it.
struct Subject {
  // A number that no table entry names keeps these defaults and shows the last unit type, calm, in
  // its early look.
  int type = kUnitTypeCount - 1;
  Mood mood = Mood::Calm;
  bool late = false;
};

Subject subjectOf(int number) {
  for (int speaker = 0; speaker < kPortraitSpeakers; ++speaker)
    for (int e = 0; e < kPortraitExpressions; ++e) {
      const int early = PortraitTable[static_cast<std::size_t>(speaker)][static_cast<std::size_t>(e)];
      // Speakers from kLateLookSpeakers on have no entry in the offset table, so the test also
      // guards the index. An offset of 0 means no late look. With entry 10 and offset 5, number 10
      // matches as early and 15 as late.
      const int offset = speaker < kLateLookSpeakers ? LatePortraitOffset[static_cast<std::size_t>(speaker)] : 0;
      const bool isEarly = early == number, isLate = offset != 0 && early + offset == number;
      if (!isEarly && !isLate) continue;
      // Speakers beyond the unit types share the last type, which keeps the look lookup in range.
      return {std::min(speaker, kUnitTypeCount - 1), static_cast<Mood>(e), isLate};
    }
  return {};
}

// An ellipse's coverage with a one-pixel soft edge.
Mask ellipse(float cx, float cy, float rx, float ry) {
  Mask m(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      // The normalised distance is 1 on the rim, so scaling by the smaller radius gives roughly
      // pixels, and 0.5 puts half coverage on the rim itself. For radii 6 and 4, a pixel centre 6
      // to the side gets 0.5 and one 3 to the side gets 2.5, clamped to 1.
      const float edge = (1 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry) + 0.5f;
      m.at(x, y) = std::clamp(edge, 0.0f, 1.0f);
    }
  return m;
}

// Keeps only the part of a mask above `y` (a fringe, a cap).
Mask above(Mask m, float y) {
  for (int row = 0; row < m.height(); ++row) {
    // A row spans row to row + 1, so a cut at 47.5 keeps half of row 47 and nothing from row 48
    // down.
    const float keep = std::clamp(y - static_cast<float>(row), 0.0f, 1.0f);
    for (int x = 0; x < m.width(); ++x) m.at(x, row) *= keep;
  }
  return m;
}

// A shape with the figures' dark outline round it.
void outlined(Canvas& c, const Mask& shape, Colour colour) {
  // The grown shape goes down first; the fill then covers its middle and leaves just the dark
  // border showing.
  c.paint(dilated(shape, 1.5f), 0, 0, solid(rgb(units::kOutline)));
  c.paint(shape, 0, 0, solid(colour));
}

void stroke(Canvas& c, std::initializer_list<Point> points, float width, Colour colour) {
  // All segments unite in one mask that is painted once, so the joints do not blend twice. Fewer
  // than two points draw nothing.
  Mask m(kW, kH);
  const Point* prev = nullptr;
  for (const Point& p : points) {
    if (prev) strokeLine(m, *prev, p, width);
    prev = &p;
  }
  c.paint(m, 0, 0, solid(colour));
}

void paintShoulders(Canvas& c, const UnitLook& look) {
  Mask body(kW, kH);
  // The box runs 20 pixels past the bottom edge, so the picture cuts the shoulders off there
  // without a closing outline.
  fillRoundedBox(body, {18, 112, kW - 18.0f, kH + 20.0f}, 22);
  outlined(c, body, rgb(look.armour == units::Armour::Plate ? look.metal : look.tunic));
  Mask collar(kW, kH);
  const Point v[] = {{kCx - 22, 112}, {kCx + 22, 112}, {kCx, 132}};
  fillPolygon(collar, v);
  c.paint(collar, 0, 0, solid(rgb(look.trim)));
  Mask neck(kW, kH);
  // The neck's top end, at 92, is later hidden by the chin, which reaches down to 105.
  fillRoundedBox(neck, {kCx - 12, 92, kCx + 12, 120}, 4);
  outlined(c, neck, shade(rgb(look.skin), -0.15f));
}

void paintHairBehind(Canvas& c, const UnitLook& look) {
  if (look.hair == Hair::Bald) return;
  // Larger than the face and centred 6 higher, this leaves about 10 pixels of hair showing above
  // the forehead once the face is painted over it.
  Mask hair = ellipse(kCx, kHeadY - 6, kHeadRx + 6, kHeadRy + 4);
  if (look.hair == Hair::Long || look.hair == Hair::Tail) {
    Mask fall(kW, kH);
    fillRoundedBox(fall, {kCx - kHeadRx - 6, kHeadY - 10, kCx + kHeadRx + 6, kHeadY + 52}, 12);
    // Uniting the falling hair with the crown before outlining gives one silhouette, with no dark
    // line where they meet.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) hair.unite(x, y, fall.at(x, y));
  }
  outlined(c, hair, rgb(look.hairColour));
}

void paintFace(Canvas& c, const UnitLook& look, Mood mood) {
  const Colour skin = rgb(look.skin), dark = rgb(units::kOutline);
  outlined(c, ellipse(kCx, kHeadY, kHeadRx, kHeadRy), skin);
  // Eyes, brows, nose and mouth.
  for (const float side : {-1.0f, 1.0f}) {
    const float ex = kCx + side * 13;
    Mask white = ellipse(ex, kHeadY + 2, 6, 4);
    c.paint(white, 0, 0, solid(rgb(0xF4F0E8)));
    c.paint(ellipse(ex, kHeadY + 2, 3, 3.5f), 0, 0, solid(dark));
    // A stern brow comes down towards the nose.
    const float innerY = kHeadY - (mood == Mood::Stern ? 5.0f : 10.0f);
    const float outerY = kHeadY - (mood == Mood::Stern ? 12.0f : 10.0f);
    stroke(c, {{ex - side * 7, innerY}, {ex + side * 7, outerY}}, 2.5f, shade(rgb(look.hairColour), -0.3f));
  }
  stroke(c, {{kCx, kHeadY + 6}, {kCx - 3, kHeadY + 16}, {kCx + 1, kHeadY + 17}}, 1.5f, shade(skin, -0.35f));
  const float my = kHeadY + 26;
  // With y growing downward, a smile has its corners at 87 and its middle at 92, while a stern
  // mouth has corners at 93 and its middle at 90.
  switch (mood) {
    case Mood::Calm: stroke(c, {{kCx - 8, my}, {kCx + 8, my}}, 2, shade(skin, -0.5f)); break;
    case Mood::Smiling:
      stroke(c, {{kCx - 10, my - 3}, {kCx - 4, my + 2}, {kCx + 4, my + 2}, {kCx + 10, my - 3}}, 2, shade(skin, -0.5f));
      break;
    case Mood::Stern:
      stroke(c, {{kCx - 9, my + 3}, {kCx - 3, my}, {kCx + 3, my}, {kCx + 9, my + 3}}, 2, shade(skin, -0.5f));
      break;
  }
}

void paintTop(Canvas& c, const UnitLook& look) {
  const Colour metal = rgb(look.metal), trim = rgb(look.trim);
  switch (look.hat) {
    case Hat::Helmet:
    case Hat::Horned:
      // The cut comes before the outline, so the helmet's straight lower edge at y 48 gets a dark
      // border too.
      outlined(c, above(ellipse(kCx, kHeadY - 4, kHeadRx + 5, kHeadRy + 3), kHeadY - 16), metal);
      if (look.hat == Hat::Horned)
        for (const float side : {-1.0f, 1.0f}) {
          Mask horn(kW, kH);
          const Point h[] = {
              {kCx + side * 26, kHeadY - 24}, {kCx + side * 36, kHeadY - 28}, {kCx + side * 42, kHeadY - 58}};
          // Mirroring reverses the order of the corners, which the non-zero fill rule accepts
          // either way round.
          fillPolygon(horn, h);
          outlined(c, horn, rgb(0xE8E0C8));
        }
      break;
    case Hat::Hood:
      outlined(c, above(ellipse(kCx, kHeadY - 2, kHeadRx + 8, kHeadRy + 6), kHeadY - 14), rgb(look.capeColour));
      break;
    case Hat::Wizard: {
      Mask hat(kW, kH);
      const Point h[] = {{kCx - 44, kHeadY - 22}, {kCx + 44, kHeadY - 22}, {kCx + 6, 2}};
      fillPolygon(hat, h);
      outlined(c, hat, rgb(look.tunic));
      break;
    }
    case Hat::Circlet:
    case Hat::Crown:
    case Hat::Bandana:
      if (look.hair != Hair::Bald)
        outlined(c, above(ellipse(kCx, kHeadY - 6, kHeadRx + 4, kHeadRy + 2), kHeadY - 20), rgb(look.hairColour));
      // The band is centred on y 44, exactly where the hair above was cut, so it covers that edge.
      stroke(c, {{kCx - kHeadRx + 2, kHeadY - 20}, {kCx + kHeadRx - 2, kHeadY - 20}}, 4,
             look.hat == Hat::Bandana ? trim : rgb(0xE0B040));
      break;
    case Hat::Bare:
      // The fringe over the forehead.
      if (look.hair != Hair::Bald)
        outlined(c, above(ellipse(kCx, kHeadY - 6, kHeadRx + 4, kHeadRy + 2), kHeadY - 18), rgb(look.hairColour));
      break;
  }
}

}  // namespace

// Layers go from back to front: shoulders and neck, hair behind, face, then hat or fringe. Each
// paints over the last, so changing the order would hide features.
PxrPicture portraitPicture(int number) {
  const Subject s = subjectOf(number);
  const UnitLook& look = units::unitLook(s.type, s.late);
  Canvas c = Canvas::transparent(kW, kH);
  paintShoulders(c, look);
  paintHairBehind(c, look);
  paintFace(c, look, s.mood);
  paintTop(c, look);
  PxrPicture p = toPxr(c, Keying::ColourKeyed);
  // The top-left pixel is forced to the key whatever was painted there.
  p.at(0, 0) = 0;
  return p;
}

}  // namespace kestrel::forge::dialogue
