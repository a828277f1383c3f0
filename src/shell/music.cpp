#include "shell/music.h"

#include "media/music_player.h"
#include "media/track_lengths.h"
#include "shell/game_state.h"

namespace kestrel {

void StartMusic(int32_t track) {
  game.musicTrack = track;
  // A number that is no music track of the disc plays nothing.
  if (game.music && trackLengthMs(track) > 0) game.music->PlayTrack(track);
  game.musicElapsedMs = 0;
}

void StopMusic() {
  if (game.music) game.music->StopMusic();
}

void RepeatMusic(int32_t frameDeltaMs) {
  if (game.musicTrack <= 1) return;
  game.musicElapsedMs += frameDeltaMs;
  const int32_t length = trackLengthMs(game.musicTrack);
  // A track outside the table has no length: it plays once and is never repeated.
  if (length > 0 && game.musicElapsedMs > length) {
    if (game.music) game.music->PlayTrack(game.musicTrack);
    game.musicElapsedMs = 0;
  }
}

}  // namespace kestrel
