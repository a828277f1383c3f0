/*
 * Draws a rounded box with a rim, a lit bevel and a face, over an optional blurred shadow. The
 * signed distance from a pixel's centre to the box edge drives the shape: edge smoothing, where
 * the rim ends, how strong the bevel is and, through its slope, which way the edge faces.
 */
#include "forge/common/panel.h"

#include <algorithm>
#include <cmath>

namespace kestrel::forge {

namespace {
void drawShadow(Canvas& canvas, const Box& box, const PanelStyle& s) {
  const int x0 = static_cast<int>(std::floor(box.left)), y0 = static_cast<int>(std::floor(box.top));
  const int w = static_cast<int>(std::ceil(box.right)) - x0, h = static_cast<int>(std::ceil(box.bottom)) - y0;
  Mask shape(w, h);
  fillRoundedBox(shape, {box.left - static_cast<float>(x0), box.top - static_cast<float>(y0), box.right - static_cast<float>(x0),
                         box.bottom - static_cast<float>(y0)},
                 s.radius);
  int grow = 0;
  const Mask soft = blurred(shape, s.shadowBlur, grow);
  // The blurred mask is larger by `grow` on each side, so its origin moves back by that much to
  // stay lined up with the box before the shadow's offset is added.
  canvas.paint(soft, x0 - grow + s.shadowDx, y0 - grow + s.shadowDy, solid(s.shadowColour), s.shadowOpacity);
}
}  // namespace

void drawPanel(Canvas& canvas, const Box& box, const PanelStyle& s) {
  if (s.shadowOpacity > 0) drawShadow(canvas, box, s);
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left)));
  const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(box.right)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top)));
  const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(box.bottom)));
  // Light falls from the top left: edges whose outward normal faces it are lit.
  constexpr float kLight = 0.70710678f;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float d = roundedBoxDistance(fx, fy, box, s.radius);
      // d is negative inside: a centre right on the edge is half covered, one half a pixel in is
      // fully covered.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      const float depth = -d;
      const float nx = roundedBoxDistance(fx + 0.5f, fy, box, s.radius) - roundedBoxDistance(fx - 0.5f, fy, box, s.radius);
      const float ny = roundedBoxDistance(fx, fy + 0.5f, box, s.radius) - roundedBoxDistance(fx, fy - 0.5f, box, s.radius);
      // A straight top edge gives about 0.71; the diagonal of the top-left corner reaches 1.
      const float facing = -(nx + ny) * kLight;  // +1 on the top-left edge, -1 on the bottom-right
      // Rim, with a one-pixel blend into the face.
      const float rimPart = std::clamp(s.rim + 0.5f - depth, 0.0f, 1.0f);
      Colour c = s.face(x, y);
      // Full at the rim's inner edge and gone `bevel` pixels further in: with rim 3 and bevel 3,
      // depth 4.5 gives 0.5.
      float bevelBand = s.bevel > 0 ? std::clamp(1.0f - (depth - s.rim) / s.bevel, 0.0f, 1.0f) : 0.0f;
      c = shade(c, s.bevelLight * facing * bevelBand);
      const Colour rim = shade(s.rimColour, 0.25f * facing);
      // Opacity thins only the face; the rim stays solid.
      const float faceAlpha = s.opacity * (1.0f - rimPart);
      const float alpha = coverage * (rimPart + faceAlpha);
      if (alpha <= 0) continue;
      const Colour mixed = mix(c, rim, rimPart / std::max(1e-6f, rimPart + faceAlpha));
      canvas.blend(x, y, mixed, alpha);
    }
  }
}

}  // namespace kestrel::forge
