#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::menu {

// A hill-top castle seen against the sky: curtain wall, round towers with
// pointed roofs, a keep with a pennant, a few lit windows. (x, y) is the
// middle of the wall's foot; `scale` 1 makes it about 150 pixels wide.
void paintCastle(Canvas& canvas, float x, float y, float scale, Colour stone, Colour windowLight);

// A kestrel gliding, seen from below: `span` pixels from wing tip to wing
// tip, banked by `tilt` radians.
void paintKestrel(Canvas& canvas, float cx, float cy, float span, float tilt, Colour colour);

// A sword stuck point-down in the ground, `length` pixels from pommel to
// the ground line at (x, groundY), leaning by `lean` radians.
void paintPlantedSword(Canvas& canvas, float x, float groundY, float length, float lean, Colour colour);

}  // namespace kestrel::forge::menu
