#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forge/maps/map_layout.h"
#include "media/pxr.h"

namespace kestrel::forge::maps {

// Everything the forge writes for one map number.
struct ForgedMap {
  PxrPicture background;           // 56W x 48H
  std::vector<int8_t> terrain;     // W x H, row first
  std::vector<uint8_t> transe;     // W x H
  std::vector<uint8_t> backMap;    // 56W x 48H; empty for a map without a mask
  std::optional<PxrPicture> animation;
};

ForgedMap forgeMap(const MapUse& use);

}  // namespace kestrel::forge::maps
