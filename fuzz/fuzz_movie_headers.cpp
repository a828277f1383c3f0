// The movie's stream-header walk on arbitrary bytes.
#include <cstdint>
#include <span>
#include <string>

#include "platform/movie_file_headers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  (void)kestrel::readMovieStreamHeaders(std::span<const uint8_t>(data, size), error);
  (void)kestrel::pictureFormatOf(std::span<const uint8_t>(data, size));
  return 0;
}
