#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/unit_options.h"
#include "platform/pixel_format.h"

namespace kestrel {

// Everything `kestrel` can be told, from the settings file and then the
// command line.
struct GameOptions {
  bool headless = false;
  std::filesystem::path data;   // the game folder (pictures, fonts, maps, scripts, sound.dll)
  std::filesystem::path media;  // the disc's root: opening.avi and music/
  std::filesystem::path saves;
  bool fullscreen = false;
  int scale = 2;
  bool integerScale = false;
  bool vsync = true;
  double mouseSpeed = 1.0;
  Layout layout = Layout::Rgb565;
  bool skipOpening = false;  // start at the title, as after the opening movie
  std::optional<uint32_t> seed;
  int stage = 0;      // --stage N: the battle of stage N
  UnitOptions units;  // --party, --enemy and the --battle file's
  int ending = 0;     // --ending 1|2: play that ending at once
  int play = 0;       // --play N: stage N from its script
  int turn = 0;       // --turn T: resumed at turn T
  int choice = 0;     // --choice C: the stage-23 answer
  int camp = 0;       // --camp N: stage N's camp for a new game's party
  int gold = 0;       // --gold G: with --camp, the party's gold
  int world = 0;      // --world N: stage N's journey on the world map
  std::filesystem::path record;
  // headless runs
  int frames = -1;
  uint32_t tickMs = 16;
  std::filesystem::path input;
  std::filesystem::path shotDir = ".";
  std::filesystem::path dump;
  std::filesystem::path aiLog;  // --ai-log FILE: a line per enemy decision
};

// Fills `options` from `settingsFile` (its keys are the player's options'
// names; the developer's options are refused there) and then argv, the
// command line over the file. Returns the code the program
// exits with when it ends here: 0 after --help, 2 after a bad option, value
// or settings line.
std::optional<int> readGameOptions(int argc, char** argv, const std::filesystem::path& settingsFile,
                                   GameOptions& options);

}  // namespace kestrel
