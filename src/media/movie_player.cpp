#include "media/movie_player.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "media/input.h"
#include "media/movie_picture.h"
#include "media/movie_sound.h"
#include "media/movie_timing.h"
#include "platform/movie_file.h"
#include "media/screen.h"

namespace kestrel {

namespace {

// The picture the codec hands over: exactly this wide, at most this high.
constexpr int kMovieWidth = 320;
constexpr int kMovieMaxHeight = 240;
// Longest single wait, so that Esc and the mouse are seen while a slow movie
// waits for its next picture.
constexpr int64_t kMaxWaitMs = 20;

std::optional<Layout> layoutOfMasks(const PixelFormat& f) {
  for (Layout l : {Layout::Rgb565, Layout::Rgb555, Layout::Bgr565}) {
    const PixelFormat m = formatOf(l);
    if (m.redMask == f.redMask && m.greenMask == f.greenMask && m.blueMask == f.blueMask &&
        m.bitsPerPixel == f.bitsPerPixel) {
      return l;
    }
  }
  return std::nullopt;
}

// The platform's millisecond ticks carried on in 64 bits, so neither the
// tick count's own wrap nor the 1/1024 ms products overflow.
class MovieClock {
 public:
  MovieClock() : last_(platform.clock->ticks()), now_(last_) {}
  int64_t read() {
    const uint32_t t = platform.clock->ticks();
    now_ += static_cast<uint32_t>(t - last_);
    last_ = t;
    return now_;
  }

 private:
  uint32_t last_;
  int64_t now_;
};

// The sound side of one playing: the stream buffer and its refills.
struct MovieAudio {
  std::unique_ptr<StreamBuffer> buffer;
  std::unique_ptr<MovieSound> sound;
  int64_t leadIn = 0;  // frames of picture skipped before the sound begins
};

class MoviePlayback {
 public:
  MoviePlayback(Screen& screen, MovieFile& file, Layout layout, int height, MovieFlip flip,
                const MovieMessageHandler& handler)
      : screen_(screen), file_(file), layout_(layout), height_(height), flip_(flip), handler_(handler),
        picture_(static_cast<size_t>(kMovieWidth) * static_cast<size_t>(height)) {}

  void run(int64_t frameTime, uint32_t refillMs, int64_t frames, MovieAudio& audio);

 private:
  bool skipRequested();
  void serveTicks(int64_t nowMs, MovieAudio& audio);
  void showFrame(int64_t i, const MovieAudio& audio);
  void present();

  Screen& screen_;
  MovieFile& file_;
  Layout layout_;
  int height_;
  MovieFlip flip_;
  const MovieMessageHandler& handler_;
  std::vector<uint16_t> picture_;
  int64_t nextTickMs_ = 0;
  uint32_t refillMs_ = 0;
};

// Takes the waiting messages: a left-button press or a close ends the movie,
// the rest go to the caller's window procedure. Esc held ends it too.
bool MoviePlayback::skipRequested() {
  WindowMessage m;
  while (platform.window->peekMessage(m)) {
    if (m.kind == WindowMessage::Kind::ButtonDown && m.left) return true;
    const bool closed = handler_ && handler_(m);
    if (closed || m.kind == WindowMessage::Kind::Close) return true;
  }
  std::array<uint8_t, 256> keys{};
  return platform.input && platform.input->readKeyboard(keys.data()) && (keys[kScanEscape] & 0x80) != 0;
}

// The timer's ticks that fell due, each one refill step; ticks missed while
// the loop was busy are caught up so the refills keep pace with playing.
void MoviePlayback::serveTicks(int64_t nowMs, MovieAudio& audio) {
  while (nowMs >= nextTickMs_) {
    if (audio.sound) audio.sound->tick();
    nextTickMs_ += refillMs_;
  }
}

void MoviePlayback::present() {
  if (flip_ == MovieFlip::PageFlip) {
    FlipFrame(screen_);
    return;
  }
  screen_.primary->bltFast(0, 0, *screen_.backBuffer, &screen_.screenRect, false);
  platform.video->present(*screen_.primary);
  platform.window->framePresented(*screen_.primary);
}

// Frames before the sound's lead-in or past the stream show nothing; a
// frame that cannot be decoded, or a back buffer that cannot be locked,
// leaves the screen as it was.
void MoviePlayback::showFrame(int64_t i, const MovieAudio& audio) {
  const int64_t frame = i - audio.leadIn;
  if (frame < 0) return;
  if (!file_.decodeFrame(frame, layout_, picture_.data(), kMovieWidth * 2)) return;
  const auto pixels = screen_.backBuffer->lock();
  if (!pixels) return;
  drawInterlaced(picture_.data(), kMovieWidth * 2, kMovieWidth, height_, *pixels);
  screen_.backBuffer->unlock();
  present();
}

// Picture i is shown i frame times after the start; between pictures the
// loop sleeps on the platform clock, serving the refill timer and watching
// for a skip.
void MoviePlayback::run(int64_t frameTime, uint32_t refillMs, int64_t frames, MovieAudio& audio) {
  MovieClock clock;
  const int64_t startMs = clock.read();
  const int64_t start = startMs * 1024;
  refillMs_ = refillMs;
  nextTickMs_ = startMs + refillMs;
  for (int64_t i = 0; i < frames; ++i) {
    platform.window->beginFrame();
    if (skipRequested()) return;
    const int64_t due = start + i * frameTime;
    for (int64_t now = clock.read(); now * 1024 < due; now = clock.read()) {
      const int64_t untilDue = (due - now * 1024 + 1023) / 1024;
      const int64_t wait = std::clamp<int64_t>(std::min(untilDue, nextTickMs_ - now), 1, kMaxWaitMs);
      platform.clock->sleep(static_cast<uint32_t>(wait));
      serveTicks(clock.read(), audio);
      if (skipRequested()) return;
    }
    serveTicks(clock.read(), audio);
    showFrame(i, audio);
  }
}

// The sound track when a device is given: it must be PCM; a frame size the
// refills cannot step by, or a device that cannot make the buffer, plays
// the movie silent. False when the movie must not be shown.
bool openAudio(MovieFile& file, SoundDevice* device, MovieAudio& audio) {
  if (!device) return true;
  const MovieStreamInfo* info = file.soundInfo();
  const WaveFormat format = file.soundFormat();
  if (!info || format.formatTag != kWaveFormatPcm || info->scale == 0) return false;
  audio.leadIn = info->initialFrames / info->scale;
  const auto shift = movieSampleShift(format.blockAlign);
  if (!shift) return true;
  const uint32_t second = format.avgBytesPerSec >> *shift << *shift;
  if (second == 0) return true;
  audio.buffer = device->createStream(format, second);
  if (!audio.buffer) return true;
  audio.sound = std::make_unique<MovieSound>(file, *audio.buffer, format, *shift);
  return true;
}

bool displayUsable(const Screen& screen) {
  const Surface* primary = screen.primary.get();
  const Surface* back = screen.backBuffer.get();
  return primary && back && primary->width() >= 640 && primary->height() >= 480 &&
         primary->pixelFormat().bitsPerPixel == 16 && back->width() >= 640 && back->height() >= 480;
}

void clearScreenRows(Screen& screen) {
  const Rect rows{0, 0, 640, 480};
  screen.primary->fill(&rows, 0);
  screen.backBuffer->fill(&rows, 0);
}

}  // namespace

int PlayMovie(Screen& screen, const std::string& path, SoundDevice* sound, MovieFlip flip,
              const MovieMessageHandler& otherMessages, bool cursorShownAfter) {
  if (!displayUsable(screen)) return -1;
  clearScreenRows(screen);

  auto opened = openMovieFile(path);
  if (!opened || !(*opened)->videoInfo()) return -1;
  auto& file = *opened;
  const MovieStreamInfo& video = *file->videoInfo();
  const MoviePictureFormat picture = file->pictureFormat();
  if (picture.width != kMovieWidth || picture.height < 1 || picture.height > kMovieMaxHeight) return -1;
  const auto layout = layoutOfMasks(screen.backBuffer->pixelFormat());
  const auto fps = movieFramesPerSecond(video.rate, video.scale);
  if (!layout || !fps) return -1;

  MovieAudio audio;
  if (!openAudio(*file, sound, audio)) return -1;
  const auto refillMs = movieRefillIntervalMs(kMovieTimerPeriodMs);
  if (!refillMs) return -1;

  platform.window->showCursor(false);
  MoviePlayback playback(screen, *file, *layout, picture.height, flip, otherMessages);
  playback.run(movieFrameTime(*fps), *refillMs, int64_t{video.length} + audio.leadIn, audio);
  if (audio.sound) audio.sound->stop();
  platform.window->showCursor(cursorShownAfter);
  return 0;
}

}  // namespace kestrel
