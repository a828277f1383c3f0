#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace kestrel {

struct DumpExtras {
  std::string exitReason;
  int exitCode = 0;
  int frames = 0;
};

// The game's state as the dump's fields, in the order the dump lists them.
nlohmann::ordered_json stateDumpJson();
// Writes the dump: the state taken when the game ended, then how it ended.
bool writeStateDump(const std::filesystem::path& file, const nlohmann::ordered_json& state, const DumpExtras& extras,
                    std::string& error);

}  // namespace kestrel
