#pragma once

#include <array>
#include <cstdint>

namespace kestrel::forge::maps {

// What the ground of a cell is made of. The first group can be walked on;
// the last group is impassable by nature. A cell can also be blocked by
// something standing on it (a house, a tree trunk, a boulder) whatever its
// ground.
enum class Ground : uint8_t {
  Grass,
  Dirt,    // bare earth, packed sand, trodden snow
  Road,
  Floor,   // flagstones of courtyards, halls and squares
  Bridge,  // planks over water
  Deck,    // quays and piers
  Snow,
  Forest,  // forest floor under a canopy of trees
  Sand,    // loose sand of dunes and beaches
  Rubble,
  Hills,
  Shallow,
  Swamp,
  Water,  // deep water
  Lava,
  Cliff,  // a mass of rock higher than the ground around it
  Wall,   // masonry
  Count
};

inline constexpr int kGroundKinds = static_cast<int>(Ground::Count);

// The movement cost of entering a cell of each ground, 0 where no unit can
// stand: open ground and roads 1, forests, sand and rubble 2, hills, fords
// and swamps 3.
inline constexpr std::array<int8_t, kGroundKinds> kGroundCost = {
    1,  // Grass
    1,  // Dirt
    1,  // Road
    1,  // Floor
    1,  // Bridge
    1,  // Deck
    1,  // Snow
    2,  // Forest
    2,  // Sand
    2,  // Rubble
    3,  // Hills
    3,  // Shallow
    3,  // Swamp
    0,  // Water
    0,  // Lava
    0,  // Cliff
    0,  // Wall
};

constexpr int costOf(Ground g) { return kGroundCost[static_cast<int>(g)]; }
constexpr bool walkable(Ground g) { return costOf(g) != 0; }
// Water-like grounds: painted with waves, shores and reflections.
constexpr bool wet(Ground g) { return g == Ground::Water || g == Ground::Shallow; }
// Grounds with straight man-made edges, painted without the wobble that
// natural borders get.
constexpr bool built(Ground g) {
  return g == Ground::Floor || g == Ground::Wall || g == Ground::Bridge || g == Ground::Deck;
}

}  // namespace kestrel::forge::maps
