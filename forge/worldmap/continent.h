#pragma once

// The land of the world map: the continent and the western isle, each a
// rounded shape with a gently waving coast. A level below 1 is land; the
// level grows with the distance from the shape's middle, so it also tells
// the sea's depth and where the beaches lie.

namespace kestrel::forge::worldmap {

float continentLevel(float x, float y);
float isleLevel(float x, float y);
// The lower of the two: land where it is below 1.
float landLevel(float x, float y);
inline bool isLand(float x, float y) { return landLevel(x, y) < 1.0f; }

}  // namespace kestrel::forge::worldmap
