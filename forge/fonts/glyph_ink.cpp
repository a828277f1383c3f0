/*
 * Draws lines by integer error stepping and merges canvases by adding ink without erasing any,
 * both clipped by set.
 */
#include "forge/fonts/glyph_ink.h"

#include <cstdlib>

namespace kestrel::forge::fonts {

void Ink::line(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    set(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use this one value, so a pass may step diagonally: (0,0) to (4,2) visits (1,1),
    // (2,1), (3,2).
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Ink::paste(const Ink& other, int x, int y) {
  for (int v = 0; v < other.height(); ++v)
    for (int u = 0; u < other.width(); ++u)
      if (other.at(u, v)) set(x + u, y + v);
}

}  // namespace kestrel::forge::fonts
