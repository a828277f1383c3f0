#pragma once

// The roads and sea lanes of the world map: every stage's route from where
// the stage before left the party, as the campaign walks them in order.

#include <vector>

namespace kestrel::forge::worldmap {

struct RoadSegment {
  int fromX, fromY, toX, toY;
  bool bySea;  // walked with the ship's picture: between two toggle points
  int stage;
};

std::vector<RoadSegment> journeySegments();
// Where a journey ends or a stage without one leaves the party: the places
// and rest points the roads meet at.
struct Stop {
  int x, y;
  int label;  // 0 for a rest point without a name
};
std::vector<Stop> journeyStops();

}  // namespace kestrel::forge::worldmap
