// Story figures walking: the step budget of the distance, walks that are out
// of reach, the arrival and its final facing, what a walk keeps off, the
// flyers' take-off and landing, and the footsteps.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actor_rig.h"
#include "media/sound_bank.h"
#include "media/sound_names.h"
#include "platform/byte_writer.h"
#include "platform/headless/headless_sound.h"

namespace kestrel::testing {
namespace {

class ActorWalk : public ActorTest {
 protected:
  // The cells the figure enters until every figure stands idle (or the
  // figure is gone).
  std::vector<std::pair<int, int>> walkCells(const Actor& a) {
    std::vector<std::pair<int, int>> cells;
    std::pair<int, int> last{a.cellX, a.cellY};
    for (int i = 0; i < 3000 && actors().first() && !actors().actorsIdle(); ++i) {
      step(10);
      if (!actors().first()) break;
      if (last != std::pair{a.cellX, a.cellY}) cells.push_back(last = {a.cellX, a.cellY});
    }
    return cells;
  }
};

TEST_F(ActorWalk, TheBudgetIsThreeTwoOrOneAndFiveMoreStepsByDistance) {
  // Every cell costs `cost`: the walk is in reach while cost x d fits the
  // budget, 3d up to 6, 2d from 7 to 14, d + 5 from 15.
  struct Case {
    int destColumn, destRow, cost;
    bool reached;
  } cases[] = {{7, 1, 3, true},  {7, 1, 4, false},    // d 6, budget 18
               {8, 1, 2, true},  {8, 1, 3, false},    // d 7, budget 14
               {11, 5, 2, true}, {11, 5, 3, false},   // d 14, budget 28
               {11, 6, 1, true}, {11, 6, 2, false}};  // d 15, budget 20
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to " << c.destColumn << "," << c.destRow << " cost " << c.cost);
    fillTerrain(static_cast<int8_t>(c.cost));
    actors().addActor(1, 1, kWalker, 2);
    actors().moveActor(1, 1, kWalker, c.destColumn, c.destRow, 0);
    Actor& a = newest();
    EXPECT_EQ(a.state, c.reached ? 1 : 0);
    EXPECT_EQ(a.destX, c.reached ? c.destColumn : 0);
    EXPECT_EQ(actors().actorsIdle(), !c.reached);
    actors().removeAll();
  }
}

TEST_F(ActorWalk, AWalkOutOfReachLeavesTheFigureStandingIdle) {
  build();
  // A destination walled in by impassable cells.
  for (auto [c, r] : {std::pair{8, 4}, {9, 3}, {10, 4}, {9, 5}}) setTerrain(c, r, 0);
  struct Case {
    const char* what;
    int destColumn, destRow;
  } cases[] = {{"walled in", 9, 4}, {"off the map", 20, 3}, {"above the map", 4, -1}, {"its own cell", 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    actors().addActor(4, 3, kWalker, 3);
    actors().moveActor(4, 3, kWalker, c.destColumn, c.destRow, 2);
    const Actor& a = newest();
    EXPECT_EQ(actors().found, &a);
    EXPECT_EQ(a.state, 0);
    EXPECT_EQ(a.facing, 3);
    EXPECT_EQ(a.velX, 0);
    EXPECT_EQ(a.velY, 0);
    EXPECT_EQ(a.finalFacing, 0);
    EXPECT_EQ(runUntilIdle(), 0);
    actors().removeAll();
  }
}

TEST_F(ActorWalk, OnArrivalTheFigureSnapsToItsCellAndObeysItsFinalFacing) {
  build();
  struct Case {
    int finalFacing, facing;
    bool removed;
  } cases[] = {{0, 4, false}, {3, 3, false}, {1, 1, false}, {5, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finalFacing);
    actors().addActor(2, 2, kWalker, 2);
    actors().moveActor(2, 2, kWalker, 5, 3, c.finalFacing);
    Actor& a = newest();
    EXPECT_EQ(a.state, 1);
    const std::vector<std::pair<int, int>> cells = walkCells(a);
    if (c.removed) {
      EXPECT_EQ(actors().first(), nullptr);
      EXPECT_EQ(actorPictureLoaded[kWalker], 0);
      continue;
    }
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back(), (std::pair{5, 3}));
    EXPECT_EQ(cells.size(), 4u);  // one cell a step
    EXPECT_EQ(a.posX, 56.0 * 5 - a.offsetX);
    EXPECT_EQ(a.posY, 48.0 * 3 - a.offsetY);
    EXPECT_EQ(a.centreX, 56 * 5 + 28);
    EXPECT_EQ(a.velX, 0);
    EXPECT_EQ(a.velY, 0);
    EXPECT_EQ(a.destX, 0);
    EXPECT_EQ(a.destY, 0);
    EXPECT_EQ(a.facing, c.facing);
    actors().removeAll();
  }
}

TEST_F(ActorWalk, AWalkGoesRoundUnitsButThroughOtherFigures) {
  build();
  actors().addActor(4, 2, 3, 2);  // a figure in the way holds no cell
  actors().addActor(2, 2, kWalker, 4);
  actors().moveActor(2, 2, kWalker, 6, 2, 0);
  std::vector<std::pair<int, int>> cells = walkCells(newest());
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{3, 2}, {4, 2}, {5, 2}, {6, 2}}));
  actors().removeAll();

  setTerrain(4, 2, static_cast<int8_t>(grass + 10));  // an enemy stands there
  actors().addActor(2, 2, kWalker, 4);
  actors().moveActor(2, 2, kWalker, 6, 2, 0);
  cells = walkCells(newest());
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.back(), (std::pair{6, 2}));
  EXPECT_EQ(std::set(cells.begin(), cells.end()).count({4, 2}), 0u);
}

TEST_F(ActorWalk, AWalkerWhosePathRunsOutStandsIdle) {
  build();
  actors().addActor(2, 2, kWalker, 4);
  actors().moveActor(2, 2, kWalker, 6, 2, 0);
  Actor& a = newest();
  a.pathIndex = 0;  // no step stored beyond the first
  const std::vector<std::pair<int, int>> cells = walkCells(a);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_EQ(a.state, 0);
  EXPECT_EQ(a.velX, 0);
  EXPECT_EQ(a.destX, 0);
}

TEST_F(ActorWalk, AFlyerTakesOffFliesAtTwentyAndLands) {
  build();
  // Flyers pass over what stops a walker.
  for (int r = 0; r < scene->map->height; ++r) setTerrain(5, r, 0);
  actors().addActor(2, 5, kFlyer, 4);
  actors().moveActor(2, 5, kFlyer, 8, 5, 0);
  Actor& a = newest();
  ASSERT_EQ(a.state, 2);
  // A long first frame climbs past 40 before the next cell is reached.
  step(450);
  EXPECT_EQ(a.state, 1);
  EXPECT_EQ(a.altitude, 20);
  std::vector<int> states{1};
  for (int i = 0; i < 3000 && !actors().actorsIdle(); ++i) {
    step(10);
    if (a.state != states.back()) states.push_back(a.state);
    if (a.state == 1) {
      EXPECT_EQ(a.altitude, 20);
    }
    if (a.state == 3) {
      EXPECT_EQ(a.cellX, 8);
    }
  }
  EXPECT_EQ(states, (std::vector<int>{1, 3, 0}));
  EXPECT_EQ(a.altitude, 0);
  EXPECT_EQ(a.cellX, 8);
}

TEST_F(ActorWalk, ATakeOffEndsWhereTheFirstCellIsEntered) {
  build();
  actors().addActor(2, 5, kFlyer, 4);
  actors().moveActor(2, 5, kFlyer, 4, 5, 0);
  Actor& a = newest();
  while (a.cellX == 2) step(10);
  // 56 pixels at 0.15 a millisecond take 380 frames' worth of climbing at 0.1.
  EXPECT_EQ(a.state, 1);
  EXPECT_NEAR(a.altitude, 38, 1e-9);
  step(10);
  EXPECT_NEAR(a.altitude, 38, 1e-9);  // the flight goes on at that height
}

// A short silent 16-bit mono wave.
std::vector<uint8_t> silentWave() {
  ByteWriter w;
  w.text("RIFF").u32(36 + 64).text("WAVE");
  w.text("fmt ").u32(16).u16(1).u16(1).u32(22050).u32(44100).u16(2).u16(16);
  w.text("data").u32(64).zeros(64);
  return std::move(w).take();
}

TEST_F(ActorWalk, AWalkerSoundsItsStepsAndTheFiguresPastTheUnitTypesWalkSilently) {
  const int stepSound = actorStepSound(kWalker);
  ASSERT_GE(stepSound, 1);
  writeFile(rig.files.path(std::string(kSoundNames[static_cast<std::size_t>(stepSound - 1)].name)), silentWave());
  HeadlessSoundDevice device;
  auto bank = std::make_unique<SoundBank>(&device, nullptr);
  soundEffects.bank = bank.get();
  soundEffects.soundEnabled = true;
  const SoundObject* sound = bank->object(stepSound);
  ASSERT_NE(sound, nullptr);
  const auto plays = [&] {
    int n = 0;
    for (const SoundCall& call : device.calls()) {
      if (call.op != SoundCall::Op::Play) continue;
      for (const auto& buffer : sound->buffers) n += HeadlessSoundDevice::numberOf(buffer.get()) == call.buffer;
    }
    device.clearCalls();
    return n;
  };
  build();
  for (auto [character, heard] : {std::pair{kWalker, true}, {kStranger, false}}) {
    SCOPED_TRACE(character);
    actors().addActor(2, 2, character, 4);
    actors().moveActor(2, 2, character, 5, 2, 0);
    plays();
    for (int i = 0; i < 5; ++i) step(10);
    // The step sound is asked for every frame; the bank starts it again
    // once it has played out.
    EXPECT_EQ(plays() > 0, heard);
    runUntilIdle();
    plays();
    step(10);  // standing: no steps
    EXPECT_EQ(plays(), 0);
    actors().removeAll();
  }
  soundEffects.reset();
}

}  // namespace
}  // namespace kestrel::testing
