#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_format.h"

namespace kestrel::launcher {

// Everything `kestrel-launcher` can be told on its command line.
struct LauncherOptions {
  std::filesystem::path disc = ".";  // where the installers are: the disc's root
  std::vector<std::string> runner;   // the command the installers are started through
  int scale = 2;
  bool integerScale = false;
  bool vsync = true;
  Layout layout = Layout::Rgb565;
  // headless runs
  bool headless = false;
  int frames = -1;
  uint32_t tickMs = 16;
  std::filesystem::path input;
  std::filesystem::path shotDir = ".";
  std::filesystem::path dump;
};

// Fills `options` from argv. Returns the code the program exits with when it
// ends here: 0 after --help, 2 after a bad option or value.
std::optional<int> readLauncherOptions(int argc, char** argv, LauncherOptions& options);

// The words of a runner command ("wine", "box86 wine"): split at blanks, as
// they are handed to the program, never to a shell.
std::vector<std::string> splitWords(const std::string& command);

}  // namespace kestrel::launcher
