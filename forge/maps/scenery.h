#pragma once

#include "forge/common/canvas.h"
#include "forge/maps/map_layout.h"
#include "forge/maps/palettes.h"

namespace kestrel::forge::maps {

// A piece of scenery painted on its own transparent canvas; (footX, footY)
// is where it meets the ground, placed on the map where it stands.
struct SceneSprite {
  Canvas canvas = Canvas::transparent(1, 1);
  int footX = 0;
  int footY = 0;
  float shadowRadius = 0;  // a soft shadow on the ground, this wide
};

// The sprite of a prop; `variant` picks among its looks.
SceneSprite propSprite(Prop prop, const Palette& palette, int variant);
// A building with its roof, the footprint's top-left at (0, 22).
SceneSprite buildingSprite(const Building& building, const Palette& palette, int variant);

// Paint helpers shared by the scenery and the animation frames.
// An ellipse lit from the top left, shading from `dark` to `light`.
void shadedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Colour dark, Colour light, float opacity = 1);
// A soft dark ellipse on the ground.
void groundShadow(Canvas& c, float cx, float cy, float rx, float ry, float opacity);
// A filled box with antialiased edges.
void box(Canvas& c, float x0, float y0, float x1, float y1, Colour colour, float opacity = 1);

}  // namespace kestrel::forge::maps
