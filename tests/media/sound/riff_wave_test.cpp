/*
 * Checks that parseRiffWave finds the format and samples of a wave held in memory and refuses
 * damaged ones. The tests build files chunk by chunk with ByteWriter, wrap them with riff, and
 * then parse them whole, with single bytes changed or cut short. A success is checked field by
 * field; the refusals need only a false result.
 */
#include "media/riff_wave.h"

#include <gtest/gtest.h>

#include "wave_fixtures.h"

namespace kestrel {
namespace {

using testing::ByteWriter;
using testing::formatChunk;
using testing::riff;

const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6};

TEST(RiffWave, FindsFormatAndSamplesWhereverTheyLie) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  // Three bytes need a pad byte; a parser that did not skip it would read the next chunk header
  // one byte off.
  const std::vector<uint8_t> odd = {9, 9, 9};
  const Case cases[] = {
      {"fmt then data", riff(ByteWriter().chunk("fmt ", formatChunk(1, 22050, 16)).chunk("data", kSamples).bytes)},
      {"data before fmt", riff(ByteWriter().chunk("data", kSamples).chunk("fmt ", formatChunk(1, 22050, 16)).bytes)},
      {"odd chunk padded in between",
       riff(ByteWriter().chunk("LIST", odd).chunk("fmt ", formatChunk(1, 22050, 16)).chunk("data", kSamples).bytes)},
      {"second fmt ignored", riff(ByteWriter()
                                      .chunk("fmt ", formatChunk(1, 22050, 16))
                                      .chunk("data", kSamples)
                                      .chunk("fmt ", formatChunk(2, 8000, 8))
                                      .bytes)},
      {"13-byte fmt skipped for a later whole one", riff(ByteWriter()
                                                            .chunk("fmt ", formatChunk(2, 8000, 8, 13))
                                                            .chunk("fmt ", formatChunk(1, 22050, 16))
                                                            .chunk("data", kSamples)
                                                            .bytes)},
  };
  // All the files must give the same result. The formats to be passed over are 2 channels, 8000 Hz
  // and 8 bits, so taking the wrong one fails each check of the format.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto wave = parseRiffWave(c.file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.channels, 1);
    EXPECT_EQ(wave->format.samplesPerSec, 22050u);
    EXPECT_EQ(wave->format.bitsPerSample, 16);
    EXPECT_EQ(std::vector<uint8_t>(wave->samples.begin(), wave->samples.end()), kSamples);
  }
}

TEST(RiffWave, AFourteenByteFormatIsReadIntoAZeroedFormat) {
  // The chunk ends at the block size: bits and extra size stay 0, and the
  // following "data" identifier is not taken for them.
  const auto file = riff(ByteWriter().chunk("fmt ", formatChunk(2, 11025, 16, 14)).chunk("data", kSamples).bytes);
  const auto wave = parseRiffWave(file);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->format.formatTag, 1);
  EXPECT_EQ(wave->format.channels, 2);
  EXPECT_EQ(wave->format.samplesPerSec, 11025u);
  // Two channels of 2 bytes make a block of 4. The 16 bits go into these sums, though the 14 bytes
  // end before the field that holds them.
  EXPECT_EQ(wave->format.avgBytesPerSec, 11025u * 4);
  EXPECT_EQ(wave->format.blockAlign, 4);
  EXPECT_EQ(wave->format.bitsPerSample, 0);
  EXPECT_EQ(wave->format.extraSize, 0);
  EXPECT_FALSE(isPlayablePcm(wave->format));
}

TEST(RiffWave, RefusesDamagedFiles) {
  const auto good = riff(ByteWriter().chunk("fmt ", formatChunk(1, 22050, 16)).chunk("data", kSamples).bytes);
  auto withByte = [&](size_t at, uint8_t v) {
    auto f = good;
    f[at] = v;
    return f;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  // The valid file is 12 bytes of RIFF header, 8 + 16 of fmt and 8 + 6 of data, 50 in all. Offset
  // 41 is the second byte of the data size and offset 19 the top byte of the fmt size; the cut to
  // 41 bytes leaves one byte of the data size.
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", withByte(0, 'X')},
      {"not WAVE", withByte(8, 'X')},
      {"only a 13-byte fmt", riff(ByteWriter().chunk("fmt ", formatChunk(1, 22050, 16, 13)).chunk("data", kSamples).bytes)},
      {"no data", riff(ByteWriter().chunk("fmt ", formatChunk(1, 22050, 16)).bytes)},
      {"no fmt", riff(ByteWriter().chunk("data", kSamples).bytes)},
      {"data size past the end", withByte(12 + 8 + 16 + 4 + 1, 0x01)},  // 6 -> 262 bytes
      {"fmt size past the end", withByte(16 + 3, 0x80)},
      {"truncated inside data", cut(good.size() - 1)},
      {"truncated inside a chunk header", cut(12 + 8 + 16 + 5)},
      {"truncated after the header", cut(12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(parseRiffWave(c.file));
  }
}

TEST(RiffWave, AnOddLastChunkMayLackItsPadByte) {
  const std::vector<uint8_t> three = {7, 8, 9};
  auto file = riff(ByteWriter().chunk("fmt ", formatChunk(1, 8000, 8)).chunk("data", three).bytes);
  file.pop_back();  // the pad byte
  const auto wave = parseRiffWave(file);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->samples.size(), 3u);
}

TEST(RiffWave, NeverReadsPastTheBytesGiven) {
  // Every prefix of a valid file is either refused or gives samples inside
  // the prefix (run under the sanitiser preset, a stray read shows).
  const auto good = riff(ByteWriter().chunk("LIST", {1, 2, 3}).chunk("fmt ", formatChunk(1, 22050, 16)).chunk("data", kSamples).bytes);
  // No prefix may parse: data is the last chunk and its 6 bytes need no padding, so even one byte
  // less cuts into the samples.
  for (size_t n = 0; n < good.size(); ++n) {
    // Each prefix gets a vector of its own, so a read at index n leaves the allocation instead of
    // landing in the rest of the file.
    const std::vector<uint8_t> prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    const auto wave = parseRiffWave(prefix);
    EXPECT_FALSE(wave) << "prefix of " << n << " bytes";
  }
  EXPECT_TRUE(parseRiffWave(good));
}

}  // namespace
}  // namespace kestrel
