#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_sound.h"
#include "platform/exit_reason.h"
#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/result.h"

namespace kestrel {

struct HeadlessOptions {
  Layout layout = Layout::Rgb565;
  uint32_t tickMs = 16;          // the virtual clock's step per frame
  int frames = -1;               // run this many frames, then close; -1 for no limit
  std::vector<ScriptEvent> script;
  std::filesystem::path shotDir; // where "shot" events write their PNGs
  std::optional<DisplayStep> failDisplay;  // a display step to fail, for tests
  std::optional<InputStep> failInput;      // an input step to fail
  int windowWidth = 640;         // the window's client size: the pointer stays inside
  int windowHeight = 480;
};

// The in-memory backend: no window, a virtual clock advanced one tick per
// frame, input from a script, screenshots of the presented frames. Every run
// with the same options and seed is the same run.
class HeadlessBackend final : public VideoDevice, public InputDevices, public Clock, public Window, public CdAudio {
 public:
  explicit HeadlessBackend(HeadlessOptions options);
  Platform platform();

  // VideoDevice
  bool perform(DisplayStep step) override;
  Layout layout() const override { return options_.layout; }
  void present(const Surface& front) override;
  void release() override {}

  // InputDevices
  bool perform(InputStep step) override;
  bool readKeyboard(uint8_t keys[256]) override;
  MouseRead readMouse(MouseState& state) override;
  void acquireMouse() override {}

  // Clock
  uint32_t ticks() override { return now_; }
  void sleep(uint32_t ms) override { now_ += ms; }

  // Window
  bool peekMessage(WindowMessage& message) override;
  void waitMessage() override;
  void showCursor(bool) override {}
  void beginFrame() override;
  void framePresented(const Surface& front) override;

  // CdAudio: remembers what was asked, for the dump.
  bool open() override { return true; }
  void play(int track) override { playing_ = track; }
  void stop() override { playing_ = 0; }
  void close() override { playing_ = 0; }
  using InputDevices::release;

  HeadlessSoundDevice& sound() { return sound_; }
  int frame() const { return frame_; }
  int playingTrack() const { return playing_; }
  int presentedFrames() const { return presented_; }
  // Why the run ended: Frames when the frame budget ran out, Quit when the
  // script said so, Idle when the program waited for a message that could
  // never come; none when the program ended by itself.
  std::optional<ExitReason> endReason() const { return endReason_; }
  // Takes the shots still pending (at the end of the run); refused, with the
  // first shot's reason, when a PNG cannot be written (a shot's folder is
  // made when it is missing). shotErrors() has the reason of every shot.
  Result<> finish();
  const std::vector<std::string>& shotErrors() const { return shotErrors_; }

 private:
  void apply(const ScriptEvent& e);
  void takeShots(int upToFrame);
  void post(WindowMessage m) { messages_.push_back(m); }

  HeadlessOptions options_;
  HeadlessSoundDevice sound_;
  size_t next_ = 0;  // next script event
  int frame_ = 0;
  uint32_t now_ = 0;
  std::array<uint8_t, 256> keys_{};
  MouseState mouse_;
  struct {
    bool left = false, right = false;
  } pressedSinceRead_;  // a button went down since the last read
  int pointerX_ = 0, pointerY_ = 0;
  std::deque<WindowMessage> messages_;
  std::vector<std::pair<int, std::string>> pendingShots_;
  const Surface* front_ = nullptr;
  std::vector<std::string> shotErrors_;
  std::optional<ExitReason> endReason_;
  int playing_ = 0;
  int presented_ = 0;
};

}  // namespace kestrel
