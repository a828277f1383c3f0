// The forge's sound effects: what the game and the player rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "forge/sounds/sound_module.h"
#include "forge/sounds/synth.h"
#include "media/resource_module.h"
#include "media/riff_wave.h"
#include "media/sound_names.h"

namespace kestrel {
namespace {

struct Decoded {
  std::vector<int16_t> pcm;
  // Dividing by 22050 holds for one channel at that rate: 11025 samples are 0.5 s.
  double seconds() const { return static_cast<double>(pcm.size()) / 22050.0; }
};

// Decodes in the order of kSoundNames, so the sound at index i is number i + 1; the tests below
// index both tables together.
std::vector<Decoded> decodeAll(const std::vector<uint8_t>& bytes) {
  const auto module = ResourceModule::parse(bytes);
  if (!module) throw std::runtime_error(module.error().reason);
  std::vector<Decoded> out;
  for (const auto& sound : kSoundNames) {
    const auto wave = parseRiffWave(*module->find("WAV", sound.name));
    Decoded d;
    // Samples are 16-bit, low byte first: 0x34, 0x12 give 0x1234 and 0xFF, 0xFF give -1. The bound
    // i + 1 drops an odd byte at the end.
    for (size_t i = 0; i + 1 < wave->samples.size(); i += 2) {
      d.pcm.push_back(static_cast<int16_t>(wave->samples[i] | wave->samples[i + 1] << 8));
    }
    out.push_back(std::move(d));
  }
  return out;
}

const std::vector<Decoded>& sounds() {
  // Built and decoded on the first call and then shared by the tests.
  static const std::vector<Decoded> all = decodeAll(forge::buildSoundModule());
  return all;
}

// Full scale, 1.0, is 0 dB and half of it about -6 dB.
double dbfs(double level) { return 20 * std::log10(level); }

TEST(ForgeSounds, TheModuleIsTheSameOnEveryRun) {
  EXPECT_EQ(forge::buildSoundModule(), forge::buildSoundModule());
}

TEST(ForgeSounds, LoudnessIsCommonAndPeaksStayBelowMinus3dBFS) {
  for (size_t i = 0; i < sounds().size(); ++i) {
    SCOPED_TRACE(std::string(kSoundNames[i].name));
    forge::synth::Signal s;
    for (int16_t v : sounds()[i].pcm) s.push_back(static_cast<float>(v / 32767.0));
    const double peak = dbfs(forge::synth::peakOf(s));
    const double loud = dbfs(forge::synth::loudestRms(s));
    EXPECT_LE(peak, -2.95);
    EXPECT_GE(peak, -12.0) << "far too quiet";
    // Either the sound reaches the common loudness, or its peaks stopped it
    // at -3 dBFS a little short of it.
    EXPECT_LE(loud, -10.9);
    EXPECT_TRUE(loud >= -11.1 || peak >= -3.05) << "loudness " << loud << " peak " << peak;
    // Also bounds a sound stopped by its peaks, which the check above lets through at any
    // loudness.
    EXPECT_GE(loud, -18.0);
  }
}

TEST(ForgeSounds, NoSoundStartsOrEndsWithAClick) {
  for (size_t i = 0; i < sounds().size(); ++i) {
    const auto& pcm = sounds()[i].pcm;
    // 64 of 32767 is about -54 dBFS, so the step from silence stays tiny.
    EXPECT_LT(std::abs(pcm.front()), 64) << kSoundNames[i].name;
    EXPECT_LT(std::abs(pcm.back()), 64) << kSoundNames[i].name;
  }
}

TEST(ForgeSounds, LengthsSuitTheirUse) {
  auto seconds = [](int number) { return sounds()[static_cast<size_t>(number - 1)].seconds(); };
  EXPECT_GE(seconds(39), 5.0) << "the wind lasts";
  EXPECT_GT(seconds(65), 2.0) << "the stage-clear fanfare";
  EXPECT_GT(seconds(64), 1.5) << "the start jingle lasts too";
  // Four frames of 16 ms are 64 ms.
  EXPECT_GT(seconds(37), 0.064) << "the click outlasts four frames";
  EXPECT_LT(seconds(37), 0.25);
  EXPECT_LT(seconds(38), 0.2) << "the cursor sound is short";
  for (int n = 1; n <= kSoundCount; ++n) {
    EXPECT_GE(seconds(n), 0.05) << n;
    EXPECT_LE(seconds(n), n == 39 ? 8.0 : 4.0) << n;
  }
}

TEST(ForgeSounds, EverySoundIsItsOwn) {
  // The set merges equal sample vectors, so two identical sounds would make it smaller than the
  // list.
  std::set<std::vector<int16_t>> distinct;
  for (const auto& s : sounds()) distinct.insert(s.pcm);
  EXPECT_EQ(distinct.size(), sounds().size());
}

}  // namespace
}  // namespace kestrel
