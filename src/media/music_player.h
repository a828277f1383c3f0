#pragma once

namespace kestrel {

// The disc music: plays a track from its start and stops. A track runs on
// into the following ones; the shell's repeat rule starts it again in time.
class MusicPlayer {
 public:
  MusicPlayer();
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  void PlayTrack(int track);
  void StopMusic();

 private:
  bool open_ = false;
};

}  // namespace kestrel
