/*
 * Clears this layer's own objects first, then has the campaign and save files reset theirs.
 */
#include "saves/saves_state.h"

#include "campaign/campaign_state.h"
#include "saves/save_files.h"
#include "saves/save_screen.h"

namespace kestrel {

void resetSavesState() {
  slotSummaries.fill({});
  saveScreenHost.reset();
  resetCampaignState();
  resetSaveFiles();
}

}  // namespace kestrel
