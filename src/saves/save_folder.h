#pragma once

// Where the seven slot files lie: $XDG_DATA_HOME/kestrel/saves, or
// ~/.local/share/kestrel/saves when XDG_DATA_HOME is unset, empty or not an
// absolute path; or the folder the player named (the `saves` setting,
// `--saves DIR`).

#include <filesystem>
#include <string>

#include "platform/result.h"

namespace kestrel {

// The player's folder; an empty path goes back to the default.
void setSaveFolder(const std::filesystem::path& folder);
std::filesystem::path saveFolder();
// The default folder from the environment (HOME, XDG_DATA_HOME).
std::filesystem::path defaultSaveFolder();
// Slot 1..7's file name: "KSAVE_03.KSV" for slot 3.
std::string slotFileName(int slot);
std::filesystem::path slotPath(int slot);
// Makes the folder (and its parents) when missing, the folder itself with
// mode 0700: saved games are the player's own.
Result<void> makeSaveFolder();
// Back to the default folder (the process reset).
void resetSaveFolder();

}  // namespace kestrel
