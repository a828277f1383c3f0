#pragma once

// A battle scene in a temporary game folder: the loading pictures, the
// stage map's fixed pictures and the files of the stages a test loads, on a
// headless screen with the blending tables built, and the frame time the
// scene's frames are run with.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor_frames.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "map/background_animation.h"
#include "map/stage_map_table.h"
#include "media/fade_clocks.h"
#include "media/pixel_layout.h"
#include "media/screen.h"
#include "rules/magic_picture_table.h"
#include "rules/random.h"
#include "rules/spell_table.h"
#include "support/screen_rig.h"
#include "support/stage_map_rig.h"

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
  // On a screen of its own, or on the one given (the shell's display).
  explicit SceneRig(Screen* on = nullptr) : screen(on ? *on : ownScreen_) {
    makeScreen(screen, files.rig.backend().layout());
    EXPECT_TRUE(SetUpBlending(*screen.backBuffer));
    writePicture(files.path("menu/ld1.pxr"), patternPicture(640, 480));
    writePicture(files.path("menu/ld2.pxr"), makePxrPicture(640, 480, 0x1234));
    writePicture(files.path("menu/ld1bar.pxr"), stripedPicture(513, 60));
    writeBattlePictures();
  }

  // Every fixed picture the battle's menu, effects, party and character
  // screen load, at the sizes the game asks for.
  void writeBattlePictures() const {
    for (const battle_layout::FixedPicture& f : battle_layout::kFixedPictures) {
      std::string name = f.name + 2;  // the game's ".\\spr\\x.pxr" as "spr/x.pxr"
      std::replace(name.begin(), name.end(), '\\', '/');
      writePicture(files.path(name), stripedPicture(f.width, f.height));
    }
  }

  // Magic picture n at the table's size, and every picture a spell's
  // layers show.
  void writeMagicPicture(int n) const {
    const MagicPicture& p = *magicPicture(n);
    const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
    writePicture(files.path("magic/magic" + digits + ".pxr"), stripedPicture(p.frameWidth * p.frames, p.height));
  }
  void writeSpellPictures(int spell) const {
    const SpellInfo& s = SpellTable[static_cast<std::size_t>(spell)];
    for (int i = 0; i < s.layerCount; ++i) {
      const int picture = s.layers[static_cast<std::size_t>(i)].picture;
      if (picture < 100) writeMagicPicture(picture);
    }
  }

  // The frame sheet of unit type `type` (".\char\chNN.pxr", or the late
  // look with `late`).
  void writeUnitSheet(int type, bool late = false) const {
    writePicture(files.path("char/ch" + StageMapRig::twoDigits(type) + (late ? "b" : "") + ".pxr"),
                 stripedPicture(2000, 288));
  }

  // The picture of story figure `character` (".\script\bmp\vsNN.pxr", or
  // the late look with `late`) at the size its frame tables need.
  void writeActorPicture(int character, bool late = false) const {
    const int last = actorPictureLastAnim(character, late);
    writePicture(files.path("script/bmp/vs" + StageMapRig::twoDigits(character) + (late ? "b" : "") + ".pxr"),
                 stripedPicture(actorPictureWidth(character, last), actorPictureHeight(character, last)));
  }

  // Dialogue portrait n (".\dialog\chNN.pxr") at the box's size.
  void writePortrait(int n) const {
    writePicture(files.path("dialog/ch" + StageMapRig::twoDigits(n) + ".pxr"), stripedPicture(170, 148));
  }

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
  std::unique_ptr<BattleScene> scene(int stage, int animWidth = 0, int animHeight = 0) {
    writeStage(stage, animWidth, animHeight);
    auto s = std::make_unique<BattleScene>(stage, screen);
    battleShared.scene = s.get();
    s->loadStage(stage);
    return s;
  }

  // One battle frame of the rig's frame time.
  void frame(BattleScene& s) const { s.frame(frameMs); }
  // What the scene's map layer draws with in a frame of the rig's time.
  MapFrame mapFrame(BattleScene& s) { return {screen, s.drawList, frameMs}; }

  // Runs one map update with a frame time.
  static void step(BattleScene& s, int dtMs) { s.map->update(s.state, s.spells->quakePattern, dtMs); }

  StageMapRig files;
  Screen& screen;
  int32_t frameMs = 0;

 private:
  Screen ownScreen_;  // bound to `screen` before it is built, used only after
};

}  // namespace kestrel::testing
