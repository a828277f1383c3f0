#pragma once

#include <filesystem>
#include <optional>

#include "platform/result.h"

namespace kestrel::tool {

// Whether a file a command was given can be opened for reading, before its
// reader judges its bytes: a name that is not there reads "no such file", not
// as a damaged picture. Refused, in words, for a name that is missing, a
// folder, a FIFO or a device, or that cannot be read.
Result<> checkInputFile(const std::filesystem::path& file);

// The same for a folder a command reads from (a game folder).
Result<> checkInputFolder(const std::filesystem::path& folder);

// The exit code 1, after "kestrel-tool: FILE: reason" on standard error, when
// checkInputFile refuses `file`; nothing when it can be read.
std::optional<int> refuseInput(const std::filesystem::path& file);

}  // namespace kestrel::tool
