#pragma once

#include <cstdint>
#include <vector>

namespace kestrel {

// Every top-level state the game has been in, in order, each change once:
// the headless dump shows the path a scripted run took.
extern std::vector<int32_t> stateTrail;
void noteState(int32_t state);

}  // namespace kestrel
