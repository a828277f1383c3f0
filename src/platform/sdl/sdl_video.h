#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/platform.h"
#include "platform/sdl/sdl_options.h"
#include "platform/sdl/sdl_session.h"

namespace kestrel {

// The display: a resizable window showing the front buffer through a
// streaming texture of the same layout, letterboxed and scaled crisply. The
// window is the session's, so the input and the window messages read it
// while the video alone makes and destroys it. A release gives up the
// texture, the renderer and the window; the next start makes new ones.
class SdlVideo final : public VideoDevice {
 public:
  SdlVideo(SdlSession& session, SdlOptions options);
  ~SdlVideo() override;
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool perform(DisplayStep step) override;
  Layout layout() const override { return options_.layout; }
  void present(const Surface& front) override;
  void release() override;

  // Alt+Enter: between the window and the whole desktop.
  void toggleFullscreen();
  // F12: the last presented frame as the next free kestrel-N.png.
  void screenshot();

 private:
  bool displayFound();
  bool takeWindow();
  bool setMode();
  void capFrameRate();

  SdlSession& session_;
  SdlOptions options_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool hasVsync_ = false;
  uint32_t refreshMs_ = 16;
  uint64_t lastPresent_ = 0;
  const Surface* lastFront_ = nullptr;
  int shots_ = 0;
};

}  // namespace kestrel
