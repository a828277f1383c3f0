/*
 * Checks movie playback support from plain arithmetic up to a real file: timing conversions, the
 * walk through the header bytes, then decoding of frames and sound. The last two write their own
 * movie to a temporary folder with makeTestMovie. Its pictures carry their frame number as bars
 * and its sound follows a formula, so a wrong frame or a shifted byte shows up without stored
 * reference data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/movie_sound.h"
#include "media/movie_timing.h"
#include "movie_fixture.h"
#include "platform/game_files.h"
#include "platform/movie_file.h"
#include "platform/movie_file_headers.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

TEST(MovieTiming, FrameRateFrameTimeAndRefillInterval) {
  struct Rate {
    uint32_t rate, scale;
    std::optional<uint32_t> fps;
  };
  // Rates between whole numbers come out as the next one up here: 30000/1001 gives 30 and 25/2
  // gives 13. A zero rate or scale gives no value.
  for (const Rate& r : {Rate{15, 1, 15}, Rate{30000, 1001, 30}, Rate{1, 2, 1}, Rate{25, 2, 13}, Rate{0, 1, {}},
                        Rate{15, 0, {}}, Rate{0xFFFFFFFF, 1, 0xFFFFFFFF}}) {
    EXPECT_EQ(movieFramesPerSecond(r.rate, r.scale), r.fps) << r.rate << "/" << r.scale;
  }
  // 1024000 divided by the frame rate, with the fraction dropped: 1024000 / 15 = 68266.67 becomes
  // 68266.
  EXPECT_EQ(movieFrameTime(15), 68266);
  EXPECT_EQ(movieFrameTime(1), 1024000);
  struct Period {
    uint32_t period;
    std::optional<uint32_t> interval;
  };
  // The interval is a whole number of periods close to 100 ms: 7 * 15 = 105, but 6 * 16 = 96. A
  // zero period has no interval.
  for (const Period& p : {Period{1, 100}, Period{10, 100}, Period{15, 105}, Period{16, 96}, Period{0, {}}}) {
    EXPECT_EQ(movieRefillIntervalMs(p.period), p.interval) << p.period;
  }
  // The shift stands for a division by the block size, so only 1, 2 and 4 have one. 8 is refused
  // although it is a power of two.
  for (uint16_t align : {uint16_t{0}, uint16_t{3}, uint16_t{6}, uint16_t{8}}) EXPECT_FALSE(movieSampleShift(align)) << align;
  EXPECT_EQ(movieSampleShift(1), 0);
  EXPECT_EQ(movieSampleShift(2), 1);
  EXPECT_EQ(movieSampleShift(4), 2);
}

// The stream lists of a movie the tests make, read as the file holds them,
// and damaged copies of its head: every walk stays inside the bytes.
TEST(MovieFileHeaders, ReadsTheStreamListsAndRefusesDamagedHeads) {
  testing::TempFolder folder;
  testing::makeTestMovie(folder / "m.avi", testing::TestMovie{.frames = 4});
  const auto bytes = readWholeFile(folder / "m.avi");
  ASSERT_TRUE(bytes);
  const auto streams = readMovieStreamHeaders(*bytes);
  ASSERT_TRUE(streams) << streams.error().reason;
  // Must hold before the two streams are indexed below.
  ASSERT_EQ(streams->size(), 2u);
  const auto& video = (*streams)[0];
  EXPECT_EQ(video.info.type, fourCc("vids"));
  EXPECT_EQ(video.info.rate, 15u);
  EXPECT_EQ(video.info.scale, 1u);
  EXPECT_EQ(video.info.length, 4u);
  const auto picture = pictureFormatOf(video.format);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 320);
  EXPECT_EQ(picture->height, 240);
  EXPECT_EQ(picture->compression, fourCc("MJPG"));
  const auto& sound = (*streams)[1];
  EXPECT_EQ(sound.info.type, fourCc("auds"));
  const auto wave = waveFormatOf(sound.format);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->formatTag, kWaveFormatPcm);
  EXPECT_EQ(wave->channels, 2);
  EXPECT_EQ(wave->samplesPerSec, 22050u);
  // 22050 sample frames of 4 bytes each, two channels of 16 bits.
  EXPECT_EQ(wave->avgBytesPerSec, 88200u);
  EXPECT_EQ(wave->blockAlign, 4);
  EXPECT_EQ(wave->bitsPerSample, 16);

  // Cut anywhere inside the header list, the walk finds no complete list.
  for (size_t keep : {size_t{0}, size_t{12}, size_t{30}, size_t{200}, size_t{400}}) {
    std::vector<uint8_t> cut(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_FALSE(readMovieStreamHeaders(cut)) << keep;
  }
  // A stream header whose size claims more than its list holds.
  std::vector<uint8_t> bad = *bytes;
  for (size_t at = 0; at + 8 < bad.size(); ++at) {
    if (std::equal(bad.begin() + static_cast<std::ptrdiff_t>(at), bad.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                   "strh")) {
      // The chunk size follows the four code bytes in little-endian order, so this is its highest
      // byte, and the size now claims about 2 GB. Only the first stream header is changed.
      bad[at + 7] = 0x7F;
      break;
    }
  }
  EXPECT_FALSE(readMovieStreamHeaders(bad));
  // Both are too short for the fields read above: 19 bytes end inside the compression code, 13
  // inside the block alignment.
  EXPECT_FALSE(pictureFormatOf(std::vector<uint8_t>(19)));
  EXPECT_FALSE(waveFormatOf(std::vector<uint8_t>(13)));
}

// Frames are decoded in any order: forwards, again, and back.
TEST(MovieFile, DecodesFramesInAnyOrderAndReadsTheSound) {
  testing::TempFolder folder;
  testing::makeTestMovie(folder / "m.avi", testing::TestMovie{.frames = 12, .soundFrames = 3});
  auto opened = openMovieFile(folder / "m.avi");
  ASSERT_TRUE(opened) << opened.error().reason;
  auto& movie = *opened;
  Surface picture(320, 240, Layout::Rgb565);
  Surface doubled(640, 480, Layout::Rgb565);
  // Covers a step, a jump, a repeat, the last frame and two moves back.
  for (int frame : {0, 1, 5, 5, 11, 2, 0}) {
    ASSERT_TRUE(movie->decodeFrame(frame, Layout::Rgb565, picture.rowPtr(0), picture.pitch())) << frame;
    // Read the bars the way the recorder does: widen the picture first.
    for (int x = 0; x < 640; ++x) doubled.set(x, 240, picture.at(x / 2, 120));
    EXPECT_EQ(testing::RecordingVideo::barNumber(doubled, 240), frame);
  }
  EXPECT_FALSE(movie->decodeFrame(12, Layout::Rgb565, picture.rowPtr(0), picture.pitch()));
  EXPECT_TRUE(movie->pastEnd()) << "frame 12 of 12 lies past the stream";
  // A successful decode clears the past-the-end state left by frame 12.
  EXPECT_TRUE(movie->decodeFrame(11, Layout::Rgb565, picture.rowPtr(0), picture.pitch()));
  EXPECT_FALSE(movie->pastEnd());

  // Three frames of sound at 22050 / 15 = 1470 samples each, 17640 bytes in all. The buffer is 100
  // bytes longer, so the returned count shows where the sound ends.
  const auto expected = testing::testSound(0, 3 * 1470);
  std::vector<uint8_t> got(expected.size() + 100, 0xEE);
  EXPECT_EQ(movie->readSound(0, got), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.begin()));
  EXPECT_EQ(movie->readSound(expected.size(), got), 0u);
  std::vector<uint8_t> middle(8);
  // The position counts bytes, not samples: 400 is sample 100.
  EXPECT_EQ(movie->readSound(400, middle), 8u);
  EXPECT_TRUE(std::equal(middle.begin(), middle.end(), expected.begin() + 400));
}

}  // namespace
}  // namespace kestrel
