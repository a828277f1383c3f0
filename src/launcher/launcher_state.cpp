/*
 * Returns shared state to its defaults through each owner's own reset.
 */
#include "launcher/launcher_state.h"

#include "launcher/hot_items.h"
#include "media/media_state.h"

namespace kestrel::launcher {

void resetLauncherState() {
  hotItems.reset();
  resetMediaState();
}

}  // namespace kestrel::launcher
