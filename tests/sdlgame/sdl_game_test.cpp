// The whole game on the SDL front, in a real SDL window under the dummy
// video and audio drivers, on forged title data: input reaches it as SDL
// events pushed between two frames, the way a player's does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "platform/game_files.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/state_trail.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::TempFolder;

// The SDL window's messages, with SDL events pushed at the start of chosen
// frames and a hook for when the game waits in the background; it notes the
// frame time of every presented frame.
class PlayerWindow final : public Window {
 public:
  PlayerWindow(Window& inner, SdlSession& session) : inner_(inner), session_(session) {}

  bool peekMessage(WindowMessage& message) override { return inner_.peekMessage(message); }
  void waitMessage() override {
    ++waits;
    if (whileWaiting) whileWaiting();
    inner_.waitMessage();
  }
  void showCursor(bool shown) override { inner_.showCursor(shown); }
  void beginFrame() override {
    inner_.beginFrame();
    for (SDL_Event e : events[session_.frame()]) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void framePresented(const Surface& front) override {
    frameTimes.push_back(game.frameDeltaMs);
    inner_.framePresented(front);
  }

  std::map<int, std::vector<SDL_Event>> events;  // by frame
  std::function<void()> whileWaiting;
  int waits = 0;
  std::vector<int32_t> frameTimes;

 private:
  Window& inner_;
  SdlSession& session_;
};

// SDL's real clock, put forward by hand: time spent away from the game.
class AwayClock final : public Clock {
 public:
  explicit AwayClock(Clock& inner) : inner_(inner) {}
  uint32_t ticks() override { return inner_.ticks() + away; }
  void sleep(uint32_t ms) override { inner_.sleep(ms); }
  uint32_t away = 0;

 private:
  Clock& inner_;
};

SDL_Event motion(int xrel, int yrel) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  return e;
}

SDL_Event leftButton(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event focus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

class SdlGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempFolder;
    const auto r =
        testing::runProgram(testing::builtProgram("kestrel-forge"),
                            {data_->path().string(), "--only", "menu,fonts,sounds,saves,worldmap"}, data_->path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    testing::resetProcessState();
    gameFiles.setRoot(data_->path());
    // No movie on this disc: the opening is refused and the title follows.
    display.mediaRoot = disc_.path().string() + "/";
  }
  void TearDown() override {
    game.reset();
    testing::resetProcessState();
  }

  // What the window saw of a run, kept after the backend is gone.
  struct Seen {
    int waits = 0;
    std::vector<int32_t> frameTimes;
  };

  // The game on the SDL front for `frames` frames; `setUp` arranges the
  // player's input on the window and the clock.
  ShellExit play(int frames, const std::function<void(PlayerWindow&, AwayClock&)>& setUp) {
    SdlOptions o;
    o.vsync = false;
    o.scale = 1;
    o.frames = frames;
    o.mediaRoot = disc_.path();
    SdlBackend backend(o);
    platform = backend.platform();
    PlayerWindow window(*platform.window, backend.session());
    AwayClock clock(*platform.clock);
    platform.window = &window;
    platform.clock = &clock;
    setUp(window, clock);
    const ShellExit result = RunGame(1, {});
    seen = {window.waits, window.frameTimes};
    return result;
  }

  static TempFolder* data_;
  TempFolder disc_;
  Seen seen;
};

TempFolder* SdlGame::data_ = nullptr;

// The arrow starts at (320, 240); a motion of (-100, 10), doubled, puts it on
// New game, and a press and release before the next frame choose it. The run
// ends before the stage's script starts: this folder holds the title and the world map only.
TEST_F(SdlGame, AQuickClickChoosesNewGame) {
  const ShellExit result = play(5, [](PlayerWindow& w, AwayClock&) {
    w.events[2] = {motion(-100, 10)};
    w.events[3] = {leftButton(true), leftButton(false)};
  });
  EXPECT_EQ(result.code, 0);
  ASSERT_GE(stateTrail.size(), 3u);
  EXPECT_EQ(std::vector<int32_t>(stateTrail.begin(), stateTrail.begin() + 3),
            (std::vector<int32_t>{kStateOpening, kStateTitle, kStatePrepareStage}));
  EXPECT_EQ(game.stage, 1);
}

// A minute in the background is no frame's time: the first frame after the
// window comes back sees only its own.
TEST_F(SdlGame, TheTimeAwayIsNoFramesTime) {
  constexpr uint32_t kMinute = 60000;
  const ShellExit result = play(10, [&](PlayerWindow& w, AwayClock& clock) {
    w.events[4] = {focus(false)};
    w.whileWaiting = [&w, &clock] {
      clock.away += kMinute;
      w.whileWaiting = {};
      SDL_Event back = focus(true);
      SDL_PushEvent(&back);
    };
  });
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(seen.waits, 1) << "the game waited in the background once";
  ASSERT_GE(seen.frameTimes.size(), 6u);
  for (int32_t t : seen.frameTimes) EXPECT_LT(t, static_cast<int32_t>(kMinute / 2));
}

}  // namespace
}  // namespace kestrel
