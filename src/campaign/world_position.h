#pragma once

namespace kestrel {

// Where the party stands on the world map (a point of the 1280 x 960 map),
// kept from stage to stage and in saved games.
struct WorldPosition {
  int partyX = 0;
  int partyY = 0;

  void reset() { *this = WorldPosition{}; }
};

extern WorldPosition worldPosition;

}  // namespace kestrel
