/*
 * Encodes RGB pictures to motion-JPEG and writes them with raw PCM sound into an AVI file.
 * create() runs open(), which sets up muxer, encoder, streams, file and converter in that order;
 * each addFrame() then converts one picture, sends it to the encoder and lets drain() move
 * finished packets to the muxer, followed by the sound. finish() flushes the encoder and writes
 * the index. Two running counters, frames_ and samples_, give the two streams their timestamps.
 */
#include "platform/movie_file_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace kestrel {

namespace {

// Wave files store 8-bit samples unsigned and wider ones signed, low byte first.
AVCodecID pcmCodec(int bits) {
  switch (bits) {
    case 8: return AV_CODEC_ID_PCM_U8;
    case 24: return AV_CODEC_ID_PCM_S24LE;
    default: return AV_CODEC_ID_PCM_S16LE;
  }
}

}  // namespace

Result<std::unique_ptr<MovieFileWriter>> MovieFileWriter::create(const std::filesystem::path& path,
                                                                 const MovieWriterOptions& options) {
  std::unique_ptr<MovieFileWriter> w(new MovieFileWriter);
  // When open() stops halfway, the destructor releases what it had made.
  if (!w->open(path, options)) return fail(w->error_);
  return w;
}

Result<> MovieFileWriter::addFrame(std::span<const uint8_t> rgb, std::span<const uint8_t> sound) {
  if (!encode(rgb, sound)) return fail(error_);
  return {};
}

Result<> MovieFileWriter::finish() {
  if (!close()) return fail(error_);
  return {};
}

MovieFileWriter::~MovieFileWriter() {
  // avformat_free_context does not close the file, so this has to come first. After a successful
  // finish() the file is closed already.
  if (output_ && !finished_) {
    // An unfinished movie is left without its index: callers that care finish it.
    if (!(output_->oformat->flags & AVFMT_NOFILE)) avio_closep(&output_->pb);
  }
  // These calls accept null, so a partly opened writer can go through them too.
  sws_freeContext(scaler_);
  av_frame_free(&picture_);
  av_packet_free(&packet_);
  avcodec_free_context(&encoder_);
  avformat_free_context(output_);
}

bool MovieFileWriter::open(const std::filesystem::path& path, const MovieWriterOptions& options) {
  options_ = options;
  // The converter warns about the full-range picture format the JPEG codec
  // takes; only errors are worth showing.
  av_log_set_level(AV_LOG_ERROR);
  if (avformat_alloc_output_context2(&output_, nullptr, "avi", path.c_str()) < 0 || !output_) {
    error_ = "cannot make an AVI muxer";
    return false;
  }
  output_->flags |= AVFMT_FLAG_BITEXACT;

  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  encoder_ = codec ? avcodec_alloc_context3(codec) : nullptr;
  if (!encoder_) {
    error_ = "no motion-JPEG encoder";
    return false;
  }
  encoder_->width = options.width;
  encoder_->height = options.height;
  // One tick is one frame, so a timestamp is just the frame number: at 15 frames a second, frame
  // 30 stands at 2 seconds.
  encoder_->time_base = AVRational{1, options.fps};
  encoder_->framerate = AVRational{options.fps, 1};
  encoder_->pix_fmt = AV_PIX_FMT_YUVJ420P;
  encoder_->thread_count = 1;
  encoder_->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
  // The quantiser is given in lambda units, 118 to a step, so quality 4 becomes 472. It is heeded
  // because of the QSCALE flag above.
  encoder_->global_quality = FF_QP2LAMBDA * options.quality;
  // Has to be set before the encoder is opened, as do the other settings above.
  if (output_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(encoder_, codec, nullptr) < 0) {
    error_ = "cannot open the motion-JPEG encoder";
    return false;
  }
  AVStream* video = avformat_new_stream(output_, nullptr);
  if (!video || avcodec_parameters_from_context(video->codecpar, encoder_) < 0) {
    error_ = "cannot add the video stream";
    return false;
  }
  // Only a request: writing the header may replace it, which is why packets are rescaled before
  // they are written.
  video->time_base = encoder_->time_base;
  videoStream_ = video->index;

  if (options.sound) {
    AVStream* sound = avformat_new_stream(output_, nullptr);
    if (!sound) {
      error_ = "cannot add the sound stream";
      return false;
    }
    // Sound has no encoder, so its parameters are filled in by hand. With 2 channels of 16 bits at
    // 22,050 Hz a block is 4 bytes and the rate 4 x 22,050 x 8 = 705,600 bits a second.
    AVCodecParameters* p = sound->codecpar;
    p->codec_type = AVMEDIA_TYPE_AUDIO;
    p->codec_id = pcmCodec(options.bitsPerSample);
    p->sample_rate = options.sampleRate;
    av_channel_layout_default(&p->ch_layout, options.channels);
    p->bits_per_coded_sample = options.bitsPerSample;
    p->block_align = options.channels * options.bitsPerSample / 8;
    p->bit_rate = int64_t{p->block_align} * options.sampleRate * 8;
    sound->time_base = AVRational{1, options.sampleRate};
    soundStream_ = sound->index;
  }

  if (avio_open(&output_->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) {
    error_ = "cannot write " + path.string();
    return false;
  }
  // Both streams must be added and the file opened before this call.
  if (avformat_write_header(output_, nullptr) < 0) {
    error_ = "cannot write the AVI header";
    return false;
  }
  picture_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (!picture_ || !packet_) {
    error_ = "out of memory";
    return false;
  }
  // av_frame_get_buffer sizes the planes from these three fields.
  picture_->format = encoder_->pix_fmt;
  picture_->width = options.width;
  picture_->height = options.height;
  if (av_frame_get_buffer(picture_, 0) < 0) {
    error_ = "out of memory";
    return false;
  }
  // Width and height stay the same; only the colours are converted, with chroma at half size each
  // way.
  scaler_ = sws_getContext(options.width, options.height, AV_PIX_FMT_RGB24, options.width, options.height,
                           AV_PIX_FMT_YUVJ420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                           nullptr);
  if (!scaler_) {
    error_ = "cannot convert pictures";
    return false;
  }
  return true;
}

bool MovieFileWriter::drain(bool flushing) {
  for (;;) {
    const int r = avcodec_receive_packet(encoder_, packet_);
    // EAGAIN means the encoder wants another picture before it gives more. The end of the stream
    // is a normal result only while flushing; at other times it counts as a failure.
    if (r == AVERROR(EAGAIN) || (flushing && r == AVERROR_EOF)) return true;
    if (r < 0) {
      error_ = "the picture encoder failed";
      return false;
    }
    packet_->stream_index = videoStream_;
    av_packet_rescale_ts(packet_, encoder_->time_base, output_->streams[videoStream_]->time_base);
    // The muxer takes over the packet's data and leaves packet_ blank, ready for the next round.
    if (av_interleaved_write_frame(output_, packet_) < 0) {
      error_ = "cannot write a picture";
      return false;
    }
  }
}

bool MovieFileWriter::encode(std::span<const uint8_t> rgb, std::span<const uint8_t> sound) {
  // Rows are packed without padding: 320 x 240 needs 230,400 bytes.
  const size_t need = static_cast<size_t>(options_.width) * static_cast<size_t>(options_.height) * 3;
  if (rgb.size() != need || finished_) {
    error_ = "a picture of the wrong size";
    return false;
  }
  // The encoder may still refer to the last picture's buffer; this gives us one of our own before
  // we draw over it.
  if (av_frame_make_writable(picture_) < 0) return false;
  const uint8_t* src[1] = {rgb.data()};
  const int srcStride[1] = {options_.width * 3};
  sws_scale(scaler_, src, srcStride, 0, options_.height, picture_->data, picture_->linesize);
  picture_->pts = frames_++;
  if (avcodec_send_frame(encoder_, picture_) < 0 || !drain(false)) {
    if (error_.empty()) error_ = "the picture encoder failed";
    return false;
  }
  // A frame without sound leaves samples_ where it is, so the next sound follows on directly from
  // the last.
  if (soundStream_ >= 0 && !sound.empty()) {
    const int block = options_.channels * options_.bitsPerSample / 8;
    AVPacket* p = av_packet_alloc();
    if (!p || av_new_packet(p, static_cast<int>(sound.size())) < 0) {
      av_packet_free(&p);
      return false;
    }
    std::copy(sound.begin(), sound.end(), p->data);
    // Time is counted in sample frames, not bytes: 5,880 bytes in blocks of 4 are 1,470, a
    // fifteenth of a second at 22,050 Hz.
    const int64_t count = static_cast<int64_t>(sound.size()) / block;
    p->stream_index = soundStream_;
    p->pts = p->dts = samples_;
    p->duration = count;
    samples_ += count;
    av_packet_rescale_ts(p, AVRational{1, options_.sampleRate}, output_->streams[soundStream_]->time_base);
    const bool ok = av_interleaved_write_frame(output_, p) >= 0;
    av_packet_free(&p);
    if (!ok) {
      error_ = "cannot write sound";
      return false;
    }
  }
  return true;
}

bool MovieFileWriter::close() {
  if (finished_) return true;
  // A null picture tells the encoder that no more will come, and drain() then collects what it
  // still holds.
  if (avcodec_send_frame(encoder_, nullptr) < 0 || !drain(true)) return false;
  if (av_write_trailer(output_) < 0) {
    error_ = "cannot write the index";
    return false;
  }
  // The trailer needs the open file, so closing comes after it. finished_ is set last: after an
  // earlier failure the destructor still closes the file.
  avio_closep(&output_->pb);
  finished_ = true;
  return true;
}

}  // namespace kestrel
