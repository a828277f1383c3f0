#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrel::launcher {

// The forge's launcher files as the build compiled them into the program:
// name (without folder) and bytes. The table is generated at build time.
struct EmbeddedFile {
  const char* name;
  const uint8_t* data;
  size_t size;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const size_t kEmbeddedFileCount;

}  // namespace kestrel::launcher
