// The battle's cursor: nine 32 x 36 shapes side by side. The pointing
// shapes (0 to 2) have their hot spot at the frame's top-left; the scroll
// arrows point at the screen edge they scroll towards and touch it.
#include <array>
#include <cmath>
#include <span>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/shapes.h"
#include "forge/menu/cursor_picture.h"

namespace kestrel::forge::battle_menu {

namespace {
using battle_layout::kCursorEdgeShift;
using battle_layout::kCursorHeight;
using battle_layout::kCursorWidth;

// The cursor shapes, by their frame numbers.
enum Shape { kArrow, kMenuHand, kCommandSword, kUp, kDown, kLeft, kRight, kWaiting, kSpare };

// A shape's fill painted with a dark outline round it, as the title's arrow.
void paintOutlined(Canvas& c, const Mask& fill, const Paint& paint) {
  c.paint(dilated(fill, 1.3f), 0, 0, solid(rgb(0x1C0E04)));
  c.paint(fill, 0, 0, paint);
}

// Points of a shape drawn pointing straight up with its tip at (0, 0),
// turned to point up and to the left with the tip at (tx, ty).
Point turned(Point p, float tx, float ty) {
  constexpr float kCos = 0.70710678f, kSin = -0.70710678f;  // 45 degrees anticlockwise
  return {tx + p.x * kCos - p.y * kSin, ty + p.x * kSin + p.y * kCos};
}

void capsule(Mask& m, Point a, Point b, float width, float tx, float ty) {
  strokeLine(m, turned(a, tx, ty), turned(b, tx, ty), width);
}

// A gloved hand pointing its finger at the top-left corner: over a menu.
Canvas menuHand() {
  Canvas c = Canvas::transparent(kCursorWidth, kCursorHeight);
  constexpr float tx = 2.2f, ty = 2.2f;
  Mask glove(kCursorWidth, kCursorHeight);
  capsule(glove, {0, 2.2f}, {0, 13}, 4.6f, tx, ty);          // the pointing finger
  for (const float y : {13.5f, 17.1f, 20.7f})                // three fingers folded
    capsule(glove, {2.5f, y}, {7.5f, y}, 4.2f, tx, ty);
  capsule(glove, {-0.5f, 14}, {3, 24}, 6.5f, tx, ty);         // the back of the hand
  capsule(glove, {-1.5f, 19}, {-5.5f, 14.5f}, 4.0f, tx, ty);  // the thumb
  paintOutlined(c, glove, verticalGradient(2, 30, {rgb(0xFFFFFF), rgb(0xE8E2D4), rgb(0xA8A090)}));
  Mask cuff(kCursorWidth, kCursorHeight);
  capsule(cuff, {-1.5f, 26.5f}, {8, 26.5f}, 4.4f, tx, ty);
  paintOutlined(c, cuff, solid(rgb(0xD8A840)));
  return c;
}

// A short sword, its point at the top-left corner: over the command menu.
Canvas commandSword() {
  Canvas c = Canvas::transparent(kCursorWidth, kCursorHeight);
  constexpr float tx = 1.8f, ty = 1.8f;
  Mask blade(kCursorWidth, kCursorHeight);
  const std::array<Point, 5> edge{{turned({0, 0}, tx, ty), turned({2.2f, 4}, tx, ty), turned({2.2f, 22}, tx, ty),
                                   turned({-2.2f, 22}, tx, ty), turned({-2.2f, 4}, tx, ty)}};
  fillPolygon(blade, edge);
  paintOutlined(c, blade, horizontalGradient(2, 20, {rgb(0xFFFFFF), rgb(0xB8C4D8), rgb(0x6A7894)}));
  Mask hilt(kCursorWidth, kCursorHeight);
  capsule(hilt, {-7, 22.5f}, {7, 22.5f}, 3.2f, tx, ty);  // the cross-guard
  capsule(hilt, {0, 24}, {0, 31}, 3.0f, tx, ty);         // the grip
  fillDisc(hilt, turned({0, 33}, tx, ty).x, turned({0, 33}, tx, ty).y, 2.4f);  // the pommel
  paintOutlined(c, hilt, verticalGradient(14, 30, {rgb(0xFFE08A), rgb(0xC8902A), rgb(0x7A4A10)}));
  return c;
}

// A broad arrow pointing right with its tip at (tipX, 18): turned to the
// other three edges by swapping and mirroring its points.
Canvas scrollArrow(Shape shape) {
  Canvas c = Canvas::transparent(kCursorWidth, kCursorHeight);
  // The arrow along its own axis: a from the tip backwards, b across it.
  const std::array<Point, 7> along{{{0, 0}, {13, -11}, {13, -4.5f}, {26, -4.5f}, {26, 4.5f}, {13, 4.5f}, {13, 11}}};
  std::array<Point, 7> points{};
  for (std::size_t i = 0; i < along.size(); ++i) {
    const float a = along[i].x, b = along[i].y;
    switch (shape) {
      // The right and down tips lie on the last column and row the screen
      // shows of a frame drawn kCursorEdgeShift pixels back from the edge.
      case kRight: points[i] = {kCursorEdgeShift + 1.0f - a, 18 + b}; break;
      case kDown: points[i] = {16 + b, kCursorEdgeShift + 1.0f - a}; break;
      case kLeft: points[i] = {0.2f + a, 18 + b}; break;
      default: points[i] = {16 + b, 0.2f + a}; break;  // up
    }
  }
  Mask fill(kCursorWidth, kCursorHeight);
  fillPolygon(fill, points);
  paintOutlined(c, fill, radialGradient(16, 18, 22, rgb(0xFFF6CC), rgb(0xE0A030)));
  return c;
}

// An hourglass: the stage's events are playing and the battle waits.
Canvas hourglass() {
  Canvas c = Canvas::transparent(kCursorWidth, kCursorHeight);
  Mask glass(kCursorWidth, kCursorHeight);
  const std::array<Point, 6> bulbs{{{8, 6}, {24, 6}, {17.2f, 18}, {24, 30}, {8, 30}, {14.8f, 18}}};
  fillPolygon(glass, bulbs);
  paintOutlined(c, glass, solid(rgb(0xB8D4E8)));
  Mask sand(kCursorWidth, kCursorHeight);
  const std::array<Point, 3> top{{{11.5f, 10}, {20.5f, 10}, {16, 16.5f}}};
  const std::array<Point, 3> heap{{{16, 22}, {22, 29}, {10, 29}}};
  fillPolygon(sand, top);
  fillPolygon(sand, heap);
  c.paint(sand, 0, 0, solid(rgb(0xF0C050)));
  Mask ends(kCursorWidth, kCursorHeight);
  fillRoundedBox(ends, {5, 3, 27, 7}, 1.5f);
  fillRoundedBox(ends, {5, 29, 27, 33}, 1.5f);
  paintOutlined(c, ends, verticalGradient(3, 33, {rgb(0xC8883A), rgb(0x7A4A1A)}));
  return c;
}

Canvas shapeOf(Shape shape) {
  switch (shape) {
    case kArrow:
    case kSpare: {
      Canvas c = Canvas::transparent(kCursorWidth, kCursorHeight);
      c.draw(menu::paintCursor(), 0, 0);
      return c;
    }
    case kMenuHand: return menuHand();
    case kCommandSword: return commandSword();
    case kWaiting: return hourglass();
    default: return scrollArrow(shape);
  }
}
}  // namespace

PxrPicture cursorPicture() {
  PxrPicture sheet = keyedSheet(battle_layout::kCursorSheetWidth, kCursorHeight);
  for (int f = 0; f < battle_layout::kCursorFrames; ++f) place(sheet, shapeOf(static_cast<Shape>(f)), kCursorWidth * f, 0);
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
