#include "media/sound_bank.h"

#include "shell/game_state.h"

namespace kestrel {

void SoundBank::play(int) {}
void SoundBank::stop(int) {}

void PlayEffect(int number) {
  if (game.sounds) game.sounds->play(number);
}

void StopEffect(int number) {
  if (game.sounds) game.sounds->stop(number);
}

}  // namespace kestrel
