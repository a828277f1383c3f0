#pragma once

// Story figures on stage 34's open 12 x 10 field of grass: the pictures of
// the figures the tests use, the scene built once the test has set the
// stage and story flags, and the figures' frames run by themselves.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actor_frames.h"
#include "battle/actor_list.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "map/draw_list.h"
#include "media/input.h"
#include "rules/random.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

inline constexpr int kWalker = 0;     // a party character on foot
inline constexpr int kFlyer = 7;      // the winged one
inline constexpr int kStranger = 95;  // a figure that is no unit type

// A stage script held in one state.
class HeldScript : public ScriptLink {
 public:
  int8_t scriptState() const override { return state; }
  void setScriptState(int8_t s) override { state = s; }
  void unblock() override {}
  void switchToChoiceScript(int) override {}
  int8_t state = 22;
};

class ActorTest : public ::testing::Test {
 protected:
  static constexpr int kStage = 34;

  void SetUp() override {
    for (int c : {kWalker, 1, 2, 3, kFlyer, 11, 40, 41, kStranger}) rig.writeActorPicture(c);
    for (int c : {0, 2}) rig.writeActorPicture(c, true);
    battleHost.input = &input;
    seedRandom(11);
  }

  // The scene, built with the stage and story flags of the moment.
  void build(int stage = kStage) {
    battleHost.stage = stage;
    scene = rig.scene(kStage);
    grass = scene->map->terrain[1][1];
  }

  ActorList& actors() { return *scene->scriptSprites; }
  Actor& newest() { return *actors().first(); }
  int count() {
    int n = 0;
    for (Actor* a = actors().first(); a && a != actors().end(); a = a->next) ++n;
    return n;
  }

  // One frame of the figures.
  void step(int ms = 10) {
    scene->frameDeltaMs = ms;
    actors().update();
  }
  // Frames until every figure stands idle, at most `limit`; the frames run.
  int runUntilIdle(int limit = 2000, int ms = 10) {
    for (int i = 0; i < limit; ++i) {
      if (actors().actorsIdle()) return i;
      step(ms);
    }
    return limit;
  }
  // What the figures queue in a draw, in drawing order.
  std::vector<DrawRequest> drawn() {
    actors().draw();
    return scene->drawList.takeInDrawingOrder();
  }

  void setTerrain(int column, int row, int8_t value) { scene->map->terrain[row][column] = value; }
  void fillTerrain(int8_t value) {
    for (int r = 0; r < scene->map->height; ++r)
      for (int c = 0; c < scene->map->width; ++c) setTerrain(c, r, value);
  }

  SceneRig rig;
  Input input;
  std::unique_ptr<BattleScene> scene;
  int8_t grass = 1;
};

}  // namespace kestrel::testing
