// The party figure on the map: a cloaked traveller in four directions with
// two steps each, and the ship that carries the party over the sea. The
// frames are centred on their point, the feet (the hull) just below it and
// the head (the mast) above, where the battle mark stands.
#include <array>
#include <cmath>

#include "campaign/world_map_layout.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/worldmap/worldmap_pictures.h"

namespace kestrel::forge::worldmap {

namespace {

namespace L = world_map_layout;

enum class Facing { Up, Down, Left, Right };
// The order of the sheet's rows from the top. sheet() takes the row number from the position in
// this array, so a reordering moves the directions to other rows.
constexpr std::array<Facing, 4> kRows{Facing::Up, Facing::Down, Facing::Left, Facing::Right};

// The colours that change between the early and the late traveller; skin, ink and legs are the
// same for both.
struct Look {
  Colour cloak;
  Colour trim;
  Colour hair;
};
constexpr Look kEarly{rgb(0x2F5FA8), rgb(0xE8C060), rgb(0x4A2C14)};
constexpr Look kLate{rgb(0x8A2430), rgb(0xD8D8E0), rgb(0x1C1410)};
constexpr Colour kSkin = rgb(0xF0C8A0);
constexpr Colour kInk = rgb(0x140C08);

void paintMask(Canvas& c, const Mask& m, Colour colour, float opacity = 1.0f) {
  c.paint(m, 0, 0, solid(colour), opacity);
}

// Approximates the ellipse by 24 points, 15 degrees apart. The first point is not repeated at the
// end, unlike in the hand-written outlines below, so this relies on fillPolygon closing the shape.
void fillEllipse(Mask& m, float cx, float cy, float rx, float ry) {
  std::array<Point, 24> p{};
  for (std::size_t k = 0; k < p.size(); ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(p.size());
    p[k] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
  }
  fillPolygon(m, p);
}

// One walker frame, its top-left at (ox, oy) of the sheet.
void paintWalker(Canvas& c, int ox, int oy, Facing facing, int stride, const Look& look) {
  // x is the figure's middle line, 40 pixels into the frame, and y the frame's top; the offsets
  // below are measured from these two.
  const float x = static_cast<float>(ox) + 40, y = static_cast<float>(oy);
  const bool side = facing == Facing::Left || facing == Facing::Right;
  // Up and Down get 1 here as well, so dir has a meaning only where `side` is true.
  const float dir = facing == Facing::Left ? -1.0f : 1.0f;
  // Seen from the side the legs part on one step and pass each other on the
  // other.
  const float swing = stride == 0 ? 3.5f : 0.8f;
  // The masks are as large as the whole sheet, because the shapes are given in sheet coordinates
  // and paintMask lays them down at (0, 0).
  Mask shadow(c.width(), c.height()), legs(c.width(), c.height()), body(c.width(), c.height());
  Mask head(c.width(), c.height()), hair(c.width(), c.height()), face(c.width(), c.height());
  fillEllipse(shadow, x, y + 62, 11, 3.5f);
  if (side) {
    // Both legs start at the same hip. The feet end 7 pixels apart on step 0 and 1.6 apart on step
    // 1.
    strokeLine(legs, {x, y + 52}, {x + swing, y + 62}, 3.2f);
    strokeLine(legs, {x, y + 52}, {x - swing, y + 62}, 3.2f);
  } else {
    // From the front or back the stride shows as a lifted foot: the left one in the picture is 2
    // pixels higher on step 0, the right one on step 1.
    strokeLine(legs, {x - 3.5f, y + 52}, {x - 3.5f, y + 62 - (stride == 0 ? 2.0f : 0.0f)}, 3.2f);
    strokeLine(legs, {x + 3.5f, y + 52}, {x + 3.5f, y + 62 - (stride == 1 ? 2.0f : 0.0f)}, 3.2f);
  }
  const std::array<Point, 5> cloak{
      {{x - 5, y + 37}, {x + 5, y + 37}, {x + 10, y + 55}, {x - 10, y + 55}, {x - 5, y + 37}}};
  fillPolygon(body, cloak);
  fillDisc(head, x + (side ? dir : 0.0f), y + 31, 6.5f);
  // Seen from behind, the hair has the same centre and radius as the head and so hides all the
  // skin. In the other views it is a flat cap over the top, moved towards the back of the head
  // when seen from the side.
  if (facing == Facing::Up) {
    fillDisc(hair, x, y + 31, 6.5f);
  } else {
    fillEllipse(hair, x + (side ? -dir * 1.5f : 0.0f), y + 27.5f, 6.5f, 3.5f);
  }
  if (facing == Facing::Down) {
    fillDisc(face, x - 2.5f, y + 32, 1.0f);
    fillDisc(face, x + 2.5f, y + 32, 1.0f);
  } else if (side) {
    fillDisc(face, x + dir * 4.0f, y + 32, 1.0f);
  }
  // Painted from back to front. Each outline is the part's own mask, widened and filled with ink
  // just before the part covers its middle, so only a thin rim stays visible; swapping the two
  // would bury the part under ink.
  paintMask(c, shadow, kInk, 0.35f);
  paintMask(c, dilated(legs, 0.8f), kInk);
  paintMask(c, legs, rgb(0x5A3A22));
  paintMask(c, dilated(body, 1.0f), kInk);
  // The gradient runs in sheet coordinates, so oy must be added or only the top row would be
  // shaded properly.
  c.paint(body, 0, 0, verticalGradient(oy + 37, oy + 55, {shade(look.cloak, 0.25f), shade(look.cloak, -0.3f)}));
  Mask belt(c.width(), c.height());
  // The cloak is 7.5 pixels wide to each side at this height, so a belt drawn to 7 reaches almost
  // to its edges.
  strokeLine(belt, {x - 7, y + 46}, {x + 7, y + 46}, 1.6f);
  paintMask(c, belt, look.trim);
  paintMask(c, dilated(head, 0.9f), kInk);
  paintMask(c, head, kSkin);
  paintMask(c, hair, look.hair);
  paintMask(c, face, kInk);
}

// One ship frame: the hull seen from the side (left, right) or from the
// bow and stern (down, up), the sail on its mast, waves along the water
// line that change with the step.
void paintShip(Canvas& c, int ox, int oy, Facing facing, int stride) {
  // Up and Down produce the same ship, since the facing is used only for `side` and `dir`.
  const float x = static_cast<float>(ox) + 40, y = static_cast<float>(oy);
  const bool side = facing == Facing::Left || facing == Facing::Right;
  const float dir = facing == Facing::Left ? -1.0f : 1.0f;
  const float half = side ? 22.0f : 12.0f;
  Mask hull(c.width(), c.height()), mast(c.width(), c.height()), sail(c.width(), c.height());
  Mask flag(c.width(), c.height()), waves(c.width(), c.height());
  if (side) {
    // Multiplying by dir mirrors the hull. Facing right, the deck runs from x - 22 at the stern to
    // x + 28 at the raised bow, and the bottom from x - 18 to x + 22.
    const std::array<Point, 5> h{{{x - half * dir, y + 50},
                                  {x + (half + 6) * dir, y + 48},
                                  {x + half * dir, y + 60},
                                  {x - (half - 4) * dir, y + 60},
                                  {x - half * dir, y + 50}}};
    fillPolygon(hull, h);
  } else {
    const std::array<Point, 5> h{
        {{x - half, y + 50}, {x + half, y + 50}, {x + half - 3, y + 60}, {x - half + 3, y + 60}, {x - half, y + 50}}};
    fillPolygon(hull, h);
  }
  // The foot of the mast reaches a little below the deck line, so no gap opens between mast and
  // hull.
  strokeLine(mast, {x, y + 12}, {x, y + 51}, 2.0f);
  // The billow pushes only the sail's lower edge, and only in the side views; from bow or stern it
  // is multiplied by 0, and the two steps differ by flag and waves alone.
  const float billow = stride == 0 ? 2.0f : 4.0f;
  const float sailHalf = side ? 13.0f : 15.0f;
  const std::array<Point, 5> s{{{x - sailHalf, y + 18},
                                {x + sailHalf, y + 18},
                                {x + sailHalf + billow * (side ? dir : 0.0f), y + 44},
                                {x - sailHalf + billow * (side ? dir : 0.0f), y + 44},
                                {x - sailHalf, y + 18}}};
  fillPolygon(sail, s);
  const float flutter = stride == 0 ? 1.5f : -1.5f;
  // In the side views the flag streams towards the stern. Its tip moves 3 pixels between the
  // steps, from y + 15.5 to y + 12.5.
  const std::array<Point, 4> f{
      {{x, y + 12}, {x + 9 * (side ? -dir : 1.0f), y + 14 + flutter}, {x, y + 17}, {x, y + 12}}};
  fillPolygon(flag, f);
  for (int k = -2; k <= 2; ++k) {
    // The dashes stand 10 pixels apart and the second step moves them by half of that, so
    // alternating the two frames makes the water seem to run.
    const float wx = x + static_cast<float>(k) * 10 + (stride == 0 ? 0.0f : 5.0f);
    strokeLine(waves, {wx - 3, y + 63}, {wx + 3, y + 63}, 1.6f);
  }
  paintMask(c, waves, rgb(0xEAF4FF), 0.9f);
  paintMask(c, dilated(hull, 1.0f), kInk);
  c.paint(hull, 0, 0, verticalGradient(oy + 48, oy + 60, {rgb(0xA8743A), rgb(0x5A3418)}));
  paintMask(c, mast, rgb(0x4A2E14));
  paintMask(c, dilated(sail, 0.9f), kInk);
  c.paint(sail, 0, 0, verticalGradient(oy + 18, oy + 44, {rgb(0xFFFBF0), rgb(0xD8D0C0)}));
  paintMask(c, flag, rgb(0xD03A2A));
}

// Calls the painter for each of the eight frames, the step choosing the column and the facing the
// row. The painter receives the frame's corner but draws on the whole canvas, so it must keep
// within its own frame itself.
template <typename Paint>
PxrPicture sheet(Paint paintFrame) {
  Canvas c = Canvas::transparent(L::kFigureWidth, L::kFigureHeight);
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    for (int stride = 0; stride < 2; ++stride) {
      paintFrame(c, stride * L::kFrameSide, static_cast<int>(row) * L::kFrameSide, kRows[row], stride);
    }
  }
  return toPxr(c, Keying::ColourKeyed);
}

}  // namespace

PxrPicture walkerPicture(bool late) {
  const Look& look = late ? kLate : kEarly;
  // sheet() passes no look, so the lambda carries it. The reference stays valid because both looks
  // are constants at namespace scope.
  return sheet([&look](Canvas& c, int ox, int oy, Facing f, int stride) { paintWalker(c, ox, oy, f, stride, look); });
}

PxrPicture shipPicture() { return sheet(paintShip); }

}  // namespace kestrel::forge::worldmap
