// Opening the world map: a stage without a journey, the party's start (stage
// 1's own point, the place a stage without a journey left), the view and the
// pictures, each missing one ending the game with its own message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle/script_link.h"
#include "campaign/world_map.h"
#include "platform/fatal_error.h"
#include "world_map_rig.h"

namespace kestrel {
namespace {

using testing::WorldMapRig;
namespace WL = world_map_layout;

// Exercises what the WorldMap constructor settles before any frame runs: where the party stands,
// which state is requested, and whether the pictures load. Each test builds a WorldMapRig first,
// since it writes the picture files, makes the screen and installs the hooks that record states
// and music stops. The globals worldPosition and story are inputs to the constructor, so they are
// set before the map is built, and worldPosition is read again afterwards as a result.
TEST(WorldMapStart, AStageWithoutAJourneyMovesThePartyAndStartsTheStage) {
  WorldMapRig m;
  worldPosition = {100, 100};
  WorldMap map(4, m.screen);
  EXPECT_EQ(worldPosition.partyX, 848);
  EXPECT_EQ(worldPosition.partyY, 609);
  EXPECT_EQ(map.loaded, 0);
  EXPECT_EQ(map.mapPicture, nullptr);
  EXPECT_EQ(map.figure[0], nullptr);
  EXPECT_EQ(m.states, std::vector<int>{kStartStageState});
  EXPECT_EQ(m.musicStops, std::vector<bool>{false});
  m.target().fill(nullptr, 0x1234);
  map.frame();
  EXPECT_EQ(m.target().at(320, 240), 0x1234) << "nothing is drawn";
}

TEST(WorldMapStart, AStageWithoutARecordLeavesThePartyAndStartsTheStage) {
  for (const int stage : {5, 0, 89}) {
    SCOPED_TRACE(stage);
    WorldMapRig m;
    worldPosition = {123, 456};
    WorldMap map(stage, m.screen);
    EXPECT_EQ(worldPosition.partyX, 123);
    EXPECT_EQ(worldPosition.partyY, 456);
    EXPECT_EQ(map.loaded, 0);
    EXPECT_EQ(m.states, std::vector<int>{kStartStageState});
  }
}

// The saved (0, 0) gives way to the record's own point. Centring the 640 x 480 view on (869, 581)
// gives (549, 341), which needs no clamping. With one point the route is finished at once, yet the
// map still opens and requests no stage start.
TEST(WorldMapStart, StageOneStartsOnItsOwnPointAfterANewGame) {
  WorldMapRig m;
  worldPosition = {0, 0};
  WorldMap map(1, m.screen);
  EXPECT_EQ(worldPosition.partyX, 869);
  EXPECT_EQ(worldPosition.partyY, 581);
  EXPECT_EQ(map.figureX(), 869);
  EXPECT_EQ(map.figureY(), 581);
  EXPECT_EQ(map.viewX, 869 - 320);
  EXPECT_EQ(map.viewY, 581 - 240);
  EXPECT_TRUE(map.routeFinished());
  EXPECT_EQ(map.loaded, 1);
  EXPECT_EQ(map.phase, 0);
  EXPECT_EQ(m.states, std::vector<int>{kWorldMapState});
}

TEST(WorldMapStart, PointZeroIsWhereThePartyStands) {
  struct Case {
    int stage;
    WorldPosition before;
    WorldPosition start;
  };
  // Stage 6 follows stage 4, which has no journey: its point whatever the
  // saved position; stage 7 follows a journey: the saved position.
  const Case cases[] = {{6, {10, 20}, {848, 609}}, {7, {745, 705}, {745, 705}}, {36, {640, 110}, {640, 110}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    WorldMapRig m;
    worldPosition = c.before;
    WorldMap map(c.stage, m.screen);
    EXPECT_EQ(map.pointsX()[0], c.start.partyX);
    EXPECT_EQ(map.pointsY()[0], c.start.partyY);
    EXPECT_EQ(map.figureX(), c.start.partyX);
    // Point 0 is where the figure already stands, so the walk's first target is point 1.
    EXPECT_EQ(map.pointIndex, 1);
    // The chosen start is written back on opening: for stage 6 the saved (10, 20) has become (848,
    // 609) before any frame.
    EXPECT_EQ(worldPosition.partyX, c.start.partyX);
  }
}

std::string fatalTextOf(const std::function<void()>& act) {
  try {
    act();
  } catch (const FatalErrorExit& e) {
    return e.what();
  }
  // Equals none of the expected messages, so a map that opens without the fatal error fails the
  // comparison.
  return "no fatal error";
}

TEST(WorldMapStart, AMissingOrMisshapenPictureEndsTheGameWithItsMessage) {
  struct Case {
    std::string_view file;
    bool late;
    const char* text;
  };
  // The late walker needs lateStory set, or its file would not be the one loaded; both walkers
  // share one message.
  const Case cases[] = {
      {WL::kMapFile, false, "맵0 화면이 없습니다."},        {WL::kLabelFile, false, "맵1 화면이 없습니다."},
      {WL::kWalkerFile, false, "맵2 화면이 없습니다."},     {WL::kLateWalkerFile, true, "맵2 화면이 없습니다."},
      {WL::kShipFile, false, "맵3 화면이 없습니다."},       {WL::kPointerFile, false, "맵4 화면이 없습니다."},
      {WL::kBattleMarkFile, false, "맵5 화면이 없습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (const bool missing : {true, false}) {
      WorldMapRig m;
      story.lateStory = c.late;
      if (missing) {
        // The same name mapping as the rig's write(), so the file removed is the one the rig has
        // just written.
        std::string name(c.file.substr(2));
        std::replace(name.begin(), name.end(), '\\', '/');
        std::filesystem::remove(m.rig.folder().path() / name);
      } else {
        // A readable picture of the wrong size must end the game with the same message as an
        // absent one.
        m.write(c.file, makePxrPicture(8, 8, 1));
      }
      EXPECT_EQ(fatalTextOf([&] { WorldMap map(7, m.screen); }), c.text);
    }
  }
}

// The look that should stay unused is overwritten with an 8 x 8 picture, which would end the game
// if it were loaded. Opening without that error shows the choice followed lateStory.
TEST(WorldMapStart, TheLaterStoryWalksInItsOwnLook) {
  for (const bool late : {false, true}) {
    WorldMapRig m;
    story.lateStory = late;
    // The walker's frames hold 0x1000 + k, the later look's 0x1100 + k.
    m.write(late ? WL::kWalkerFile : WL::kLateWalkerFile, makePxrPicture(8, 8, 1));
    WorldMap map(7, m.screen);
    EXPECT_EQ(map.figure[0]->width, WL::kFigureWidth) << late;
  }
}

}  // namespace
}  // namespace kestrel
