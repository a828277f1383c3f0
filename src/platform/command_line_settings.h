#pragma once

// A settings file: the options a player keeps, as "key = value" lines that a
// program reads before its command line. This is our own file, not the
// game's: it is read with bounds (a regular file of a capped size, lines of a
// capped length), so no file the player points it at can hang or exhaust the
// program, and every refusal names the line.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel::cli {

// Far above any settings file a player writes by hand.
inline constexpr size_t kMostSettingsBytes = 64 * 1024;
inline constexpr size_t kMostSettingLineBytes = 4096;

// One "key = value" line; `line` counts from 1, for the messages.
struct SettingLine {
  int line = 0;
  std::string key;
  std::string value;
};

// The text of a settings file, or nothing when there is no such file (no
// settings). Refused, with the reason, when the name is a folder, a FIFO or a
// device, cannot be read, or holds more than kMostSettingsBytes; a FIFO is
// never waited on and a large file never read whole.
Result<std::optional<std::string>> readSettingsText(const std::filesystem::path& file);

// The lines of a settings file's text: blank lines and "#" comments skipped,
// a UTF-8 byte order mark at the start passed over, keys and values trimmed.
// A line without "=", with no key, with a NUL byte or longer than
// kMostSettingLineBytes is refused as "FILE:LINE: reason", `file` being the
// name the messages give.
Result<std::vector<SettingLine>> parseSettings(std::string_view text, std::string_view file);

// A path setting with the player's home in it: "~", "~/..." "$HOME" and
// "${HOME}" (alone or before a '/') at its start stand for `home`. Any other
// value is taken as written. Refused when the value needs a home and `home`
// is null or empty.
Result<std::string> expandHome(std::string_view value, const char* home);

}  // namespace kestrel::cli
