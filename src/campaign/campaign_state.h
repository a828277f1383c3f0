#pragma once

namespace kestrel {

// Every process-wide object of the campaign (the camp and the world map)
// back to its start, then those of the layers below.
void resetCampaignState();

}  // namespace kestrel
