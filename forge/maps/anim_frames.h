#pragma once

#include <vector>

#include "forge/common/canvas.h"
#include "forge/maps/ground_painter.h"
#include "forge/maps/map_sizes.h"
#include "forge/maps/scenery.h"
#include "media/pxr.h"

namespace kestrel::forge::maps {

struct PlacedSprite {
  SceneSprite sprite;
  int x = 0;  // where the foot stands on the map
  int y = 0;
  bool front = true;  // stands in front of units on the cells it covers
  // A made thing standing on its own (a pillar, a statue, a building, a
  // fixture) whose foot no other such thing may hide; woods, rocks,
  // railings and dressing stand in clumps and are not.
  bool object = true;
  // Stands where the game's animation plays, not where the forge chose.
  bool fixed = false;
};

// The fixtures the map's animation plays over: braziers under the glows,
// fires of logs under the flames, the obelisk of the surge.
std::vector<PlacedSprite> animationFixtures(const MapUse& use, const Palette& palette);
// Ground-level scenery of the animation drawn before the sprites: the
// streaks of falling water.
void paintAnimationGround(Canvas& canvas, const MapUse& use, const GroundMap& ground);

// The animation picture of the map's routine, its opaque frames cut from
// the finished background; objects sharing a strip get that strip's frame
// pasted into the background where they stand, so no seam shows.
PxrPicture animationPicture(const MapUse& use, Canvas& background, const GroundMap& ground);

}  // namespace kestrel::forge::maps
