/*
 * Decodes a movie from its first packet, counting the pictures of its best video stream until the
 * wanted one, then converts that one to packed RGB rows. Nothing is kept between calls, so each
 * call opens the file and decodes from the start again. A file that does not open, a stream
 * without a decoder or an index the loop never reaches gives nullopt.
 */
#pragma once

// The frame of a movie as FFmpeg decodes it on its own, in 8-bit RGB: what
// the player's picture is compared with.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <optional>

#include "platform/png_image.h"

namespace kestrel::testing {

inline std::optional<RgbImage> referenceFrame(const std::filesystem::path& file, int wanted) {
  AVFormatContext* input = nullptr;
  if (avformat_open_input(&input, file.c_str(), nullptr, nullptr) < 0) return std::nullopt;
  std::optional<RgbImage> result;
  const int stream = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const AVCodec* codec = stream >= 0 ? avcodec_find_decoder(input->streams[stream]->codecpar->codec_id) : nullptr;
  AVCodecContext* decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  if (decoder && avcodec_parameters_to_context(decoder, input->streams[stream]->codecpar) >= 0 &&
      avcodec_open2(decoder, codec, nullptr) >= 0) {
    int seen = 0;
    while (!result && av_read_frame(input, packet) >= 0) {
      if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0) {
        while (!result && avcodec_receive_frame(decoder, frame) == 0) {
          // The count starts at 0: for wanted = 2 the pictures counted 0 and 1 are passed over and
          // the third is taken.
          if (seen++ != wanted) continue;
          RgbImage img;
          img.width = frame->width;
          img.height = frame->height;
          img.rgb.resize(static_cast<size_t>(img.width * img.height * 3));
          // Source and target sizes are equal, so only the pixel format changes.
          SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                           frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr,
                                           nullptr, nullptr);
          uint8_t* planes[1] = {img.rgb.data()};
          const int strides[1] = {img.width * 3};
          sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
          sws_freeContext(sws);
          result = std::move(img);
        }
      }
      // Packets of other streams hold data too, so each one read is released before the next.
      av_packet_unref(packet);
    }
  }
  // The free calls accept null pointers, so this one exit also serves a failed setup.
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&input);
  return result;
}

}  // namespace kestrel::testing
