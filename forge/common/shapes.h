#pragma once

#include <span>

#include "forge/common/mask.h"

namespace kestrel::forge {

struct Point {
  float x = 0;
  float y = 0;
};

// A rectangle in pixel units with fractional edges: (left, top) to (right, bottom).
struct Box {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Each adds the shape's antialiased coverage to the mask (the larger
// coverage wins where shapes overlap). Coordinates are in mask pixels,
// pixel (x, y) covering x..x+1, y..y+1.

// A closed polygon, filled by the non-zero rule (so self-overlaps stay filled).
void fillPolygon(Mask& mask, std::span<const Point> points);
void fillDisc(Mask& mask, float cx, float cy, float radius);
// A lozenge with its corners `radius` from the centre, up, down and to the sides.
void fillDiamond(Mask& mask, float cx, float cy, float radius);
void fillRoundedBox(Mask& mask, const Box& box, float radius);
// A stroke from a to b, `width` thick with round ends.
void strokeLine(Mask& mask, Point a, Point b, float width);

// Signed distance from a point to the edge of a rounded box: negative inside.
float roundedBoxDistance(float x, float y, const Box& box, float radius);

}  // namespace kestrel::forge
