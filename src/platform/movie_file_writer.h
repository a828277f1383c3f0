#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/result.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace kestrel {

struct MovieWriterOptions {
  int width = 320;
  int height = 240;
  int fps = 15;
  int quality = 4;          // the picture codec's quantiser, 2 (best) to 31
  bool sound = true;        // a PCM sound stream after the video stream
  int sampleRate = 22050;
  int channels = 2;
  int bitsPerSample = 16;   // 8, 16 or 24
};

// Writes an AVI movie with FFmpeg: a motion-JPEG video stream, an optional
// PCM sound stream and the index at the end. The bytes are the same on
// every run (no version strings, one encoder thread), so the forge can
// write the opening movie and tests can make small movies of their own.
class MovieFileWriter {
 public:
  ~MovieFileWriter();
  MovieFileWriter(const MovieFileWriter&) = delete;
  MovieFileWriter& operator=(const MovieFileWriter&) = delete;

  static Result<std::unique_ptr<MovieFileWriter>> create(const std::filesystem::path& path,
                                                         const MovieWriterOptions& options);

  // One picture (width x height x 3 bytes of RGB, top row first) and the
  // sound samples that go with it (whole sample frames, interleaved).
  Result<> addFrame(std::span<const uint8_t> rgb, std::span<const uint8_t> sound = {});
  // Flushes the codec and writes the index; the file is complete after it.
  Result<> finish();

 private:
  MovieFileWriter() = default;
  // The steps of the encoder: each says why it failed in error_.
  bool open(const std::filesystem::path& path, const MovieWriterOptions& options);
  bool drain(bool flushing);
  bool encode(std::span<const uint8_t> rgb, std::span<const uint8_t> sound);
  bool close();

  MovieWriterOptions options_;
  AVFormatContext* output_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVFrame* picture_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int videoStream_ = -1;
  int soundStream_ = -1;
  int64_t frames_ = 0;
  int64_t samples_ = 0;
  bool finished_ = false;
  std::string error_;
};

}  // namespace kestrel
