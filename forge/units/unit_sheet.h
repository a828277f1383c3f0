#pragma once

#include "forge/common/canvas.h"
#include "forge/units/unit_poses.h"
#include "media/pxr.h"

namespace kestrel::forge::units {

// One 100 x 72 frame of unit type `type` (the late-story look when `late`)
// for `facing` 1..4 and frame column 0..13: the figure on a transparent
// canvas, its feet on the frame's cell. The types that fight by magic alone
// cast through columns 7 to 13.
Canvas unitFrame(int type, bool late, int facing, int column);
// The same figure in any pose, untinted.
Canvas unitFrameInPose(int type, bool late, int facing, const Pose& pose);

// The whole sheet ".\char\chNN.pxr": four rows of twenty frames, columns
// 14 to 19 left blank; colour-keyed on 0.
PxrPicture unitSheet(int type, bool late);

}  // namespace kestrel::forge::units
