#pragma once

#include <cstdint>
#include <vector>

namespace kestrel {

// Every top-level state the game has been in, in order, each change once,
// and the stage number as each was entered: the headless dump shows the path
// a scripted run took (which camps, maps and stages, in which order).
extern std::vector<int32_t> stateTrail;
extern std::vector<int32_t> stageTrail;
void noteState(int32_t state, int32_t stage);

}  // namespace kestrel
