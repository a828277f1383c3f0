/*
 * Opens the mixer once and plays in-memory waves on one channel, keeping the decoded chunks until
 * the destructor. If opening fails, open_ stays false and both play and the destructor do nothing.
 */
#include "platform/sdl/sdl_wave_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace kestrel {

SdlWavePlayer::SdlWavePlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
}

SdlWavePlayer::~SdlWavePlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks are freed while the mixer is still open, after playback has stopped.
  for (auto& [data, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWavePlayer::play(std::span<const uint8_t> wave) {
  if (!open_ || wave.empty()) return;
  // The address alone is the key, so different data at a known address would play the old sound.
  auto it = chunks_.find(wave.data());
  if (it == chunks_.end()) {
    SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    // A wave that cannot be decoded is stored as null and not tried again.
    it = chunks_.emplace(wave.data(), rw ? Mix_LoadWAV_RW(rw, 1) : nullptr).first;
  }
  // The one channel: playing on it stops whatever it was playing.
  if (it->second) Mix_PlayChannel(0, it->second, 0);
}

}  // namespace kestrel
