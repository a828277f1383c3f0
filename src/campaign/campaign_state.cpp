#include "campaign/campaign_state.h"

#include "story/story_state.h"

namespace kestrel {

void resetCampaignState() { resetStoryState(); }

}  // namespace kestrel
