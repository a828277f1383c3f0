#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/movie_file.h"
#include "platform/movie_file_headers.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace kestrel {

// A movie file read with FFmpeg: the stream headers come from the file's own
// header list (the demuxer mends a zero rate or scale, and the game must
// see them as stored), the frames from the codec the stream names, and the
// sound stream's bytes as they lie in the file.
class FfmpegMovieFile final : public MovieFile {
 public:
  ~FfmpegMovieFile() override;
  FfmpegMovieFile(const FfmpegMovieFile&) = delete;
  FfmpegMovieFile& operator=(const FfmpegMovieFile&) = delete;

  static Result<std::unique_ptr<FfmpegMovieFile>> open(const std::filesystem::path& path);

  const MovieStreamInfo* videoInfo() const override { return video_ < 0 ? nullptr : &streams_[video_].info; }
  MoviePictureFormat pictureFormat() const override { return picture_; }
  const MovieStreamInfo* soundInfo() const override { return sound_ < 0 ? nullptr : &streams_[sound_].info; }
  WaveFormat soundFormat() const override { return wave_; }

  bool decodeFrame(int64_t frame, Layout layout, uint16_t* pixels, int pitch) override;
  bool pastEnd() const override { return pastEnd_; }
  size_t readSound(uint64_t offset, std::span<uint8_t> out) override;

 private:
  FfmpegMovieFile() = default;
  Result<> openVideo(const std::filesystem::path& path);
  Result<> openSound(const std::filesystem::path& path);
  bool restartVideo();
  // The stream's timestamp of its first frame.
  int64_t firstTimestamp() const;
  // The next decoded picture into `ahead_`; false at the end of the stream.
  bool decodeAhead();
  bool convert(const AVFrame* picture, Layout layout, uint16_t* pixels, int pitch);
  bool readMoreSound();

  std::vector<MovieStreamHeaders> streams_;
  int video_ = -1;  // index among the stream lists, which is the demuxer's stream index
  int sound_ = -1;
  MoviePictureFormat picture_{};
  WaveFormat wave_{};

  AVFormatContext* videoInput_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* held_ = nullptr;   // the latest picture at or before the frame asked for
  AVFrame* ahead_ = nullptr;  // a picture decoded past it, kept for the next request
  int64_t heldFrame_ = -1;
  int64_t lastChunkFrame_ = -1;  // the latest frame the demuxer has read a chunk of, decoded or not
  bool pastEnd_ = false;
  bool haveAhead_ = false;
  bool decoderDrained_ = false;
  bool inputEnded_ = false;
  SwsContext* scaler_ = nullptr;

  AVFormatContext* soundInput_ = nullptr;
  AVPacket* soundPacket_ = nullptr;
  std::vector<uint8_t> soundBytes_;  // the sound stream read so far
  bool soundEnded_ = false;
};

}  // namespace kestrel
