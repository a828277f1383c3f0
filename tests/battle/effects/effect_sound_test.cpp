// The layer's two sounds: the death burst's as it is spawned, and the
// level-up fanfare when an item sparkle ends in the level-up label.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/effect_layer.h"
#include "effect_rig.h"
#include "media/sound_bank.h"
#include "media/sound_names.h"
#include "platform/byte_writer.h"
#include "platform/headless/headless_sound.h"

namespace kestrel {
namespace {

// A short silent 16-bit mono wave.
std::vector<uint8_t> silentWave() {
  constexpr uint32_t kSamples = 441;
  ByteWriter w;
  w.text("RIFF").u32(36 + 2 * kSamples).text("WAVE");
  w.text("fmt ").u32(16).u16(1).u16(1).u32(22050).u32(44100).u16(2).u16(16);
  w.text("data").u32(2 * kSamples).zeros(2 * kSamples);
  return std::move(w).take();
}

class EffectSound : public testing::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // Effects 7 and 60 as loose files in the game folder; the rest stay silent.
    for (int number : {7, 60}) {
      testing::writeFile(rig.files.path(std::string(kSoundNames[number - 1].name)), silentWave());
    }
    bank = std::make_unique<SoundBank>(&device, nullptr);
    soundEffects.bank = bank.get();
    soundEffects.soundEnabled = true;
    device.clearCalls();
  }
  void TearDown() override { soundEffects.reset(); }

  // How many times effect `number` was started since the last look.
  int plays(int number) {
    const SoundObject* sound = bank->object(number);
    EXPECT_NE(sound, nullptr);
    int count = 0;
    for (const SoundCall& call : device.calls()) {
      if (call.op != SoundCall::Op::Play || !sound) continue;
      for (const auto& buffer : sound->buffers) count += HeadlessSoundDevice::numberOf(buffer.get()) == call.buffer;
    }
    device.clearCalls();
    return count;
  }

  HeadlessSoundDevice device;
  std::unique_ptr<SoundBank> bank;
};

TEST_F(EffectSound, TheDeathBurstSoundsAsItIsSpawned) {
  fx->spawn(300, 300, 1, effect::kBurst);
  EXPECT_EQ(plays(7), 1);
  fx->spawn(300, 300, 1, 22);  // the other burst is silent
  fx->spawn(300, 300, 1, 0);
  EXPECT_EQ(plays(7), 0);
}

TEST_F(EffectSound, OnlyTheLevelUpLabelFollowsASparkleWithItsFanfare) {
  for (const auto& [followUp, fanfares] : {std::pair{24, 1}, {25, 0}, {34, 0}, {1024, 0}}) {
    SCOPED_TRACE(followUp);
    fx->effects.clear();
    fx->spawn(300, 300, followUp, effect::kItemSparkle);
    fx->effects.front().clock = 36.9;
    update(10);
    EXPECT_TRUE(ofKind(effect::kItemSparkle).empty());
    EXPECT_EQ(plays(60), fanfares);
  }
}

}  // namespace
}  // namespace kestrel
