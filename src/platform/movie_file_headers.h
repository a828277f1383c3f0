#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/movie_file.h"
#include "platform/result.h"

namespace kestrel {

// One stream list of a movie file's header list: the stream header and the
// stream's format block as stored.
struct MovieStreamHeaders {
  MovieStreamInfo info;
  std::vector<uint8_t> format;
};

// Walks the header list of a RIFF "AVI " file held in `head` (the file's
// first bytes, at least up to the end of its "hdrl" list) and returns its
// stream lists in file order. Every chunk size is checked against the bytes
// that hold it; refused, with the reason, when the walk does not fit.
Result<std::vector<MovieStreamHeaders>> readMovieStreamHeaders(std::span<const uint8_t> head);

// The picture format of a video stream's format block (a bitmap info
// header, at least 20 bytes); refused when it is shorter.
Result<MoviePictureFormat> pictureFormatOf(std::span<const uint8_t> format);

// The wave format of a sound stream's format block (at least the 14 bytes of
// the classic wave format; bits per sample and the extra size when present);
// refused when it is shorter.
Result<WaveFormat> waveFormatOf(std::span<const uint8_t> format);

}  // namespace kestrel
