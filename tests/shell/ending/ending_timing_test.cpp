// The ending's timeline, frame by frame: one whole run at 10 ms a frame,
// recorded once, that every test of this suite reads; and runs with long
// frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ending_fixture.h"
#include "shell/ending_timing.h"
#include "shell/music.h"
#include "shell/title_screen.h"

namespace kestrel {
namespace {

using namespace testing;
using namespace ending;

constexpr int kDelta = 10;

// Whether `rect` of the screen shows `picture` (from its row `srcY`) as it
// is, which a fade at its full level 254 does.
bool shows(const Surface& screen, const Rect& rect, const Surface& picture, int srcY = 0) {
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (screen.at(x, y) != picture.at(x - rect.left, y - rect.top + srcY)) return false;
  return true;
}

// Which of `pictures` (counted from 1) the screen's `rect` shows; 0 none.
int whichShown(const Surface& screen, const Rect& rect, const std::vector<std::unique_ptr<Sprite>>& pictures) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (shows(screen, rect, *pictures[i]->sp_surface)) return static_cast<int>(i) + 1;
  return 0;
}

class EndingAt10ms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    rig = new EndingRig;
    rig->writeEndingPictures();
    for (int n = 1; n <= kPhotoCount; ++n) photos.push_back(std::make_unique<Sprite>(photoFile(n)));
    for (int n = 1; n <= kCreditCount; ++n) credits.push_back(std::make_unique<Sprite>(creditFile(n)));
    screen = new EndingScreen(1);
    const Surface& back = *display.backBuffer;
    for (int i = 0; i < 40000 && game.state == kStateEnding; ++i) {
      const EndingFrame f = rig->frame(*screen, kDelta);
      run.push_back(f);
      const int p = static_cast<int>(f.timerBefore);
      // What the screen shows at the moments worth looking at.
      if (f.phase == kEndingStory && f.line == 0 && p == 336 && !at336) at336 = std::make_unique<Surface>(back);
      if (f.phase == kEndingStory && f.line == 0 && p == 900 && !at900) at900 = std::make_unique<Surface>(back);
      if (f.phase == kEndingStory && f.clockA == 254 && f.photoDone == 0 && f.mainDone == 1) {
        photosShown.push_back(whichShown(back, kPhotoRect, photos));
      }
      if (f.phase == kEndingStory && f.clockB == 254 && f.partDone == 1) {
        linesShown.push_back(shows(back, kLineRect, *screen->lines->sp_surface, 0)                ? 1
                             : shows(back, kLineRect, *screen->lines->sp_surface, kLineRows) ? 2
                                                                                             : 0);
      }
      if (f.phase == kEndingCredits && f.fadeLevel == 254 && f.mainDone == 1) {
        creditsShown.push_back(whichShown(back, {0, 0, 640, 480}, credits));
      }
    }
  }
  static void TearDownTestSuite() {
    delete screen;
    photos.clear();
    credits.clear();
    at336.reset();
    at900.reset();
    delete rig;
  }

  // One field of the frames of one phase.
  template <typename F>
  static std::vector<double> during(int32_t phase, F field) {
    std::vector<double> v;
    for (const auto& f : run)
      if (f.ran == phase) v.push_back(field(f));
    return v;
  }
  // The first frame (0-based) of the run in which `pred` holds.
  template <typename P>
  static size_t firstFrame(P pred) {
    return static_cast<size_t>(std::find_if(run.begin(), run.end(), pred) - run.begin());
  }

  static inline EndingRig* rig = nullptr;
  static inline EndingScreen* screen = nullptr;
  static inline std::vector<EndingFrame> run;
  static inline std::vector<std::unique_ptr<Sprite>> photos, credits;
  static inline std::unique_ptr<Surface> at336, at900;
  static inline std::vector<int> photosShown, linesShown, creditsShown;
};

TEST_F(EndingAt10ms, BackgroundFadesInOver1270msBeforeAnythingElse) {
  const auto fades = fadesOf(during(kEndingStory, [](const EndingFrame& f) { return f.fadeLevel; }), 0);
  ASSERT_GE(fades.size(), 1u);
  EXPECT_TRUE(fades[0].rising);
  EXPECT_EQ(fades[0].frames * kDelta, 1270u);
  // Until the background is whole, no photograph and no line has begun.
  for (size_t i = 0; i < fades[0].endFrame; ++i) {
    EXPECT_EQ(run[i].clockA, 0) << i;
    EXPECT_EQ(run[i].clockB, 0) << i;
  }
}

TEST_F(EndingAt10ms, SixPhotographsEachFadeInAndOutOver5080ms) {
  const auto fades = fadesOf(during(kEndingStory, [](const EndingFrame& f) { return f.clockA; }), 0);
  ASSERT_EQ(fades.size(), 12u);
  for (size_t i = 0; i < fades.size(); ++i) {
    EXPECT_EQ(fades[i].rising, i % 2 == 0) << i;
    EXPECT_EQ(fades[i].frames * kDelta, 5080u) << i;
  }
  // Each photograph shows whole once, in their order, and the sixth stays
  // faded out.
  EXPECT_EQ(photosShown, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const EndingFrame& last = run[fades.back().endFrame + 1];
  EXPECT_EQ(last.counter, 6);
  EXPECT_EQ(last.photoDone, 1);
  EXPECT_EQ(last.clockA, 0);
}

TEST_F(EndingAt10ms, LineOneFadesInAndOutThenLineTwoAt2540msEachWay) {
  const auto fades = fadesOf(during(kEndingStory, [](const EndingFrame& f) { return f.clockB; }), 0);
  ASSERT_EQ(fades.size(), 4u);
  for (size_t i = 0; i < fades.size(); ++i) {
    EXPECT_EQ(fades[i].rising, i % 2 == 0) << i;
    EXPECT_EQ(fades[i].frames * kDelta, 2540u) << i;
  }
  EXPECT_EQ(linesShown, (std::vector<int>{1, 2}));
  EXPECT_EQ(run[fades[1].endFrame].line, 1);
  EXPECT_EQ(run[fades[3].endFrame].line, 2);
}

TEST_F(EndingAt10ms, ScrollingTextWaitsForTheLinesThenTakes61850ms) {
  const size_t start = firstFrame([](const EndingFrame& f) { return f.line == 0; });
  ASSERT_LT(start, run.size());
  for (size_t i = 0; i < start; ++i) ASSERT_EQ(run[i].timer, 0) << "no scrolling before the lines are done, frame " << i;
  // The closing fade-out begins in the frame in which the row reaches 1237.
  const size_t closing = firstFrame([](const EndingFrame& f) { return f.timerBefore >= 1237; });
  ASSERT_LT(closing, run.size());
  EXPECT_EQ(static_cast<int>(run[closing].timerBefore), 1237);
  EXPECT_EQ(run[closing].mainDone, 0);
  EXPECT_EQ(run[closing].fadeLevel, 254);
  EXPECT_EQ(run[closing].fadeSpeed, -kBackgroundFadeSpeed);
  const double ms = static_cast<double>(closing - start) * kDelta;
  EXPECT_NEAR(ms, 61850, kDelta);
}

TEST_F(EndingAt10ms, ScrollingTextRisesIntoItsWindowAndPassesThroughIt) {
  ASSERT_TRUE(at336 && at900);
  const Surface& text = *screen->scrollText->sp_surface;
  // Row 336: its first 336 rows stand at y 130..465.
  EXPECT_TRUE(shows(*at336, {kScrollX, 130, kScrollX + 320, 466}, text, 0));
  EXPECT_FALSE(shows(*at336, {kScrollX, 129, kScrollX + 320, 130}, text, 0)) << "nothing above the text's top";
  // Row 900: the window shows rows 563..899.
  EXPECT_TRUE(shows(*at900, {kScrollX, kScrollTop, kScrollX + 320, kScrollBottom}, text, 563));
}

TEST_F(EndingAt10ms, StoryFadesOutOver1270msThenTheClosingScreenBegins) {
  const auto story = fadesOf(during(kEndingStory, [](const EndingFrame& f) { return f.fadeLevel; }), 0);
  ASSERT_EQ(story.size(), 2u);
  EXPECT_FALSE(story[1].rising);
  EXPECT_EQ(story[1].frames * kDelta, 1270u);
  // The frame in which the fade-out ends turns to the closing screen, which
  // begins in the next one.
  const size_t end = firstFrame([](const EndingFrame& f) { return f.ran == kEndingStory; }) + story[1].endFrame;
  EXPECT_EQ(run[end].ran, kEndingStory);
  EXPECT_EQ(run[end].phase, kEndingClosing);
  EXPECT_EQ(run[end + 1].ran, kEndingClosing);
}

TEST_F(EndingAt10ms, ClosingPictureThenMarkFadeInHoldAndFadeOut) {
  const size_t begin = firstFrame([](const EndingFrame& f) { return f.ran == kEndingClosing; });
  auto a = fadesOf(during(kEndingClosing, [](const EndingFrame& f) { return f.clockA; }), 0);
  auto b = fadesOf(during(kEndingClosing, [](const EndingFrame& f) { return f.clockB; }), 0);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  for (const auto& fade : {a[0], a[1], b[0], b[1]}) EXPECT_EQ(fade.frames * kDelta, 2540u);
  EXPECT_TRUE(a[0].rising && b[0].rising && !a[1].rising && !b[1].rising);
  auto startOf = [&](const Fade& f) { return static_cast<double>(f.endFrame + 1 - f.frames) * kDelta; };
  EXPECT_EQ(startOf(a[0]), 0);
  EXPECT_EQ(startOf(b[0]), 2540) << "the mark follows the picture";
  // The timer at 0.1 a ms holds the screen until it passes 800, then from
  // 200 and from 500.
  EXPECT_NEAR(startOf(a[1]), 8000, 2 * kDelta);
  EXPECT_NEAR(startOf(b[1]) - startOf(a[1]), 6000, 2 * kDelta);
  const size_t creditsBegin = firstFrame([](const EndingFrame& f) { return f.ran == kEndingCredits; });
  EXPECT_NEAR(static_cast<double>(creditsBegin - begin) * kDelta - startOf(b[1]), 3000, 2 * kDelta);
}

TEST_F(EndingAt10ms, ThirtyTwoCreditsEachFadedInAndOutOnceThenTheTitle) {
  const auto fades = fadesOf(during(kEndingCredits, [](const EndingFrame& f) { return f.fadeLevel; }), 0);
  ASSERT_EQ(fades.size(), 64u);
  for (size_t i = 0; i < fades.size(); ++i) {
    EXPECT_EQ(fades[i].rising, i % 2 == 0) << i;
    // 254 levels at 0.14 a ms: 1814 ms, ended in the frame that passes it.
    EXPECT_GE(fades[i].frames * kDelta, 1814u) << i;
    EXPECT_LT(fades[i].frames * kDelta, 1814u + kDelta) << i;
  }
  std::vector<int> expected;
  for (int n = 1; n <= kCreditCount; ++n) expected.push_back(n);
  EXPECT_EQ(creditsShown, expected);

  // When c32 has faded out the ending finishes, and in the frame after
  // that the title takes over with its music.
  const size_t finished = firstFrame([](const EndingFrame& f) { return f.phase == kEndingFinished; });
  ASSERT_LT(finished, run.size());
  const size_t lastFadeFrame =
      firstFrame([](const EndingFrame& f) { return f.ran == kEndingCredits; }) + fades.back().endFrame;
  EXPECT_EQ(finished, lastFadeFrame + 1);
  EXPECT_EQ(run.size(), finished + 2);
  EXPECT_EQ(run.back().ran, kEndingFinished);
  EXPECT_EQ(run.back().state, kStateTitle);
  EXPECT_NE(game.title, nullptr);
  EXPECT_EQ(game.musicTrack, 2);
  EXPECT_EQ(rig->rig.backend().playingTrack(), 2);
}

// A slow machine: every frame takes 10 s. The fades step at most 100 ms a
// frame, so each is still shown whole, and the ending reaches the title.
TEST(EndingLongFrames, ReachesTheTitleWithItsMusicAndShowsEveryFadeWhole) {
  EndingRig rig;
  rig.writeEndingPictures();
  StartMusic(4);
  EndingScreen screen(2);
  std::vector<double> background;
  int frames = 0;
  while (game.state == kStateEnding && frames < 10000) {
    const EndingFrame f = rig.frame(screen, 10000);
    if (f.phase == kEndingStory) background.push_back(f.fadeLevel);
    ++frames;
  }
  EXPECT_EQ(game.state, kStateTitle);
  ASSERT_NE(game.title, nullptr);
  EXPECT_EQ(game.musicTrack, 2);
  EXPECT_EQ(game.musicElapsedMs, 0);
  EXPECT_EQ(rig.rig.backend().playingTrack(), 2);
  const auto fades = fadesOf(background, 0);
  ASSERT_FALSE(fades.empty());
  EXPECT_EQ(fades[0].frames, 13u) << "1270 ms in steps of 100 ms";
  // The title that follows is a working title.
  game.frameDeltaMs = 16;
  game.title->Frame();
}

// A clock that runs backwards moves nothing: the timers stand still.
TEST(EndingLongFrames, NegativeFrameTimeAdvancesNoTimer) {
  EndingRig rig;
  rig.writeEndingPictures();
  EndingScreen screen(1);
  rig.frame(screen, 100);
  for (int i = 0; i < 400 && screen.line != 0; ++i) rig.frame(screen, 100);
  ASSERT_EQ(screen.line, 0);
  rig.frame(screen, 100);
  const double timer = screen.timer.level;
  EXPECT_GT(timer, 0);
  rig.frame(screen, -5000);
  EXPECT_EQ(screen.timer.level, timer);
}

}  // namespace
}  // namespace kestrel
