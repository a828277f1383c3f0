#pragma once

#include <filesystem>
#include <string>

namespace kestrel {

struct DumpExtras {
  std::string exitReason;
  int exitCode = 0;
  int frames = 0;
};

// The game's state at the end of a headless run, as JSON.
std::string stateDumpJson(const DumpExtras& extras);
bool writeStateDump(const std::filesystem::path& file, const DumpExtras& extras, std::string& error);

}  // namespace kestrel
