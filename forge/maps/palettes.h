#pragma once

#include <array>

#include "forge/common/colour.h"
#include "forge/maps/map_themes.h"
#include "forge/maps/terrain_kinds.h"

namespace kestrel::forge::maps {

// The colours a kind of place is painted in.
struct Palette {
  // Each ground's dark and light tone.
  std::array<Colour, kGroundKinds> dark;
  std::array<Colour, kGroundKinds> light;
  Colour foliageDark, foliageLight;  // tree crowns
  Colour trunk;
  std::array<Colour, 4> roofs;  // roof colours of the buildings' styles
  Colour houseWall;
  Colour stone;  // props of masonry
  bool cobbled = false;  // roads are cobbles rather than trodden earth
  bool carpet = false;   // roads are a hall's carpet
  bool snowy = false;    // snow lies on roofs and crowns
};

const Palette& paletteOf(Theme theme);

}  // namespace kestrel::forge::maps
