#pragma once

#include <cstdint>

namespace kestrel {

// The marking operations show their range only in the player phase (phase
// 0). They read the turn phase through this pointer, which the battle scene
// points at its own `phase` while it exists; with no battle scene there is
// no player phase and nothing is shown.
extern const int8_t* rangeTurnPhase;

inline bool inPlayerPhase() { return rangeTurnPhase != nullptr && *rangeTurnPhase == 0; }

}  // namespace kestrel
