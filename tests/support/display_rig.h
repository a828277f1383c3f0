#pragma once

// The shell's display as start-up makes it (without the title or the
// media): the screen's surfaces, the device, and its release registered
// with the fatal error.

#include "shell/display.h"
#include "support/screen_rig.h"

namespace kestrel::testing {

inline void makeDisplay(HeadlessRig& rig) {
  makeScreen(display, rig.backend().layout());
  display.deviceCreated = true;
  RegisterDisplayRelease();
}

}  // namespace kestrel::testing
