#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace kestrel {

struct DumpExtras {
  std::string exitReason;
  int exitCode = 0;
  int frames = 0;
};

// The game's state as the dump's fields, in the order the dump lists them.
nlohmann::ordered_json stateDumpJson();
// Writes the dump: the state taken when the game ended, then how it ended.
Result<> writeStateDump(const std::filesystem::path& file, const nlohmann::ordered_json& state,
                        const DumpExtras& extras);

}  // namespace kestrel
