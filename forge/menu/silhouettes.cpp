/*
 * Draws flat silhouettes for the menu pictures: a castle, a gliding bird and a planted sword. Each
 * painter gathers its shapes in a coverage mask as large as the canvas and lays that mask down in
 * one colour; the castle then adds halos and lit windows over the finished stone. Heights are
 * subtracted because y grows downwards.
 */
#include "forge/menu/silhouettes.h"

#include <array>
#include <cmath>
#include <vector>

#include "forge/common/shapes.h"

namespace kestrel::forge::menu {

namespace {
void addRect(Mask& m, float l, float t, float r, float b) {
  const std::array<Point, 4> p{{{l, t}, {r, t}, {r, b}, {l, b}}};
  fillPolygon(m, p);
}

// A tower with merlons on top and a pointed roof above them.
void addTower(Mask& m, float cx, float foot, float width, float height, float roof, float s) {
  // The roof's apex ends up at top - 3 * s - roof, a sum that paintCastle repeats to find where
  // its pennant goes.
  const float l = cx - width / 2, r = cx + width / 2, top = foot - height;
  addRect(m, l, top, r, foot);
  // A corbelled gallery slightly wider than the shaft.
  addRect(m, l - 2 * s, top - 3 * s, r + 2 * s, top + 2 * s);
  const std::array<Point, 3> cone{{{l - 3 * s, top - 3 * s}, {cx, top - 3 * s - roof}, {r + 3 * s, top - 3 * s}}};
  fillPolygon(m, cone);
}

// Sets teeth 5 * s wide with equal gaps, starting at l and leaving out one that would pass r. At s
// = 1, l = -62 and r = 62 give twelve teeth, the last from 48 to 53. The 0.01 keeps a tooth ending
// right at r despite rounding; the 0.5 sinks it into the wall so no gap shows. s must be above
// zero, or x would not advance.
void addMerlons(Mask& m, float l, float r, float top, float s) {
  const float w = 5 * s;
  for (float x = l; x + w <= r + 0.01f; x += 2 * w) addRect(m, x, top - 4 * s, x + w, top + 0.5f);
}

// Turns p about the origin. With y pointing down, a positive angle is clockwise on screen.
Point rotated(Point p, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

void paintCastle(Canvas& canvas, float x, float y, float s, Colour stone, Colour windowLight) {
  Mask m(canvas.width(), canvas.height());
  // Curtain wall with merlons.
  addRect(m, x - 62 * s, y - 30 * s, x + 62 * s, y + 2);
  addMerlons(m, x - 62 * s, x + 62 * s, y - 30 * s, s);
  // Corner towers, a gate tower, the keep with its tall spire.
  addTower(m, x - 66 * s, y + 2, 20 * s, 56 * s, 26 * s, s);
  addTower(m, x + 68 * s, y + 2, 18 * s, 48 * s, 22 * s, s);
  addTower(m, x + 28 * s, y + 2, 16 * s, 66 * s, 24 * s, s);
  addRect(m, x - 32 * s, y - 78 * s, x + 8 * s, y);  // the keep
  addMerlons(m, x - 32 * s, x + 8 * s, y - 78 * s, s);
  addTower(m, x - 12 * s, y - 76 * s, 12 * s, 26 * s, 34 * s, s);
  // A pennant on the spire.
  const float mast = y - 76 * s - 26 * s - 3 * s - 34 * s;
  // mast is the tip of the spire's roof, 139 above y at s = 1. The pole starts 4 * s below the
  // tip, inside the cone, so the two join.
  strokeLine(m, {x - 12 * s, mast + 4 * s}, {x - 12 * s, mast - 10 * s}, 1.2f * s);
  const std::array<Point, 4> flag{{{x - 12 * s, mast - 10 * s}, {x + 4 * s, mast - 8 * s}, {x + 1 * s, mast - 6 * s}, {x - 12 * s, mast - 4 * s}}};
  fillPolygon(m, flag);
  canvas.paint(m, 0, 0, solid(stone));

  // Lit windows, each with a small halo.
  const std::array<Point, 8> windows{{{x - 66 * s, y - 40 * s},
                                      {x - 24 * s, y - 60 * s},
                                      {x - 8 * s, y - 60 * s},
                                      {x - 16 * s, y - 40 * s},
                                      {x + 28 * s, y - 52 * s},
                                      {x + 68 * s, y - 30 * s},
                                      {x - 12 * s, y - 92 * s},
                                      {x + 44 * s, y - 14 * s}}};
  Mask lights(canvas.width(), canvas.height()), halo(canvas.width(), canvas.height());
  for (const Point& w : windows) {
    addRect(lights, w.x - 1.2f * s, w.y - 2.4f * s, w.x + 1.2f * s, w.y + 2.4f * s);
    fillDisc(halo, w.x, w.y, 5 * s);
  }
  int grow = 0;
  // The blur radius is cut to a whole number, so a scale of 0.82 gives 3. The result has a margin
  // of grow on each side, hence the offset of -grow that keeps halos centred on their windows.
  const Mask soft = blurred(halo, static_cast<int>(4 * s), grow);
  canvas.paint(soft, -grow, -grow, solid(windowLight), 0.35f);
  canvas.paint(lights, 0, 0, solid(windowLight));
}

void paintKestrel(Canvas& canvas, float cx, float cy, float span, float tilt, Colour colour) {
  // Half an outline from the beak round the right wing to the tail's tip, in
  // units of half the span; the left half mirrors it.
  static constexpr std::array<Point, 17> kHalf{{{0.00f, -0.20f},
                                                {0.04f, -0.17f},
                                                {0.07f, -0.10f},
                                                {0.30f, -0.13f},
                                                {0.55f, -0.12f},
                                                {0.78f, -0.06f},
                                                {0.93f, 0.02f},
                                                {1.00f, 0.10f},
                                                {0.84f, 0.08f},
                                                {0.62f, 0.09f},
                                                {0.40f, 0.12f},
                                                {0.20f, 0.13f},
                                                {0.08f, 0.11f},
                                                {0.06f, 0.22f},
                                                {0.09f, 0.40f},
                                                {0.05f, 0.44f},
                                                {0.00f, 0.42f}}};
  std::vector<Point> outline;
  const float h = span / 2;
  for (const Point& p : kHalf) outline.push_back(p);
  // Mirrors from the point before the tail's tip, so the tip is not doubled. Testing i-- > 0 lets
  // the unsigned index reach 0 without wrapping inside the loop.
  for (size_t i = kHalf.size() - 1; i-- > 0;) outline.push_back({-kHalf[i].x, kHalf[i].y});
  // Turning before moving makes (cx, cy) the pivot. With span 50 and no tilt, the wing tip (1.00,
  // 0.10) lands 25 right of cx and 2.5 below cy.
  for (Point& p : outline) {
    const Point r = rotated(p, tilt);
    p = {cx + r.x * h, cy + r.y * h};
  }
  Mask m(canvas.width(), canvas.height());
  fillPolygon(m, outline);
  canvas.paint(m, 0, 0, solid(colour));
}

void paintPlantedSword(Canvas& canvas, float x, float groundY, float length, float lean, Colour colour) {
  // Widths follow the length: 140 gives a blade 10 wide and a crossguard 56 wide.
  const float w = length / 14;  // blade width
  // Drawn upright with the ground at 0, then leaned about the point of entry.
  const std::vector<Point> shape{{-w / 2, 0},
                                 {-w / 2, -length * 0.62f},
                                 {-w * 2.6f, -length * 0.64f},
                                 {-w * 2.8f, -length * 0.68f},
                                 {-w * 0.45f, -length * 0.68f},
                                 {-w * 0.45f, -length * 0.86f},
                                 {-w * 0.9f, -length * 0.88f},
                                 {-w * 0.9f, -length * 0.95f},
                                 {0, -length},
                                 {w * 0.9f, -length * 0.95f},
                                 {w * 0.9f, -length * 0.88f},
                                 {w * 0.45f, -length * 0.86f},
                                 {w * 0.45f, -length * 0.68f},
                                 {w * 2.8f, -length * 0.68f},
                                 {w * 2.6f, -length * 0.64f},
                                 {w / 2, -length * 0.62f},
                                 {w / 2, 0}};
  std::vector<Point> placed;
  for (const Point& p : shape) {
    // The origin is the point of entry, so leaning keeps it at (x, groundY); a positive lean
    // carries the pommel to the right.
    const Point r = rotated(p, lean);
    placed.push_back({x + r.x, groundY + r.y});
  }
  Mask m(canvas.width(), canvas.height());
  fillPolygon(m, placed);
  canvas.paint(m, 0, 0, solid(colour));
}

}  // namespace kestrel::forge::menu
