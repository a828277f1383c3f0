/*
 * Drains SDL's events into handle, which updates the input and video directly and posts window
 * messages to the session's queue. peekMessage then takes its answer from that queue, and
 * beginFrame posts a Close there when the frame budget is spent.
 */
#include "platform/sdl/sdl_window.h"

namespace kestrel {

SdlWindow::SdlWindow(SdlSession& session, SdlVideo& video, SdlInput& input, const SdlOptions& options)
    : session_(session), video_(video), input_(input), frames_(options.frames) {}

bool SdlWindow::peekMessage(WindowMessage& message) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  return session_.take(message);
}

void SdlWindow::waitMessage() {
  SDL_Event e;
  // Handles one event, which may post no message at all, so a caller must still be ready for
  // peekMessage to return false.
  if (SDL_WaitEvent(&e)) handle(e);
}

void SdlWindow::showCursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::beginFrame() {
  // A negative budget means no limit. With a budget of 3, the call that finds the counter at 3
  // posts Close and does not advance it.
  if (frames_ >= 0 && session_.frame() >= frames_) {
    session_.post({WindowMessage::Kind::Close});
    return;
  }
  session_.nextFrame();
}

void SdlWindow::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: session_.post({WindowMessage::Kind::Close}); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool active = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        input_.focusChanged(active);
        session_.post({WindowMessage::Kind::Activate, active});
      }
      break;
    case SDL_MOUSEMOTION:
      input_.moved(e.motion.xrel, e.motion.yrel);
      // While the mouse is captured, motion reaches the input only, as relative steps.
      if (!input_.captured()) session_.post({WindowMessage::Kind::MouseMove, true, true, e.motion.x, e.motion.y});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      const bool left = e.button.button == SDL_BUTTON_LEFT;
      input_.button(left, down);
      session_.post({down ? WindowMessage::Kind::ButtonDown : WindowMessage::Kind::ButtonUp, true, left, e.button.x,
                     e.button.y});
      break;
    }
    case SDL_KEYDOWN:
      // Key repeats are dropped, or holding Alt+Enter would keep flipping the window.
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)) video_.toggleFullscreen();
      if (e.key.keysym.scancode == SDL_SCANCODE_F12) video_.screenshot();
      break;
    default: break;
  }
}

}  // namespace kestrel
