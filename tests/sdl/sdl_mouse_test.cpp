// The SDL front's mouse as the game reads it once a frame: button presses
// latched until a read has seen them, motion held within its limit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_display_check.h"

namespace kestrel {
namespace {

constexpr DisplayStep kDisplaySteps[] = {
    DisplayStep::CreateDevice,  DisplayStep::CheckVersion,  DisplayStep::TakeWindow,        DisplayStep::SetMode,
    DisplayStep::CreatePrimary, DisplayStep::GetBackBuffer, DisplayStep::CreateWorkSurface,
};

// The game's SDL front on the dummy video driver, its window up; events
// pushed go the way a real window's do: SDL's queue, the window's messages,
// the input.
class SdlMouse : public ::testing::Test {
 protected:
  void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

  static SdlOptions options(double mouseSpeed = 1.0) {
    SdlOptions o;
    o.vsync = false;
    o.scale = 1;
    o.mouseSpeed = mouseSpeed;
    return o;
  }

  static void start(SdlBackend& backend) {
    for (DisplayStep step : kDisplaySteps) {
      ASSERT_TRUE(backend.platform().video->perform(step)) << static_cast<int>(step) << ": " << SDL_GetError();
    }
    drain(backend);
  }

  static void drain(SdlBackend& backend) {
    for (WindowMessage m; backend.platform().window->peekMessage(m);) {
    }
  }

  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  static SDL_Event button(uint8_t which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
  }

  static SDL_Event motion(int xrel, int yrel) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
  }

  // One frame: the events of its start reach the window, then the game reads the mouse.
  static MouseState frame(SdlBackend& backend, const std::vector<SDL_Event>& events) {
    backend.platform().window->beginFrame();
    for (const SDL_Event& e : events) push(e);
    drain(backend);
    MouseState m;
    EXPECT_EQ(backend.platform().input->readMouse(m), MouseRead::Ok);
    return m;
  }
};

// Each row: the events of three frames, and the buttons each frame reads.
TEST_F(SdlMouse, APressReadsDownForAFrameEvenWhenReleasedBeforeIt) {
  struct Row {
    const char* name;
    uint8_t which;
    std::vector<std::vector<bool>> frames;  // per frame: the button's changes, true for a press
    std::vector<uint8_t> reads;
  };
  const Row rows[] = {
      {"a quick left click", SDL_BUTTON_LEFT, {{true, false}, {}, {}}, {0x80, 0, 0}},
      {"a quick right click", SDL_BUTTON_RIGHT, {{true, false}, {}, {}}, {0x80, 0, 0}},
      {"held over frames", SDL_BUTTON_LEFT, {{true}, {}, {false}}, {0x80, 0x80, 0}},
      {"released and pressed again in one frame", SDL_BUTTON_LEFT, {{true}, {false, true}, {}}, {0x80, 0x80, 0x80}},
      {"two quick clicks in one frame",
       SDL_BUTTON_LEFT,
       {{true, false, true, false}, {}, {true, false}},
       {0x80, 0, 0x80}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SdlBackend backend(options());
    start(backend);
    for (size_t f = 0; f < row.frames.size(); ++f) {
      std::vector<SDL_Event> events;
      for (bool down : row.frames[f]) events.push_back(button(row.which, down));
      const MouseState m = frame(backend, events);
      const uint8_t read = row.which == SDL_BUTTON_LEFT ? m.left : m.right;
      const uint8_t other = row.which == SDL_BUTTON_LEFT ? m.right : m.left;
      EXPECT_EQ(read, row.reads[f]) << "frame " << f;
      EXPECT_EQ(other, 0) << "frame " << f;
    }
  }
}

// Whatever SDL or the mouse speed hands over, a read stays within the
// limit, and an infinite speed on no motion adds nothing.
TEST_F(SdlMouse, MotionIsHeldWithinTheLimit) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    double speed;
    std::vector<SDL_Event> events;
    int32_t dx, dy;
  };
  const Row rows[] = {
      {"ordinary motion", 1.5, {motion(4, -2), motion(2, 0)}, 9, -3},
      {"the largest motions", 1.0, {motion(kMax, kMin), motion(kMax, kMin)}, kMouseMotionLimit, -kMouseMotionLimit},
      {"a huge speed", 1e308, {motion(3, -3)}, kMouseMotionLimit, -kMouseMotionLimit},
      {"an infinite speed", kInf, {motion(0, 1), motion(1, 0)}, kMouseMotionLimit, kMouseMotionLimit},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SdlBackend backend(options(row.speed));
    start(backend);
    const MouseState m = frame(backend, row.events);
    EXPECT_EQ(m.dx, row.dx);
    EXPECT_EQ(m.dy, row.dy);
    const MouseState next = frame(backend, {});
    EXPECT_EQ(next.dx, 0);
    EXPECT_EQ(next.dy, 0);
  }
}

// The drivers that show nothing serve only when asked for by name.
TEST(SdlDisplayCheck, OffscreenAndDummyOnlyWhenAskedFor) {
  struct Row {
    const char* chosen;
    const char* asked;
    bool refused;
  };
  const Row rows[] = {
      {"x11", "", false},
      {"wayland", "", false},
      {"KMSDRM", "", false},
      {"offscreen", "", true},
      {"dummy", "", true},
      {"offscreen", "x11", true},
      {"offscreen", "offscreen", false},
      {"dummy", "dummy", false},
      {"dummy", "DUMMY", false},
      {"offscreen", "x11,offscreen", false},
      {"offscreen", "wayland,dummy", true},
      {"dummy", "dumm", true},
      {"dummy", "dummyx", true},
  };
  for (const Row& row : rows) {
    const auto refused = refusedVideoDriver(row.chosen, row.asked);
    EXPECT_EQ(refused.has_value(), row.refused) << row.chosen << " asked as '" << row.asked << "'";
    if (refused) {
      EXPECT_NE(refused->find("no display was found"), std::string::npos) << *refused;
      EXPECT_NE(refused->find(row.chosen), std::string::npos) << *refused;
    }
  }
}

}  // namespace
}  // namespace kestrel
