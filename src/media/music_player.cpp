/*
 * Passes track requests to the platform's CD audio; when that is absent or did not open, play and
 * stop do nothing.
 */
#include "media/music_player.h"

#include "platform/platform.h"

namespace kestrel {

MusicPlayer::MusicPlayer() { open_ = platform.cdAudio && platform.cdAudio->open(); }

MusicPlayer::~MusicPlayer() {
  if (open_) platform.cdAudio->close();
}

void MusicPlayer::PlayTrack(int track) {
  if (open_) platform.cdAudio->play(track);
}

void MusicPlayer::StopMusic() {
  if (open_) platform.cdAudio->stop();
}

}  // namespace kestrel
