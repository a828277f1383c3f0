#pragma once

#include "forge/common/canvas.h"
#include "forge/common/shapes.h"

namespace kestrel::forge {

// A rounded plate with a rim and a bevel lit from the top left: buttons,
// menu frames, dialogue boards.
struct PanelStyle {
  float radius = 6;
  Paint face = solid(rgb(0x404040));
  float opacity = 1;  // of the face; the rim is drawn at full opacity
  float rim = 2;      // width of the rim band
  Colour rimColour = rgb(0x202020);
  float bevel = 3;      // width of the lit and shaded band inside the rim
  float bevelLight = 0.35f;  // > 0 raised, < 0 sunken
  // A soft shadow under the plate, offset to the bottom right.
  int shadowBlur = 0;
  int shadowDx = 0;
  int shadowDy = 0;
  float shadowOpacity = 0;
  Colour shadowColour = rgb(0x000000);
};

void drawPanel(Canvas& canvas, const Box& box, const PanelStyle& style);

}  // namespace kestrel::forge
