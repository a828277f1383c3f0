#include "media/sound_bank.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>

#include "media/resource_module.h"
#include "media/riff_wave.h"
#include "media/sound_names.h"
#include "platform/diagnostics.h"
#include "platform/fatal_error.h"
#include "platform/game_files.h"
#include "platform/platform.h"

namespace kestrel {

SoundEffects soundEffects;

namespace {

// A sound's wave and where it came from, for the warning when it is damaged.
struct FoundWave {
  std::vector<uint8_t> bytes;
  std::string source;
};

// The wave's bytes: a resource of type "WAV" with the sound's name or, when
// the module has none, a file of that name in the game folder.
Result<FoundWave> findWave(const ResourceModule* module, std::string_view name) {
  if (module) {
    if (auto resource = module->find("WAV", name)) {
      return FoundWave{std::vector<uint8_t>(resource->begin(), resource->end()), "sound.dll"};
    }
  }
  const std::string gameName = ".\\" + std::string(name);
  KESTREL_ASSIGN_OR_RETURN(auto bytes, gameFiles.read(gameName, file_limit::kWave));
  return FoundWave{std::move(bytes), gameFiles.locate(gameName)->string()};
}

// A buffer of the sound's size and format holding its samples.
std::unique_ptr<SoundBuffer> createFilled(SoundDevice& device, const SoundObject& sound) {
  auto buffer = device.createBuffer(sound.format, static_cast<uint32_t>(sound.data.size()));
  if (!buffer || !buffer->write(sound.data)) return nullptr;
  return buffer;
}

// A sound that cannot be made stays silent, as the game has it; the warning
// says which and why.
void warnSilent(const SoundName& entry, std::string_view why) {
  Warning("sound \"" + std::string(entry.name) + "\": " + std::string(why) + "; it stays silent");
}

std::unique_ptr<SoundObject> createSound(SoundDevice& device, const ResourceModule* module, const SoundName& entry) {
  const auto found = findWave(module, entry.name);
  if (!found) {
    warnSilent(entry, (module ? "not in sound.dll, and " : "") + found.error().reason);
    return nullptr;
  }
  const auto wave = parseRiffWave(found->bytes);
  if (!wave) {
    warnSilent(entry, found->source + ": " + wave.error().reason);
    return nullptr;
  }
  if (wave->samples.size() > std::numeric_limits<uint32_t>::max()) return nullptr;
  auto sound = std::make_unique<SoundObject>();
  sound->bufferCount = std::max(entry.buffers, 1);
  sound->format = wave->format;
  sound->data.assign(wave->samples.begin(), wave->samples.end());
  auto first = createFilled(device, *sound);
  if (!first) return nullptr;
  sound->buffers.push_back(std::move(first));
  while (static_cast<int32_t>(sound->buffers.size()) < sound->bufferCount) {
    auto copy = device.duplicate(*sound->buffers.front());
    if (!copy) copy = createFilled(device, *sound);
    if (!copy) return nullptr;  // the buffers made so far go with it
    sound->buffers.push_back(std::move(copy));
  }
  return sound;
}

bool isPlaying(SoundBuffer& buffer) { return (buffer.status() & kSoundPlaying) != 0; }

// The buffer used last when it is free; else, with more than one, the next
// in turn, restarted from the beginning if it is still playing.
SoundBuffer* chooseBuffer(SoundObject& sound) {
  SoundBuffer* b = sound.buffers[static_cast<size_t>(sound.current)].get();
  if (!isPlaying(*b)) return b;
  if (sound.bufferCount == 1) return nullptr;
  sound.current = (sound.current + 1) % sound.bufferCount;
  b = sound.buffers[static_cast<size_t>(sound.current)].get();
  if (isPlaying(*b)) {
    b->stop();
    b->setPosition(0);
  }
  return b;
}

// A buffer whose memory was lost gets it back with the samples in it.
bool recoverLost(const SoundObject& sound, SoundBuffer& buffer) {
  if ((buffer.status() & kSoundLost) == 0) return true;
  return buffer.restore() && buffer.write(sound.data);
}

}  // namespace

SoundBank::SoundBank(SoundDevice* device, const ResourceModule* module) {
  soundEffects.bank = this;
  if (!device || !device->open()) {
    soundEffects.soundEnabled = false;
    return;
  }
  device_ = device;
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i] = createSound(*device, module, kSoundNames[i]);
  soundEffects.soundEnabled = true;
}

SoundBank::~SoundBank() {
  if (soundEffects.bank == this) soundEffects.bank = nullptr;
  for (auto& sound : objects_) sound.reset();
  if (device_) device_->close();
}

const SoundObject* SoundBank::object(int number) const {
  if (number < 1 || number > kSoundCount) return nullptr;
  return objects_[static_cast<size_t>(number - 1)].get();
}

int SoundBank::play(int number) {
  if (!soundEffects.soundEnabled || number < 1 || number > kSoundCount) return 0;
  SoundObject* sound = objects_[static_cast<size_t>(number - 1)].get();
  if (!sound) return 0;
  SoundBuffer* buffer = chooseBuffer(*sound);
  if (!buffer || !recoverLost(*sound, *buffer)) return 0;
  return buffer->play(false) ? 1 : 0;
}

int SoundBank::stop(int number) {
  if (!soundEffects.soundEnabled || !isStoppableSound(number)) return 0;
  SoundObject* sound = objects_[static_cast<size_t>(number - 1)].get();
  if (!sound) return 0;
  for (auto& buffer : sound->buffers) {
    buffer->stop();
    buffer->setPosition(0);
  }
  return 1;
}

std::unique_ptr<SoundBank> LoadSoundBank() {
  constexpr std::string_view kFailed = "sound.dll failed";
  constexpr std::string_view kName = ".\\sound.dll";
  const std::string file = gameFiles.locate(kName).value_or(std::string(kName)).string();
  try {
    const auto module = ResourceModule::load(file);
    if (!module) FatalError(kFailed, module.error().within(file).reason);
    // The module goes when this returns: the bank keeps copies of its sounds.
    return std::make_unique<SoundBank>(platform.sound, &*module);
  } catch (const std::bad_alloc&) {
    FatalError(kFailed, file + ": not enough memory for its sounds");
  }
}

int PlayEffect(int number) { return soundEffects.bank ? soundEffects.bank->play(number) : 0; }

int StopEffect(int number) { return soundEffects.bank ? soundEffects.bank->stop(number) : 0; }

}  // namespace kestrel
