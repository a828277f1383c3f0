#pragma once

// The world map's pictures as the forge paints them to the map's layout.

#include <string>
#include <vector>

#include "media/pxr.h"

namespace kestrel::forge::worldmap {

// ".\backgrd\WorldMap.pxr": the continent and the isle in their sea, a road
// along every segment walked on land, a sea lane along every one sailed,
// and each place the routes lead to.
PxrPicture mapPicture();
// ".\spr\location.pxr": the 26 place names, each on its banner in its rows.
PxrPicture labelPicture(const std::vector<std::string>& names);
// The party figure's eight frames: the walkers (`late`: the later story's
// look) and the ship.
PxrPicture walkerPicture(bool late);
PxrPicture shipPicture();
// ".\spr\pointer.pxr": the marker over the destination.
PxrPicture pointerPicture();
// ".\spr\bat.pxr": the battle mark's five frames, appearing.
PxrPicture battleMarkPicture();

// The names' letters: the widest a name may be on the widest banner.
inline constexpr int kLongestName = 144;

}  // namespace kestrel::forge::worldmap
