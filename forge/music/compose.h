#pragma once

#include <cstdint>

#include "forge/music/pieces.h"
#include "forge/music/synth.h"

namespace kestrel::forge::music {

// Writes `piece` out as a mix exactly `samples` long: two bars of its chords
// alone, then its phrases in the order A A B A (round again while the track
// lasts), with a fade at the end so the track's repeat starts cleanly.
StereoMix composePiece(const Piece& piece, int64_t samples);

}  // namespace kestrel::forge::music
