#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forge/maps/anim_frames.h"
#include "forge/maps/map_layout.h"
#include "media/pxr.h"

namespace kestrel::forge::maps {

// Everything the forge writes for one map number.
struct ForgedMap {
  PxrPicture background;         // 56W x 48H
  std::vector<int8_t> terrain;   // W x H, row first
  std::vector<uint8_t> transe;   // W x H
  std::vector<uint8_t> backMap;  // 56W x 48H; empty for a map without a mask
  std::optional<PxrPicture> animation;
};

ForgedMap forgeMap(const MapUse& use);

// The scenery of a laid-out map in the order it is drawn: back to front.
// Things of one row are drawn in the order of their cells, left to right,
// then the buildings, then the fixtures of the animation.
std::vector<PlacedSprite> mapSprites(const Layout& layout, const MapUse& use);
// Where a prop set on cell (c, r) stands and how it looks; where a building stands.
PlacedSprite propPlacement(const Layout& layout, int c, int r, Prop prop);
PlacedSprite buildingPlacement(const Layout& layout, const Building& building);

}  // namespace kestrel::forge::maps
