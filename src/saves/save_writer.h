#pragma once

// A slot file replaced whole or not at all: the bytes go to a temporary
// beside the slot (mkstemp), every write, fsync and close is checked, the
// temporary is renamed over the slot and the folder is synced, so a crash or
// a full disk at any moment leaves the old file or the new one, never a
// cut one.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/result.h"

namespace kestrel {

// The system calls the save goes through; the tests put in a writer that
// fails or dies after so many bytes.
struct SaveFileCalls {
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;

  void reset();
};

extern SaveFileCalls saveFileCalls;

// Writes `bytes` as `file`. On a failure the temporary is removed, the old
// file stays and the cause is returned; on success the file's other
// leftover temporaries (of a save that died) are removed too.
Result<void> replaceFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// The temporaries a save of `file` makes: "<name>.tmp-XXXXXX" beside it.
bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file);

}  // namespace kestrel
