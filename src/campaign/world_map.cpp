#include "campaign/world_map.h"

#include "media/sound_bank.h"

namespace kestrel {

WorldMapHost worldMapHost;

// The journey's footsteps stop with the map; the pictures go with it.
WorldMap::~WorldMap() {
  if (loaded) StopEffect(1);
}

}  // namespace kestrel
