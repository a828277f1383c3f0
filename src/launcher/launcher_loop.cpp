#include "launcher/launcher_loop.h"

#include <cstdio>

#include "launcher/menu_layout.h"
#include "platform/platform.h"

namespace kestrel::launcher {

namespace {

constexpr DisplayStep kDisplaySteps[] = {
    DisplayStep::CreateDevice,  DisplayStep::CheckVersion,  DisplayStep::TakeWindow,        DisplayStep::SetMode,
    DisplayStep::CreatePrimary, DisplayStep::GetBackBuffer, DisplayStep::CreateWorkSurface,
};

}  // namespace

// One message; false once the run is over.
bool LauncherLoop::dispatch(const WindowMessage& m, LauncherExit& exit) {
  switch (m.kind) {
    case WindowMessage::Kind::Close: exit = {0, ExitReason::Close}; return false;
    case WindowMessage::Kind::MouseMove: view_.onMouseMove(m.x, m.y); break;
    case WindowMessage::Kind::ButtonUp:
      if (m.left) view_.onLButtonUp(m.x, m.y);
      break;
    default: break;
  }
  // The quit message goes before any input still waiting.
  if (view_.quitPosted()) {
    exit = {0, ExitReason::Menu};
    return false;
  }
  return true;
}

LauncherExit LauncherLoop::run() {
  for (DisplayStep step : kDisplaySteps) {
    if (!platform.video->perform(step)) {
      // The window could not be made: the program ends as a failed start does.
      std::fprintf(stderr, "kestrel-launcher: the window cannot be opened\n");
      platform.video->release();
      return {1, ExitReason::Display};
    }
  }
  const Layout layout = platform.video->layout();
  Surface& window = window_.emplace(kMenuWidth, kMenuHeight, layout);
  // The view's background shows wherever no picture is drawn.
  window.fill(nullptr, fromRgb8({255, 255, 255}, layout));

  LauncherExit exit;
  for (bool running = true; running;) {
    platform.window->beginFrame();
    for (WindowMessage m; running && platform.window->peekMessage(m);) running = dispatch(m, exit);
    starter_.reap();
    if (!running) break;
    view_.draw(window);
    platform.video->present(window);
    platform.window->framePresented(window);
  }
  platform.video->release();
  return exit;
}

}  // namespace kestrel::launcher
