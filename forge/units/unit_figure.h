#pragma once

// One unit figure in one pose, sketched ready to paint: the humanoids from
// a parametric body, the ghost, the worm and the dragons each from a body of
// their own.

#include "forge/common/shapes.h"
#include "forge/units/figure_sketch.h"
#include "forge/units/unit_looks.h"
#include "forge/units/unit_poses.h"

namespace kestrel::forge::units {

// Which side of the unit the viewer sees: facing 1 (up) shows its back,
// 2 (down) its front, 3 and 4 its side.
enum class View { Back, Front, Side };

// Where the figure stands: feet at (x, ground), `scale` 1 for the sheets'
// size, and for a side view the way it faces (1 right, -1 left).
struct Stance {
  float x = 50;
  float ground = 62;
  float scale = 1;
  View view = View::Front;
  float side = 1;
};

Gear gearOf(int type, const UnitLook& look);

// Adds the figure's parts to `sketch` and returns the middle of its head
// (the portraits are framed on it).
Point sketchUnit(Sketch& sketch, const UnitLook& look, Gear gear, bool flying, const Pose& pose, const Stance& stance);

// The bodies behind sketchUnit.
Point sketchHumanoid(Sketch& sketch, const UnitLook& look, Gear gear, bool flying, const Pose& pose,
                     const Stance& stance);
Point sketchGhost(Sketch& sketch, const UnitLook& look, const Pose& pose, const Stance& stance);
Point sketchWorm(Sketch& sketch, const UnitLook& look, const Pose& pose, const Stance& stance);
Point sketchDragon(Sketch& sketch, const UnitLook& look, const Pose& pose, const Stance& stance);

// The dark line round every figure.
inline constexpr uint32_t kOutline = 0x1C1420;

}  // namespace kestrel::forge::units
