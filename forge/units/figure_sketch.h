#pragma once

// A figure drawn as a stack of parts: each part is a shape in one colour,
// shaded as a rounded surface lit from the top left, and the whole stack
// gets a dark outline so the figure reads on any ground. Parts are
// rasterised only over their own bounds: a sheet paints thousands of them.

#include <initializer_list>
#include <vector>

#include "forge/common/canvas.h"
#include "forge/common/shapes.h"

namespace kestrel::forge::units {

enum class Finish {
  Cloth,  // soft shading across the part
  Metal,  // strong highlight and dark lower edge
  Flat,   // one colour: eyes, belts, stitches
  Glow,   // bright core fading outwards, no outline round it
};

class Sketch {
 public:
  // Starts a part; the shapes added next belong to it.
  Sketch& part(Colour colour, Finish finish = Finish::Cloth);
  Sketch& disc(Point c, float radius);
  Sketch& ellipse(Point c, float rx, float ry);
  Sketch& polygon(std::initializer_list<Point> points);
  Sketch& polygon(const std::vector<Point>& points);
  Sketch& line(Point a, Point b, float width);

  // Paints every part over the outline, onto `canvas`.
  void render(Canvas& canvas, Colour outline) const;

 private:
  struct Shape {
    enum Kind { Disc, Polygon, Line } kind;
    std::vector<Point> points;  // the centre / the corners / the two ends
    float size = 0;             // radius / unused / width
  };
  struct Part {
    Colour colour;
    Finish finish;
    std::vector<Shape> shapes;
  };
  Part& current();
  std::vector<Part> parts_;
};

}  // namespace kestrel::forge::units
