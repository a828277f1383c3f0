/*
 * Keeps a global list of states, dropping only immediate repeats.
 */
#include "shell/state_trail.h"

namespace kestrel {

std::vector<int32_t> stateTrail;

void noteState(int32_t state) {
  if (stateTrail.empty() || stateTrail.back() != state) stateTrail.push_back(state);
}

}  // namespace kestrel
