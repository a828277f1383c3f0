/*
 * Drives the sound bank through PlayEffect and StopEffect, and reads the outcome from the log and
 * the buffers of a headless sound device. A test builds a bank with makeBank, or with
 * LoadSoundBank from a file in the rig's folder, clears the log where needed, advances frames and
 * compares the device calls. PlayEffect and StopEffect take only a sound number, so they depend on
 * shared state: the bank now alive and the option soundEffects.soundEnabled. Sounds play on only
 * as frames pass, so the number of frames between calls decides which buffers are busy.
 */
#include "media/sound_bank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "forge/sounds/sound_module.h"
#include "media/resource_module.h"
#include "media/riff_wave.h"
#include "media/sound_names.h"
#include "platform/fatal_error.h"
#include "platform/headless/headless_sound.h"
#include "support/crafted_module.h"
#include "support/damaged_files.h"
#include "support/headless_rig.h"
#include "wave_fixtures.h"

namespace kestrel {
namespace {

using Op = SoundCall::Op;

const std::vector<uint8_t>& forgedBytes() {
  static const std::vector<uint8_t> bytes = forge::buildSoundModule();
  return bytes;
}

const ResourceModule& forgedModule() {
  static const ResourceModule module = [] {
    auto m = ResourceModule::parse(forgedBytes());
    if (!m) throw std::runtime_error(m.error().reason);
    return std::move(*m);
  }();
  return module;
}

void writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A headless game with the headless sound device as the platform's; each
// frame advances the virtual clock by 16 ms.
class SoundBankTest : public ::testing::Test {
 protected:
  // LoadSoundBank takes no arguments and finds the device through platform.sound. The members are
  // constructed before this body runs, so the setting here comes after anything the rig does.
  SoundBankTest() { platform.sound = &device; }

  // The new bank is complete before the assignment destroys the old one, so a test that needs the
  // old one gone first calls sounds.reset().
  void makeBank(const ResourceModule* module) { sounds = std::make_unique<SoundBank>(&device, module); }
  void frame() { rig.backend().beginFrame(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // The device's numbers for the buffers of sound `number`.
  std::vector<int> buffersOf(int number) const {
    std::vector<int> ids;
    if (const SoundObject* s = sounds->object(number)) {
      for (const auto& b : s->buffers) ids.push_back(HeadlessSoundDevice::numberOf(b.get()));
    }
    return ids;
  }
  // The calls of the given kinds logged since the last clear, as "op buffer".
  std::vector<std::pair<Op, int>> logged(std::initializer_list<Op> ops) const {
    std::vector<std::pair<Op, int>> out;
    for (const auto& c : device.calls()) {
      if (std::find(ops.begin(), ops.end(), c.op) != ops.end()) out.emplace_back(c.op, c.buffer);
    }
    return out;
  }
  // Frames a sound lasts at 16 ms a frame, rounded up.
  int framesOf(int number) const {
    const SoundObject* s = sounds->object(number);
    // At 22050 Hz, mono and 16 bits, 4410 bytes last 100 ms, which gives 100 / 16 + 1 = 7 frames
    // or 112 ms. Exact multiples also get the extra frame, so the sound is over after this many.
    // The 64-bit product keeps the multiplication by 1000 from overflowing.
    const uint64_t ms = uint64_t{s->data.size()} * 1000 / bytesPerSecond(s->format);
    return static_cast<int>(ms / 16 + 1);
  }

  HeadlessSoundDevice device;  // outlives the bank
  testing::HeadlessRig rig;
  std::unique_ptr<SoundBank> sounds;  // the bank, as the shell's slot keeps it
};

TEST_F(SoundBankTest, MakesEverySoundWithItsBufferCount) {
  makeBank(&forgedModule());
  EXPECT_TRUE(soundEffects.soundEnabled);
  for (int n = 1; n <= kSoundCount; ++n) {
    const SoundObject* s = sounds->object(n);
    ASSERT_NE(s, nullptr) << n;
    EXPECT_EQ(s->bufferCount, kSoundNames[static_cast<size_t>(n - 1)].buffers) << n;
    EXPECT_EQ(s->buffers.size(), static_cast<size_t>(s->bufferCount)) << n;
    EXPECT_TRUE(HeadlessSoundDevice::holdsSamples(s->buffers.front().get())) << n;
  }
  // The further buffers are duplicates of the first.
  size_t further = 0;
  // A sound with n buffers is created once and duplicated n - 1 times, which makes 65 + 50 = 115
  // buffers in all.
  for (const auto& sound : kSoundNames) further += static_cast<size_t>(sound.buffers - 1);
  EXPECT_EQ(further, 50u);
  EXPECT_EQ(logged({Op::Duplicate}).size(), further);
  EXPECT_EQ(logged({Op::Create}).size(), 65u);
}

TEST_F(SoundBankTest, Sound37FourTimesInFourFramesUsesBuffers012AndRestarts0) {
  makeBank(&forgedModule());
  const auto ids = buffersOf(37);
  ASSERT_EQ(ids.size(), 3u);
  ASSERT_GT(framesOf(37), 4) << "the click must outlast four frames for the restart to show";
  device.clearCalls();
  for (int i = 0; i < 4; ++i) {
    frame();
    EXPECT_EQ(PlayEffect(37), 1);
  }
  // The first three calls each find the next buffer idle. At the fourth, 48 ms after the first,
  // all three are busy, so the turn goes back to buffer 0, which is stopped and rewound before it
  // plays; without the rewind it would go on from where it stopped.
  const std::vector<std::pair<Op, int>> expected = {
      {Op::Play, ids[0]}, {Op::Play, ids[1]}, {Op::Play, ids[2]},
      {Op::Stop, ids[0]}, {Op::SetPosition, ids[0]}, {Op::Play, ids[0]},
  };
  EXPECT_EQ(logged({Op::Play, Op::Stop, Op::SetPosition}), expected);
  for (const auto& c : device.calls()) {
    if (c.op == Op::SetPosition) {
      EXPECT_EQ(c.value, 0u);
    }
  }
}

TEST_F(SoundBankTest, AFinishedBufferIsUsedAgainWithoutRestartingAnother) {
  makeBank(&forgedModule());
  const auto ids = buffersOf(37);
  PlayEffect(37);
  frame();
  PlayEffect(37);  // buffer 1, while 0 still plays
  frames(framesOf(37));
  device.clearCalls();
  EXPECT_EQ(PlayEffect(37), 1);
  // The bank looks first at the buffer it used last. Buffer 1 is idle again, so it plays without a
  // stop or rewind, and the turn does not move on to 2.
  EXPECT_EQ(logged({Op::Play, Op::Stop, Op::SetPosition}), (std::vector<std::pair<Op, int>>{{Op::Play, ids[1]}}));
}

TEST_F(SoundBankTest, ASingleBufferSoundDoesNothingWhileItPlays) {
  makeBank(&forgedModule());
  const int id = buffersOf(7).at(0);
  EXPECT_EQ(PlayEffect(7), 1);
  frame();
  device.clearCalls();
  // With one buffer there is no other to turn to, and the playing one is not restarted; the result
  // 0 tells that nothing was started.
  EXPECT_EQ(PlayEffect(7), 0);
  EXPECT_TRUE(logged({Op::Play, Op::Stop, Op::SetPosition}).empty());
  frames(framesOf(7));
  EXPECT_EQ(PlayEffect(7), 1);
  EXPECT_EQ(logged({Op::Play}), (std::vector<std::pair<Op, int>>{{Op::Play, id}}));
}

TEST_F(SoundBankTest, StopsOnlyTheSoundsThatLast) {
  makeBank(&forgedModule());
  struct Case {
    int number;
    int result;
  };
  for (const Case c : {Case{37, 0}, Case{7, 0}, Case{38, 0}, Case{39, 1}, Case{64, 1}, Case{65, 1}}) {
    SCOPED_TRACE(c.number);
    PlayEffect(c.number);
    // Three frames are 48 ms: enough to move the position off 0, so the rewind can be seen, and
    // less than the 50 ms the forge's own tests demand of every sound.
    frames(3);
    SoundBuffer* first = sounds->object(c.number)->buffers[0].get();
    ASSERT_TRUE(first->status() & kSoundPlaying);
    ASSERT_GT(first->position(), 0u);
    EXPECT_EQ(StopEffect(c.number), c.result);
    if (c.result == 0) {
      EXPECT_TRUE(first->status() & kSoundPlaying) << "left playing";
    }
    for (const auto& b : sounds->object(c.number)->buffers) {
      if (c.result == 1) {
        EXPECT_FALSE(b->status() & kSoundPlaying);
        EXPECT_EQ(b->position(), 0u) << "rewound";
      }
    }
    frames(framesOf(c.number));
  }
}

TEST_F(SoundBankTest, TheSoundOptionSilencesEveryCallUntilTurnedOnAgain) {
  makeBank(&forgedModule());
  // Started before the option goes off, so a StopEffect that ignored the option would have a
  // playing buffer to act on.
  PlayEffect(39);
  soundEffects.soundEnabled = false;
  device.clearCalls();
  for (int n : {37, 39, 65}) {
    EXPECT_EQ(PlayEffect(n), 0);
    EXPECT_EQ(StopEffect(n), 0);
  }
  EXPECT_TRUE(device.calls().empty()) << "off means no device call at all";
  soundEffects.soundEnabled = true;
  EXPECT_EQ(PlayEffect(37), 1);
  EXPECT_EQ(StopEffect(39), 1);
}

TEST_F(SoundBankTest, NumbersOutsideTheTableDoNothing) {
  makeBank(&forgedModule());
  device.clearCalls();
  for (int n : {0, -1, 66, 1000}) {
    EXPECT_EQ(PlayEffect(n), 0) << n;
    EXPECT_EQ(StopEffect(n), 0) << n;
  }
  EXPECT_TRUE(device.calls().empty());
}

TEST_F(SoundBankTest, WithoutADeviceTheBankStaysEmptyAndSilent) {
  device.failOpen = true;
  // Set first, so that the false below must come from the bank's constructor finding no device.
  soundEffects.soundEnabled = true;
  makeBank(&forgedModule());
  EXPECT_FALSE(soundEffects.soundEnabled);
  EXPECT_EQ(device.liveBuffers(), 0);
  EXPECT_TRUE(logged({Op::Create}).empty());
  EXPECT_EQ(PlayEffect(37), 0);
  sounds = std::make_unique<SoundBank>(nullptr, &forgedModule());
  EXPECT_FALSE(soundEffects.soundEnabled);
  EXPECT_EQ(sounds->object(37), nullptr);
  soundEffects.soundEnabled = true;  // the option turned on changes nothing without sounds
  EXPECT_EQ(PlayEffect(37), 0);
}

TEST_F(SoundBankTest, LooksForLooseFilesWhenTheModuleLacksASound) {
  // The module holds s_walk at 22050 Hz; loose files hold s_walk and s_fly
  // at 11025 Hz, and s_hit under an upper-case file name.
  const auto module = [] {
    return *ResourceModule::parse(testing::moduleOf({{"WAV", "s_walk", 0, testing::simpleWave(22050, 1, 100)}}));
  }();
  // The rates tell the sources apart: sound 1 exists in both places, sound 2 only as a file, and
  // sound 3 in neither. The stereo wave marks the file for sound 9.
  writeFile(rig.folder() / "s_walk", testing::simpleWave(11025, 1, 100));
  writeFile(rig.folder() / "s_fly", testing::simpleWave(11025, 1, 100));
  writeFile(rig.folder() / "S_HIT", testing::simpleWave(11025, 2, 100));
  makeBank(&module);
  ASSERT_NE(sounds->object(1), nullptr);
  EXPECT_EQ(sounds->object(1)->format.samplesPerSec, 22050u) << "the resource comes first";
  ASSERT_NE(sounds->object(2), nullptr);
  EXPECT_EQ(sounds->object(2)->format.samplesPerSec, 11025u);
  ASSERT_NE(sounds->object(9), nullptr);
  EXPECT_EQ(sounds->object(9)->format.channels, 2);
  EXPECT_EQ(sounds->object(3), nullptr);
  EXPECT_EQ(PlayEffect(3), 0);
  EXPECT_EQ(PlayEffect(2), 1);
  // No module at all (sound.dll missing): every sound is a loose file.
  sounds.reset();
  makeBank(nullptr);
  EXPECT_EQ(sounds->object(1)->format.samplesPerSec, 11025u);
  EXPECT_NE(sounds->object(9), nullptr);
}

TEST_F(SoundBankTest, AWaveWithAShortFormatChunkIsNotLoaded) {
  const auto module = [] {
    return *ResourceModule::parse(testing::moduleOf({{"WAV", "s_click", 0, testing::simpleWave(22050, 1, 100, 0x11, 13)},
                                                     {"WAV", "s_point", 0, testing::simpleWave(22050, 1, 100, 0x11, 14)},
                                                     {"WAV", "s_menu", 0, testing::simpleWave(22050, 1, 100)}}));
  }();
  // A good loose file lies ready for sound 37 but is not used: the search goes on to files only
  // when the module lacks the name, not when its wave is bad.
  writeFile(rig.folder() / "s_click", testing::simpleWave(22050, 1, 100));
  makeBank(&module);
  EXPECT_EQ(sounds->object(37), nullptr) << "13 bytes: not a wave, and the resource was found";
  EXPECT_EQ(sounds->object(38), nullptr) << "14 bytes: read, but a format of 0 bits cannot make a buffer";
  EXPECT_NE(sounds->object(63), nullptr);
}

TEST_F(SoundBankTest, MakesNewBuffersWhenDuplicatingFailsAndDropsTheSoundWhenThatFailsToo) {
  const auto module = [] {
    return *ResourceModule::parse(testing::moduleOf({{"WAV", "s_click", 0, testing::simpleWave(22050, 1, 100)}}));
  }();
  device.failDuplicate = true;
  makeBank(&module);
  ASSERT_NE(sounds->object(37), nullptr);
  EXPECT_EQ(sounds->object(37)->buffers.size(), 3u);
  // Only s_click exists, so the three Create calls are all sound 37's: the first buffer and one in
  // place of each failed duplicate.
  EXPECT_EQ(logged({Op::Create}).size(), 3u);
  for (const auto& b : sounds->object(37)->buffers) EXPECT_TRUE(HeadlessSoundDevice::holdsSamples(b.get()));

  sounds.reset();
  device.createsAllowed = 2;
  makeBank(&module);
  EXPECT_EQ(sounds->object(37), nullptr);
  EXPECT_EQ(device.liveBuffers(), 0) << "the buffers made before the failure go with the sound";
}

TEST_F(SoundBankTest, ALostBufferIsRestoredAndRefilledBeforeItPlays) {
  makeBank(&forgedModule());
  const int id = buffersOf(37).at(0);
  PlayEffect(37);
  device.loseAll();
  frame();
  device.clearCalls();
  EXPECT_EQ(PlayEffect(37), 1);
  // Restoring returns the buffer without its samples, so they must be written again before Play.
  // The lost buffer no longer counts as playing: buffer 0 is taken again, not buffer 1.
  EXPECT_EQ(logged({Op::Restore, Op::Write, Op::Play}),
            (std::vector<std::pair<Op, int>>{{Op::Restore, id}, {Op::Write, id}, {Op::Play, id}}));
  EXPECT_TRUE(HeadlessSoundDevice::holdsSamples(sounds->object(37)->buffers[0].get()));
}

TEST_F(SoundBankTest, ReleasesEveryBufferAndTheDeviceWhenDeleted) {
  makeBank(&forgedModule());
  PlayEffect(39);
  EXPECT_GT(device.liveBuffers(), 65);
  sounds.reset();
  EXPECT_EQ(device.liveBuffers(), 0);
  ASSERT_FALSE(device.calls().empty());
  // Close as the last entry shows that the bank makes no logged call to the device after closing
  // it.
  EXPECT_EQ(device.calls().back().op, Op::Close);
  EXPECT_EQ(PlayEffect(37), 0) << "no bank, no sound";
}

TEST_F(SoundBankTest, LoadSoundBankReadsSoundDllAndKeepsItsOwnCopies) {
  // The loader must find this upper-case name too, also where file names are case-sensitive.
  writeFile(rig.folder() / "SOUND.DLL", forgedBytes());
  sounds = LoadSoundBank();
  ASSERT_TRUE(sounds);
  EXPECT_TRUE(soundEffects.soundEnabled);
  // The module is gone; the samples are the bank's.
  for (int n = 1; n <= kSoundCount; ++n) {
    const SoundObject* s = sounds->object(n);
    ASSERT_NE(s, nullptr) << n;
    const auto wave = parseRiffWave(*forgedModule().find("WAV", kSoundNames[static_cast<size_t>(n - 1)].name));
    EXPECT_TRUE(std::equal(s->data.begin(), s->data.end(), wave->samples.begin(), wave->samples.end())) << n;
  }
}

TEST_F(SoundBankTest, LoadSoundBankFailsFatallyWithoutAReadableSoundDll) {
  // The folder holds no sound.dll yet. In this rig the fatal error arrives as an exception, which
  // lets the test go on to the second case.
  try {
    LoadSoundBank();
    FAIL() << "no sound.dll went on";
  } catch (const FatalErrorExit& e) {
    EXPECT_STREQ(e.what(), "sound.dll failed");
  }
  auto damaged = forgedBytes();
  damaged.resize(damaged.size() / 3);
  writeFile(rig.folder() / "sound.dll", damaged);
  try {
    LoadSoundBank();
    FAIL() << "a truncated sound.dll went on";
  } catch (const FatalErrorExit& e) {
    EXPECT_EQ(std::string(e.what()).rfind("sound.dll failed", 0), 0u) << e.what();
  }
}

// Every damage of sound.dll ends in the game's message, then the line naming
// the real path and the cause; none allocates what the file announces (a
// 16 GiB sparse module and a link to /dev/zero are refused by the reader's
// limit) and the crafted module of long shared names is refused at once.
TEST_F(SoundBankTest, ADamagedSoundDllIsFatalNamingThePathAndTheCause) {
  using testing::Damage;
  const auto file = rig.folder() / "sound.dll";
  struct Case {
    std::string what;
    Damage damage;
    const char* cause;
  };
  std::vector<Case> cases;
  for (Damage d : testing::kEveryDamage) {
    // Damage to the contents has a cause of its own for a module; the other kinds take the common
    // text from damageCause. Half keeps the headers and the directory but cuts off sounds, hence
    // the different cause.
    const char* cause = d == Damage::Empty           ? "not a module (no MZ header)"
                        : d == Damage::Half          ? "a resource lies outside the file"
                        : d == Damage::FlippedHeader ? "not a module (no MZ header)"
                                                     : testing::damageCause(d);
    cases.push_back({testing::damageName(d), d, cause});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a link, and writing the good module through it would go to
    // the link's target; remove_all takes away the link itself.
    std::filesystem::remove_all(file);
    writeFile(file, forgedBytes());
    testing::damageFile(file, c.damage);
    try {
      LoadSoundBank();
      // ADD_FAILURE, unlike FAIL, does not leave the function, so the remaining damages are still
      // tried.
      ADD_FAILURE() << "a damaged sound.dll went on";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), "sound.dll failed");
      EXPECT_THAT(e.detail(), ::testing::StartsWith(file.string() + ": "));
      EXPECT_THAT(e.detail(), ::testing::HasSubstr(c.cause));
    }
  }
  std::filesystem::remove_all(file);
  writeFile(file, testing::craftedLongNamesModule());
  try {
    LoadSoundBank();
    ADD_FAILURE() << "the crafted module went on";
  } catch (const FatalErrorExit& e) {
    EXPECT_EQ(e.detail(), file.string() + ": resource names too long in all");
  }
}

// A module that loads with one damaged sound: that sound stays silent, as
// the game has it, and a warning names it and the cause.
TEST_F(SoundBankTest, ADamagedWaveInAModuleThatLoadsIsAWarning) {
  std::vector<forge::ModuleResource> resources;
  for (const auto& sound : kSoundNames) {
    const auto wave = forgedModule().find("WAV", sound.name);
    resources.push_back({"WAV", std::string(sound.name), 0, std::vector<uint8_t>(wave->begin(), wave->end())});
  }
  // Index 36 is sound 37. Ten bytes do not even hold the 12-byte RIFF header, so parseRiffWave
  // refuses them, while the module around them stays well formed.
  resources[36].bytes.resize(10);  // sound 37, the title's choice
  const auto module = ResourceModule::parse(testing::moduleOf(resources));
  ASSERT_TRUE(module) << module.error().reason;
  ::testing::internal::CaptureStderr();
  makeBank(&*module);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(sounds->object(37), nullptr);
  EXPECT_NE(sounds->object(36), nullptr);
  // Comparing the whole text also shows that the other 64 sounds gave no warning. The cause is
  // taken from parsing the same ten bytes here.
  EXPECT_EQ(err, "warning: sound \"" + std::string(kSoundNames[36].name) +
                     "\": sound.dll: " + parseRiffWave(resources[36].bytes).error().reason + "; it stays silent\n");
}

}  // namespace
}  // namespace kestrel
