#pragma once

#include <string>

#include "media/pxr.h"

namespace kestrel::forge::actors {

// The whole picture of story figure `character` (the late look with
// `late`): every frame its frame tables can show, colour-keyed on its
// top-left pixel.
PxrPicture actorPicture(int character, bool late);

}  // namespace kestrel::forge::actors
