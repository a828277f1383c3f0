/*
 * Logs each change of state with its stage, in two index-aligned vectors.
 */
#include "shell/state_trail.h"

namespace kestrel {

std::vector<int32_t> stateTrail;
std::vector<int32_t> stageTrail;

void noteState(int32_t state, int32_t stage) {
  // A new stage under the same state adds nothing.
  if (!stateTrail.empty() && stateTrail.back() == state) return;
  stateTrail.push_back(state);
  stageTrail.push_back(stage);
}

}  // namespace kestrel
