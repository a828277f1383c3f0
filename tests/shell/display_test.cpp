/*
 * Checks how the shell starts, flips, presents and clears its display, and how Input copes with
 * missing devices, all on a headless platform. The code under test works on the globals display
 * and game, so each test builds its HeadlessRig first and then calls makeDisplay(), StartDisplay()
 * or the Input constructor. Start-up failures are recognised by the text captured from stderr.
 */
#include "shell/display.h"

#include <gtest/gtest.h>

#include "media/input.h"
#include "platform/fatal_error.h"
#include "shell/game_state.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

using testing::HeadlessRig;

TEST(Display, FlipExchangesFrontAndBack) {
  HeadlessRig rig;
  testing::makeDisplay(rig);
  display.backBuffer->fill(nullptr, 0x1111);
  FlipFrame();
  display.backBuffer->fill(nullptr, 0x2222);
  FlipFrame();
  // The first flip put 0x1111 in front and the second swapped it out again for 0x2222, so both
  // surfaces are reused and neither is copied.
  EXPECT_EQ(display.primary->at(5, 5), 0x2222);
  EXPECT_EQ(display.backBuffer->at(5, 5), 0x1111) << "the back buffer holds the frame before last";
  EXPECT_EQ(rig.backend().presentedFrames(), 2);
}

TEST(Display, PresentCopiesTheWorkSurfaceOnlyWhenDrawingThere) {
  HeadlessRig rig;
  testing::makeDisplay(rig);
  display.workSurface->fill(nullptr, 0x0AAA);
  display.backBuffer->fill(nullptr, 0x0BBB);
  PresentFrame();
  // The work surface held 0x0AAA at this point, so seeing 0x0BBB proves it was not copied.
  EXPECT_EQ(display.primary->at(0, 0), 0x0BBB);
  display.drawTarget = display.workSurface.get();
  PresentFrame();
  // The far corner is read this time, to show that the copy reaches the end of the 640x480
  // picture.
  EXPECT_EQ(display.primary->at(639, 479), 0x0AAA);
}

TEST(Display, ClearRestoresLostSurfacesInsteadOfHanging) {
  HeadlessRig rig;
  testing::makeDisplay(rig);
  display.backBuffer->fill(nullptr, 0x1234);
  display.backBuffer->markLost();
  ClearBackBuffer();
  EXPECT_FALSE(display.backBuffer->lost());
  // Zero and not the earlier 0x1234: the clear is carried out after the restore, not skipped.
  EXPECT_EQ(display.backBuffer->at(3, 3), 0);
}

struct StepFailure {
  DisplayStep step;
  const char* caption;
};

// Three steps share the caption "Surface Error", so the caption alone does not tell which of them
// failed. Whichever step it was, start-up must leave no primary surface, no device and state 0.
TEST(Display, EachFailedStartStepEndsStartUp) {
  const StepFailure cases[] = {
      {DisplayStep::CreateDevice, "DirectDraw Error"},   {DisplayStep::CheckVersion, "DirectX Version Error"},
      {DisplayStep::TakeWindow, "Direct X Error"},       {DisplayStep::SetMode, "Screen Mode Error"},
      {DisplayStep::CreatePrimary, "Surface Error"},     {DisplayStep::GetBackBuffer, "Surface Error"},
      {DisplayStep::CreateWorkSurface, "Surface Error"},
  };
  for (const auto& c : cases) {
    HeadlessOptions o;
    o.failDisplay = c.step;
    HeadlessRig rig(o);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(StartDisplay(640, 480, 16));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.caption), std::string::npos) << err;
    EXPECT_FALSE(display.primary) << c.caption;
    EXPECT_FALSE(display.deviceCreated);
    EXPECT_EQ(game.state, 0);
  }
}

TEST(Display, ModeFailureNamesTheScreenMode) {
  HeadlessOptions o;
  o.failDisplay = DisplayStep::SetMode;
  HeadlessRig rig(o);
  ::testing::internal::CaptureStderr();
  StartDisplay(640, 480, 16);
  // The Korean text says that setting the screen mode failed.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("화면모드 설정에 실패했습니다."), std::string::npos);
  EXPECT_EQ(display.width, 0) << "a refused mode changes nothing";
}

TEST(Display, MissingTitlePictureIsFatal) {
  HeadlessRig rig;  // an empty game folder
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(StartDisplay(640, 480, 16), FatalErrorExit);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[ERROR] sa Surface creat faild"), std::string::npos) << err;
  EXPECT_FALSE(display.primary) << "the fatal error released the display";
}

TEST(Input, DeviceFailuresShowTheirMessageAndGoOn) {
  {
    // The inner scope destroys this rig and its Input before the second rig is built.
    HeadlessOptions o;
    o.failInput = InputStep::SetKeyboardCooperation;
    HeadlessRig rig(o);
    ::testing::internal::CaptureStderr();
    Input input;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Cannot set coop level, keyboard"), std::string::npos);
    input.Update();  // still works
  }

  HeadlessOptions noMouse;
  noMouse.failInput = InputStep::CreateMouse;
  noMouse.script = {ScriptEvent::mouse(1, 5, 5)};
  HeadlessRig rig2(noMouse);
  Input without;
  // Moves the script to frame 1, where its motion of (5, 5) is due. The zero read below therefore
  // comes from the missing device and not from a lack of input.
  rig2.backend().beginFrame();
  without.Update();
  EXPECT_EQ(without.mouseDX, 0) << "without a mouse device the state reads as zero";
}

}  // namespace
}  // namespace kestrel
