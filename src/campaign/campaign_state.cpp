#include "campaign/campaign_state.h"

#include "campaign/world_map.h"
#include "campaign/world_position.h"
#include "story/story_state.h"

namespace kestrel {

void resetCampaignState() {
  worldPosition.reset();
  worldMapHost.reset();
  resetStoryState();
}

}  // namespace kestrel
