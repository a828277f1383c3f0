#pragma once

#include "forge/common/canvas.h"
#include "media/pxr.h"

namespace kestrel::forge::units {

// One 100 x 72 frame of unit type `type` (the late-story look when `late`)
// for `facing` 1..4 and frame column 0..13: the figure on a transparent
// canvas, its feet on the frame's cell.
Canvas unitFrame(int type, bool late, int facing, int column);

// The whole sheet ".\char\chNN.pxr": four rows of twenty frames, columns
// 14 to 19 left blank; colour-keyed on 0.
PxrPicture unitSheet(int type, bool late);

}  // namespace kestrel::forge::units
