/*
 * Encodes a stereo mix into an in-memory Ogg Vorbis file with libvorbis and libogg. Samples pass
 * from the analysis buffer through blocks to packets, and packets are gathered into pages that are
 * appended to the result. The three header packets go first, and an empty write at the end tells
 * the encoder to finish.
 */
#include "forge/music/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrel::forge::music {

namespace {

// Copies at once, because the page points into memory owned by the stream, which later calls
// reuse.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeOggVorbis(const StereoMix& mix, float quality, int serial, std::string_view title) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
    // Nothing but info has been set up yet, so it alone is cleared before throwing.
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refuses its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  // A string_view need not end in a null character, which the C call relies on.
  const std::string name(title);
  vorbis_comment_add_tag(&comment, "TITLE", name.c_str());

  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushing forces the headers out even on a part-filled page, so that audio starts on a fresh
  // one, as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
  };

  constexpr int64_t kChunk = 4096;
  const auto& left = mix.left();
  const auto& right = mix.right();
  for (int64_t at = 0; at < mix.samples(); at += kChunk) {
    // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
    const int n = static_cast<int>(std::min(kChunk, mix.samples() - at));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    std::copy_n(left.begin() + at, n, buffer[0]);
    std::copy_n(right.begin() + at, n, buffer[1]);
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  // Zero samples marks the end of the input; the drain after it collects the remaining blocks, and
  // the flush writes the last part-filled page.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  // The block and dsp state depend on info, so info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace kestrel::forge::music
