/*
 * Resets the four campaign globals in place, then chains to resetStoryState; a living Market keeps
 * its working copies.
 */
#include "campaign/campaign_state.h"

#include "campaign/market.h"
#include "campaign/world_map.h"
#include "campaign/world_position.h"
#include "story/story_state.h"

namespace kestrel {

void resetCampaignState() {
  worldPosition.reset();
  marketHost.reset();
  marketClock.reset();
  worldMapHost.reset();
  resetStoryState();
}

}  // namespace kestrel
