/*
 * Holds SDL's subsystems and the game window for the run, and queues window messages first in,
 * first out.
 */
#include "platform/sdl/sdl_session.h"

namespace kestrel {

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

}  // namespace

SdlSession::~SdlSession() {
  // The window must go before the video subsystem that made it shuts down.
  destroyWindow();
  // SDL counts subsystem starts, so only a successful one is undone.
  if (started_) SDL_QuitSubSystem(kSubsystems);
}

bool SdlSession::start() {
  if (!started_) started_ = SDL_InitSubSystem(kSubsystems) == 0;
  return started_;
}

void SdlSession::adoptWindow(SDL_Window* window) {
  destroyWindow();
  window_ = window;
  post({WindowMessage::Kind::Activate, true});
}

void SdlSession::destroyWindow() {
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

bool SdlSession::take(WindowMessage& message) {
  if (messages_.empty()) return false;
  message = messages_.front();
  messages_.pop_front();
  return true;
}

}  // namespace kestrel
