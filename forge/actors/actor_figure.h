#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::actors {

// Frame n of story figure `character`'s picture (the late look with
// `late`), at the character's frame size: the facing poses, the walking
// steps and the animation frames the frame tables name, the figure's feet
// on its cell.
Canvas actorFrame(int character, bool late, int frame);

}  // namespace kestrel::forge::actors
