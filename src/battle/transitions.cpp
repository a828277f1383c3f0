// The stage transitions: a stand-in until they are built.
#include "battle/transitions.h"

namespace kestrel {

TransitionState transition;

void startTransition(int mode) { transition.transitionMode = static_cast<int8_t>(mode); }
bool transitionFrame() { return false; }
void grantRewards() {}
void clearUnits() {}

}  // namespace kestrel
