#pragma once

// A battle scene for the effect layer's tests: the layer of a stage-1 scene
// (952 x 960 pixels) with the camera at a chosen place, its update run with
// a chosen frame time, and the effects of one kind picked out.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/effect_layer.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = rig.scene(1);
    fx = scene->effects.get();
  }

  void look(double x, double y) {
    scene->map->scrollX = x;
    scene->map->scrollY = y;
  }
  // One update of the layer with a frame of `ms` milliseconds.
  void update(int32_t ms) {
    scene->frameDeltaMs = ms;
    fx->update();
  }
  // Flies the one arrow in 16 ms frames until it arrives; its places on
  // the way.
  std::vector<std::pair<double, double>> fly() {
    std::vector<std::pair<double, double>> path;
    for (int frame = 0; frame < 500 && fx->arrowState != kArrowArrived; ++frame) {
      update(16);
      if (!fx->effects.empty()) path.emplace_back(fx->effects.front().x, fx->effects.front().y);
    }
    return path;
  }
  std::vector<const Effect*> ofKind(int kind) const {
    std::vector<const Effect*> found;
    for (const Effect& e : fx->effects) {
      if (e.kind == kind) found.push_back(&e);
    }
    return found;
  }
  const Effect& only() const {
    EXPECT_EQ(fx->effects.size(), 1u);
    return fx->effects.front();
  }
  // The draw requests the layer queued, in the order they are drawn.
  std::vector<DrawRequest> queued() { return scene->drawList.takeInDrawingOrder(); }

  SceneRig rig;
  std::unique_ptr<BattleScene> scene;
  EffectLayer* fx = nullptr;
};

}  // namespace kestrel::testing
