#pragma once

// A battle scene in a temporary game folder: the loading pictures, the
// stage map's fixed pictures and the files of the stages a test loads, on
// a headless display with the blending tables built.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "map/background_animation.h"
#include "map/quake_progress.h"
#include "map/stage_map_fixture.h"
#include "map/stage_map_table.h"
#include "media/fade_clocks.h"
#include "media/pixel_layout.h"
#include "rules/random.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel::testing {

// A picture whose pixels differ from patternPicture's, so two pictures on
// one screen can be told apart.
inline PxrPicture stripedPicture(int width, int height) {
  PxrPicture p = makePxrPicture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.at(x, y) = static_cast<uint16_t>(((x * 3 + y * 1000) % 0x7FFE) + 1);
  return p;
}

class SceneRig {
 public:
  SceneRig() {
    files.rig.makeDisplay();
    EXPECT_TRUE(SetUpBlending(*display.backBuffer));
    fadeClocks.reset();
    battleShared.reset();
    battleSettings.reset();
    quakeProgress = {};
    backgroundAnimationClocks.reset();
    writePicture(files.path("menu/ld1.pxr"), patternPicture(640, 480));
    writePicture(files.path("menu/ld2.pxr"), makePxrPicture(640, 480, 0x1234));
    writePicture(files.path("menu/ld1bar.pxr"), stripedPicture(513, 60));
  }
  ~SceneRig() { battleShared.reset(); }

  // The files of a stage's map number at the table's size: a background
  // whose every pixel tells its place, terrain of grass, transe info 1,
  // the mask where the table has one, and an animation picture when asked.
  void writeStage(int stage, int animWidth = 0, int animHeight = 0) const {
    const StageMapRow& row = StageMapTable[static_cast<std::size_t>(stage)];
    const std::string base = "backgrd/bstage" + StageMapRig::twoDigits(mapNumberOf(stage));
    const int w = row.width, h = row.height;
    writePicture(files.path(base + ".pxr"), patternPicture(56 * w, 48 * h));
    writeFile(files.path(base + ".map"), gridFileBytes(w, h, std::vector<uint8_t>(static_cast<std::size_t>(w * h), 1)));
    writeFile(files.path(base + ".nfo"), gridFileBytes(w, h, std::vector<uint8_t>(static_cast<std::size_t>(w * h), 1)));
    if (row.mask == 1) {
      writeFile(files.path(base + ".tnt"),
                gridFileBytes(56 * w, 48 * h, std::vector<uint8_t>(static_cast<std::size_t>(56 * w * 48 * h), 0)));
    }
    if (row.animPicture != 0 && animWidth > 0) {
      writePicture(files.path("bgani/bgani" + StageMapRig::twoDigits(row.animPicture) + ".pxr"),
                   stripedPicture(animWidth, animHeight));
    }
  }

  // The scene of a stage with its map loaded, as the running scene.
  std::unique_ptr<BattleScene> scene(int stage, int animWidth = 0, int animHeight = 0) const {
    writeStage(stage, animWidth, animHeight);
    auto s = std::make_unique<BattleScene>(stage);
    battleShared.scene = s.get();
    s->map->loadStage(stage);
    return s;
  }

  // Runs one map update with a frame time.
  static void step(BattleScene& s, int dtMs) {
    game.frameDeltaMs = dtMs;
    s.map->update(s.state, s.spells->quakePattern);
  }

  StageMapRig files;
};

}  // namespace kestrel::testing
