#include "media/movie_player.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/input.h"
#include "media/movie_picture.h"
#include "media/movie_sound.h"
#include "media/movie_timing.h"
#include "platform/diagnostics.h"
#include "platform/movie_file.h"
#include "media/screen.h"

namespace kestrel {

namespace {

// The picture the codec hands over: exactly this wide, at most this high.
constexpr int kMovieWidth = 320;
constexpr int kMovieMaxHeight = 240;
// The most the sound may run ahead of the pictures (a real movie's lead-in
// is under a second).
constexpr uint32_t kMaxLeadInSeconds = 10;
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
  bool showFrame(int64_t i, const MovieAudio& audio);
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

// Frames before the sound's lead-in show nothing; a frame that cannot be
// decoded, or a back buffer that cannot be locked, leaves the screen as it
// was. False once the stream has no more frames: the movie is over, however
// many frames its header counts.
bool MoviePlayback::showFrame(int64_t i, const MovieAudio& audio) {
  const int64_t frame = i - audio.leadIn;
  if (frame < 0) return true;
  if (!file_.decodeFrame(frame, layout_, picture_.data(), kMovieWidth * 2)) return !file_.pastEnd();
  const auto pixels = screen_.backBuffer->lock();
  if (!pixels) return true;
  drawInterlaced(picture_.data(), kMovieWidth * 2, kMovieWidth, height_, *pixels);
  screen_.backBuffer->unlock();
  present();
  return true;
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
    if (!showFrame(i, audio)) return;
  }
}

// The sound track when a device is given: it must be PCM; a frame size the
// refills cannot step by, or a device that cannot make the buffer, plays
// the movie silent. Refused, with the reason, when the movie must not be
// shown: a lead-in of more than kMaxLeadInSeconds is a damaged header (the
// sound runs well under a second ahead of the pictures in a real movie),
// and would show nothing for as long as it says.
Result<> openAudio(MovieFile& file, SoundDevice* device, uint32_t fps, MovieAudio& audio) {
  if (!device) return {};
  const MovieStreamInfo* info = file.soundInfo();
  const WaveFormat format = file.soundFormat();
  if (!info) return fail("it has no sound track");
  if (format.formatTag != kWaveFormatPcm)
    return fail("its sound track is not PCM (format " + std::to_string(format.formatTag) + ")");
  if (info->scale == 0) return fail("its sound track's scale is 0");
  audio.leadIn = info->initialFrames / info->scale;
  if (audio.leadIn > int64_t{kMaxLeadInSeconds} * fps) {
    return fail("its sound track starts " + std::to_string(audio.leadIn) + " frames ahead of the pictures, more than " +
                std::to_string(kMaxLeadInSeconds) + " seconds");
  }
  const auto shift = movieSampleShift(format.blockAlign);
  if (!shift) return {};
  const uint32_t second = format.avgBytesPerSec >> *shift << *shift;
  if (second == 0) return {};
  audio.buffer = device->createStream(format, second);
  if (!audio.buffer) return {};
  audio.sound = std::make_unique<MovieSound>(file, *audio.buffer, format, *shift);
  return {};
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

// The game goes on without a movie it cannot show; standard error says which
// file and why. (The one place a refusal is told.)
void warnMovieRefused(const std::string& path, const std::string& cause) {
  Warning(path + ": the movie is not shown: " + cause);
}

// Plays the movie to its end or a skip; refused, with the reason, when it
// cannot be shown.
Result<> playMovie(Screen& screen, const std::string& path, SoundDevice* sound, MovieFlip flip,
                   const MovieMessageHandler& otherMessages, bool cursorShownAfter) {
  if (!displayUsable(screen)) return fail("the display is not at least 640 x 480 at 16 bits a pixel");
  clearScreenRows(screen);

  KESTREL_ASSIGN_OR_RETURN(auto file, openMovieFile(path));
  if (!file->videoInfo()) return fail("it has no video stream");
  const MovieStreamInfo& video = *file->videoInfo();
  const MoviePictureFormat picture = file->pictureFormat();
  if (picture.width != kMovieWidth || picture.height < 1 || picture.height > kMovieMaxHeight) {
    return fail("its pictures are " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                ", not 320 wide and 1 to 240 high");
  }
  const auto layout = layoutOfMasks(screen.backBuffer->pixelFormat());
  if (!layout) return fail("the display's pixel layout is none the pictures can be decoded to");
  const auto fps = movieFramesPerSecond(video.rate, video.scale);
  if (!fps) {
    return fail("its video stream has no frame rate (rate " + std::to_string(video.rate) + ", scale " +
                std::to_string(video.scale) + ")");
  }

  MovieAudio audio;
  KESTREL_TRY(openAudio(*file, sound, *fps, audio));
  const auto refillMs = movieRefillIntervalMs(kMovieTimerPeriodMs);
  if (!refillMs) return fail("the sound's refill timer has no period");

  platform.window->showCursor(false);
  MoviePlayback playback(screen, *file, *layout, picture.height, flip, otherMessages);
  playback.run(movieFrameTime(*fps), *refillMs, int64_t{video.length} + audio.leadIn, audio);
  if (audio.sound) audio.sound->stop();
  platform.window->showCursor(cursorShownAfter);
  return {};
}

}  // namespace

int PlayMovie(Screen& screen, const std::string& path, SoundDevice* sound, MovieFlip flip,
              const MovieMessageHandler& otherMessages, bool cursorShownAfter) {
  if (const auto played = playMovie(screen, path, sound, flip, otherMessages, cursorShownAfter); !played) {
    warnMovieRefused(path, played.error().reason);
    return -1;
  }
  return 0;
}

}  // namespace kestrel
