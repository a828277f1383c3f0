#pragma once

// A stage's battle scene for the transitions' tests: the input each frame
// sets, the host's music and game hooks counted, a stage script that
// records the state it is handed, and pictures whose pixels tell where
// they came from.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "battle/transition_layout.h"
#include "battle/transitions.h"
#include "media/input.h"
#include "rules/party.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

// The stage script as the victory fade-out sees it.
class TransitionScript : public ScriptLink {
 public:
  int8_t scriptState() const override { return state; }
  void setScriptState(int8_t s) override { state = s; }
  void unblock() override {}
  void switchToChoiceScript(int) override {}
  int8_t state = 23;
};

// A picture whose every row holds its own value (0x100 + y), the top-left
// pixel 0 so that the colour key leaves the rest opaque.
inline PxrPicture rowNumberedPicture(int width, int height) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>(0x100 + y);
  p.at(0, 0) = 0;
  return p;
}

class TransitionRig {
 public:
  explicit TransitionRig(int stage = 1) {
    newGameParty();
    for (int type = 0; type < 10; ++type) rig.writeUnitSheet(type);
    writePicture(rig.files.path("backgrd/stname" + StageMapRig::twoDigits(stage) + ".pxr"),
                 rowNumberedPicture(580, 5 * 91));
    writePicture(rig.files.path("backgrd/allcondition.pxr"), rowNumberedPicture(280, 1050));
    battleHost.input = &input;
    battleHost.stage = stage;
    battleHost.script = &script;
    battleHost.stopMusic = [this] { ++musicStops; };
    battleHost.startMusic = [this](int track) { tracks.push_back(track); };
    rig.frameMs = 10;
    scene = rig.scene(stage);
  }
  TransitionRig(const TransitionRig&) = delete;
  TransitionRig& operator=(const TransitionRig&) = delete;

  // One scene frame of `ms` with the left button as given (up the frame
  // before, so a press is a click).
  void frame(int ms = 10, bool left = false) {
    input.prevLeftButton = input.leftButton;
    input.leftButton = left;
    input.mouseDX = input.mouseDY = 0;
    rig.frameMs = ms;
    rig.frame(*scene);
  }
  void click(int ms = 10) {
    frame(ms, true);
    frame(0, false);
  }
  // Frames of `ms` until the running effect is over (at most `limit`).
  int runEffect(int ms = 16, int limit = 2000) {
    int n = 0;
    do {
      frame(ms);
    } while (transition.transitionBusy != 0 && ++n < limit);
    return n;
  }
  // The strips of a started mode already done.
  static void skipStrips() { transition.strips.back() = transition_layout::kStripEnd; }

  // What the last frame presented.
  uint16_t shown(int x, int y) const { return scene->screen().primary->at(x, y); }
  uint16_t newPicture(int x, int y) const { return scene->loadingPicture.sp_surface->at(x, y); }
  uint16_t conditions(int x, int y) const { return scene->map->allCondition.sp_surface->at(x, y); }

  SceneRig rig;
  Input input;
  TransitionScript script;
  int musicStops = 0;
  std::vector<int> tracks;
  std::unique_ptr<BattleScene> scene;
};

}  // namespace kestrel::testing
