#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pixel_format.h"
#include "platform/surface.h"

namespace kestrel {

// The services of the operating system and of DirectX that the game calls,
// as small interfaces. One backend (SDL or headless) is chosen once at start.

// The steps of bringing up the display; each can fail on its own and the
// shell shows that step's message.
enum class DisplayStep {
  CreateDevice,      // the display object
  CheckVersion,      // a device new enough for what the game asks
  TakeWindow,        // exclusive use of the game window
  SetMode,           // 640 x 480 x 16
  CreatePrimary,     // the flipping chain
  GetBackBuffer,     // its back buffer
  CreateWorkSurface, // the 640 x 480 working surface
};

class VideoDevice {
 public:
  virtual ~VideoDevice() = default;
  virtual bool perform(DisplayStep step) = 0;
  // The pixel layout of the display's surfaces, known once the mode is set.
  virtual Layout layout() const = 0;
  // Shows the front buffer. Waits for the display's refresh as a flip on
  // real hardware does (or caps the rate where the backend cannot wait).
  virtual void present(const Surface& front) = 0;
  // Gives the display mode back and releases the device.
  virtual void release() = 0;
  // True once since the last call when the backend lost the surfaces'
  // memory (after a task switch); the flip then restores them.
  virtual bool takeSurfacesLost() { return false; }
};

// The steps of bringing up the keyboard and mouse devices.
enum class InputStep {
  CreateKeyboardObject,
  CreateKeyboard,
  SetKeyboardFormat,
  SetKeyboardCooperation,
  CreateMouseObject,
  CreateMouse,
  AcquireMouse,
};

// A read's motion is held within this many mickeys either way, far beyond
// any hand's in one frame, so that the screens' doubled motion added to a
// cursor stays well inside an int. The backends clamp where motion enters.
inline constexpr int32_t kMouseMotionLimit = 1 << 16;

struct MouseState {
  int32_t dx = 0;  // relative motion in mickeys since the last read, within kMouseMotionLimit
  int32_t dy = 0;
  uint8_t left = 0;  // 0x80 while held
  uint8_t right = 0;
};

enum class MouseRead { Ok, InputLost, Failed };

class InputDevices {
 public:
  virtual ~InputDevices() = default;
  virtual bool perform(InputStep step) = 0;
  // The 256-byte key state indexed by scan code, bit 7 set while held.
  virtual bool readKeyboard(uint8_t keys[256]) = 0;
  virtual MouseRead readMouse(MouseState& state) = 0;
  virtual void acquireMouse() = 0;
  virtual void release() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t ticks() = 0;  // milliseconds, wrapping like GetTickCount
  virtual void sleep(uint32_t ms) = 0;
};

// What the window procedure receives.
struct WindowMessage {
  enum class Kind { Activate, Close, MouseMove, ButtonDown, ButtonUp };
  Kind kind = Kind::Close;
  bool active = false;  // Activate
  bool left = true;     // ButtonDown, ButtonUp: left or right button
  int x = 0;            // MouseMove, ButtonDown, ButtonUp: client coordinates
  int y = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Takes the next waiting message; false when none waits.
  virtual bool peekMessage(WindowMessage& message) = 0;
  // Blocks until a message waits.
  virtual void waitMessage() = 0;
  // Whether the arrow cursor shows over the window.
  virtual void showCursor(bool shown) = 0;
  // Start of a frame: the backend gathers what happened since the last one
  // (the headless backend advances its script and its clock here).
  virtual void beginFrame() = 0;
  // The frame has been presented (screenshots the run asked for are taken).
  virtual void framePresented(const Surface& front) = 0;
};

// Disc audio: play a track from its start (running on into the next tracks,
// as a disc does) and stop.
class CdAudio {
 public:
  virtual ~CdAudio() = default;
  virtual bool open() = 0;
  virtual void play(int track) = 0;
  virtual void stop() = 0;
  virtual void close() = 0;
  // Called once a frame from the main loop (never from a mixer callback).
  virtual void poll() {}
};

class SoundDevice;  // effects; brought by the sound bank

// The backend chosen at start.
struct Platform {
  VideoDevice* video = nullptr;
  InputDevices* input = nullptr;
  Clock* clock = nullptr;
  Window* window = nullptr;
  CdAudio* cdAudio = nullptr;
  SoundDevice* sound = nullptr;
  // Shows a message box with an OK button (standard error when headless).
  void (*messageBox)(std::string_view text, std::string_view caption) = nullptr;
};

// The backend the running program chose; set once in main().
extern Platform platform;

void messageBox(std::string_view text, std::string_view caption);

}  // namespace kestrel
