#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/platform.h"

namespace kestrel {

// What the disc audio needs of the music mixer: one piece at a time, played
// once from its start. The SDL2_mixer one is below; tests put in their own.
class MusicMixer {
 public:
  virtual ~MusicMixer() = default;
  virtual bool open() = 0;
  virtual void close() = 0;
  // Loads `file` and plays it once from its start, ending what played
  // before; false when the file cannot be read.
  virtual bool start(const std::filesystem::path& file) = 0;
  virtual bool playing() = 0;
  virtual void halt() = 0;
};

std::unique_ptr<MusicMixer> makeSdlMusicMixer();

// The file that holds disc track `track`: "music/trackNN.ogg", ".flac" or
// ".wav" under the media root (ripped tracks or the forge's), the names
// matched regardless of case; nullopt when there is none.
std::optional<std::filesystem::path> musicTrackFile(const std::filesystem::path& mediaRoot, int track);

// The disc drive as files: "track N" plays the track's file from its start
// and, as a disc does, runs on into track N + 1 when it ends. The end is
// noticed in `poll`, once a frame from the main loop, never from the mixer's
// own thread. A track without a file is silence, and so is the end of the disc.
class SdlCdAudio final : public CdAudio {
 public:
  explicit SdlCdAudio(std::filesystem::path mediaRoot, std::unique_ptr<MusicMixer> mixer = makeSdlMusicMixer());
  ~SdlCdAudio() override;
  SdlCdAudio(const SdlCdAudio&) = delete;
  SdlCdAudio& operator=(const SdlCdAudio&) = delete;

  bool open() override;
  void play(int track) override;
  void stop() override;
  void close() override;
  void poll() override;

  // The track now sounding; 0 when the drive is silent.
  int track() const { return track_; }

 private:
  // Starts a track; a track asked for that cannot play is written down as a
  // warning (not a disc running on past its last track).
  void startTrack(int track, bool askedFor);

  std::filesystem::path root_;
  std::unique_ptr<MusicMixer> mixer_;
  bool open_ = false;
  int track_ = 0;
};

}  // namespace kestrel
