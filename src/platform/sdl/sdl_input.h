#pragma once

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_options.h"
#include "platform/sdl/sdl_session.h"

namespace kestrel {

// The keyboard and mouse: SDL's key state mapped to the game's scan codes,
// relative mouse motion with two buttons (each press latched until a read
// has seen it, so a click quicker than a frame is not lost; the release
// shows on the read after), the mouse held by the window while
// it has the focus, and with --record every change written down as an input
// script line stamped with the session's frame. It owns no part of the
// display: releasing it lets the mouse go and nothing else.
class SdlInput final : public InputDevices {
 public:
  SdlInput(SdlSession& session, SdlOptions options);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  bool perform(InputStep step) override;
  bool readKeyboard(uint8_t keys[256]) override;
  MouseRead readMouse(MouseState& state) override;
  void acquireMouse() override;
  void release() override;

  // What the window messages hand on from SDL's events.
  void focusChanged(bool active);
  void moved(int xrel, int yrel);
  void button(bool left, bool down);
  // While held, the pointer's motion is the game's and the window sees no pointer positions.
  bool captured() const { return captured_; }

 private:
  void setCaptured(bool captured);
  void record(const ScriptEvent& e);

  SdlSession& session_;
  SdlOptions options_;
  // A button as the reads see it: held now, or pressed since the last read.
  struct Button {
    bool held = false;
    bool pressedSinceRead = false;
    uint8_t read();
  };

  double mouseDx_ = 0, mouseDy_ = 0;  // mickeys not yet read, before rounding
  Button left_, right_;
  bool captured_ = false;
  std::ofstream recording_;
  std::array<uint8_t, 256> recordedKeys_{};
};

}  // namespace kestrel
