#include "saves/saves_state.h"

#include "campaign/campaign_state.h"
#include "saves/save_files.h"
#include "saves/save_folder.h"
#include "saves/save_writer.h"

namespace kestrel {

void resetSavesState() {
  slotSummaries.fill({});
  saveHost.reset();
  resetSaveFolder();
  saveFileCalls.reset();
  resetCampaignState();
}

}  // namespace kestrel
