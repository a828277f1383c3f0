#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pixel_format.h"
#include "platform/riff.h"
#include "platform/sound_device.h"
#include "platform/result.h"

namespace kestrel {

// The stream header of one stream of a movie file, as the file holds it:
// the rate and scale are the raw numbers, a zero included.
struct MovieStreamInfo {
  FourCc type{};     // "vids" or "auds"
  FourCc handler{};  // the codec the stream names
  uint32_t initialFrames = 0;
  uint32_t scale = 0;
  uint32_t rate = 0;  // rate / scale samples (frames) per second
  uint32_t start = 0;
  uint32_t length = 0;  // in samples (frames)
};

// The picture format of a video stream.
struct MoviePictureFormat {
  int32_t width = 0;
  int32_t height = 0;  // as stored: negative for a top-down picture
  uint16_t bitCount = 0;
  FourCc compression{};
};

// An opened movie file: the stream headers of its first video stream and of
// its first sound stream, frames decoded into 16-bit pixels, and the sound
// stream's bytes.
class MovieFile {
 public:
  virtual ~MovieFile() = default;

  // The first "vids" stream; null when the file has none.
  virtual const MovieStreamInfo* videoInfo() const = 0;
  virtual MoviePictureFormat pictureFormat() const = 0;
  // The first "auds" stream; null when the file has none.
  virtual const MovieStreamInfo* soundInfo() const = 0;
  virtual WaveFormat soundFormat() const = 0;

  // Decodes video frame `frame` (0 is the stream's first) into `pixels`,
  // top row first, `pitch` bytes per row, in `layout`; the picture is
  // width x |height| pixels. False when the frame cannot be read or decoded.
  virtual bool decodeFrame(int64_t frame, Layout layout, uint16_t* pixels, int pitch) = 0;
  // Whether the frame the last decodeFrame asked for lies past the stream's
  // last one: the stream has no more frames, whatever its header counts.
  virtual bool pastEnd() const = 0;

  // Copies the sound stream's bytes from byte `offset` on into `out`;
  // returns how many were there (fewer, or 0, at the end of the stream).
  virtual size_t readSound(uint64_t offset, std::span<uint8_t> out) = 0;
};

// Opens a movie file; refused, with the reason, when it cannot be read as one.
Result<std::unique_ptr<MovieFile>> openMovieFile(const std::filesystem::path& path);

}  // namespace kestrel
