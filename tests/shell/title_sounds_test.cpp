// The title speaks: the hover sound on arriving at an entry, the choose
// sound on a click, through the real bank on the headless device.
#include <gtest/gtest.h>

#include <algorithm>

#include "forge/sounds/sound_module.h"
#include "media/input.h"
#include "media/resource_module.h"
#include "media/sound_bank.h"
#include "platform/headless/headless_sound.h"
#include "shell/title_screen.h"
#include "shell/game_state.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel {
namespace {

class TitleSounds : public ::testing::Test {
 protected:
  TitleSounds() {
    testing::makeDisplay(rig);
    PxrPicture menu = testing::patternPicture(157, 150);
    menu.at(0, 0) = 0;
    testing::writePicture(rig.folder() / "menu" / "sa.pxr", makePxrPicture(640, 480, 0x0421));
    testing::writePicture(rig.folder() / "menu" / "sa_revert.pxr", menu);
    static const std::vector<uint8_t> bytes = forge::buildSoundModule();
    if (auto parsed = ResourceModule::parse(bytes)) module = std::move(*parsed);
    game.sounds = std::make_unique<SoundBank>(platform.sound, &*module);
    game.input = std::make_unique<Input>();
    title = std::make_unique<TitleScreen>();
  }

  // Runs one title frame with this motion and left button; returns the
  // effects whose buffers started playing in it.
  std::vector<int> frame(int dx, int dy, bool left = false) {
    rig.backend().beginFrame();
    auto& device = rig.backend().sound();
    device.clearCalls();
    game.input->Update();
    game.input->mouseDX = dx;
    game.input->mouseDY = dy;
    game.input->leftButton = left ? 0x80 : 0;
    title->Frame();
    std::vector<int> played;
    for (const auto& call : device.calls()) {
      if (call.op != SoundCall::Op::Play) continue;
      for (int n = 1; n <= 65; ++n) {
        const SoundObject* s = game.sounds->object(n);
        if (!s) continue;
        for (const auto& b : s->buffers)
          if (HeadlessSoundDevice::numberOf(b.get()) == call.buffer) played.push_back(n);
      }
    }
    return played;
  }

  testing::HeadlessRig rig;
  std::optional<ResourceModule> module;
  std::unique_ptr<TitleScreen> title;
};

TEST_F(TitleSounds, HoverOnArrivalAndChooseOnClick) {
  ASSERT_TRUE(module);
  EXPECT_EQ(frame(0, 0), std::vector<int>{}) << "(320, 240) is on no entry";
  EXPECT_EQ(frame(-100, 10), std::vector<int>{38}) << "arriving on New game";
  EXPECT_EQ(frame(1, 0), std::vector<int>{}) << "staying on it";
  EXPECT_EQ(frame(0, 0, true), std::vector<int>{37}) << "choosing it";
}

}  // namespace
}  // namespace kestrel
