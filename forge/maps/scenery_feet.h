#pragma once

// Where a thing on a map meets the ground must show: a thing drawn later
// that covers another's foot stands it on the other's top (a brazier
// peeking over a column) or grows out of it (a statue on a column's base).

#include "forge/maps/anim_frames.h"
#include "forge/maps/map_layout.h"

namespace kestrel::forge::maps {

// The foot of a thing: its opaque pixels in the last rows above where it
// meets the ground.
inline constexpr int kFootRows = 10;
// The share of a foot a thing drawn later may cover (an edge brushing it).
inline constexpr double kMostHiddenFoot = 0.25;

// The share (0 to 1) of `behind`'s foot that `front`, drawn after it, covers.
double hiddenFoot(const PlacedSprite& behind, const PlacedSprite& front);

// True when a made prop set on cell (c, r) would hide the foot of a made
// thing around it, or have its own hidden by one, as the map draws them.
bool crowdsAFoot(const Layout& layout, int c, int r, Prop prop);

}  // namespace kestrel::forge::maps
