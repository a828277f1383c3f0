/*
 * Turns a fatal error into message boxes and an exception, once the display and input have been
 * let go.
 */
#include "shell/fatal_error.h"

#include "media/input.h"
#include "platform/platform.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

void FatalError(std::initializer_list<std::string_view> texts) {
  display.primary.reset();
  // Clearing the flag keeps a second call from releasing the video again.
  if (display.deviceCreated) {
    platform.video->release();
    display.deviceCreated = false;
  }
  game.input.reset();
  std::string all;
  for (auto text : texts) {
    messageBox(text, "ERROR");
    if (!all.empty()) all += "; ";
    all += text;
  }
  throw FatalErrorExit(all);
}

void FatalError(std::string_view text) { FatalError({text}); }

}  // namespace kestrel
