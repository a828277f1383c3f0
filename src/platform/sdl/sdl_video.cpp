/*
 * Brings the display up in the steps that perform is given, then shows finished frames on it. The
 * steps build on one another: displayFound needs the session started, setMode needs the window
 * that takeWindow hands to the session, and present shows nothing until setMode has made the
 * texture. present also remembers its surface, which screenshot writes out as a PNG. release
 * undoes all of this and serves the destructor and takeWindow as well.
 */
#include "platform/sdl/sdl_video.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/png_image.h"
#include "platform/sdl/sdl_display_check.h"

namespace kestrel {

namespace {

// The format has to match the surface's layout, because present hands over raw pixels with no
// conversion. A value outside the cases falls back to 565.
uint32_t textureFormat(Layout layout) {
  switch (layout) {
    case Layout::Rgb565: return SDL_PIXELFORMAT_RGB565;
    case Layout::Rgb555: return SDL_PIXELFORMAT_RGB555;
    case Layout::Bgr565: return SDL_PIXELFORMAT_BGR565;
  }
  return SDL_PIXELFORMAT_RGB565;
}

}  // namespace

SdlVideo::SdlVideo(SdlSession& session, SdlOptions options) : session_(session), options_(std::move(options)) {}

SdlVideo::~SdlVideo() { release(); }

bool SdlVideo::perform(DisplayStep step) {
  switch (step) {
    // The order matters: displayFound asks which driver is in use, and there is one only after the
    // session has started.
    case DisplayStep::CreateDevice: return session_.start() && displayFound();
    case DisplayStep::CheckVersion: return SDL_GetNumRenderDrivers() > 0;
    case DisplayStep::TakeWindow: return takeWindow();
    case DisplayStep::SetMode: return setMode();
    default: return true;
  }
}

// SDL's fallback when it reaches no display shows nothing: the start fails
// at its first step, with a line saying why beside the step's own message.
bool SdlVideo::displayFound() {
  const char* chosen = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // SDL answers null when no driver is running or the hint is unset, so both become empty strings
  // first.
  const auto refused = refusedVideoDriver(chosen ? chosen : "", asked ? asked : "");
  if (refused) std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, refused->c_str());
  return !refused;
}

bool SdlVideo::takeWindow() {
  // A start over a display still up replaces it rather than leaving a window behind.
  release();
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The window opens at the game's size times the scale: 640 x 480 at scale 2 asks for 1280 x 960.
  SDL_Window* window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options_.width * options_.scale, options_.height * options_.scale, flags);
  if (!window) return false;
  if (options_.iconRgba) {
    // The surface borrows the icon's bytes: 32 x 32 pixels of 4 bytes, so 128 bytes a row. SDL
    // keeps its own copy for the window, which is why the surface can be freed at once. A window
    // without its icon still counts as a success.
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(options_.iconRgba), 32, 32, 32,
                                                               128, SDL_PIXELFORMAT_RGBA32)) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
  }
  session_.adoptWindow(window);
  return true;
}

bool SdlVideo::setMode() {
  SDL_Window* window = session_.window();
  if (!window) return false;
  // SDL reads this hint when a texture is created, so it must be set before the texture below. "0"
  // picks nearest-pixel sampling.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const uint32_t vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return false;
  SDL_RendererInfo info;
  // Asks the renderer what it really got, since vsync may be refused or the software fallback
  // taken. The answer decides whether present must pace itself.
  hasVsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
    // Whole milliseconds, rounded down: 60 Hz gives 16 and 144 Hz gives 6. When the rate is
    // unknown the earlier value stays, 16 at first.
    refreshMs_ = static_cast<uint32_t>(1000 / mode.refresh_rate);
  }
  // From here on drawing is in game pixels; SDL scales and centres it, so present can copy to the
  // whole target at any window size.
  SDL_RenderSetLogicalSize(renderer_, options_.width, options_.height);
  SDL_RenderSetIntegerScale(renderer_, options_.integerScale ? SDL_TRUE : SDL_FALSE);
  texture_ = SDL_CreateTexture(renderer_, textureFormat(options_.layout), SDL_TEXTUREACCESS_STREAMING, options_.width,
                               options_.height);
  return texture_ != nullptr;
}

void SdlVideo::present(const Surface& front) {
  if (!texture_) return;  // no display is up: nothing to show the frame on
  // Only the address is kept, so the surface must outlive its use here, and a screenshot saves
  // whatever pixels it holds by then.
  lastFront_ = &front;
  SDL_UpdateTexture(texture_, nullptr, front.rowPtr(0), front.pitch());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the whole target, as the copy does not cover the bars beside the picture.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  if (!hasVsync_) capFrameRate();
}

// Without vsync a present returns at once; wait out the rest of the display's
// refresh so the game never spins a whole core.
void SdlVideo::capFrameRate() {
  // With the last present at 1000 and a refresh of 16, a call at 1010 waits 6 ms and a call at
  // 1020 does not wait.
  const uint64_t now = SDL_GetTicks64();
  const uint64_t due = lastPresent_ + refreshMs_;
  if (now < due) SDL_Delay(static_cast<uint32_t>(due - now));
  // The clock is read again because the delay may overrun; the next interval counts from the real
  // time.
  lastPresent_ = SDL_GetTicks64();
}

void SdlVideo::release() {
  // Children go first: destroying the renderer also frees its textures, and the renderer needs its
  // window. The pointers are then cleared, so a second release destroys nothing twice and present
  // and screenshot do nothing.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  lastFront_ = nullptr;
  session_.destroyWindow();
}

void SdlVideo::toggleFullscreen() {
  SDL_Window* window = session_.window();
  if (!window) return;
  // The flag shares a bit with SDL's other full-screen mode, so either mode counts as full here.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlVideo::screenshot() {
  if (!lastFront_) return;
  std::filesystem::path file;
  do {
    // The counter lives on between calls, so each search starts after the last number used, and
    // files left by earlier runs are skipped.
    file = options_.screenshotDir / ("kestrel-" + std::to_string(++shots_) + ".png");
  } while (std::filesystem::exists(file));
  if (const auto written = writePng(file, *lastFront_); !written) {
    std::fprintf(stderr, "screenshot: %s\n", written.error().reason.c_str());
  }
}

}  // namespace kestrel
