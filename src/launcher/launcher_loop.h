#pragma once

#include <optional>
#include <string>

#include "launcher/launcher_view.h"
#include "launcher/program_starter.h"
#include "platform/exit_reason.h"
#include "platform/platform.h"

namespace kestrel::launcher {

struct LauncherExit {
  int code = 0;
  // Menu: an entry posted the quit message; Close: the window was closed;
  // Display: the window could not be opened.
  ExitReason reason = ExitReason::Close;
};

// The launcher's run on the chosen platform: brings the window up, paints
// it every frame and hands the window's mouse messages to the view until
// the view posts the quit message or the window is closed. The painted
// window lives as long as the loop, so the backend can still take its last
// screenshots after the run.
class LauncherLoop {
 public:
  LauncherLoop(LauncherView& view, ProgramStarter& starter) : view_(view), starter_(starter) {}
  LauncherExit run();

 private:
  bool dispatch(const WindowMessage& m, LauncherExit& exit);

  LauncherView& view_;
  ProgramStarter& starter_;
  std::optional<Surface> window_;
};

}  // namespace kestrel::launcher
