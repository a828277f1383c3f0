// A fatal error about a file: the game's text in the box, the real path and
// the cause on standard error after it, never in the box.
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

std::vector<std::string> boxes;
void recordBox(std::string_view text, std::string_view caption) {
  boxes.push_back(std::string(caption) + ": " + std::string(text));
}

TEST(FatalErrorDetail, TheBoxKeepsTheGamesTextAndTheLineFollowsOnStandardError) {
  testing::HeadlessRig rig;
  platform.messageBox = &recordBox;
  boxes.clear();
  ::testing::internal::CaptureStderr();
  try {
    FatalError("sa Surface creat faild", "data/menu/sa.pxr: is 1 x 1, the game needs 640 x 480");
    ADD_FAILURE() << "FatalError returned";
  } catch (const FatalErrorExit& e) {
    EXPECT_STREQ(e.what(), "sa Surface creat faild");
    EXPECT_EQ(e.detail(), "data/menu/sa.pxr: is 1 x 1, the game needs 640 x 480");
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(boxes, std::vector<std::string>{"ERROR: sa Surface creat faild"});
  EXPECT_EQ(err, "data/menu/sa.pxr: is 1 x 1, the game needs 640 x 480\n");
}

TEST(FatalErrorDetail, WithoutADetailNothingIsWrittenAndTheGamesMessagesStayAsTheyWere) {
  testing::HeadlessRig rig;
  platform.messageBox = &recordBox;
  boxes.clear();
  ::testing::internal::CaptureStderr();
  try {
    FatalError({"new DIKeyboard and DIKMouse Faild", "KeyInit Failed"});
  } catch (const FatalErrorExit& e) {
    EXPECT_STREQ(e.what(), "new DIKeyboard and DIKMouse Faild; KeyInit Failed");
    EXPECT_EQ(e.detail(), "");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(boxes.size(), 2u);
}

// A file name may hold any byte: an escape sequence in it must not reach the
// terminal as one.
TEST(Diagnostics, LinesAndWarningsAreWrittenPrintable) {
  ::testing::internal::CaptureStderr();
  writeDiagnosticLine("data/\x1b[2Jmenu/sa.pxr: no such file");
  Warning("data/backgrd/stname47.pxr: no such file\n; the stage opens without its name");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "data/\\x1b[2Jmenu/sa.pxr: no such file\n"
            "warning: data/backgrd/stname47.pxr: no such file\\x0a; the stage opens without its name\n");
}

}  // namespace
}  // namespace kestrel
