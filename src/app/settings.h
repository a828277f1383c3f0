#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/result.h"

namespace kestrel {

// Our own settings (not the game's): commented "key = value" lines in
// $XDG_CONFIG_HOME/kestrel/kestrel.cfg; every key can also be given on the
// command line as --key VALUE (or --key for a switch).
using SettingMap = std::map<std::string, std::string>;

std::filesystem::path defaultSettingsFile();
std::filesystem::path defaultSavesFolder();
// Reads a settings file; a missing file is no settings. A line that is
// neither blank, a comment nor "key = value" fails the reading
// ("FILE:LINE: expected key = value").
Result<SettingMap> readSettingsFile(const std::filesystem::path& file);

}  // namespace kestrel
