#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace kestrel {

// The game names its files as Windows paths relative to the game folder
// (".\menu\sa.pxr"). GameFiles finds them under a data root on Linux:
// backslashes become slashes and each component matches regardless of case,
// because folders copied from a Windows disc come in mixed case. A name can
// never leave the root: absolute names and ".." are refused.
class GameFiles {
 public:
  GameFiles() = default;
  explicit GameFiles(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::filesystem::path root) { root_ = std::move(root); }

  // The existing file (or folder) the name stands for, or nullopt.
  std::optional<std::filesystem::path> resolve(std::string_view gameName) const;
  // The path a new file of that name would have: existing folders are
  // matched regardless of case, the rest is taken as written.
  std::optional<std::filesystem::path> resolveForWriting(std::string_view gameName) const;

 private:
  std::optional<std::filesystem::path> walk(std::string_view gameName, bool mustExist) const;
  std::filesystem::path root_ = ".";
};

// Splits a game name into its components; nullopt for an absolute name, a
// drive letter or a ".." component.
std::optional<std::vector<std::string>> splitGameName(std::string_view gameName);

// The whole content of a file; refused with "cannot open" or "read failed".
Result<std::vector<uint8_t>> readWholeFile(const std::filesystem::path& file);

// The process-wide game folder the pictures and grids are read from.
extern GameFiles gameFiles;

}  // namespace kestrel
