/*
 * Assigns fresh values over the globals in place, so references to them stay valid.
 */
#include "platform/platform_state.h"

#include "platform/fatal_error.h"
#include "platform/game_files.h"
#include "platform/platform.h"

namespace kestrel {

void resetPlatformState() {
  platform = Platform{};
  gameFiles = GameFiles{};
  ResetFatalReleases();
}

}  // namespace kestrel
