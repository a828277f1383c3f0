#pragma once

#include <cstdint>

namespace kestrel {

// The battle's spell player. For now it is the record of what the map view
// reads from it: the colour filter of the frozen screen while a spell is
// cast, and the filter and pattern (0..2) of the screen quake while it
// plays. Preparing a spell copies them from the spell table; casting and
// the spell's animation layers grow this record.
struct SpellPlayer {
  int32_t freezeTint = 0;
  int32_t quakeTint = 0;
  int32_t quakePattern = 0;
};

}  // namespace kestrel
