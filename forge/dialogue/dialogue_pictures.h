#pragma once

// The dialogue box's pictures as the forge paints them to the box's layout.

#include "media/pxr.h"

namespace kestrel::forge::dialogue {

// ".\spr\dialogue.pxr": the colour key in row 0, the frame below it.
PxrPicture boxFramePicture();
// ".\spr\click.pxr": the ten frames of the bobbing click mark.
PxrPicture clickMarkPicture();
// ".\spr\namebar.pxr": the opaque bar behind the speaker's name.
PxrPicture nameBarPicture();
// ".\dialog\chNN.pxr": portrait `number`, the face of the first speaker
// whose table entry (or later look) names it.
PxrPicture portraitPicture(int number);

}  // namespace kestrel::forge::dialogue
