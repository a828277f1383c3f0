#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/movie_player.h"
#include "media/movie_timing.h"
#include "movie_fixture.h"
#include "platform/movie_file.h"
#include "platform/scan_codes.h"
#include "reference_decode.h"
#include "support/headless_rig.h"
#include "support/screen_rig.h"

namespace kestrel {
namespace {

using testing::HeadlessRig;
using testing::RecordingSound;
using testing::RecordingVideo;
using testing::TempFolder;
using testing::TestMovie;

// A headless game with its screen, the video device noting each present.
class MovieRun {
 public:
  explicit MovieRun(HeadlessOptions options = {}) : rig_(std::move(options)), video_(rig_.backend()) {
    testing::makeScreen(screen_, rig_.backend().layout());
    platform.video = &video_;
  }
  HeadlessRig& rig() { return rig_; }
  Screen& screen() { return screen_; }
  RecordingVideo& video() { return video_; }
  std::filesystem::path file(const std::string& name) const { return rig_.folder() / name; }

 private:
  HeadlessRig rig_;
  RecordingVideo video_;
  Screen screen_;
};

HeadlessOptions withScript(std::vector<ScriptEvent> script, Layout layout = Layout::Rgb565) {
  HeadlessOptions o;
  o.layout = layout;
  o.script = std::move(script);
  return o;
}

ScriptEvent quitAt(int frame) {
  ScriptEvent e;
  e.frame = frame;
  e.kind = ScriptEvent::Kind::Quit;
  return e;
}

// ---------------------------------------------------------------------------
// The forge's opening movie, as the game shows it.

class ForgedMovie : public ::testing::TestWithParam<Layout> {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    const std::string command = std::string(KESTREL_BIN_DIR) + "/kestrel-forge " + folder_->path().string() +
                                " --only movie > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::filesystem::path movie() { return folder_->path() / "opening.avi"; }
  static TempFolder* folder_;
};
TempFolder* ForgedMovie::folder_ = nullptr;

// The run stops after frame 150 (ten seconds in, the kestrel crossing the
// sky): the screen then holds that frame, each pixel doubled on the even
// lines, black on the odd ones, in the display's own layout.
TEST_P(ForgedMovie, ShowsTheSourceFrameInterlacedInTheDisplayLayout) {
  constexpr int kShown = 150;
  HeadlessOptions o;
  o.layout = GetParam();
  o.frames = kShown + 1;
  MovieRun run(o);
  ASSERT_EQ(PlayMovie(run.screen(), movie().string(), nullptr), 0);
  ASSERT_EQ(run.video().times.size(), static_cast<size_t>(kShown + 1));
  // Frame 150 is due 150 x 68266 / 1024 ms after the start.
  EXPECT_EQ(run.video().times.back(), (kShown * movieFrameTime(15) + 1023) / 1024);

  const Surface& screen = *run.screen().primary;
  auto difference = [&](int frame) {
    const auto source = testing::referenceFrame(movie(), frame);
    EXPECT_TRUE(source);
    if (!source) return 1e9;
    double total = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 640; ++x) {
        const Rgb8 c = toRgb8(screen.at(x, 2 * y), screen.layout());
        const uint8_t* s = source->pixel(x / 2, y);
        total += std::abs(c.r - s[0]) + std::abs(c.g - s[1]) + std::abs(c.b - s[2]);
      }
    }
    return total / (640.0 * 240 * 3);
  };
  // Within what 5 or 6 bits per colour keep, and nearer than the frames
  // just before and after.
  const double shown = difference(kShown);
  EXPECT_LT(shown, 4.0);
  EXPECT_LT(shown, difference(kShown - 3));
  EXPECT_LT(shown, difference(kShown + 3));
  for (int y = 1; y < 480; y += 2) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(screen.at(x, y), 0) << x << "," << y;
  }
  for (int y = 0; y < 480; y += 2) {
    for (int x = 0; x < 640; x += 2) ASSERT_EQ(screen.at(x, y), screen.at(x + 1, y)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ForgedMovie, ::testing::Values(Layout::Rgb565, Layout::Rgb555, Layout::Bgr565),
                         [](const auto& param) {
                           std::string name(layoutName(param.param));
                           return name == "565r" ? std::string("red_low_565") : name;
                         });

// ---------------------------------------------------------------------------
// Timing: picture i is shown i x 66.67 ms after the start, wherever the
// millisecond count stands (near its 32-bit wrap, or where ticks x 1024
// would wrap 32 bits).

TEST(MoviePlayer, ShowsEachFrameAtItsTimeAcrossClockWraps) {
  for (uint32_t startAt : {0u, 4194304u - 700u, 0xFFFFFFFFu - 700u}) {
    SCOPED_TRACE(startAt);
    MovieRun run;
    makeTestMovie(run.file("m.avi"), TestMovie{.frames = 30});
    run.rig().backend().sleep(startAt);
    ASSERT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr), 0);
    const auto& v = run.video();
    ASSERT_EQ(v.numbers.size(), 30u);
    for (size_t i = 0; i < v.numbers.size(); ++i) {
      EXPECT_EQ(v.numbers[i], static_cast<int>(i));
      // The first frame waits for nothing but the frame's own start.
      const int64_t due = i == 0 ? 16 : (static_cast<int64_t>(i) * movieFrameTime(15) + 1023) / 1024;
      EXPECT_EQ(static_cast<uint32_t>(v.times[i] - startAt), due) << "frame " << i;
    }
  }
}

// A movie of 1 frame per 2 seconds (rate 1, scale 2): fps rounds up to 1.
TEST(MoviePlayer, RoundsTheFrameRateUp) {
  MovieRun run;
  makeTestMovie(run.file("m.avi"), TestMovie{.frames = 3});
  testing::patchChunk(run.file("m.avi"), "strh", 0, 20, 2);  // scale
  testing::patchChunk(run.file("m.avi"), "strh", 0, 24, 1);  // rate
  ASSERT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr), 0);
  EXPECT_EQ(run.video().times, (std::vector<uint32_t>{16, 1000, 2000}));
}

// ---------------------------------------------------------------------------
// Skipping: Esc, the left button and a close end the movie at once; other
// messages go to the caller's window procedure.

TEST(MoviePlayer, EndsOnEscLeftButtonOrClose) {
  struct Case {
    const char* name;
    ScriptEvent event;
    bool closes;
  };
  const Case cases[] = {
      {"esc", ScriptEvent::key(10, dik::Escape, true), false},
      {"left button", ScriptEvent::button(10, true, true), false},
      {"close", quitAt(10), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MovieRun run(withScript({c.event}));
    makeTestMovie(run.file("m.avi"), TestMovie{.frames = 60});
    std::vector<WindowMessage::Kind> passed;
    const int result = PlayMovie(run.screen(), run.file("m.avi").string(), nullptr, MovieFlip::PageFlip, [&](const WindowMessage& m) {
      passed.push_back(m.kind);
      return m.kind == WindowMessage::Kind::Close;
    });
    EXPECT_EQ(result, 0);
    // The event arrives with the tenth frame's start: nine frames were shown.
    EXPECT_EQ(run.video().numbers.size(), 9u);
    ASSERT_FALSE(passed.empty());
    EXPECT_EQ(passed.front(), WindowMessage::Kind::Activate);
    EXPECT_EQ(passed.back() == WindowMessage::Kind::Close, c.closes);
  }
}

TEST(MoviePlayer, RightButtonDoesNotSkip) {
  MovieRun run(withScript({ScriptEvent::button(5, true, false)}));
  makeTestMovie(run.file("m.avi"), TestMovie{.frames = 20});
  EXPECT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr), 0);
  EXPECT_EQ(run.video().numbers.size(), 20u);
}

// ---------------------------------------------------------------------------
// Refusals: the movie is not shown (-1) and the screen is left alone.

TEST(MoviePlayer, RefusesWhatItCannotShow) {
  struct Case {
    const char* name;
    TestMovie movie;
    const char* patchCode;  // a stream header field set to 0, or null
    size_t patchAt;
    int expected;
  };
  const Case cases[] = {
      {"320 x 240 plays", {.width = 320, .height = 240, .frames = 2}, nullptr, 0, 0},
      {"320 x 120 plays", {.width = 320, .height = 120, .frames = 2}, nullptr, 0, 0},
      {"640 x 480", {.width = 640, .height = 480, .frames = 2}, nullptr, 0, -1},
      {"320 x 241", {.width = 320, .height = 241, .frames = 2}, nullptr, 0, -1},
      {"352 x 240", {.width = 352, .height = 240, .frames = 2}, nullptr, 0, -1},
      {"scale 0", {.frames = 2}, "strh", 20, -1},
      {"rate 0", {.frames = 2}, "strh", 24, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MovieRun run;
    makeTestMovie(run.file("m.avi"), c.movie);
    if (c.patchCode) testing::patchChunk(run.file("m.avi"), c.patchCode, 0, c.patchAt, 0);
    EXPECT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr), c.expected);
    EXPECT_EQ(run.video().numbers.size(), c.expected == 0 ? 2u : 0u);
  }
}

TEST(MoviePlayer, RefusesMissingDamagedFilesAndASmallDisplay) {
  MovieRun run;
  EXPECT_EQ(PlayMovie(run.screen(), run.file("none.avi").string(), nullptr), -1);

  makeTestMovie(run.file("m.avi"), TestMovie{.frames = 2});
  const auto bytes = readWholeFile(run.file("m.avi"));
  ASSERT_TRUE(bytes);
  for (size_t keep : {size_t{11}, size_t{100}, size_t{300}}) {
    std::FILE* f = std::fopen(run.file("cut.avi").c_str(), "wb");
    std::fwrite(bytes->data(), 1, keep, f);
    std::fclose(f);
    EXPECT_EQ(PlayMovie(run.screen(), run.file("cut.avi").string(), nullptr), -1) << keep;
  }

  run.screen().primary = std::make_unique<Surface>(320, 240, Layout::Rgb565);
  EXPECT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr), -1);
  EXPECT_TRUE(run.video().numbers.empty());
}

// ---------------------------------------------------------------------------
// The end: after the frames the header counts, or at the stream's last frame
// when that comes first (a header may count 0xFFFFFFFF frames). The run's
// frame budget closes the window well after the end, so a movie that runs
// on ends there instead of for ever.

TEST(MoviePlayer, EndsAtTheHeadersCountOrTheStreamsEnd) {
  struct Case {
    const char* name;
    uint32_t length;  // the video stream header's frame count
    size_t shown;
  };
  const Case cases[] = {
      {"the header counts the stream", 10, 10},
      {"the header counts fewer", 4, 4},
      {"the header counts 0xFFFFFFFF", 0xFFFFFFFFu, 10},
      {"the header counts one more", 11, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessOptions o;
    o.frames = 60;
    MovieRun run(o);
    makeTestMovie(run.file("m.avi"), TestMovie{.frames = 10});
    testing::patchChunk(run.file("m.avi"), "strh", 0, 32, c.length);
    RecordingSound sound;
    ASSERT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), &sound), 0);
    std::vector<int> numbers;
    for (size_t i = 0; i < c.shown; ++i) numbers.push_back(static_cast<int>(i));
    EXPECT_EQ(run.video().numbers, numbers);
    // The movie ended by itself, one frame time after its last frame at most.
    EXPECT_LE(run.rig().backend().frame(), static_cast<int>(c.shown) + 1);
    EXPECT_EQ(sound.log.stops.size(), 1u);
  }
}

// The sound's lead-in (its initial frames over its scale) delays the
// pictures; one of more than ten seconds is a damaged header and refused.
TEST(MoviePlayer, TheSoundsLeadInDelaysThePicturesWithinItsBound) {
  struct Case {
    const char* name;
    uint64_t leadIn;  // in frames; written as initial frames = lead-in x scale, 32 bits kept
    int expected;
  };
  const Case cases[] = {
      {"three frames", 3, 0},
      {"ten seconds", 150, 0},
      {"ten seconds and a frame", 151, -1},
      {"0xFFFFFFFF initial frames", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessOptions o;
    o.frames = 400;
    MovieRun run(o);
    makeTestMovie(run.file("m.avi"), TestMovie{.frames = 4});
    uint32_t scale = 0;
    {
      auto opened = openMovieFile(run.file("m.avi"));
      ASSERT_TRUE(opened && (*opened)->soundInfo());
      scale = (*opened)->soundInfo()->scale;
    }
    const uint32_t initial = c.leadIn == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(c.leadIn * scale);
    testing::patchChunk(run.file("m.avi"), "strh", 1, 16, initial);
    RecordingSound sound;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), &sound), c.expected);
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (c.expected == -1) {
      EXPECT_TRUE(run.video().numbers.empty());
      EXPECT_NE(err.find("ahead of the pictures"), std::string::npos) << err;
      continue;
    }
    EXPECT_TRUE(err.empty()) << err;
    EXPECT_EQ(run.video().numbers, (std::vector<int>{0, 1, 2, 3}));
    // Picture 0 is frame `leadIn`'s.
    ASSERT_FALSE(run.video().times.empty());
    EXPECT_EQ(run.video().times.front(), (c.leadIn * movieFrameTime(15) + 1023) / 1024);
  }
}

// A movie that cannot be shown is one warning line naming the file and why.
TEST(MoviePlayer, ARefusalIsOneWarningLineWithTheFileAndTheCause) {
  struct Case {
    const char* name;
    std::optional<TestMovie> movie;  // none: no file
    const char* patchCode;           // a field of the nth such chunk overwritten, or null
    int nth;
    size_t patchAt;
    uint32_t value;
    int bytes;
    bool withSound;
    const char* cause;
  };
  const Case cases[] = {
      {"no file", std::nullopt, nullptr, 0, 0, 0, 0, false, "no such file"},
      {"pictures too wide", TestMovie{.width = 352, .frames = 2}, nullptr, 0, 0, 0, 0, false, "352 x 240"},
      {"no frame rate", TestMovie{.frames = 2}, "strh", 0, 24, 0, 4, false, "no frame rate"},
      {"no sound track", TestMovie{.frames = 2, .sound = false}, nullptr, 0, 0, 0, 0, true, "no sound track"},
      {"sound not PCM", TestMovie{.frames = 2}, "strf", 1, 0, 0x55, 2, true, "not PCM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MovieRun run;
    const auto file = run.file("m.avi");
    if (c.movie) makeTestMovie(file, *c.movie);
    if (c.patchCode) testing::patchChunk(file, c.patchCode, c.nth, c.patchAt, c.value, c.bytes);
    RecordingSound sound;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PlayMovie(run.screen(), file.string(), c.withSound ? &sound : nullptr), -1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("warning: " + file.string() + ": ", 0), 0u) << err;
    EXPECT_NE(err.find(c.cause), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// ---------------------------------------------------------------------------
// Sound: one second of buffer, filled whole by the first timer tick, then a
// tenth of a second a tick after a pause of six ticks; silence after the
// stream's end; the buffer stopped when the movie ends.

TEST(MoviePlayer, StreamsTheSoundTrackThroughALoopingSecond) {
  MovieRun run;
  // 3 seconds of pictures, 22 frames (1.47 s) of sound.
  makeTestMovie(run.file("m.avi"), TestMovie{.frames = 45, .soundFrames = 22});
  RecordingSound sound;
  ASSERT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), &sound), 0);
  const auto& log = sound.log;
  EXPECT_EQ(log.format.samplesPerSec, 22050u);
  EXPECT_EQ(log.format.blockAlign, 4);
  ASSERT_EQ(log.size, 88200u);
  ASSERT_EQ(log.plays.size(), 1u);
  EXPECT_GE(log.plays[0], 100u);
  ASSERT_EQ(log.stops.size(), 1u);

  constexpr size_t kStreamBytes = 22 * 1470 * 4;
  const auto stream = testing::testSound(0, kStreamBytes / 4);
  ASSERT_GE(log.writes.size(), 10u);
  ASSERT_EQ(log.writes[0].bytes.size(), 88200u);
  EXPECT_EQ(log.writes[0].offset, 0u);
  EXPECT_TRUE(std::equal(log.writes[0].bytes.begin(), log.writes[0].bytes.end(), stream.begin()));
  uint64_t streamAt = 88200;
  for (size_t k = 1; k < log.writes.size(); ++k) {
    SCOPED_TRACE(k);
    const auto& w = log.writes[k];
    // Tick 1 filled the second; ticks 2 to 7 pause; tick 8 on refill.
    const uint32_t tick = static_cast<uint32_t>(k + 7);
    EXPECT_GE(w.time, tick * 100);
    EXPECT_LT(w.time, tick * 100 + 17);
    ASSERT_EQ(w.bytes.size(), 8820u);
    EXPECT_EQ(w.offset, streamAt % 88200);
    for (size_t b = 0; b < w.bytes.size(); ++b) {
      const uint8_t expected = streamAt + b < kStreamBytes ? stream[streamAt + b] : 0;
      ASSERT_EQ(w.bytes[b], expected) << "byte " << streamAt + b;
    }
    streamAt += 8820;
  }
  EXPECT_GT(streamAt, kStreamBytes + 88200) << "the refills went on past the stream's end";
}

TEST(MoviePlayer, SoundTrackRules) {
  struct Case {
    const char* name;
    TestMovie movie;
    uint16_t tag;  // the sound format's tag written over the muxer's, or 0
    int expected;
    int streams;
  };
  const Case cases[] = {
      {"16-bit PCM plays with sound", {.frames = 3}, 0, 0, 1},
      {"PCM in frames of 6 bytes plays silent", {.frames = 3, .bitsPerSample = 24}, kWaveFormatPcm, 0, 0},
      {"no sound track is refused", {.frames = 3, .sound = false}, 0, -1, 0},
      {"a sound track that is not PCM is refused", {.frames = 3}, 0x55, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MovieRun run;
    makeTestMovie(run.file("m.avi"), c.movie);
    if (c.tag != 0) testing::patchChunk(run.file("m.avi"), "strf", 1, 0, c.tag, 2);
    RecordingSound sound;
    EXPECT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), &sound), c.expected);
    EXPECT_EQ(sound.streamsMade, c.streams);
    // Without a sound device every one of them plays.
    EXPECT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr), 0);
  }
}

// ---------------------------------------------------------------------------

TEST(MoviePlayer, CopyModePutsThePictureOnThePrimary) {
  MovieRun run;
  makeTestMovie(run.file("m.avi"), TestMovie{.frames = 5});
  ASSERT_EQ(PlayMovie(run.screen(), run.file("m.avi").string(), nullptr, MovieFlip::Copy), 0);
  EXPECT_EQ(run.video().numbers, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(RecordingVideo::barNumber(*run.screen().backBuffer, 240), 4);
}

}  // namespace
}  // namespace kestrel
