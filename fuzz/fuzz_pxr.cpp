// The PXR reader on arbitrary bytes: whole pictures and rectangles.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "media/sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = "/tmp/fuzz-pxr-" + std::to_string(getpid()) + ".pxr";
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  (void)kestrel::loadPicture(file, 0, 0, 0, 0, kestrel::Layout::Rgb565, kestrel::MemoryKind::System);
  (void)kestrel::loadPicture(file, 3, 1, 5, 2, kestrel::Layout::Bgr565, kestrel::MemoryKind::System);
  return 0;
}
