#include "saves/saves_state.h"

#include "campaign/campaign_state.h"
#include "saves/save_files.h"

namespace kestrel {

void resetSavesState() {
  slotSummaries.fill({});
  resetCampaignState();
  resetSaveFiles();
}

}  // namespace kestrel
