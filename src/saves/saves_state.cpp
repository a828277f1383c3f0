#include "saves/saves_state.h"

#include "campaign/campaign_state.h"

namespace kestrel {

void resetSavesState() { resetCampaignState(); }

}  // namespace kestrel
