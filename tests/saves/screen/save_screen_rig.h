#pragma once

// The save and load screen on the headless backend: a game folder holding
// the forged screen pictures, the forged fonts and a tiny wave for every
// sound, the fonts loaded, a sound bank whose plays are read back as sound
// numbers, an input whose buttons each frame sets, and a screen to draw on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "forge/forge.h"
#include "media/font_sheets.h"
#include "media/input.h"
#include "media/sound_bank.h"
#include "media/sound_names.h"
#include "platform/byte_writer.h"
#include "platform/headless/headless_sound.h"
#include "saves/save_files.h"
#include "saves/save_screen.h"
#include "support/headless_rig.h"
#include "support/stage_map_rig.h"

namespace kestrel::testing {

// The pictures and fonts, forged once for the whole program.
inline const std::filesystem::path& forgedScreenData() {
  static TempFolder* folder = [] {
    auto* f = new TempFolder;
    forge::Output out(f->path());
    for (std::string_view kind : {"saves", "fonts"}) {
      const auto& all = forge::generators();
      const auto it = std::find_if(all.begin(), all.end(), [&](const forge::Generator& g) { return g.name == kind; });
      EXPECT_NE(it, all.end()) << kind;
      if (it != all.end()) it->run(out);
    }
    return f;
  }();
  return folder->path();
}

class SaveScreenRig {
 public:
  SaveScreenRig() {
    std::filesystem::copy(forgedScreenData(), rig.folder().path(), std::filesystem::copy_options::recursive);
    for (const SoundName& s : kSoundNames) writeFile(rig.folder().path() / std::string(s.name), tinyWave());
    LoadFonts();
    bank = std::make_unique<SoundBank>(&device, nullptr);
    device.clearCalls();
    saveScreenHost.load = [this](int slotIndex) { loads.push_back(slotIndex); };
    saveScreenHost.write = [this](int slot) {
      writes.push_back(slot);
      return acceptSaves;
    };
  }
  ~SaveScreenRig() { ReleaseFonts(); }

  // The screen made as start-up makes it, opened in `mode`.
  SaveScreen& open(int8_t mode) {
    if (!screen) screen = std::make_unique<SaveScreen>();
    screen->open(mode);
    return *screen;
  }

  // One frame of the host: the buttons as given (a press is new when the
  // button was up the frame before), the cursor copied in, Update and Draw.
  // Returns whether the host keeps its view open.
  bool frame(int x, int y, bool left = false, bool right = false) {
    input.prevLeftButton = input.leftButton;
    input.prevRightButton = input.rightButton;
    input.leftButton = left ? 0x80 : 0;
    input.rightButton = right ? 0x80 : 0;
    return screen->hostFrame(input, target, x, y);
  }
  // A frame with every button up, then one with `left` or `right` pressed.
  bool click(int x, int y, bool right = false) {
    frame(x, y);
    return frame(x, y, !right, right);
  }

  // The sound numbers played since the last clear, in order.
  std::vector<int> played() const {
    std::vector<int> numbers;
    for (const SoundCall& call : device.calls()) {
      if (call.op != SoundCall::Op::Play) continue;
      for (int n = 1; n <= kSoundCount; ++n)
        for (const auto& b : bank->object(n)->buffers)
          if (HeadlessSoundDevice::numberOf(b.get()) == call.buffer) numbers.push_back(n);
    }
    return numbers;
  }
  void clearSounds() { device.clearCalls(); }

  HeadlessRig rig;
  HeadlessSoundDevice device;
  std::unique_ptr<SoundBank> bank;
  Input input;
  Surface target{640, 480, Layout::Rgb565};
  std::unique_ptr<SaveScreen> screen;
  std::vector<int> loads;   // slot indices the shell was asked to load
  std::vector<int> writes;  // slots the writer was asked to save
  bool acceptSaves = true;

 private:
  static std::vector<uint8_t> tinyWave() {
    ByteWriter w(48);
    w.text("RIFF").u32(40).text("WAVE");
    w.text("fmt ").u32(16).u16(1).u16(1).u32(22050).u32(22050).u16(1).u16(8);
    w.text("data").u32(4).u32(0x80808080u);
    return std::move(w).take();
  }
};

}  // namespace kestrel::testing
