// Spawning: which kinds exist, where an effect appears beside its spawn
// point, and the set-ups of numbers, snow, arrows and casting circles.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/effect_tables.h"
#include "effect_rig.h"
#include "rules/random.h"

namespace kestrel {
namespace {

using testing::EffectTest;

// Nothing is cleared between the refused kinds: one that got in would stay in the list and fail
// the later kinds too. The accepted kinds are cleared each round, so that every check sees its own
// spawn alone.
TEST_F(EffectTest, KindsWithoutARowAreIgnored) {
  // 7..11 (type 90's hitEffect is 8), 36, 37 and above, and below 0.
  for (int kind : {7, 8, 9, 10, 11, 36, 37, 60, 127, 255, -1}) {
    fx->spawn(100, 100, 1, kind);
    EXPECT_TRUE(fx->effects.empty()) << "kind " << kind;
  }
  for (int kind : {0, 5, 12, 18, 19, 24, 33}) {
    fx->spawn(100, 100, 1, kind);
    EXPECT_FALSE(fx->effects.empty()) << "kind " << kind;
    fx->effects.clear();
  }
}

// dx and dy lead from the spawn point to the effect: kind 1 facing 3, spawned at (200, 300),
// belongs at (170, 272).
struct OffsetCase {
  int kind;
  int facing;
  double dx, dy;
};
const OffsetCase kOffsets[] = {
    {0, 1, -38, -69}, {6, 4, 11, -33},   {1, 3, -30, -28},  {1, 4, 6, -28},    {12, 1, -10, -13},
    {12, 4, 3, -15},  {13, 2, -31, -42}, {15, 3, -13, -40}, {16, 3, -24, -29}, {18, 4, -3, -15},
    {19, 1, 0, 0},    {23, 2, 0, 0},     {2, 0, 0, 0},      {2, 5, 0, 0},  // no facing: where spawned
};

TEST_F(EffectTest, KindsUpTo18AppearOnTheSideTheSpawnerFaces) {
  for (const OffsetCase& c : kOffsets) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " facing " << c.facing);
    fx->effects.clear();
    fx->arrowTargetX = 500;  // an arrow's aim, away from its point
    // Kind 19 reads the third argument as the number to show, not as a facing. A single digit is
    // centred by moving it 8 pixels left, to x = 192; the check below takes that shift out again,
    // so that the row can say 0.
    fx->spawn(200, 300, c.kind == 19 ? 5 : c.facing, c.kind);
    const Effect& e = only();
    EXPECT_EQ(e.x - (c.kind == 19 ? -8 : 0), 200 + c.dx);
    EXPECT_EQ(e.y, 300 + c.dy);
  }
}

struct NumberCase {
  int param;
  int colour;
  const char* digits;
  double xShift;
};
// Each range includes its upper end: 1000 is still damage and 2000 still a healing, while 2001 is
// an MP gain of 1. The shift goes by the digit count: 8, 13 or 19 pixels for one, two or three.
const NumberCase kNumbers[] = {
    {2103, 1, "103", -19},  // an MP gain of 103
    {7, 0, "7", -8},        // damage
    {1045, 2, "45", -13},   // a healing
    {1000, 0, "999", -19},  // only three digits fit: 1000 shows 999
    {2000, 2, "999", -19}, {3500, 1, "999", -19}, {2001, 1, "1", -8}, {0, 0, "0", -8}, {-4, 0, "0", -8},
};

TEST_F(EffectTest, ANumberTakesItsColourFromItsParamAndShowsAtMostThreeDigitsCentred) {
  for (const NumberCase& c : kNumbers) {
    SCOPED_TRACE(c.param);
    fx->effects.clear();
    fx->spawn(300, 200, c.param, effect::kNumber);
    const Effect& e = only();
    EXPECT_EQ(e.param, c.colour);
    EXPECT_STREQ(e.digits, c.digits);
    EXPECT_EQ(e.x, 300 + c.xShift);
    EXPECT_EQ(e.y, 200);
  }
}

TEST_F(EffectTest, AFlakeDrawsItsFrameThenItsTwoSpeeds) {
  seedRandom(77);
  // The same three draws, taken by hand from the same seed, give the expected values. Their order
  // matters, and the second seeding rewinds the generator for the spawn.
  const int frame = rand() % 2;
  const int across = rand() % 4 + 1;
  const int down = rand() % 4 + 1;
  seedRandom(77);
  fx->spawn(40, 50, 0, effect::kSnow);
  const Effect& e = only();
  EXPECT_EQ(e.clock, frame);
  EXPECT_DOUBLE_EQ(e.vx, across / 100.0);
  EXPECT_DOUBLE_EQ(e.vy, down / 100.0);
  EXPECT_EQ(e.x, 40);
}

struct AimCase {
  const char* what;
  int targetDx, targetDy;  // from the arrow's point
  double vx, vy;
};
// The ruling component gets 0.02 and the other its share: for (70, -100) the vertical rules, and
// across is 0.02 * 70 / 100 = 0.014. A ratio of 5999 / 7000 = 0.857 still goes by the horizontal,
// 8571 / 10000 = 0.8571 by the vertical. An aim at its own point has no ratio and gives no speed.
const AimCase kAims[] = {
    {"straight down", 0, 100, 0, 0.02},
    {"straight up", 0, -100, 0, -0.02},
    {"right, flat", 100, 0, 0.02, 0},
    {"left, shallow", -100, 50, -0.02, 0.01},
    {"steep: by its vertical", 70, -100, 0.014, -0.02},
    {"just below the steep ratio", -7000, 5999, -0.02, 0.02 * 5999 / 7000},
    {"at the steep ratio", 10000, 8571, 0.02 * 10000 / 8571, 0.02},
    {"its own point", 0, 0, 0, 0},
};

TEST_F(EffectTest, AnArrowFliesAtItsAimByItsSteeperComponent) {
  for (const AimCase& c : kAims) {
    SCOPED_TRACE(c.what);
    fx->effects.clear();
    // Facing 2 puts the arrow at (-17, -15) from the spawn point.
    fx->arrowTargetX = 400 - 17 + c.targetDx;
    fx->arrowTargetY = 300 - 15 + c.targetDy;
    // The aim has to be set first, because the spawn itself works out the speeds.
    fx->spawn(400, 300, 2, effect::kArrow);
    const Effect& e = only();
    EXPECT_NEAR(e.vx, c.vx, 1e-12);
    EXPECT_NEAR(e.vy, c.vy, 1e-12);
  }
}

TEST_F(EffectTest, ACastingCircleSitsByItsRowAndACircleWithoutOneEndsAtOnce) {
  fx->castCircle(300, 400, 2);  // (140, 70, 19 frames, -9, -74)
  EXPECT_EQ(fx->circleState, kCirclePlaying);
  ASSERT_NE(fx->circlePicture, nullptr);
  EXPECT_NE(fx->circlePicture->file.string().find("magicSp02.pxr"), std::string::npos);
  const Effect& e = only();
  EXPECT_EQ(e.kind, effect::kCastingCircle);
  EXPECT_EQ(e.x, 291);
  EXPECT_EQ(e.y, 326);
  EXPECT_EQ(e.width, 70);
  EXPECT_EQ(e.height, 140);
  EXPECT_EQ(e.rate, 0.01);

  // A special given to an enemy as its spell names no circle.
  for (int circle : {0, 7, 11, -1}) {
    fx->effects.clear();
    // Back to idle, so that the ended state can only come from this call, not from the round
    // before.
    fx->circleState = kCircleIdle;
    fx->castCircle(300, 400, circle);
    EXPECT_EQ(fx->circleState, kCircleEnded) << circle;
    EXPECT_TRUE(fx->effects.empty()) << circle;
  }
  fx->spawn(300, 400, 9, effect::kCastingCircle);
  EXPECT_TRUE(fx->effects.empty());
}

}  // namespace
}  // namespace kestrel
