#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_cd_audio.h"
#include "platform/sdl/sdl_sound.h"

namespace kestrel {

struct SdlOptions {
  std::string title = "KESTREL";
  int width = 640;   // the game's picture; the window scales it
  int height = 480;
  int scale = 2;     // the window's starting size in multiples of the picture
  bool fullscreen = false;
  bool integerScale = false;
  bool vsync = true;
  double mouseSpeed = 1.0;
  Layout layout = Layout::Rgb565;
  std::filesystem::path recordFile;     // --record: the run's input as a script
  std::filesystem::path screenshotDir = ".";
  const uint8_t* iconRgba = nullptr;    // optional window icon, 32 x 32 RGBA
  int frames = -1;                      // close after this many frames (smoke tests); -1 for never
  std::filesystem::path mediaRoot;      // the disc's root: music/trackNN.*
  bool captureMouse = true;             // relative motion while focused (the game); off for pointer-driven windows
};

// The SDL2 front: a resizable window showing the front buffer through a
// streaming texture of the same layout, letterboxed and scaled crisply;
// Alt+Enter toggles fullscreen, F12 writes a screenshot.
class SdlBackend final : public VideoDevice, public InputDevices, public Clock, public Window {
 public:
  explicit SdlBackend(SdlOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  Platform platform();

  // VideoDevice
  bool perform(DisplayStep step) override;
  Layout layout() const override { return options_.layout; }
  void present(const Surface& front) override;
  void release() override;

  // InputDevices
  bool perform(InputStep step) override;
  bool readKeyboard(uint8_t keys[256]) override;
  MouseRead readMouse(MouseState& state) override;
  void acquireMouse() override;
  using VideoDevice::release;

  // Clock
  uint32_t ticks() override { return SDL_GetTicks(); }
  void sleep(uint32_t ms) override { SDL_Delay(ms); }

  // Window
  bool peekMessage(WindowMessage& message) override;
  void waitMessage() override;
  void showCursor(bool shown) override;
  void beginFrame() override;
  void framePresented(const Surface&) override {}

 private:
  void handle(const SDL_Event& e);
  void toggleFullscreen();
  void setCaptured(bool captured);
  void screenshot();
  void record(const ScriptEvent& e);
  void capFrameRate();

  SdlOptions options_;
  SdlSoundDevice sound_;
  SdlCdAudio cdAudio_{options_.mediaRoot};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool hasVsync_ = false;
  uint32_t refreshMs_ = 16;
  uint64_t lastPresent_ = 0;
  const Surface* lastFront_ = nullptr;
  std::deque<WindowMessage> messages_;
  double mouseDx_ = 0, mouseDy_ = 0;  // mickeys not yet read, before rounding
  uint8_t left_ = 0, right_ = 0;
  bool captured_ = false;
  int frame_ = 0;
  std::ofstream recording_;
  std::array<uint8_t, 256> recordedKeys_{};
  int shots_ = 0;
};

}  // namespace kestrel
