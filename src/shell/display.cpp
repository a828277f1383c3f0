/*
 * Brings the display up step by step through the platform's video object and keeps its surfaces,
 * mode and pixel layout in one global record. StartDisplay walks the step table, then starts the
 * media and the input; a failed step ends in ReleaseDisplay. The deviceCreated flag tells both
 * ReleaseDisplay and the fatal-error callback whether there is a device to give back.
 */
#include "shell/display.h"

#include <array>

#include "media/input.h"
#include "media/music_player.h"
#include "media/pixel_layout.h"
#include "media/sound_bank.h"
#include "platform/fatal_error.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/title_screen.h"

namespace kestrel {

Display display;

void Display::reset() {
  // The registration is keyed by this record's address, so it is withdrawn before the fields are
  // overwritten.
  WithdrawFatalRelease(this);
  *this = Display{};
}

void RegisterInputRelease() {
  RegisterFatalRelease(&game.input, [] { game.input.reset(); });
}

void RegisterDisplayRelease() {
  RegisterFatalRelease(&display, [] {
    display.primary.reset();
    if (display.deviceCreated) {
      platform.video->release();
      // Cleared so that a later ReleaseDisplay does not give the same device back twice.
      display.deviceCreated = false;
    }
  });
}

namespace {

struct StepMessage {
  DisplayStep step;
  const char* text;
  const char* caption;
};

// The start-up steps in their order, each with the message shown when it fails.
constexpr std::array<StepMessage, 7> kDisplaySteps{{
    {DisplayStep::CreateDevice, "DirectDraw 생성에 실패했습니다.", "DirectDraw Error"},
    {DisplayStep::CheckVersion, "DirectX 6.0이상을 인스톨하세요.", "DirectX Version Error"},
    {DisplayStep::TakeWindow, "윈도우 접근에 실패했습니다.", "Direct X Error"},
    {DisplayStep::SetMode, "화면모드 설정에 실패했습니다.", "Screen Mode Error"},
    {DisplayStep::CreatePrimary, "전면버퍼 생성에 실패했습니다.", "Surface Error"},
    {DisplayStep::GetBackBuffer, "후면버퍼 생성에 실패했습니다.", "Surface Error"},
    {DisplayStep::CreateWorkSurface, "system Buffer 생성에 실패했습니다.", "Surface Error"},
}};

bool performStep(DisplayStep step, int width, int height, int bits) {
  switch (step) {
    case DisplayStep::CreateDevice:
      if (!platform.video->perform(step)) return false;
      display.deviceCreated = true;
      // Registered at once, so a fatal error during a later step already gives the device back.
      RegisterDisplayRelease();
      return true;
    // Must run before the surface steps: it sets display.layout, which each of the three surfaces
    // is built with.
    case DisplayStep::SetMode: return SetMode(width, height, bits);
    case DisplayStep::CreatePrimary:
      if (!platform.video->perform(step)) return false;
      display.primary = std::make_unique<Surface>(width, height, display.layout);
      return true;
    case DisplayStep::GetBackBuffer:
      if (!platform.video->perform(step)) return false;
      display.backBuffer = std::make_unique<Surface>(width, height, display.layout);
      return true;
    case DisplayStep::CreateWorkSurface:
      if (!platform.video->perform(step)) return false;
      // The working surface stays 640 x 480 whatever mode was asked for.
      display.workSurface = std::make_unique<Surface>(640, 480, display.layout);
      return true;
    default: return platform.video->perform(step);
  }
}

}  // namespace

bool StartDisplay(int width, int height, int bits) {
  display.primary.reset();
  display.backBuffer.reset();
  display.deviceCreated = false;
  for (const auto& s : kDisplaySteps) {
    if (!performStep(s.step, width, height, bits)) {
      messageBox(s.text, s.caption);
      ReleaseDisplay();
      return false;
    }
  }
  // A borrowed pointer: the back buffer keeps the ownership, and it exists only once the steps
  // have run.
  display.drawTarget = display.backBuffer.get();
  StartMedia();
  game.lastTickMs = platform.clock->ticks();
  try {
    // The old devices go before the new ones are brought up, so releasing
    // them cannot undo the new ones' mouse capture.
    game.input.reset();
    game.input = std::make_unique<Input>();
  } catch (const std::bad_alloc&) {
    FatalError({"new DIKeyboard and DIKMouse Faild", "KeyInit Failed"});
  }
  RegisterInputRelease();
  game.state = 1;
  return true;
}

bool SetMode(int width, int height, int bits) {
  if (!platform.video->perform(DisplayStep::SetMode)) return false;
  display.width = width;
  display.height = height;
  // Whole bytes: 16 bits give 2, 24 give 3.
  display.bytesPerPixel = bits / 8;
  display.layout = platform.video->layout();
  pictureDefaults.layout = display.layout;
  return true;
}

void ReleaseDisplay() {
  // Withdrawn first, since the release the callback would do is done here.
  WithdrawFatalRelease(&display);
  display.primary.reset();
  if (display.deviceCreated) platform.video->release();
  display.backBuffer.reset();
  display.deviceCreated = false;
}

void StartMedia() {
  game.music = std::make_unique<MusicPlayer>();
  display.screenRect = {0, 0, 640, 480};
  // Without a back buffer the blending set-up is skipped and the rest of the media still starts.
  if (display.backBuffer) SetUpBlending(*display.backBuffer);
  game.title = std::make_unique<TitleScreen>();
  game.sounds = LoadSoundBank();
  game.musicElapsedMs = 0;
  game.musicTrack = 0;
}

}  // namespace kestrel
