// The sound bank made from a module of arbitrary bytes on the headless sound
// device: every effect is made from the module's waves (none is found as a
// loose file: the game folder is empty), then played, stopped, lost and played
// again. Each sound the bank holds must have the buffers its number gets.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fuzz_support.h"
#include "media/resource_module.h"
#include "media/sound_bank.h"
#include "media/sound_names.h"
#include "platform/game_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_sound.h"
#include "platform/platform.h"

namespace {

using namespace kestrel;

// The headless clock the device's buffers play on, and the empty game folder.
HeadlessBackend& backend() {
  static HeadlessBackend* b = [] {
    auto* made = new HeadlessBackend(HeadlessOptions{});
    platform = made->platform();
    const auto folder = fuzz::scratch().path() / "game";
    std::filesystem::create_directories(folder);
    gameFiles.setRoot(folder);
    return made;
  }();
  return *b;
}

void checkSounds(const SoundBank& bank) {
  for (int n = 1; n <= kSoundCount; ++n) {
    const SoundObject* sound = bank.object(n);
    if (!sound) continue;
    const int want = std::max(kSoundNames[static_cast<size_t>(n - 1)].buffers, 1);
    if (sound->bufferCount != want || static_cast<int>(sound->buffers.size()) != want) std::abort();
    for (const auto& buffer : sound->buffers)
      if (!buffer || buffer->size() != sound->data.size()) std::abort();
  }
}

void playAll(SoundBank& bank) {
  for (int n = 0; n <= kSoundCount + 1; ++n) {
    bank.play(n);
    bank.play(n);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeadlessBackend& clock = backend();
  auto module = ResourceModule::parse(std::vector<uint8_t>(data, data + size));
  if (!module) return 0;
  HeadlessSoundDevice device;
  {
    SoundBank bank(&device, &*module);
    checkSounds(bank);
    playAll(bank);
    clock.sleep(50);
    for (int n = 0; n <= kSoundCount + 1; ++n) bank.stop(n);
    playAll(bank);
    device.loseAll();
    clock.sleep(1000);
    playAll(bank);
    checkSounds(bank);
  }
  if (device.isOpen() || device.liveBuffers() != 0) std::abort();
  return 0;
}
