// Placing story figures, their shared pictures, the figure a command
// finds, the animation rows chosen for the battle, and what is idle.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "platform/fatal_error.h"
#include "support/picture_files.h"

namespace kestrel::testing {
namespace {

// Covers the life of figures in the list, from placing and picture loading through lookup by
// commands to removal. New figures go to the head of the list, and figures of one character share
// a picture, which the list owns and the figures merely point to. Commands leave the figure they
// chose in found, which the tests read to see whom a search picked. Animation rows are settled
// when the scene is built, so story and stage flags must be set before that.
class ActorList_ : public ActorTest {};

TEST_F(ActorList_, AFigureStandsOnItsCellWithItsFrameAboveIt) {
  build();
  struct Case {
    int character, column, row;
    double x, y;
    int centre;
  } cases[] = {{kWalker, 3, 4, 168, 168, 196},
               {kFlyer, 3, 4, 154, 163, 196},
               {40, 5, 6, 226, 165, 308},
               {41, 2, 9, 53, 145, 174},
               {kStranger, 1, 2, 56, 72, 84}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    actors().addActor(c.column, c.row, c.character, 2);
    const Actor& a = newest();
    // Position is 56 x column and 48 x row less the frame's offsets; the centre is half a frame on
    // from there, so character 41 at column 2 has 112 - 59 = 53 and 53 + 121 = 174.
    EXPECT_EQ(a.posX, c.x);
    EXPECT_EQ(a.posY, c.y);
    EXPECT_EQ(a.centreX, c.centre);
    EXPECT_EQ(a.state, 0);
    EXPECT_GE(a.idleDelay, 1000);
    EXPECT_LT(a.idleDelay, 2000);
  }
  EXPECT_EQ(count(), 5);
}

TEST_F(ActorList_, AFacingOfZeroOrAboveFourIsChosenAtRandom) {
  build();
  for (int facing : {0, 5, 200}) {
    actors().addActor(2, 2, kWalker, facing);
    EXPECT_GE(newest().facing, 1) << facing;
    EXPECT_LE(newest().facing, 4) << facing;
  }
  for (int facing : {1, 4}) {
    actors().addActor(2, 2, kWalker, facing);
    EXPECT_EQ(newest().facing, facing);
  }
}

TEST_F(ActorList_, FiguresOfOneCharacterShareItsPictureUntilTheLastGoes) {
  build();
  actors().addActor(2, 2, kWalker, 2);
  Actor* older = &newest();
  actors().addActor(4, 2, kWalker, 2);
  Actor* younger = &newest();
  EXPECT_EQ(actors().first(), younger);  // the newest comes first
  EXPECT_EQ(older->picture, younger->picture);
  // A loaded flag, not a count of users: it stays 1 with two figures.
  EXPECT_EQ(actorPictureLoaded[kWalker], 1);
  actors().removeActor(younger);
  EXPECT_EQ(actorPictureLoaded[kWalker], 1);
  ASSERT_NE(actors().pictures[kWalker], nullptr);
  EXPECT_EQ(older->picture, actors().pictures[kWalker].get());
  actors().removeActor(older);
  EXPECT_EQ(actorPictureLoaded[kWalker], 0);
  EXPECT_EQ(actors().pictures[kWalker], nullptr);
  EXPECT_EQ(actors().first(), nullptr);
}

TEST_F(ActorList_, RemoveAllReleasesEveryPicture) {
  build();
  for (int c : {kWalker, kFlyer, 40}) actors().addActor(3, 3, c, 1);
  actors().removeAll();
  EXPECT_EQ(actors().first(), nullptr);
  for (int c : {kWalker, kFlyer, 40}) {
    EXPECT_EQ(actorPictureLoaded[static_cast<std::size_t>(c)], 0) << c;
    EXPECT_EQ(actors().pictures[static_cast<std::size_t>(c)], nullptr) << c;
  }
}

TEST_F(ActorList_, TheScriptsBadFiguresEndTheGameNamingTheCause) {
  build();
  rig.writeActorPicture(3);
  writePicture(rig.files.path("script/bmp/vs05.pxr"), stripedPicture(56 * 15, 56));  // a row short of its frames
  struct Case {
    int character;
    const char* text;
    const char* detail;
  } cases[] = {{100, "script Reading ERROR!!!", "character 100"},
               {-1, "script Reading ERROR!!!", "character -1"},
               {12, "Actor Surface creat faild.", "vs12.pxr"},
               {5, "Actor Surface creat faild.", "vs05.pxr"}};
  // Numbers outside the characters' range and pictures that fail to load end in different texts;
  // 12 fails because no file was written for it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    try {
      actors().addActor(2, 2, c.character, 2);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalErrorExit& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
    }
  }
  // A failed add leaves neither a figure in the list nor, for the missing file, a picture marked
  // as loaded.
  EXPECT_EQ(actors().first(), nullptr);
  EXPECT_EQ(actorPictureLoaded[12], 0);
}

TEST_F(ActorList_, ColumnAndRowZeroFindTheNewestIdleFigureOfTheCharacter) {
  build();
  actors().addActor(2, 2, kWalker, 2);
  Actor* oldest = &newest();
  actors().addActor(2, 5, kWalker, 2);
  Actor* middle = &newest();
  actors().addActor(6, 6, kWalker, 2);
  Actor* youngest = &newest();
  // Newest in the whole list but of another character, so the searches below must pass over it.
  actors().addActor(8, 8, 3, 2);
  youngest->state = 1;  // already walking
  // Column and row 0 ask for an idle figure of the character: the youngest is walking, so the
  // middle one, next newest, is sent.
  actors().moveActor(0, 0, kWalker, 2, 7, 0);
  EXPECT_EQ(actors().found, middle);
  EXPECT_EQ(middle->state, 1);
  EXPECT_EQ(oldest->state, 0);
  // A move by cell takes the figure standing there, whatever it does.
  actors().moveActor(6, 6, kWalker, 6, 8, 0);
  EXPECT_EQ(actors().found, youngest);
  // An action below 10 with column and row 0 takes the first, walking or not.
  actors().actorAction(0, 0, kWalker, 3, 0);
  EXPECT_EQ(actors().found, youngest);
  EXPECT_EQ(youngest->state, 0);
  EXPECT_EQ(youngest->facing, 3);
  // An animation takes the first idle one: the middle one still walks.
  youngest->state = 1;
  actors().actorAction(0, 0, kWalker, 10, 0);
  EXPECT_EQ(actors().found, oldest);
  EXPECT_EQ(oldest->state, 10);
  // Nobody of the character there: nothing found, nothing changes.
  actors().actorAction(5, 5, kWalker, 4, 0);
  EXPECT_EQ(actors().found, nullptr);
  // A figure does stand on this cell, but it is character 3; cell and character must both match.
  actors().moveActor(8, 8, kWalker, 9, 8, 0);
  EXPECT_EQ(actors().found, nullptr);
}

TEST_F(ActorList_, AnIdleListNeedsEveryFigureStillAndTheSceneInItsIdleState) {
  build();
  EXPECT_TRUE(actors().actorsIdle());  // an empty list
  actors().addActor(2, 2, kWalker, 2);
  actors().addActor(4, 2, kFlyer, 2);
  EXPECT_TRUE(actors().actorsIdle());
  for (int state : {1, 2, 3, 10}) {
    newest().state = static_cast<int8_t>(state);
    EXPECT_FALSE(actors().actorsIdle()) << state;
  }
  // Back to idle, so that the scene's state is the one thing left to hold the answer at false.
  newest().state = 0;
  scene->state = 5;  // a camera pan
  EXPECT_FALSE(actors().actorsIdle());
}

TEST_F(ActorList_, TheAnimationRowsAreThoseOfTheStoryAndStageAtTheBattlesStart) {
  struct Case {
    bool lateStory;
    int stage, character, action, first, last;
  } cases[] = {
      {false, 1, 0, 16, 7, 8},                              // early row 0, animation 7
      {true, 1, 0, 16, 0, 0},                               // the late row has three
      {true, 1, 0, 12, 3, 3},    {false, 23, 0, 16, 7, 8},  // the later stages change only 2 and 11
      {false, 22, 2, 10, 1, 1},  {false, 23, 2, 10, 1, 5}, {false, 30, 11, 15, 10, 10},
      {true, 1, 11, 15, 10, 10}, {true, 1, 41, 10, 6, 22},  // the colossus has no late row
      {false, 1, 1, 44, 50, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lateStory << " stage " << c.stage << " character " << c.character);
    story.lateStory = c.lateStory;
    // The stage number goes to the battle host for choosing rows, while the map loaded stays stage
    // 34's.
    build(c.stage);
    // The file must exist in the look this story and stage call for, or adding the figure ends in
    // a fatal error.
    rig.writeActorPicture(c.character, actorLatePicture(c.character, c.lateStory, c.stage));
    actors().addActor(3, 3, c.character, 2);
    actors().actorAction(3, 3, c.character, c.action, 0);
    EXPECT_EQ(newest().state, 10);
    // Read before a step, so the clock still stands at the pair's first value; action 16 is the
    // seventh animation, 7 to 8 in the early row.
    EXPECT_EQ(newest().animClock, c.first);
    EXPECT_EQ(newest().animEnd, c.last);
    scene.reset();
  }
}

}  // namespace
}  // namespace kestrel::testing
