/*
 * Turns the command line into a LauncherOptions. readLauncherOptions sets up the parser, declares
 * the options bound to the caller's struct, then parses, so an option not given leaves its field
 * at the default. splitWords serves the runner option twice, to check the value and to store it.
 */
#include "launcher/launcher_options.h"

#include <sstream>

#include "platform/command_line.h"

namespace kestrel::launcher {

namespace {

// The one table of `kestrel-launcher`'s options.
void declareLauncherOptions(CLI::App& app, LauncherOptions& o) {
  using cli::nonEmpty;
  using cli::wholeNumber;
  app.add_option("--disc", o.disc, "the disc's root folder with the installers (default: the current folder)")
      ->type_name("DIR")
      ->check(nonEmpty());
  // The check runs on the raw text before the callback stores the words, so a value of blanks
  // alone is refused instead of leaving an empty runner, which would mean starting files directly.
  app.add_option_function<std::string>(
         "--runner", [&o](const std::string& command) { o.runner = splitWords(command); },
         "start the installers through CMD (a loader for Windows programs)")
      ->type_name("CMD")
      ->check(CLI::Validator(
          [](std::string& command) -> std::string { return splitWords(command).empty() ? "names no program" : ""; },
          ""));
  app.add_option("--scale", o.scale, "window size in multiples of 400 x 300, 1 to 8 (default 2)")
      ->type_name("N")
      ->transform(wholeNumber(1, 8));
  app.add_flag("--integer-scale", o.integerScale, "scale by whole multiples only");
  app.add_flag_callback("--no-vsync", [&o] { o.vsync = false; }, "do not wait for the display's refresh");
  app.add_option("--layout", o.layout, "pixel layout of the window: 565, 555 or 565r (default 565)")
      ->type_name("L")
      ->transform(cli::layoutName());
  app.add_option("--frames", o.frames, "headless: run N frames, then end; 0 to " + std::to_string(cli::kMostFrames))
      ->type_name("N")
      ->transform(wholeNumber(0, cli::kMostFrames));
  cli::addHeadlessOptions(app, o, "the launcher's state");
}

}  // namespace

std::vector<std::string> splitWords(const std::string& command) {
  std::vector<std::string> words;
  std::istringstream in(command);
  // Runs of blanks count as one separator and quotes are ordinary characters: "box86  wine" gives
  // two words, and a path with a space cannot be kept whole.
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<int> readLauncherOptions(int argc, char** argv, LauncherOptions& o) {
  CLI::App app("Shows the disc's start-up menu and starts the installers it offers.", "kestrel-launcher");
  cli::setUp(app);
  declareLauncherOptions(app, o);
  return cli::parseCommandLine(app, argc, argv);
}

}  // namespace kestrel::launcher
