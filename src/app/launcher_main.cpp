// kestrel-launcher: the disc's start-up menu. Options, the choice of
// backend; nothing else.
#include <SDL.h>

#include <cstdio>

#include "launcher/launcher_dump.h"
#include "launcher/launcher_loop.h"
#include "launcher/launcher_options.h"
#include "launcher/launcher_resources.h"
#include "launcher/menu_layout.h"
#include "launcher/window_icon.h"
#include "platform/command_line.h"
#include "platform/diagnostics.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_wave_log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_wave_player.h"

using namespace kestrel;
using namespace kestrel::launcher;

namespace {

// An empty path counts as success and leaves the script as it was, so a run without an input file
// goes ahead with no events. A failed read is reported here, and the caller only has to turn false
// into exit code 2.
bool readScript(const std::filesystem::path& file, std::vector<ScriptEvent>& script) {
  if (file.empty()) return true;
  auto events = readInputScript(file);
  if (!events) {
    std::fprintf(stderr, "kestrel-launcher: %s\n", printable(events.error().reason).c_str());
    return false;
  }
  script = std::move(*events);
  return true;
}

// The returned action holds the starter by reference, so the starter must outlive the view that
// receives it. Both run functions declare the starter first, which destroys it after the view.
ViewActions actionsOf(ProgramStarter& starter, std::function<void(int)> playWave) {
  return {std::move(playWave), [&starter](std::string_view program) { starter.start(program); }};
}

// The result is 2 for an unreadable input script or an unwritable dump. Otherwise it is the loop's
// own code, with 0 raised to 1 when a shot failed.
int runHeadless(const LauncherOptions& o) {
  HeadlessOptions h;
  h.layout = o.layout;
  h.tickMs = o.tickMs;
  h.frames = o.frames;
  h.shotDir = o.shotDir;
  // The pointer moves inside the launcher's own client area.
  h.windowWidth = kMenuWidth;
  h.windowHeight = kMenuHeight;
  if (!readScript(o.input, h.script)) return 2;
  HeadlessBackend backend(h);
  // This sets a shared variable, not a local, and does so before the view and the loop are built.
  platform = backend.platform();
  HeadlessWaveLog sounds;
  ProgramStarter starter(o.disc, o.runner);
  LauncherView view(embeddedResources(), o.layout, actionsOf(starter, [&](int id) { sounds.play(id); }));
  LauncherLoop loop(view, starter);
  LauncherExit exit = loop.run();
  // A close of the headless window says why the backend closed it.
  exit.reason = refineClose(exit.reason, backend.endReason());
  // A shot the run was asked for and could not write is a failed run.
  if (const auto shots = backend.finish(); !shots) {
    for (const std::string& error : backend.shotErrors()) {
      std::fprintf(stderr, "kestrel-launcher: %s\n", printable(error).c_str());
    }
    // Only a clean 0 is replaced, so a code the loop ended with itself is kept.
    if (exit.code == 0) exit.code = 1;
  }
  // The dump comes after the shots are finished, so the exit code it records already includes a
  // failed shot's 1.
  if (!o.dump.empty()) {
    const LauncherDump dump{hotItems,        sounds.played(), starter.started(),
                            backend.frame(), exit.code,       std::string(exitReasonName(exit.reason))};
    if (const auto written = writeLauncherDump(o.dump, dump); !written) {
      std::fprintf(stderr, "kestrel-launcher: %s\n", printable(written.error().reason).c_str());
      return 2;
    }
  }
  return exit.code;
}

int runWindowed(const LauncherOptions& o) {
  const LauncherResources resources = embeddedResources();
  const auto icon = decodeIcon32(resources.icon);
  SdlOptions s;
  s.title = std::string(kTitle);
  s.width = kMenuWidth;
  s.height = kMenuHeight;
  s.scale = o.scale;
  s.integerScale = o.integerScale;
  s.vsync = o.vsync;
  s.layout = o.layout;
  // This is a raw pointer into the decoded icon, which is why the icon is a local declared before
  // the backend. An icon that did not decode is passed as null.
  s.iconRgba = icon ? icon->data() : nullptr;
  // The launcher answers the system pointer's positions in its window.
  s.captureMouse = false;
  SdlBackend backend(s);
  platform = backend.platform();
  SdlWavePlayer player;
  ProgramStarter starter(o.disc, o.runner);
  // The wave action refers to the resources and the player, so both are locals that outlive the
  // view.
  LauncherView view(resources, o.layout, actionsOf(starter, [&](int id) { player.play(resources.wave(id)); }));
  LauncherLoop loop(view, starter);
  return loop.run().code;
}

}  // namespace

int main(int argc, char** argv) {
  LauncherOptions o;
  // A value here means the program ends at once with that code, before either backend is made.
  if (const auto end = readLauncherOptions(argc, argv, o)) return *end;
  return o.headless ? runHeadless(o) : runWindowed(o);
}
