// The fatal error gives the display and the input back before its messages,
// through the releases the shell registered with it.
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/input.h"
#include "platform/platform.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

// What the devices were asked to do, in order.
std::vector<std::string> calls;

class LoggedVideo final : public VideoDevice {
 public:
  bool perform(DisplayStep) override { return true; }
  Layout layout() const override { return Layout::Rgb565; }
  void present(const Surface&) override {}
  void release() override { calls.push_back("display released"); }
};

class LoggedInput final : public InputDevices {
 public:
  bool perform(InputStep) override { return true; }
  bool readKeyboard(uint8_t[256]) override { return true; }
  MouseRead readMouse(MouseState&) override { return MouseRead::Ok; }
  void acquireMouse() override {}
  void release() override { calls.push_back("input released"); }
};

void loggedBox(std::string_view text, std::string_view) { calls.push_back("box " + std::string(text)); }

TEST(FatalError, GivesUpTheDisplayAndTheInputOnceEachBeforeItsMessages) {
  LoggedVideo video;  // outlive the rig, whose reset may still release them
  LoggedInput input;
  testing::HeadlessRig rig;
  testing::makeDisplay(rig);
  platform.video = &video;
  platform.input = &input;
  platform.messageBox = &loggedBox;
  calls.clear();
  game.input = std::make_unique<Input>();
  RegisterInputRelease();

  EXPECT_THROW(FatalError({"first", "second"}), FatalErrorExit);
  // What the program does after catching it: the game record and the display go.
  game.reset();
  ReleaseDisplay();

  const std::vector<std::string> expected{"display released", "input released", "box first", "box second"};
  EXPECT_EQ(calls, expected) << "the messages show with the window and the mouse given back, and nothing twice";
}

}  // namespace
}  // namespace kestrel
