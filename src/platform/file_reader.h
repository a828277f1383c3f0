#pragma once

// The one way a program of Kestrel reads a file: only a regular file is
// opened (a folder, a FIFO, a device or a socket where a file should be is a
// reason, never a hang), nothing larger than the limit of its kind is read
// (a link to /dev/zero or a sparse file of gigabytes is refused before
// anything is allocated), and every failure comes back as a reason in words:
// "no such file", "is a folder", "is not a regular file", "larger than N
// bytes", "read failed: ...". The reasons do not name the file; callers add
// it with Error::within.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/result.h"

namespace kestrel {

// The largest file of each kind, far above the largest real one of the game
// (the widest picture is under 4 MB, sound.dll a few MB).
namespace file_limit {
inline constexpr uint64_t kMiB = uint64_t{1} << 20;
inline constexpr uint64_t kPicture = 64 * kMiB;   // PXR and BMP pictures
inline constexpr uint64_t kGrid = 32 * kMiB;      // .map, .nfo and .tnt grids
inline constexpr uint64_t kModule = 64 * kMiB;    // sound.dll
inline constexpr uint64_t kWave = 64 * kMiB;      // a loose sound effect
inline constexpr uint64_t kScript = 16 * kMiB;    // input scripts, stage scripts
inline constexpr uint64_t kSettings = 1 * kMiB;   // the settings file
inline constexpr uint64_t kText = 16 * kMiB;      // authored text and other small text files
inline constexpr uint64_t kMovieHead = 4 * kMiB;  // the start of a movie, where its stream lists lie
inline constexpr uint64_t kAny = 1024 * kMiB;     // what the forge and the tools read back
}  // namespace file_limit

// An open regular file of at most a limit's bytes, read by offset. Move-only;
// the file is closed with the object.
class RegularFile {
 public:
  // Refused when the path is missing, not a regular file, larger than
  // `maxBytes` or cannot be opened.
  static Result<RegularFile> open(const std::filesystem::path& file, uint64_t maxBytes);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  // The file's length when it was opened.
  uint64_t size() const { return size_; }
  // Fills `into` with the bytes at `offset`; refused when the file holds
  // fewer ("cut short") or the read fails.
  Result<void> readAt(uint64_t offset, std::span<uint8_t> into) const;
  // Up to `count` bytes from `offset`, fewer at the end of the file.
  Result<std::vector<uint8_t>> readUpTo(uint64_t offset, uint64_t count) const;

 private:
  RegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
  int fd_ = -1;
  uint64_t size_ = 0;
};

// The whole content of a regular file of at most `maxBytes` bytes.
Result<std::vector<uint8_t>> readWholeFile(const std::filesystem::path& file, uint64_t maxBytes = file_limit::kAny);

// As readWholeFile, but a file that does not exist is no error: nullopt (the
// settings file, which a player need not have).
Result<std::optional<std::vector<uint8_t>>> readFileIfPresent(const std::filesystem::path& file, uint64_t maxBytes);

// The first `count` bytes of a regular file of any length, fewer when it is
// shorter (a movie's stream lists).
Result<std::vector<uint8_t>> readFileHead(const std::filesystem::path& file, uint64_t count);

// The reason a file that does not exist is refused with: what a caller can
// test for when a missing file means something else than a damaged one.
inline constexpr const char* kNoSuchFile = "no such file";

}  // namespace kestrel
