#pragma once

#include <filesystem>
#include <vector>

#include "platform/command_line_settings.h"
#include "platform/result.h"

namespace kestrel {

// Our own settings (not the game's): commented "key = value" lines in
// $XDG_CONFIG_HOME/kestrel/kestrel.cfg, each a player's option of the
// command line (--key VALUE, or --key for a switch).
std::filesystem::path defaultSettingsFile();
std::filesystem::path defaultSavesFolder();

// Reads and splits a settings file (platform/command_line_settings.h); a
// missing file is no settings. Every refusal names the file, and the line
// when it is one line's fault ("FILE:LINE: expected key = value").
Result<std::vector<cli::SettingLine>> readSettingsFile(const std::filesystem::path& file);

}  // namespace kestrel
