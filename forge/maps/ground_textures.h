#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "forge/common/colour.h"
#include "forge/maps/palettes.h"

namespace kestrel::forge::maps {

// Ground textures tile every four cells (224 x 192 pixels), aligned with the
// cells, so a pattern of one cell (flagstones, a hill's mound) repeats in
// step with the grid.
inline constexpr int kTexW = 224;
inline constexpr int kTexH = 192;

// Bridges whose planks run across the map and those that run down it.
inline constexpr int kBridgeAcross = kGroundKinds;
inline constexpr int kTextureCount = kGroundKinds + 1;

struct GroundTextures {
  std::array<std::vector<Colour>, kTextureCount> tex;
  const Colour& at(int kind, int x, int y) const {
    return tex[static_cast<std::size_t>(kind)][static_cast<std::size_t>((y % kTexH) * kTexW + (x % kTexW))];
  }
};

// The textures of a palette, painted once and shared by the maps of a place.
const GroundTextures& groundTextures(Theme theme);

// Value noise that repeats every `periodX` x `periodY` lattice units.
float tileNoise(float x, float y, int periodX, int periodY, uint32_t seed);

}  // namespace kestrel::forge::maps
