#pragma once

// The painters of the attack sheet ".\spr\sp-attack.pxr", each drawing its
// own band of the sheet at the places the battle cuts it from.

#include "forge/common/canvas.h"

namespace kestrel::forge::effects {

// Weapon slashes: four rows (one per facing) of 76 x 76 frames.
void paintSlashes(Canvas& sheet);
// Impacts: 24 x 24, three frames per facing.
void paintImpacts(Canvas& sheet);
// The status icons shown over a unit: poison, confusion, weakness, freeze,
// paralysis.
void paintStatusIcons(Canvas& sheet);
// The marks over a story figure's head: surprise, a question, silence,
// a heart, sweat, anger, a note and a star, two frames each.
void paintStoryMarks(Canvas& sheet);
// Sparks, the bow's flash and the flying arrow in 25 x 25 cells.
void paintSparks(Canvas& sheet);
void paintArrow(Canvas& sheet);
// The small mark over a unit that has acted this turn.
void paintDoneMarker(Canvas& sheet);
// The smoke puff (keyed) and the explosion (added to the screen).
void paintBursts(Canvas& sheet);

}  // namespace kestrel::forge::effects
