#pragma once

// What the forge remembers of a file to tell, on its next run, whether it
// changed: its size and modification time (cheap, for the files it wrote)
// or its size and a checksum of its bytes (for what it reads, which a
// checkout or a package upgrade may touch without changing).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace kestrel::forge {

struct FileIdentity {
  uint64_t size = 0;
  int64_t mtimeNs = 0;
};

// Nullopt unless the path is a regular file (after links).
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

// CRC-32 of bytes, and of a whole regular file read in pieces.
uint32_t crcOf(std::span<const uint8_t> bytes);
std::optional<uint32_t> crcOfFile(const std::filesystem::path& file);

}  // namespace kestrel::forge
