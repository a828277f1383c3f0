#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_device.h"

namespace kestrel {

class ResourceModule;

// One sound effect: its own copy of the wave's format and samples (the
// module is released after start-up) and the buffers it plays in, the first
// made from the wave and the others duplicates of it.
struct SoundObject {
  WaveFormat format;
  std::vector<uint8_t> data;
  int32_t bufferCount = 1;
  int32_t current = 0;  // the buffer used last
  std::vector<std::unique_ptr<SoundBuffer>> buffers;
};

// The sound effects, numbered 1 to 65, copied out of "sound.dll" at start.
class SoundBank {
 public:
  // Opens the device and makes every sound in the order of the numbers.
  // Without a device (or when it cannot be opened) the bank stays empty and
  // sound is off. `module` may be null: every sound is then looked for as a
  // loose file of its name in the game folder.
  SoundBank(SoundDevice* device, const ResourceModule* module);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // 1 when effect `number` started playing; 0 when sound is off, the number
  // is not 1..65, the sound does not exist or all its buffers are busy and
  // it has only one.
  int play(int number);
  // Stops and rewinds every buffer of effect 39, 64 or 65; others are left.
  int stop(int number);

  // The sound of that number, or null when it does not exist.
  const SoundObject* object(int number) const;

 private:
  SoundDevice* device_ = nullptr;
  std::array<std::unique_ptr<SoundObject>, 65> objects_;
};

// What PlayEffect plays on: the bank made last, until it is deleted (the
// shell keeps one in its slot from start-up to the window's end), and the
// sound flag: on when the device was set up and the sound option is on. The
// battle menu's sound option sets it; while it is off every play and stop
// does nothing.
struct SoundEffects {
  SoundBank* bank = nullptr;
  bool soundEnabled = false;

  void reset() { *this = SoundEffects{}; }
};

extern SoundEffects soundEffects;

// Steps 5 to 7 of the media start-up: reads "sound.dll" from the game
// folder and makes the bank on the platform's sound device. A missing or
// unreadable module is a fatal error ("sound.dll failed").
std::unique_ptr<SoundBank> LoadSoundBank();

// Plays effect `number` on the bank when there is one and sound is on; does
// nothing once the bank was released (the title's Exit).
int PlayEffect(int number);
int StopEffect(int number);

}  // namespace kestrel
