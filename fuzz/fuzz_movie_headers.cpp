// The movie's stream-header walk on arbitrary bytes, and the picture and
// wave formats of what it finds.
#include <cstdint>
#include <span>

#include "platform/movie_file_headers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto streams = kestrel::readMovieStreamHeaders(bytes)) {
    for (const auto& s : *streams) {
      (void)kestrel::pictureFormatOf(s.format);
      (void)kestrel::waveFormatOf(s.format);
    }
  }
  (void)kestrel::pictureFormatOf(bytes);
  (void)kestrel::waveFormatOf(bytes);
  return 0;
}
