#include "app/game_options.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/settings.h"
#include "platform/command_line.h"

#ifndef KESTREL_DEFAULT_DATA
#define KESTREL_DEFAULT_DATA "data"
#endif

namespace kestrel {

namespace {

// The one table of `kestrel`'s options. A switch also takes a yes or no
// (--fullscreen=no, "fullscreen = no" in the settings file).
void declareGameOptions(CLI::App& app, GameOptions& o) {
  using cli::nonEmpty;
  using cli::wholeNumber;
  app.add_option("--data", o.data, "the game folder (default: the free data set of the build)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_option("--media", o.media, "the disc's root folder with opening.avi and music/ (default: the data folder)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_option("--saves", o.saves, "where the save slots live (default: $XDG_DATA_HOME/kestrel/saves)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_flag("--fullscreen", o.fullscreen, "start fullscreen (Alt+Enter toggles at any time)");
  app.add_option("--scale", o.scale, "window size in multiples of 640 x 480 (default 2)")
      ->type_name("N")
      ->transform(wholeNumber(1, 8));
  app.add_flag("--integer-scale", o.integerScale, "scale by whole multiples only");
  app.add_flag_callback(
      "--no-vsync", [&o] { o.vsync = false; }, "do not wait for the display's refresh (frames are capped at its rate)");
  app.add_option("--vsync", o.vsync, "wait for the display's refresh or not (default yes)")->type_name("yes|no");
  app.add_option("--mouse-speed", o.mouseSpeed, "mouse speed factor (default 1)")
      ->type_name("X")
      ->transform(cli::positiveNumber());
  app.add_option("--layout", o.layout, "pixel layout of the display: 565, 555 or 565r (default 565)")
      ->type_name("L")
      ->transform(cli::layoutName());
  app.add_option_function<uint32_t>(
         "--seed", [&o](uint32_t seed) { o.seed = seed; }, "seed of the random generator (default: the time)")
      ->type_name("N")
      ->transform(wholeNumber(0u));
  app.add_option("--record", o.record, "write the run's input as an input script")
      ->type_name("FILE")
      ->check(nonEmpty());
  app.add_option("--stage", o.stage, "look at stage N's map; the cursor scrolls it at the screen edges")
      ->type_name("N")
      ->transform(wholeNumber(1, 88));
  app.add_option("--ending", o.ending, "play the ending of the first or the second story at once")
      ->type_name("1|2")
      ->transform(wholeNumber(1, 2));
  app.add_option("--frames", o.frames, "run N frames, then end")->type_name("N")->transform(wholeNumber(0));
  cli::addHeadlessOptions(app, o, "the game's state");
  app.footer(
      "Settings: $XDG_CONFIG_HOME/kestrel/kestrel.cfg, 'key = value' lines with the option names.\n"
      "F12 writes a screenshot.");
}

// The settings as the arguments they stand for: "key = value" is
// --key=value, and "key =" a bare --key.
std::vector<std::string> settingArguments(const SettingMap& settings) {
  std::vector<std::string> arguments;
  for (const auto& [key, value] : settings) arguments.push_back(value.empty() ? "--" + key : "--" + key + "=" + value);
  return arguments;
}

}  // namespace

std::optional<int> readGameOptions(int argc, char** argv, const std::filesystem::path& settingsFile, GameOptions& o) {
  o.data = KESTREL_DEFAULT_DATA;
  o.saves = defaultSavesFolder();
  CLI::App app("Plays the game: the free data set of the build, or a copy of the disc's folders.", "kestrel");
  cli::setUp(app);
  declareGameOptions(app, o);

  const auto settings = readSettingsFile(settingsFile);
  if (!settings) {
    std::fprintf(stderr, "kestrel: %s\n", settings.error().reason.c_str());
    return cli::kBadUsage;
  }
  // The file's values first; the command line then sets what it names again.
  if (auto end = cli::parseArguments(app, settingArguments(*settings), settingsFile.string())) return end;
  if (auto end = cli::parseCommandLine(app, argc, argv)) return end;
  if (o.media.empty()) o.media = o.data;
  return std::nullopt;
}

}  // namespace kestrel
