#pragma once

#include <string>

#include "media/pxr.h"

namespace kestrel::forge::effects {

// ".\spr\sp-attack.pxr": slashes, impacts, status icons, sparks, the arrow,
// the has-acted marker and bursts.
PxrPicture attackSheet();
// ".\spr\number-spr.pxr": the popping digits in three colours, the miss
// mark and the cure sparkle.
PxrPicture numberSheet();
// ".\spr\star.pxr": the item sparkle and the nine stat labels.
PxrPicture starSheet();
// ".\spr\snow.pxr": four snow flakes.
PxrPicture snowSheet();
// ".\magic\magicSpNN.pxr" of circle row 1 to 6.
PxrPicture castingCircleSheet(int row);
// The special attack `special` (0..10) in its late look or not, facing 1..4.
PxrPicture specialPicture(int special, bool late, int facing);
// ".\hinfo\itm.pxr": every item's icon.
PxrPicture itemIconSheet();

// ".\magic\sm\superNN_F.pxr", with "b" after NN for the late look.
std::string specialFileName(int special, bool late, int facing);
// ".\magic\magicSpNN.pxr".
std::string castingCircleFileName(int row);

}  // namespace kestrel::forge::effects
