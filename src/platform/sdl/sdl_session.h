#pragma once

#include <SDL.h>

#include <deque>

#include "platform/platform.h"

namespace kestrel {

// What the SDL services of one run share, and nothing more: SDL's video and
// event subsystems (up from the display's first start to the end of the run),
// the game window the video makes, the messages that window has received and
// the game not yet taken, and the frame the run is on. Releasing a service
// never ends the session, so the others keep what they use.
class SdlSession {
 public:
  SdlSession() = default;
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Brings SDL's video and events up; a second start finds them up.
  bool start();

  // The game window, or null while the display has none.
  SDL_Window* window() const { return window_; }
  // Takes ownership of the window the video made. A new window comes up in
  // the foreground, as the game's did, so its activation waits first.
  void adoptWindow(SDL_Window* window);
  // Destroys the window; whatever renders into it is gone before.
  void destroyWindow();

  void post(const WindowMessage& message) { messages_.push_back(message); }
  // Takes the oldest waiting message; false when none waits.
  bool take(WindowMessage& message);

  // Counted at each frame's start; recorded input carries it.
  int frame() const { return frame_; }
  void nextFrame() { ++frame_; }

 private:
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  std::deque<WindowMessage> messages_;
  int frame_ = 0;
};

}  // namespace kestrel
