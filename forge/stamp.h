#pragma once

// A generator's stamp: what its last complete run was made from (the
// forge's build and the files it read) and what it left (each file with its
// size and modification time). A generator whose stamp is current has
// nothing to do. The stamps live in the output folder, in ".forge/KIND.stamp",
// so each data set knows its own state.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forge/forge.h"

namespace kestrel::forge {

struct InputRecord {
  std::string path;
  uint64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const InputRecord&) const = default;
};

struct Stamp {
  std::string build;
  double seconds = 0;  // how long the run took, to start the longest kinds first
  std::vector<InputRecord> inputs;
  std::vector<WrittenFile> files;
};

std::filesystem::path stampFile(const std::filesystem::path& out, std::string_view kind);

// Nullopt when there is no stamp or it cannot be read whole.
std::optional<Stamp> readStamp(const std::filesystem::path& file);
// Throws std::runtime_error when it cannot be written.
void writeStamp(const std::filesystem::path& file, const Stamp& stamp);

// The record of an input as it stands now; nullopt when it cannot be read.
std::optional<InputRecord> recordInput(const std::filesystem::path& file);

// Why the stamp is not current for this build and output folder ("the
// forge was rebuilt", "data/menu.txt changed", "menu/sa.pxr is missing"),
// or an empty string when it is.
std::string whyStale(const Stamp& stamp, std::string_view build, const std::filesystem::path& out);

// The identity of the running forge's build: its executable's size and
// checksum, and the size and time of each shared library it loaded.
std::string buildIdentity();

}  // namespace kestrel::forge
