#include "platform/movie_file_ffmpeg.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/file_reader.h"

namespace kestrel {

namespace {

// The stream lists lie at the start of the file; this much of it is read for
// them (a header list is a few kilobytes even with an index of its own).
// Only a regular file is read, so a FIFO or a device named opening.avi is
// refused before the demuxer could wait on it.
Result<std::vector<uint8_t>> readHead(const std::filesystem::path& path) {
  return readFileHead(path, file_limit::kMovieHead);
}

AVPixelFormat pixelFormatOf(Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return AV_PIX_FMT_RGB565;
    case Layout::Rgb555: return AV_PIX_FMT_RGB555;
    case Layout::Bgr565: return AV_PIX_FMT_BGR565;
  }
  return AV_PIX_FMT_RGB565;
}

// Opens the file with the AVI demuxer, every stream but `keep` left unread.
Result<AVFormatContext*> openInput(const std::filesystem::path& path, int keep, AVMediaType kind) {
  AVFormatContext* input = nullptr;
  if (avformat_open_input(&input, path.c_str(), av_find_input_format("avi"), nullptr) < 0) {
    return fail("the demuxer cannot open the file");
  }
  if (keep < 0 || static_cast<unsigned>(keep) >= input->nb_streams ||
      input->streams[keep]->codecpar->codec_type != kind) {
    avformat_close_input(&input);
    return fail("the demuxer's streams differ from the header list");
  }
  for (unsigned i = 0; i < input->nb_streams; ++i) {
    if (static_cast<int>(i) != keep) input->streams[i]->discard = AVDISCARD_ALL;
  }
  return input;
}

}  // namespace

Result<std::unique_ptr<MovieFile>> openMovieFile(const std::filesystem::path& path) {
  KESTREL_ASSIGN_OR_RETURN(auto movie, FfmpegMovieFile::open(path));
  return std::unique_ptr<MovieFile>(std::move(movie));
}

Result<std::unique_ptr<FfmpegMovieFile>> FfmpegMovieFile::open(const std::filesystem::path& path) {
  av_log_set_level(AV_LOG_ERROR);
  const auto head = readHead(path);
  if (!head) return fail(head.error());
  if (head->empty()) return fail("cannot read " + path.string());
  KESTREL_ASSIGN_OR_RETURN(auto streams, readMovieStreamHeaders(*head));

  std::unique_ptr<FfmpegMovieFile> movie(new FfmpegMovieFile);
  movie->streams_ = std::move(streams);
  for (size_t i = 0; i < movie->streams_.size(); ++i) {
    const auto& s = movie->streams_[i];
    if (s.info.type == fourCc("vids") && movie->video_ < 0) movie->video_ = static_cast<int>(i);
    if (s.info.type == fourCc("auds") && movie->sound_ < 0) movie->sound_ = static_cast<int>(i);
  }
  if (movie->video_ >= 0) {
    const auto picture = pictureFormatOf(movie->streams_[static_cast<size_t>(movie->video_)].format);
    if (!picture) return fail("the video format is too short");
    movie->picture_ = *picture;
    KESTREL_TRY(movie->openVideo(path));
  }
  if (movie->sound_ >= 0) {
    // A sound format that cannot be read stays zero: it is no PCM, and the
    // player treats it so.
    if (const auto wave = waveFormatOf(movie->streams_[static_cast<size_t>(movie->sound_)].format)) {
      movie->wave_ = *wave;
    }
    KESTREL_TRY(movie->openSound(path));
  }
  return movie;
}

FfmpegMovieFile::~FfmpegMovieFile() {
  sws_freeContext(scaler_);
  av_frame_free(&held_);
  av_frame_free(&ahead_);
  av_packet_free(&packet_);
  av_packet_free(&soundPacket_);
  avcodec_free_context(&decoder_);
  avformat_close_input(&videoInput_);
  avformat_close_input(&soundInput_);
}

Result<> FfmpegMovieFile::openVideo(const std::filesystem::path& path) {
  KESTREL_ASSIGN_OR_RETURN(videoInput_, openInput(path, video_, AVMEDIA_TYPE_VIDEO));
  const AVCodecParameters* params = videoInput_->streams[video_]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(params->codec_id);
  if (!codec) return fail("no decoder for the video stream");
  decoder_ = avcodec_alloc_context3(codec);
  if (!decoder_ || avcodec_parameters_to_context(decoder_, params) < 0) return fail("cannot set up the video decoder");
  // One thread: the pictures come out the same on every machine and in order.
  decoder_->thread_count = 1;
  decoder_->pkt_timebase = videoInput_->streams[video_]->time_base;
  if (avcodec_open2(decoder_, codec, nullptr) < 0) return fail("cannot open the video decoder");
  packet_ = av_packet_alloc();
  held_ = av_frame_alloc();
  ahead_ = av_frame_alloc();
  if (!packet_ || !held_ || !ahead_) return fail("out of memory");
  return {};
}

Result<> FfmpegMovieFile::openSound(const std::filesystem::path& path) {
  KESTREL_ASSIGN_OR_RETURN(soundInput_, openInput(path, sound_, AVMEDIA_TYPE_AUDIO));
  soundPacket_ = av_packet_alloc();
  if (!soundPacket_) return fail("out of memory");
  return {};
}

bool FfmpegMovieFile::restartVideo() {
  if (av_seek_frame(videoInput_, video_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  avcodec_flush_buffers(decoder_);
  heldFrame_ = -1;
  lastChunkFrame_ = -1;
  haveAhead_ = false;
  decoderDrained_ = false;
  inputEnded_ = false;
  return true;
}

int64_t FfmpegMovieFile::firstTimestamp() const {
  const AVStream* stream = videoInput_->streams[video_];
  return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

bool FfmpegMovieFile::decodeAhead() {
  for (;;) {
    const int r = avcodec_receive_frame(decoder_, ahead_);
    if (r == 0) {
      haveAhead_ = true;
      return true;
    }
    if (r != AVERROR(EAGAIN)) return false;  // the end, or a decoder that gave up
    if (inputEnded_) {
      if (decoderDrained_) return false;
      avcodec_send_packet(decoder_, nullptr);
      decoderDrained_ = true;
      continue;
    }
    if (av_read_frame(videoInput_, packet_) < 0) {
      inputEnded_ = true;
      continue;
    }
    if (packet_->stream_index == video_) {
      // Every chunk the demuxer hands over is a frame of the stream, one the codec refuses too.
      const int64_t t = packet_->dts != AV_NOPTS_VALUE ? packet_->dts : packet_->pts;
      lastChunkFrame_ = std::max(lastChunkFrame_, t == AV_NOPTS_VALUE ? lastChunkFrame_ + 1 : t - firstTimestamp());
    }
    // An empty chunk repeats the picture before it: there is nothing to decode.
    // A chunk the codec refuses is passed over the same way.
    if (packet_->stream_index == video_ && packet_->size > 0) avcodec_send_packet(decoder_, packet_);
    av_packet_unref(packet_);
  }
}

bool FfmpegMovieFile::decodeFrame(int64_t frame, Layout layout, uint16_t* pixels, int pitch) {
  pastEnd_ = false;
  if (!decoder_ || frame < 0) return false;
  if (heldFrame_ > frame && !restartVideo()) return false;
  const int64_t first = firstTimestamp();
  bool ended = false;
  while (heldFrame_ != frame) {
    if (!haveAhead_ && !decodeAhead()) {
      ended = true;
      break;
    }
    const int64_t t = ahead_->best_effort_timestamp;
    const int64_t number = t == AV_NOPTS_VALUE ? heldFrame_ + 1 : t - first;
    if (number > frame) break;  // a gap: the held picture stands for this frame
    std::swap(held_, ahead_);
    heldFrame_ = number;
    haveAhead_ = false;
  }
  // The decoder has given its last picture and the demuxer its last chunk
  // before this frame: the stream is over (a header may count on for ever).
  pastEnd_ = ended && frame > std::max(heldFrame_, lastChunkFrame_);
  if (heldFrame_ < 0 || (ended && heldFrame_ != frame)) return false;
  return convert(held_, layout, pixels, pitch);
}

bool FfmpegMovieFile::convert(const AVFrame* picture, Layout layout, uint16_t* pixels, int pitch) {
  const int width = picture_.width;
  const int height = picture_.height < 0 ? -picture_.height : picture_.height;
  // The caller's buffer has the header's size; a picture of another size
  // would not fit it.
  if (picture->width != width || picture->height != height) return false;
  scaler_ = sws_getCachedContext(scaler_, width, height, static_cast<AVPixelFormat>(picture->format), width, height,
                                 pixelFormatOf(layout), SWS_POINT, nullptr, nullptr, nullptr);
  if (!scaler_) return false;
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels), nullptr, nullptr, nullptr};
  const int strides[4] = {pitch, 0, 0, 0};
  return sws_scale(scaler_, picture->data, picture->linesize, 0, height, planes, strides) == height;
}

bool FfmpegMovieFile::readMoreSound() {
  if (soundEnded_ || !soundInput_) return false;
  for (;;) {
    if (av_read_frame(soundInput_, soundPacket_) < 0) {
      soundEnded_ = true;
      return false;
    }
    const bool ours = soundPacket_->stream_index == sound_ && soundPacket_->size > 0;
    if (ours) soundBytes_.insert(soundBytes_.end(), soundPacket_->data, soundPacket_->data + soundPacket_->size);
    av_packet_unref(soundPacket_);
    if (ours) return true;
  }
}

size_t FfmpegMovieFile::readSound(uint64_t offset, std::span<uint8_t> out) {
  while (soundBytes_.size() < offset + out.size() && readMoreSound()) {
  }
  if (offset >= soundBytes_.size()) return 0;
  const size_t n = std::min<size_t>(out.size(), soundBytes_.size() - static_cast<size_t>(offset));
  std::memcpy(out.data(), soundBytes_.data() + offset, n);
  return n;
}

}  // namespace kestrel
