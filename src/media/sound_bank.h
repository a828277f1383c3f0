#pragma once

namespace kestrel {

// The sound effects, numbered 1 to 65, copied out of "sound.dll" at start.
class SoundBank {
 public:
  void play(int number);
  void stop(int number);
};

// Plays effect `number` when the bank exists and sound is on; does nothing
// once the bank was released (the title's Exit).
void PlayEffect(int number);
void StopEffect(int number);

}  // namespace kestrel
