#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "launcher/hot_items.h"
#include "launcher/program_starter.h"
#include "platform/result.h"

namespace kestrel::launcher {

// What a headless run leaves behind for its test.
struct LauncherDump {
  HotItems hotItems;
  std::vector<int> sounds;  // WAVE numbers in the order played
  std::vector<StartedProgram> programs;
  int frames = 0;
  int exitCode = 0;
  std::string exitReason;
};

// The dump's fields, in the order the dump lists them.
nlohmann::ordered_json launcherDumpJson(const LauncherDump& dump);
Result<> writeLauncherDump(const std::filesystem::path& file, const LauncherDump& dump);

}  // namespace kestrel::launcher
