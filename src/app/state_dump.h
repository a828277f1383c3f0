#pragma once

#include <filesystem>
#include <string>

namespace kestrel {

struct DumpExtras {
  std::string exitReason;
  int exitCode = 0;
  int frames = 0;
};

// The game's state, as the body of a JSON object (without the braces).
std::string stateDumpJson();
// Writes the dump: the state taken when the game ended, then how it ended.
bool writeStateDump(const std::filesystem::path& file, const std::string& state, const DumpExtras& extras,
                    std::string& error);

}  // namespace kestrel
