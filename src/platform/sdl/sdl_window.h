#pragma once

#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_options.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_video.h"

namespace kestrel {

// The window's messages: SDL's events turned into what the game's window
// procedure receives, with their share handed on to the input (focus, motion,
// buttons) and the video (Alt+Enter, F12). It counts the run's frames and
// closes the window once a frame budget runs out.
class SdlWindow final : public Window {
 public:
  SdlWindow(SdlSession& session, SdlVideo& video, SdlInput& input, const SdlOptions& options);

  bool peekMessage(WindowMessage& message) override;
  void waitMessage() override;
  void showCursor(bool shown) override;
  void beginFrame() override;
  void framePresented(const Surface&) override {}

 private:
  void handle(const SDL_Event& e);

  SdlSession& session_;
  SdlVideo& video_;
  SdlInput& input_;
  int frames_;
};

}  // namespace kestrel
