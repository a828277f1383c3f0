// The update: clocks and motion by the frame, arrows' flight and arrival,
// snow's restarts, each kind's end, the item sparkle's follow-ups and the
// casting circle's phases.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effect_tables.h"
#include "effect_rig.h"
#include "rules/random.h"

namespace kestrel {
namespace {

using testing::EffectTest;

TEST_F(EffectTest, ALongFrameAdvancesClocksBy30MsButMovesByTheWholeFrame) {
  fx->arrowTargetX = 800;  // right, flat: 0.02 px/ms across
  fx->arrowTargetY = 200 - 15;
  fx->spawn(100 + 17, 200, 2, effect::kArrow);  // at (100, 185)
  fx->spawn(300, 300, 2, 0);
  seedRandom(5);
  fx->spawn(50, 60, 0, effect::kSnow);
  Effect& flake = fx->effects.back();
  flake.clock = 0;
  const double flakeVx = flake.vx, flakeVy = flake.vy;
  update(200);
  const Effect& arrow = *ofKind(effect::kArrow).at(0);
  EXPECT_DOUBLE_EQ(arrow.clock, 30 * 0.02);
  EXPECT_DOUBLE_EQ(arrow.x, 100 + 200 * 0.02);
  EXPECT_DOUBLE_EQ(arrow.vx, 0.02 * 1.11);  // it speeds up every frame
  EXPECT_DOUBLE_EQ(ofKind(0).at(0)->clock, 30 * 0.015);
  EXPECT_DOUBLE_EQ(flake.clock, 30 * 0.015);
  EXPECT_DOUBLE_EQ(flake.x, 50 + 200 * flakeVx);
  EXPECT_DOUBLE_EQ(flake.y, 60 + 200 * flakeVy);
}

TEST_F(EffectTest, AnArrowStraightDownFliesUntilItIsWithin15PixelsOfItsAim) {
  look(0, 0);
  fx->arrowTargetX = 300;
  fx->arrowTargetY = 300;
  fx->spawn(317, 215, 2, effect::kArrow);  // at (300, 200), 100 above its aim
  fx->arrowState = kArrowFlying;
  const auto path = fly();
  EXPECT_EQ(fx->arrowState, kArrowArrived);
  EXPECT_TRUE(fx->effects.empty());
  ASSERT_FALSE(path.empty());
  for (const auto& [x, y] : path) {
    EXPECT_EQ(x, 300);
    EXPECT_LE(std::trunc(y), 300 - 15);  // still flying: 15 or more above
  }
  // It arrives at the first update that brings it nearer than 15.
  double y = 200, vy = 0.02;
  std::size_t updates = 0;
  for (; std::trunc(y) <= 285; ++updates) {
    y += 16 * vy;
    vy *= 1.11;
  }
  EXPECT_EQ(path.size(), updates - 1);
}

TEST_F(EffectTest, AnArrowAimedOffScreenArrivesWhenItLeavesTheView) {
  look(100, 100);
  fx->arrowTargetX = 1500;
  fx->arrowTargetY = 400 - 15;
  fx->spawn(417, 400, 2, effect::kArrow);  // at (400, 385), flat to the right
  fx->arrowState = kArrowFlying;
  const auto path = fly();
  EXPECT_EQ(fx->arrowState, kArrowArrived);
  EXPECT_TRUE(fx->effects.empty());
  ASSERT_FALSE(path.empty());
  EXPECT_LE(path.back().first, 100 + 640);  // its last place still in view
}

TEST_F(EffectTest, AnArrowAimedAtItsOwnPointArrivesAtTheFirstUpdate) {
  fx->arrowTargetX = 200 - 17;
  fx->arrowTargetY = 300 - 15;
  fx->spawn(200, 300, 2, effect::kArrow);
  fx->arrowState = kArrowFlying;
  update(16);
  EXPECT_EQ(fx->arrowState, kArrowArrived);
  EXPECT_TRUE(fx->effects.empty());
}

TEST_F(EffectTest, TheArrowsClockWrapsAt10) {
  fx->arrowTargetX = 900;
  fx->arrowTargetY = 185;
  fx->spawn(117, 200, 2, effect::kArrow);
  fx->effects.front().clock = 9.8;
  update(30);  // + 0.6
  EXPECT_NEAR(fx->effects.front().clock, 0.4, 1e-9);
}

TEST_F(EffectTest, SnowflakesRestartSomewhereInTheViewAndNeverEnd) {
  look(100, 200);
  seedRandom(9);
  for (int i = 0; i < 20; ++i) fx->spawn(150, 250, 0, effect::kSnow);
  Effect& first = fx->effects.front();
  first.clock = 3.9;
  // The restart draws its frame, then across, then down.
  RandomGenerator replay = gameRandom;
  const int frame = replay.next() % 2;
  const int across = replay.next() % 630;
  const int down = replay.next() % 470;
  update(10);  // + 0.15: the first flake reaches 4
  EXPECT_EQ(first.clock, frame);
  EXPECT_EQ(first.x, 100 + across);
  EXPECT_EQ(first.y, 200 + down);
  for (int i = 0; i < 2000; ++i) {
    update(30);
    for (const Effect& e : fx->effects) {
      ASSERT_LT(e.clock, 4);
      // Drifting at most 0.04 px/ms from a place inside the view, for at
      // most 267 ms before the next restart.
      ASSERT_GE(e.x, 100);
      ASSERT_LT(e.x, 100 + 630 + 12);
      ASSERT_GE(e.y, 200);
      ASSERT_LT(e.y, 200 + 470 + 12);
    }
  }
  EXPECT_EQ(fx->effects.size(), 20u);
}

struct LifetimeCase {
  int kind;
  double lifetime;
};
const LifetimeCase kLifetimes[] = {
    {0, 2},   {2, 2},   {5, 3},   {6, 2},   {1, 3},   {13, 8},  {17, 8},  {18, 5},
    {19, 16}, {21, 13}, {22, 10}, {24, 35}, {32, 35}, {33, 16}, {34, 19},
};

TEST_F(EffectTest, EachKindEndsWhenItsClockReachesItsLifetime) {
  for (const LifetimeCase& c : kLifetimes) {
    SCOPED_TRACE(c.kind);
    fx->effects.clear();
    fx->spawn(300, 300, 1, c.kind);
    Effect& e = fx->effects.front();
    e.clock = c.lifetime - 1.5 * e.rate;
    update(1);
    ASSERT_EQ(fx->effects.size(), 1u);
    update(1);
    EXPECT_TRUE(fx->effects.empty());
  }
}

struct FollowUpCase {
  const char* what;
  int param;
  int kind;
  double x, y;
  int colour;
};
// The sparkle stands at (200, 300).
const FollowUpCase kFollowUps[] = {
    {"a cure", 34, 34, 235, 333, 0},
    {"an HP gain of 50", 1050, 19, 258 - 13, 337, 2},
    {"an MP gain of 120", 2120, 19, 258 - 19, 337, 1},
    {"level up", 24, 24, 198, 300, 0},
    {"a stat raised", 27, 27, 198, 300, 0},
    {"another label", 32, 32, 198, 300, 0},
};

TEST_F(EffectTest, TheItemSparkleEndsInItsFollowUp) {
  for (const FollowUpCase& c : kFollowUps) {
    SCOPED_TRACE(c.what);
    fx->effects.clear();
    fx->spawn(200, 300, c.param, effect::kItemSparkle);
    fx->itemEffectRunning = 1;
    fx->effects.front().clock = 36.9;
    update(8);  // 0.088: not yet
    ASSERT_EQ(fx->itemEffectRunning, 1);
    update(8);
    EXPECT_EQ(fx->itemEffectRunning, 0);
    EXPECT_TRUE(ofKind(effect::kItemSparkle).empty());
    const Effect& f = only();
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(f.x, c.x);
    EXPECT_EQ(f.y, c.y);
    EXPECT_EQ(f.clock, 0);  // it starts with the next update
    if (c.kind == effect::kNumber) {
      EXPECT_EQ(f.param, c.colour);
    }
  }
}

TEST_F(EffectTest, TheCastingCirclePlaysItsFramesThenReportsItHasEnded) {
  fx->castCircle(300, 300, 1);  // 16 frames at 0.01 a millisecond
  int updates = 0;
  while (fx->circleState == kCirclePlaying && updates < 100) {
    ASSERT_EQ(fx->effects.size(), 1u);
    update(30);  // + 0.3
    ++updates;
  }
  EXPECT_EQ(updates, 54);  // 53 x 0.3 = 15.9, below 16
  EXPECT_EQ(fx->circleState, kCircleEnded);
  EXPECT_TRUE(fx->effects.empty());
  // The caster takes over; the layer leaves the state alone from then on.
  fx->circleState = kCircleTakenOver;
  update(30);
  EXPECT_EQ(fx->circleState, kCircleTakenOver);
}

}  // namespace
}  // namespace kestrel
