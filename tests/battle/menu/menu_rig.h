#pragma once

// A battle of a stage for the menu's tests: the scene on the scene rig, an
// input whose buttons each frame sets, and, when asked, a sound bank on the
// headless sound device whose plays the test reads back as sound numbers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "media/input.h"
#include "media/sound_bank.h"
#include "media/sound_names.h"
#include "platform/byte_writer.h"
#include "platform/headless/headless_sound.h"
#include "rules/stat_block.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

// Every sound effect as a tiny loose wave file of its name, played on the
// headless device.
class SoundLog {
 public:
  explicit SoundLog(const SceneRig& rig) {
    for (const SoundName& s : kSoundNames) writeFile(rig.files.path(std::string(s.name)), tinyWave());
    bank_ = std::make_unique<SoundBank>(&device_, nullptr);
    device_.clearCalls();
  }

  // The numbers of the sounds played since the last clear, in order.
  std::vector<int> played() const {
    std::vector<int> numbers;
    for (const SoundCall& call : device_.calls()) {
      if (call.op != SoundCall::Op::Play) continue;
      for (int n = 1; n <= kSoundCount; ++n)
        for (const auto& b : bank_->object(n)->buffers)
          if (HeadlessSoundDevice::numberOf(b.get()) == call.buffer) numbers.push_back(n);
    }
    return numbers;
  }
  bool heard(int number) const {
    for (int n : played())
      if (n == number) return true;
    return false;
  }
  void clear() { device_.clearCalls(); }

 private:
  static std::vector<uint8_t> tinyWave() {
    ByteWriter w(48);
    w.text("RIFF").u32(40).text("WAVE");
    w.text("fmt ").u32(16).u16(1).u16(1).u32(22050).u32(22050).u16(1).u16(8);
    w.text("data").u32(4).u32(0x80808080u);
    return std::move(w).take();
  }

  HeadlessSoundDevice device_;
  std::unique_ptr<SoundBank> bank_;
};

class MenuRig {
 public:
  explicit MenuRig(int stage = 1, bool lateStory = false) {
    battleHost.input = &input;
    battleHost.stage = stage;
    story.lateStory = lateStory;
    rig.frameMs = 10;
    scene = rig.scene(stage);
    menu = scene->menu.get();
  }
  // The hand-linked units are the test's: the list lets go of them first.
  ~MenuRig() {
    if (scene && scene->party) scene->party->units.next = scene->party->units.prev = &scene->party->units;
  }
  MenuRig(const MenuRig&) = delete;
  MenuRig& operator=(const MenuRig&) = delete;

  // One battle frame of `ms` with the mouse moved by (dx, dy) and the
  // buttons as given; the previous frame's buttons become the "before".
  void frame(int ms = 10, int dx = 0, int dy = 0, bool left = false, bool right = false) {
    input.prevLeftButton = input.leftButton;
    input.prevRightButton = input.rightButton;
    input.leftButton = left;
    input.rightButton = right;
    input.mouseDX = dx;
    input.mouseDY = dy;
    rig.frameMs = ms;
    rig.frame(*scene);
  }
  // A press in one frame, released in the next.
  void leftClick() {
    frame(10, 0, 0, true, false);
    frame();
  }
  void rightClick() {
    frame(10, 0, 0, false, true);
    frame();
  }
  void frames(int n, int ms = 10) {
    for (int i = 0; i < n; ++i) frame(ms);
  }
  void cursorAt(int x, int y) {
    menu->cursorX = x;
    menu->cursorY = y;
  }
  // A party unit linked into the list by hand (the list's own placing is
  // another part's), standing on cell (c, r).
  Unit& partyUnit(int character, int c, int r) {
    auto u = std::make_unique<Unit>();
    u->character = static_cast<uint8_t>(character);
    u->col = u->turnCol = c;
    u->row = u->turnRow = r;
    u->x = 56 * c - 22;
    u->y = 48 * r - 35;
    u->centerX = static_cast<int>(u->x) + 50;
    u->centerY = static_cast<int>(u->y) + 36;
    u->stats[stat::kLevel] = 1;
    u->stats[stat::kHp] = u->stats[stat::kMaxHp] = 40;
    u->stats[stat::kMp] = u->stats[stat::kMaxMp] = 20;
    Unit& sentinel = scene->party->units;
    u->prev = sentinel.prev;
    u->next = &sentinel;
    sentinel.prev->next = u.get();
    sentinel.prev = u.get();
    scene->map->occupy(c, r, kOccupantParty);
    units_.push_back(std::move(u));
    return *units_.back();
  }
  // An enemy of type 30 on cell (c, r).
  EnemyUnit& enemy(int c, int r) {
    rig.writeUnitSheet(30);
    EnemyPlacement p;
    p.column = c;
    p.row = r;
    p.type = 30;
    p.maxHp = 50;
    EnemyUnit* e = scene->enemies->createEnemy(p);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  Surface& target() { return *scene->screen().drawTarget; }

  SceneRig rig;
  Input input;
  std::unique_ptr<BattleScene> scene;
  BattleMenu* menu = nullptr;

 private:
  std::vector<std::unique_ptr<Unit>> units_;
};

}  // namespace kestrel::testing
