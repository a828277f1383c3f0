/*
 * Builds the menu's arrow pointer from one seven-point polygon, layering a dark outline, a gold
 * gradient and a thin glint.
 */
#include "forge/menu/cursor_picture.h"

#include <array>

#include "forge/common/shapes.h"
#include "forge/menu/menu_layout.h"

namespace kestrel::forge::menu {

Canvas paintCursor() {
  Canvas c = Canvas::transparent(kCursorWidth, kCursorHeight);
  const std::array<Point, 7> arrow{{{2, 2}, {2, 22.5f}, {7, 18}, {11, 27}, {15, 25}, {11, 16.2f}, {18, 16.2f}}};
  Mask fill(kCursorWidth, kCursorHeight);
  fillPolygon(fill, arrow);
  // The grown mask also covers the arrow itself, so it is painted first and the gradient then
  // leaves only a dark rim.
  const Mask outline = dilated(fill, 1.4f);
  c.paint(outline, 0, 0, solid(rgb(0x1C0E04)));
  c.paint(fill, 0, 0, verticalGradient(2, 27, {rgb(0xFFF6CC), rgb(0xF2C452), rgb(0xA86A1A)}));
  // A glint down the arrow's lit edge.
  Mask glint(kCursorWidth, kCursorHeight);
  strokeLine(glint, {3.4f, 5}, {3.4f, 18}, 1.0f);
  c.paint(glint, 0, 0, solid(rgb(0xFFFFFF)), 0.55f);
  return c;
}

}  // namespace kestrel::forge::menu
