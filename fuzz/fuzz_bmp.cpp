// The BMP reader on arbitrary bytes.
#include <cstdint>
#include <span>

#include "media/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)kestrel::decodeBmp(std::span<const uint8_t>(data, size));
  return 0;
}
