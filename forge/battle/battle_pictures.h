#pragma once

#include "media/pxr.h"

namespace kestrel::forge::battle {

// The stage title of stage `stage`: five frames of 91 rows stacked, the
// title card showing them in turn as the title appears.
PxrPicture stageNamePicture(int stage);
// The magic circle that rises under a special attack's zoom: fifteen
// 142 x 85 frames side by side, added to the screen.
PxrPicture circlePicture();
// The title card's condition panels: headers, lower edge and one strip per
// condition line.
PxrPicture conditionPicture();
// The victory banner, 580 x 80.
PxrPicture signalPicture();
// The range markers: ten frames of 34 x 24 in rows at y 26, 52 and 78.
PxrPicture markerTiles();
// The loading screens of odd (1) and even (2) stages.
PxrPicture loadingPicture(int which);
// The loading bar's empty strips (rows 0..8 even stages, 9..17 odd ones),
// which are also the tops of the game-over screen's three highlighted
// choices (171 pixels each).
PxrPicture loadingBarPicture();

}  // namespace kestrel::forge::battle
