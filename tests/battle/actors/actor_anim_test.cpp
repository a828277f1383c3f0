// Story figures' animations and how each ends, the overhead marks, the idle
// fidget and the great figures' idle loop.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"

namespace kestrel::testing {
namespace {

// Runs story figures through their animations in small steps of frame time and compares the frames
// shown with the expected run. The fixture's helper samples the head of the list, which is the
// newest figure, so a test adds its figure, orders an action, then samples or steps before reading
// the state left behind. State 10 is a running animation, 0 is standing idle and 4 is waiting for
// removal.
class ActorAnim : public ActorTest {
 protected:
  // The frames shown, each change once, for at most `frames` frames or
  // until the figure stands idle (or is gone).
  std::vector<int> framesShown(int frames, int ms = 10) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      Actor* a = actors().first();
      if (!a || a->state != 10) break;
      // Sampled before the step, so the opening frame is recorded before the clock has moved.
      // Repeats collapse: 15, 15, 16 is kept as 15, 16.
      const int n = actorFrameNumber(*a);
      if (shown.empty() || shown.back() != n) shown.push_back(n);
      step(ms);
    }
    return shown;
  }
};

// Character 3's first animation runs through frames 15..19.
constexpr int kPlayer = 3;
// These are picture frames, not clock values: the frame is fourteen on from the whole part of
// animClock, so a clock of 5.3 shows frame 19.
constexpr int kFirstFrame = 15;
constexpr int kLastFrame = 19;

TEST_F(ActorAnim, ARoundCountShowsTheFramesOnceThenTheLastTwoThatManyTimesMore) {
  build();
  for (int rounds : {0, 1, 3, 99}) {
    SCOPED_TRACE(rounds);
    actors().addActor(4, 4, kPlayer, 2);
    actors().actorAction(4, 4, kPlayer, 10, rounds);
    std::vector<int> expected;
    for (int f = kFirstFrame; f <= kLastFrame; ++f) expected.push_back(f);
    // One round gives 15 to 19, then 18, 19; 99 rounds give 5 + 2 x 99 = 203 entries.
    for (int r = 0; r < rounds; ++r) expected.insert(expected.end(), {kLastFrame - 1, kLastFrame});
    EXPECT_EQ(framesShown(100000), expected);
    EXPECT_EQ(newest().state, 0);
    EXPECT_EQ(newest().animClock, 0);
    actors().removeAll();
  }
}

TEST_F(ActorAnim, HoldingTheLastFrameNeverEndsUntilAnotherActionComes) {
  build();
  actors().addActor(4, 4, kPlayer, 2);
  actors().actorAction(4, 4, kPlayer, 10, 110);
  for (int i = 0; i < 2000; ++i) step(10);
  EXPECT_EQ(newest().state, 10);
  EXPECT_EQ(actorFrameNumber(newest()), kLastFrame);
  EXPECT_FALSE(actors().actorsIdle());
  actors().actorAction(4, 4, kPlayer, 3, 0);
  EXPECT_TRUE(actors().actorsIdle());
  EXPECT_EQ(newest().facing, 3);
}

TEST_F(ActorAnim, LoopingUntilTheButtonIsHeldThenFinishingTheRound) {
  build();
  actors().addActor(4, 4, kPlayer, 2);
  actors().actorAction(4, 4, kPlayer, 10, 100);
  for (int i = 0; i < 3000; ++i) step(10);
  EXPECT_EQ(newest().state, 10);
  const int frame = actorFrameNumber(newest());
  EXPECT_TRUE(frame == kLastFrame - 1 || frame == kLastFrame) << frame;
  input.leftButton = 1;
  step(10);
  step(10);
  input.leftButton = 0;
  EXPECT_EQ(newest().state, 10);  // the round goes on to its last frame
  const std::vector<int> rest = framesShown(1000);
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.back(), kLastFrame);
  EXPECT_EQ(newest().state, 0);
}

TEST_F(ActorAnim, ParameterOneHundredTwentyRemovesTheFigure) {
  build();
  actors().addActor(4, 4, kPlayer, 2);
  actors().actorAction(4, 4, kPlayer, 10, 120);
  // Sampling stops as soon as state 10 is left, before another step can delete the figure.
  framesShown(1000);
  ASSERT_NE(actors().first(), nullptr);
  EXPECT_EQ(newest().state, 4);
  EXPECT_TRUE(drawn().empty());  // a figure to be removed is not drawn
  step(10);
  EXPECT_EQ(actors().first(), nullptr);
  EXPECT_EQ(actorPictureLoaded[kPlayer], 0);
}

TEST_F(ActorAnim, ActionsPastTheTableAndBetweenFourAndTenChangeNothing) {
  build();
  actors().addActor(4, 4, kPlayer, 2);
  // Action 10 is the table's first animation, so 9 + kActorAnimations is its last and 10 +
  // kActorAnimations the first past it.
  for (int action : {0, 5, 9, 10 + kActorAnimations, 200}) {
    actors().actorAction(4, 4, kPlayer, action, 7);
    EXPECT_EQ(actors().found, &newest()) << action;
    EXPECT_EQ(newest().state, 0) << action;
    EXPECT_EQ(newest().facing, 2) << action;
    EXPECT_EQ(newest().mark, 0) << action;
  }
  // The last animation of the table still plays (an empty pair).
  actors().actorAction(4, 4, kPlayer, 9 + kActorAnimations, 0);
  EXPECT_EQ(newest().state, 10);
}

TEST_F(ActorAnim, AnIdleFigureFidgetsAfterItsDelayUnlessItFacesAway) {
  build();
  for (int facing : {1, 2, 3, 4}) {
    SCOPED_TRACE(facing);
    actors().addActor(4, 4, kWalker, facing);
    Actor& a = newest();
    const int delay = a.idleDelay;
    std::vector<int> shown{actorFrameNumber(a)};
    // Delays start at 1000, so 300 past the first leaves room for one fidget and not for a second.
    for (int t = 0; t < delay + 300; t += 10) {
      step(10);
      if (actorFrameNumber(a) != shown.back()) shown.push_back(actorFrameNumber(a));
    }
    if (facing == 1) {
      EXPECT_EQ(shown, std::vector<int>{0});
    } else {
      // Facing 2, 3 and 4 rest on frames 1, 3 and 5 and fidget on 2, 4 and 6.
      const int rest = 2 * facing - 3;
      EXPECT_EQ(shown, (std::vector<int>{rest, rest + 1, rest}));
      EXPECT_LT(a.idleDelay, 2000);
      // A timer counting on from the start of the fidget would be near 300 here.
      EXPECT_LT(a.idleTimer, 100);  // the wait starts again
    }
    actors().removeAll();
  }
}

TEST_F(ActorAnim, TheGreatFiguresStandInASixFrameLoop) {
  build();
  for (int character : {40, 41}) {
    actors().addActor(6, 8, character, 2);
    std::vector<int> shown;
    for (int i = 0; i < 1000; ++i) {
      const int n = actorFrameNumber(newest());
      if (shown.empty() || shown.back() != n) shown.push_back(n);
      step(10);
    }
    ASSERT_GT(shown.size(), 7u) << character;
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(shown[i], static_cast<int>(i % 6)) << character;
  }
}

TEST_F(ActorAnim, AMarkShowsItsTwoFramesOverTheHead) {
  build();
  actors().addActor(4, 4, kWalker, 2);
  Surface* strip = scene->effects->slashPicture.sp_surface.get();
  ASSERT_NE(strip, nullptr);
  struct Case {
    int mark;
    bool shown;
  } cases[] = {{20, true}, {27, true}, {39, true}, {0, false}, {19, false}, {40, false}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    // With an action of 2 the parameter is the mark, and column and row 0 pick the figure by
    // character alone.
    actors().actorAction(0, 0, kWalker, 2, c.mark);
    newest().markClock = 0;
    std::vector<Rect> sources;
    for (int i = 0; i < 40; ++i) {
      step(10);
      for (const DrawRequest& r : drawn())
        if (r.surface == strip && (sources.empty() || !(sources.back() == r.source))) sources.push_back(r.source);
    }
    if (!c.shown) {
      EXPECT_TRUE(sources.empty());
      continue;
    }
    ASSERT_GE(sources.size(), 3u);
    // Mark 20 takes strip frames 0 and 1, mark 27 frames 14 and 15, mark 39 frames 38 and 39; the
    // third entry is the first frame again.
    EXPECT_EQ(sources[0], markStripFrame(2 * c.mark - 40));
    EXPECT_EQ(sources[1], markStripFrame(2 * c.mark - 39));
    EXPECT_EQ(sources[2], markStripFrame(2 * c.mark - 40));
  }
  // Where the mark hangs: over the figure's centre, above its head.
  actors().actorAction(0, 0, kWalker, 2, 20);
  const Actor& a = newest();
  for (const DrawRequest& r : drawn()) {
    if (r.surface != strip) continue;
    const int y = a.height + static_cast<int>(a.posY) - 88;
    // The box is 48 by 50, the size of a strip frame; at column 4 the centre is 252, so it spans
    // 227 to 275.
    EXPECT_EQ(r.dest, (Rect{a.centreX - 25, y, a.centreX + 23, y + 50}));
    // The mark sorts by its bottom edge, while a walker's body sorts by its top.
    EXPECT_EQ(r.depth, static_cast<uint32_t>(y + 50 + kDepthOffset));
  }
}

}  // namespace
}  // namespace kestrel::testing
