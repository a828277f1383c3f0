// Which frame a story figure shows, where it lies in its picture, how big
// the frame is and which picture the figure loads.
#include <gtest/gtest.h>

#include <string>

#include "battle/actor_frames.h"
#include "battle/actor_list.h"
#include "rules/unit_type_table.h"

namespace kestrel {
namespace {

// Checks the lookups behind a figure's picture against tables of cases, with no scene and no
// loaded picture. A figure's state, facing and clocks give a frame number, and that number with
// the character's frame size gives the rectangle to copy; the picture's name depends on character,
// story and stage. The figures here are bare structs filled in by hand.
TEST(ActorFrames, FrameSizeByCharacterWithTheFlyersWinning) {
  struct Case {
    int character, width, height, offsetX, offsetY;
  } cases[] = {{0, 56, 56, 0, 24},      {7, 84, 60, 14, 29}, {20, 84, 60, 14, 29}, {40, 164, 154, 54, 123},
               {41, 242, 335, 59, 287}, {95, 56, 56, 0, 24}, {99, 56, 56, 0, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    const ActorFrameSize s = actorFrameSize(c.character);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    // The offsets are taken off the cell's corner: character 40 on column 5, row 6 stands at 280 -
    // 54 = 226 and 288 - 123 = 165.
    EXPECT_EQ(s.offsetX, c.offsetX);
    EXPECT_EQ(s.offsetY, c.offsetY);
  }
  // Every unit type that flies gets the flyer's frame.
  for (int t = 0; t < kUnitTypeCount; ++t)
    if (UnitTypeTable[static_cast<std::size_t>(t)].flying) {
      EXPECT_EQ(actorFrameSize(t).width, 84) << t;
    }
}

TEST(ActorFrames, TheFiguresPastTheUnitTypesNeitherFlyNorSoundTheirSteps) {
  // These characters have no row in UnitTypeTable, so a lookup by character must stop short of
  // them.
  for (int c = kUnitTypeCount; c < kActorCharacters; ++c) {
    EXPECT_FALSE(actorFlies(c)) << c;
    EXPECT_EQ(actorStepSound(c), 0) << c;
  }
  EXPECT_TRUE(actorFlies(7));
  EXPECT_EQ(actorStepSound(0), UnitTypeTable[0].stepSound);
}

TEST(ActorFrames, TheLateLookByCharacterStoryAndStage) {
  struct Case {
    int character;
    bool lateStory;
    int stage;
    const char* name;
  } cases[] = {
      {0, false, 1, ".\\script\\bmp\\vs00.pxr"},    {0, true, 1, ".\\script\\bmp\\vs00b.pxr"},
      {9, true, 40, ".\\script\\bmp\\vs09b.pxr"},   {7, true, 40, ".\\script\\bmp\\vs07.pxr"},
      {10, true, 40, ".\\script\\bmp\\vs10.pxr"},   {11, true, 5, ".\\script\\bmp\\vs11.pxr"},
      {11, false, 23, ".\\script\\bmp\\vs11b.pxr"}, {2, false, 23, ".\\script\\bmp\\vs02b.pxr"},
      {2, false, 22, ".\\script\\bmp\\vs02.pxr"},   {3, false, 23, ".\\script\\bmp\\vs03.pxr"},
      {44, true, 60, ".\\script\\bmp\\vs44.pxr"},
  };
  // Two rules meet in these cases: the late story changes 0 and 9, while 2 and 11 change with the
  // stage, 2 going from plain at stage 22 to late at 23.
  for (const Case& c : cases) EXPECT_EQ(actorPictureName(c.character, c.lateStory, c.stage), c.name);
}

TEST(ActorFrames, FrameNumberOfEachState) {
  struct Case {
    int character, state, facing;
    double animClock, idleClock;
    int frame;
  } cases[] = {
      {0, 0, 1, 0, 1.5, 0},  // facing away: no fidget
      {0, 0, 2, 0, 0.4, 1},    {0, 0, 3, 0, 1.2, 4},     {0, 0, 4, 0, 1.9, 6},
      {0, 1, 1, 0.5, 0, 7},    {0, 1, 2, 1.2, 0, 10},    {0, 2, 3, 0.1, 0, 11},
      {0, 3, 4, 1.9, 0, 14},   {0, 10, 2, 5.3, 0, 19},                         // fourteen on from the clock
      {40, 0, 2, 4.2, 0, 4},                                                   // the great figures' idle loop
      {41, 0, 3, 5.9, 1, 5},   {41, 10, 2, 17.5, 0, 17},                       // the colossus counts from 0
      {40, 10, 2, 0.5, 0, 14}, {40, 1, 4, 1.5, 0, 14},   {0, 4, 2, 1, 1, -1},  // to be removed: not drawn
  };
  for (const Case& c : cases) {
    Actor a;
    a.character = static_cast<int8_t>(c.character);
    a.state = static_cast<int8_t>(c.state);
    a.facing = static_cast<int8_t>(c.facing);
    a.animClock = c.animClock;
    a.idleClock = c.idleClock;
    // Walking, take-off and landing share 7 + 2 x (facing - 1) plus the whole part of animClock,
    // so facing 2 at 1.2 gives 10. Standing, the great figures apart, uses 2 x facing - 3 plus
    // that of idleClock, so facing 3 at 1.2 gives 4; facing 1 stays at 0.
    EXPECT_EQ(actorFrameNumber(a), c.frame) << c.character << " state " << c.state << " facing " << c.facing;
  }
}

TEST(ActorFrames, FramesLieFifteenToARowButTheGreatFiguresInOne) {
  EXPECT_EQ(actorFrameRect(0, 16), (Rect{56, 56, 112, 112}));
  EXPECT_EQ(actorFrameRect(7, 14), (Rect{14 * 84, 0, 15 * 84, 60}));
  // 30 is 2 x 15 + 0: column 0 of the third row, 2 x 60 = 120 down.
  EXPECT_EQ(actorFrameRect(7, 30), (Rect{0, 120, 84, 180}));
  EXPECT_EQ(actorFrameRect(40, 3), (Rect{492, 0, 656, 154}));
  EXPECT_EQ(actorFrameRect(41, 22), (Rect{22 * 242, 0, 23 * 242, 335}));
}

TEST(ActorFrames, MarksTakeTwoFramesEachOfTheStrip) {
  for (int m : {0, 19, 40, -20, 100}) EXPECT_FALSE(isOverheadMark(m)) << m;
  for (int m : {20, 27, 39}) EXPECT_TRUE(isOverheadMark(m)) << m;
  EXPECT_EQ(markStripFrame(2 * 20 - 40), (Rect{0, 380, 48, 430}));
  // Frame 19 ends the first row of twenty, 380 down; frame 39 ends the second, 50 lower.
  EXPECT_EQ(markStripFrame(2 * 29 - 39), (Rect{48 * 19, 380, 48 * 20, 430}));
  EXPECT_EQ(markStripFrame(2 * 39 - 39), (Rect{48 * 19, 430, 48 * 20, 480}));
}

}  // namespace
}  // namespace kestrel
