#include "platform/sdl/sdl_cd_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/diagnostics.h"
#include "platform/file_reader.h"

namespace kestrel {

namespace {

// The file kinds a ripped track may come in, in the order they are looked for.
constexpr std::array<const char*, 3> kTrackExtensions{".ogg", ".flac", ".wav"};

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The entry of `folder` named `name` regardless of case (the exact name first).
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  if (std::filesystem::exists(folder / name, ec)) return folder / name;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (sameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

// SDL2_mixer's music channel. The mixer device is shared with the sound
// effects: when it is already open its format is taken, so opening it again
// only counts one more user and never reopens it under the effects.
class SdlMusicMixer final : public MusicMixer {
 public:
  ~SdlMusicMixer() override { close(); }

  bool open() override {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    int frequency = 44100;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = 2;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC);
    if (Mix_OpenAudio(frequency, format, channels, 2048) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    open_ = true;
    return true;
  }

  void close() override {
    if (!open_) return;
    halt();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
  }

  bool start(const std::filesystem::path& file) override {
    halt();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) return false;
    if (Mix_PlayMusic(music_, 1) != 0) {
      halt();
      return false;
    }
    return true;
  }

  bool playing() override { return music_ && Mix_PlayingMusic() != 0; }

  void halt() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

 private:
  bool open_ = false;
  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<MusicMixer> makeSdlMusicMixer() { return std::make_unique<SdlMusicMixer>(); }

std::optional<std::filesystem::path> musicTrackFile(const std::filesystem::path& mediaRoot, int track) {
  if (track < 1 || track > 99) return std::nullopt;
  const auto folder = findIgnoringCase(mediaRoot, "music");
  if (!folder) return std::nullopt;
  char stem[16];
  std::snprintf(stem, sizeof stem, "track%02d", track);
  for (const char* ext : kTrackExtensions) {
    if (auto file = findIgnoringCase(*folder, std::string(stem) + ext)) return file;
  }
  return std::nullopt;
}

SdlCdAudio::SdlCdAudio(std::filesystem::path mediaRoot, std::unique_ptr<MusicMixer> mixer)
    : root_(std::move(mediaRoot)), mixer_(std::move(mixer)) {}

SdlCdAudio::~SdlCdAudio() { close(); }

bool SdlCdAudio::open() {
  open_ = mixer_ && mixer_->open();
  return open_;
}

void SdlCdAudio::close() {
  if (!open_) return;
  stop();
  mixer_->close();
  open_ = false;
}

void SdlCdAudio::startTrack(int track, bool askedFor) {
  mixer_->halt();
  track_ = 0;
  const auto file = musicTrackFile(root_, track);
  if (!file) {
    if (askedFor) {
      char stem[16];
      std::snprintf(stem, sizeof stem, "track%02d", track);
      Warning((root_ / "music" / stem).string() + ".ogg, .flac or .wav: no such file; the music stays silent");
    }
    return;
  }
  // The mixer opens the file itself: only a regular file is handed to it, so
  // a FIFO or a folder in the music folder cannot make it wait.
  if (const auto checked = RegularFile::open(*file, file_limit::kAny); !checked) {
    Warning(file->string() + ": " + checked.error().reason + "; the music stays silent");
    return;
  }
  if (!mixer_->start(*file)) {
    Warning(file->string() + ": the mixer cannot play it; the music stays silent");
    mixer_->halt();
    return;
  }
  track_ = track;
}

void SdlCdAudio::play(int track) {
  if (open_) startTrack(track, true);
}

void SdlCdAudio::stop() {
  if (!open_) return;
  mixer_->halt();
  track_ = 0;
}

void SdlCdAudio::poll() {
  if (open_ && track_ > 0 && !mixer_->playing()) startTrack(track_ + 1, false);
}

}  // namespace kestrel
