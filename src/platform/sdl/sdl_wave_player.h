#pragma once

#include <cstdint>
#include <map>
#include <span>

struct Mix_Chunk;

namespace kestrel {

// Plays whole WAVE files held in memory, one at a time: a new sound cuts
// off the one still playing, as an asynchronous system sound does. Without
// an audio device nothing sounds and nothing fails.
class SdlWavePlayer {
 public:
  SdlWavePlayer();
  ~SdlWavePlayer();
  SdlWavePlayer(const SdlWavePlayer&) = delete;
  SdlWavePlayer& operator=(const SdlWavePlayer&) = delete;

  // `wave` must stay valid for the player's life (the program's resources).
  void play(std::span<const uint8_t> wave);

 private:
  bool open_ = false;
  std::map<const uint8_t*, Mix_Chunk*> chunks_;  // decoded once per file
};

}  // namespace kestrel
