#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::ending {

// ".\menu\finback.pxr": the road home at first light, in the screen's
// bottom-left corner; it melts into the black screen along its top and
// right edges.
Canvas paintClosingBack();

// ".\menu\fin.pxr": the closing mark, a kestrel in a gold ring over the
// closing word of data/ending.txt, on black.
Canvas paintClosingMark();

}  // namespace kestrel::forge::ending
