/*
 * Drives an SdlBackend through real SDL calls and reads the results back from SDL itself. A test
 * builds a backend from options(), brings the display up with start(), shows frames with present()
 * and checks them with shownColour(). Input goes the other way: push() puts an event on SDL's
 * queue, and drain() polls the window so that the backend takes it in. A test therefore drains
 * after a push and before it checks what the event did.
 */
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/png_image.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

using testing::TempFolder;

constexpr DisplayStep kDisplaySteps[] = {
    DisplayStep::CreateDevice,  DisplayStep::CheckVersion,  DisplayStep::TakeWindow,        DisplayStep::SetMode,
    DisplayStep::CreatePrimary, DisplayStep::GetBackBuffer, DisplayStep::CreateWorkSurface,
};

// Only the input release test runs these steps; the pointer test acquires the mouse without them.
constexpr InputStep kInputSteps[] = {
    InputStep::CreateKeyboardObject, InputStep::CreateKeyboard, InputStep::SetKeyboardFormat,
    InputStep::SetKeyboardCooperation, InputStep::CreateMouseObject, InputStep::CreateMouse,
    InputStep::AcquireMouse,
};

// A whole SDL front on the dummy video driver (unless the run names another),
// with no vsync so presents do not wait on a display that is not there.
class SdlServices : public ::testing::Test {
 protected:
  // SDL reads the hint when its video starts, so it must be set before a backend exists.
  // SDL_SetHint does not override an environment variable of the same name, which is how a run can
  // name another driver.
  void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

  SdlOptions options() const {
    SdlOptions o;
    o.vsync = false;
    o.scale = 1;
    o.screenshotDir = folder_.path();
    return o;
  }

  // Steps run in array order. ASSERT_TRUE returns from this helper at the first failure, so later
  // steps never run on a half-started display.
  void start(SdlBackend& backend) {
    Platform p = backend.platform();
    for (DisplayStep step : kDisplaySteps) {
      ASSERT_TRUE(p.video->perform(step)) << "step " << static_cast<int>(step) << ": " << SDL_GetError();
    }
  }

  // A front buffer of one colour, presented.
  void present(SdlBackend& backend, uint16_t colour) {
    front_.emplace(640, 480, Layout::Rgb565);
    front_->fill(nullptr, colour);
    backend.platform().video->present(*front_);
  }

  // The colour at the middle of the window as the renderer last drew it;
  // nullopt when the window or its renderer is gone.
  static std::optional<uint16_t> shownColour(SdlBackend& backend) {
    // The renderer is looked up from the window on each call, so after a release or restart no
    // stale pointer is used.
    SDL_Window* window = backend.session().window();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return std::nullopt;
    // Taken from the renderer's real output size, so the sample stays central at any window size;
    // an output of 640x480 gives (320, 240).
    const SDL_Rect middle{w / 2, h / 2, 1, 1};
    uint16_t pixel = 0;
    // SDL converts the pixel to RGB565, the layout present() fills, so the two values compare
    // directly. The final 2 is the pitch: one pixel of two bytes.
    if (SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_RGB565, &pixel, 2) != 0) return std::nullopt;
    return pixel;
  }

  // Every message the window has waiting.
  static std::vector<WindowMessage> drain(Window& window) {
    std::vector<WindowMessage> all;
    // Polling is also what makes the backend handle queued events, so tests call this even where
    // they ignore the returned list.
    for (WindowMessage m; window.peekMessage(m);) all.push_back(m);
    return all;
  }

  // SDL_PushEvent wants a non-const pointer, hence the copy. It returns 1 when the event was
  // queued, 0 when a filter dropped it and a negative number on error.
  static void push(const SDL_Event& e) {
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
  }

  static SDL_Event focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
  }

  // The position is fixed at (100, 50) and serves the window's pointer messages; xrel and yrel
  // feed the game's mouse. The pointer test checks both routes.
  static SDL_Event motion(int xrel, int yrel) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
  }

  // Only the scancode and modifiers are filled in; the keycode stays zero, so these keys can be
  // recognised by scancode alone.
  static SDL_Event keyDown(SDL_Scancode code, uint16_t mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
  }

  TempFolder folder_;
  std::optional<Surface> front_;
};

TEST_F(SdlServices, ReleasingTheInputLeavesTheDisplayPresenting) {
  SdlBackend backend(options());
  Platform p = backend.platform();
  start(backend);
  for (InputStep step : kInputSteps) ASSERT_TRUE(p.input->perform(step));
  p.input->acquireMouse();
  p.input->release();

  ASSERT_NE(backend.session().window(), nullptr) << "the input's release left the window alone";
  present(backend, 0xF800);
  EXPECT_EQ(shownColour(backend), std::optional<uint16_t>(0xF800)) << "renderer and texture still draw the frame";
  // A second colour shows that new frames still arrive, and that the first was not just left on
  // the renderer.
  present(backend, 0x07E0);
  EXPECT_EQ(shownColour(backend), std::optional<uint16_t>(0x07E0));
}

TEST_F(SdlServices, TheVideoReleasesAndStartsAgain) {
  SdlBackend backend(options());
  VideoDevice& video = *backend.platform().video;
  // Two rounds on one backend show that a release leaves it able to start again. The colours
  // differ, so a picture left from the first round cannot pass for the second.
  for (uint16_t colour : {uint16_t{0x001F}, uint16_t{0xFFE0}}) {
    start(backend);
    present(backend, colour);
    EXPECT_EQ(shownColour(backend), std::optional<uint16_t>(colour));
    video.release();
    EXPECT_EQ(backend.session().window(), nullptr);
    EXPECT_EQ(shownColour(backend), std::nullopt);
    video.release();  // a second release finds nothing left to give up
    present(backend, 0x1234);  // and a frame with no display up goes nowhere
  }

  // A start over a display still up replaces its window instead of leaving it behind.
  start(backend);
  // The ID is kept and not the pointer, because an ID can still be looked up once its window is
  // destroyed; the lookup then gives null.
  const uint32_t first = SDL_GetWindowID(backend.session().window());
  start(backend);
  EXPECT_EQ(SDL_GetWindowFromID(first), nullptr);
  present(backend, 0x7BEF);
  EXPECT_EQ(shownColour(backend), std::optional<uint16_t>(0x7BEF));
}

TEST_F(SdlServices, EachNewWindowComesUpActivated) {
  SdlBackend backend(options());
  Window& window = *backend.platform().window;
  // The second round shows that activation belongs to each window and is not sent just once per
  // backend.
  for (int round = 0; round < 2; ++round) {
    start(backend);
    const auto messages = drain(window);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().kind, WindowMessage::Kind::Activate);
    EXPECT_TRUE(messages.front().active);
    backend.platform().video->release();
  }
}

// Whether the window reports the pointer's position (it does not while the
// game holds the mouse) and whether the motion reaches the game's mouse.
struct PointerCase {
  const char* name;
  bool captureMouse;
  bool focused;
  bool releaseInput;
  // False only when captureMouse and focused are both true and releaseInput is false; losing any
  // one of the three gives the pointer back to the window.
  bool windowSeesPointer;
};

TEST_F(SdlServices, TheMouseIsHeldOnlyWhileFocusedAndAcquired) {
  const PointerCase cases[] = {
      {"the game, focused", true, true, false, false},
      {"the game, in the background", true, false, false, true},
      {"the game, input released", true, true, true, true},
      {"the launcher, focused", false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SdlOptions o = options();
    o.captureMouse = c.captureMouse;
    // A speed other than 1 makes the scaling visible: the motion (3, -2) must read as (6, -4), in
    // all four cases.
    o.mouseSpeed = 2.0;
    SdlBackend backend(o);
    Platform p = backend.platform();
    start(backend);
    p.input->acquireMouse();
    // Clears what start-up queued, such as the activation, before the focus change under test.
    drain(*p.window);
    push(focus(c.focused));
    drain(*p.window);  // letting the mouse go drops the motion still queued
    if (c.releaseInput) p.input->release();
    // Pushed only after the focus change has been drained and the input released, so the motion
    // meets the final hold state and is not dropped with older motion.
    push(motion(3, -2));
    bool sawPointer = false;
    for (const auto& m : drain(*p.window)) {
      if (m.kind != WindowMessage::Kind::MouseMove) continue;
      sawPointer = true;
      EXPECT_EQ(m.x, 100);
      EXPECT_EQ(m.y, 50);
    }
    EXPECT_EQ(sawPointer, c.windowSeesPointer);
    MouseState mouse;
    ASSERT_EQ(p.input->readMouse(mouse), MouseRead::Ok);
    EXPECT_EQ(mouse.dx, 6) << "motion is scaled by the mouse speed";
    EXPECT_EQ(mouse.dy, -4);
  }
}

TEST_F(SdlServices, F12WritesTheLastFrameAndAltEnterTogglesFullscreen) {
  SdlBackend backend(options());
  Platform p = backend.platform();
  start(backend);
  push(keyDown(SDL_SCANCODE_F12));  // nothing presented yet: no picture
  drain(*p.window);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "kestrel-1.png"));

  present(backend, 0xF800);
  push(keyDown(SDL_SCANCODE_F12));
  drain(*p.window);
  // Still number 1: the earlier press, with no frame to save, did not use up a number.
  const auto shot = readPng(folder_ / "kestrel-1.png");
  ASSERT_TRUE(shot) << shot.error().reason;
  EXPECT_EQ(shot->width, 640);
  // 0xF800 is full red in RGB565, so five set bits must widen to 255 and green must stay 0.
  EXPECT_EQ(shot->pixel(320, 240)[0], 255);
  EXPECT_EQ(shot->pixel(320, 240)[1], 0);

  SDL_Window* window = backend.session().window();
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test is true for
  // either kind of fullscreen.
  const auto fullscreen = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  ASSERT_FALSE(fullscreen());
  push(keyDown(SDL_SCANCODE_RETURN));  // Enter alone is the game's
  drain(*p.window);
  EXPECT_FALSE(fullscreen());
  push(keyDown(SDL_SCANCODE_RETURN, KMOD_LALT));
  drain(*p.window);
  EXPECT_TRUE(fullscreen());
  // The right Alt key must work as well as the left, and the same shortcut has to lead back to the
  // window.
  push(keyDown(SDL_SCANCODE_RETURN, KMOD_RALT));
  drain(*p.window);
  EXPECT_FALSE(fullscreen());
}

TEST_F(SdlServices, RecordingStampsTheInputWithItsFrame) {
  SdlOptions o = options();
  o.recordFile = folder_ / "run.script";
  o.frames = 2;
  SdlBackend backend(o);
  Platform p = backend.platform();
  start(backend);

  // The first beginFrame() makes this frame 1, the stamp expected on the button; the second makes
  // it frame 2, the stamp on the motion.
  p.window->beginFrame();
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  push(down);
  drain(*p.window);
  p.window->beginFrame();
  push(motion(5, 7));
  drain(*p.window);
  MouseState mouse;
  p.input->readMouse(mouse);
  // The button went down in frame 1 and no release was pushed, so it still reads as held in frame
  // 2.
  EXPECT_EQ(mouse.right, 0x80);

  // The frame budget is spent: the next frame closes the window.
  p.window->beginFrame();
  const auto messages = drain(*p.window);
  // Earlier drains emptied the queue, so the close must be the one message here.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front().kind, WindowMessage::Kind::Close);

  // Read while the backend is still alive, so the recording must be on disk by now and cannot wait
  // for a destructor.
  const auto script = readInputScript(o.recordFile);
  ASSERT_TRUE(script) << script.error().reason;
  ASSERT_EQ(script->size(), 2u);
  // Events are compared in their script text, so a mismatch prints as readable script lines.
  EXPECT_EQ(formatScriptEvent((*script)[0]), formatScriptEvent(ScriptEvent::button(1, true, false)));
  EXPECT_EQ(formatScriptEvent((*script)[1]), formatScriptEvent(ScriptEvent::mouse(2, 5, 7)));
}

}  // namespace
}  // namespace kestrel
