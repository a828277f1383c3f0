// Our movie player on arbitrary movie files, through FFmpeg: the input is
// written to this process's one movie file (rewritten for every input,
// removed at exit) and played full-screen on a headless screen, its sound
// track streamed to the headless sound device (a movie the player refuses
// with sound is played again silent). The headless backend closes the window
// after a few frames, which ends the movie, so a run stays short whatever
// length the file announces.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "media/movie_player.h"
#include "media/screen.h"
#include "media/sprite.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace {

using namespace kestrel;

constexpr int kFramesPerRun = 12;

const std::string& movieFile() {
  static const std::string file = (fuzz::scratch().path() / "movie.avi").string();
  return file;
}

bool writeMovie(const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(movieFile().c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && written;
}

// The display's surfaces as its start-up makes them, kept from run to run.
Screen& screen() {
  static Screen* s = [] {
    auto* made = new Screen;
    made->layout = Layout::Rgb565;
    made->primary = std::make_unique<Surface>(640, 480, Layout::Rgb565);
    made->backBuffer = std::make_unique<Surface>(640, 480, Layout::Rgb565);
    made->workSurface = std::make_unique<Surface>(640, 480, Layout::Rgb565);
    made->drawTarget = made->backBuffer.get();
    pictureDefaults.layout = Layout::Rgb565;
    return made;
  }();
  return *s;
}

// One showing on a fresh headless backend, its frame budget as the run's:
// 0 when the movie was shown, -1 when the player refused it.
int play(bool withSound) {
  HeadlessOptions options;
  options.frames = kFramesPerRun;
  HeadlessBackend backend(options);
  platform = backend.platform();
  const int shown = PlayMovie(screen(), movieFile(), withSound ? &backend.sound() : nullptr);
  platform = Platform{};
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!writeMovie(data, size)) std::abort();  // the scratch folder must take it
  // With a sound device a movie needs a PCM track to be shown; one refused
  // with sound is played silent, as any movie with a picture stream can be.
  if (play(true) != 0) play(false);
  return 0;
}
