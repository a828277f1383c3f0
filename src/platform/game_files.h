#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/file_reader.h"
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
  // Where the name stands, existing or not, for reading it and for saying
  // where a file was looked for: the existing folders and file matched
  // regardless of case, whatever is missing as written. nullopt only for a
  // name that is refused.
  std::optional<std::filesystem::path> locate(std::string_view gameName) const;

  // The bytes of the file the name stands for, of at most `maxBytes`
  // (file_reader.h). The error begins with the real path tried, then the
  // cause: "data/menu/sa.pxr: no such file".
  Result<std::vector<uint8_t>> read(std::string_view gameName, uint64_t maxBytes) const;
  // The reason a game name is refused with, naming it.
  static Error refusedName(std::string_view gameName);

 private:
  enum class Missing { Refuse, LastAsWritten, AllAsWritten };
  std::optional<std::filesystem::path> walk(std::string_view gameName, Missing missing) const;
  std::filesystem::path root_ = ".";
};

// Splits a game name into its components; nullopt for an absolute name, a
// drive letter or a ".." component.
std::optional<std::vector<std::string>> splitGameName(std::string_view gameName);

// The process-wide game folder the pictures and grids are read from.
extern GameFiles gameFiles;

}  // namespace kestrel
