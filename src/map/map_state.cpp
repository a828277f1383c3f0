/*
 * Sets the sparkle offsets and the sparkle and rest clocks to 0, then calls the media and rules
 * resets.
 */
#include "map/map_state.h"

#include "map/background_animation.h"
#include "media/media_state.h"
#include "rules/rules_state.h"

namespace kestrel {

void resetMapState() {
  backgroundAnimationClocks.reset();
  resetMediaState();
  resetRulesState();
}

}  // namespace kestrel
