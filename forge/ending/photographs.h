#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::ending {

// Photograph n (1..6) of the journey, a print with its paper margin, at the
// ending's photograph size: 1 the heroes at dawn, 2 the castle, 3 a battle,
// 4 the camp at night, 5 the sea voyage, 6 the farewell.
Canvas paintPhotograph(int n);

}  // namespace kestrel::forge::ending
