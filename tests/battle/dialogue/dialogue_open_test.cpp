// Opening the dialogue box: which portrait a speaker shows (with the later
// story's looks), the portraits kept once loaded, and the pictures and
// script operands without which the box cannot go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle/dialogue/dialogue_rig.h"
#include "platform/fatal_error.h"

namespace kestrel::testing {
namespace {

struct PortraitCase {
  int speaker;
  int expression;
  int stage;
  bool lateStory;
  int portrait;
};

// The centre of the bottom box's portrait.
constexpr int kPortraitMidX = 410 + 85;
constexpr int kPortraitMidY = 305 + 74;

TEST(DialogueOpen, EachSpeakerShowsItsPortrait) {
  const PortraitCase cases[] = {
      {0, 0, 1, false, 0},   {0, 2, 1, true, 5},    {2, 0, 22, false, 12}, {2, 0, 23, false, 15},
      {3, 1, 23, false, 19}, {3, 1, 23, true, 22},  {7, 0, 40, true, 54},  {12, 0, 40, true, 72},
      {13, 0, 40, true, 80}, {23, 2, 1, false, 75}, {10, 1, 1, false, 97}, {99, 2, 1, false, 58},
  };
  for (const PortraitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speaker " << c.speaker << " expression " << c.expression << " stage "
                                      << c.stage << (c.lateStory ? " late" : ""));
    DialogueRig d(c.stage, c.lateStory);
    d.open(DL::kBottomBox, "AB", c.speaker, c.expression);
    EXPECT_EQ(d.box->portrait, c.portrait);
    d.drawAlone();
    EXPECT_EQ(toPxrPixel(d.target().at(kPortraitMidX, kPortraitMidY), d.target().layout()), portraitColour(c.portrait));
  }
}

TEST(DialogueOpen, APortraitIsLoadedOnceAndKept) {
  DialogueRig d;
  d.open(DL::kBottomBox, "AB", 0, 1);
  const Sprite* first = d.box->portraits[1].picture.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(d.box->portraits[1].loaded, 1);
  std::filesystem::remove(d.menu.rig.files.path("dialog/ch01.pxr"));
  d.box->open = 0;
  d.open(DL::kTopBox, "CD", 0, 1);
  EXPECT_EQ(d.box->portraits[1].picture.get(), first) << "the file is not read again";
  EXPECT_EQ(d.box->portraits[0].loaded, 0) << "nor any other";
}

// The click mark runs through its ten frames once a second, from frame 0
// whenever a box opens.
TEST(DialogueOpen, TheClickMarkStartsOverWithEachBox) {
  DialogueRig d;
  const auto markFrame = [&d] {
    return toPxrPixel(d.target().at(381 + 17, 410 + 17), d.target().layout()) ^ kClickColour;
  };
  d.open(DL::kBottomBox, "AB");
  struct Step {
    int ms;
    double clock;
  };
  for (const Step s : {Step{250, 2.5}, Step{800, 0.5}, Step{700, 7.5}, Step{999, 7.5 + 9.99 - 10}}) {
    SCOPED_TRACE(s.ms);
    d.menu.scene->frameDeltaMs = s.ms;
    d.drawAlone();
    EXPECT_NEAR(dialogueShared.clickClock, s.clock, 1e-9);
    EXPECT_EQ(markFrame(), static_cast<int>(s.clock));
  }
  d.open(DL::kBottomBox, "CD", 1);
  EXPECT_EQ(dialogueShared.clickClock, 0);
}

FatalErrorExit failureOf(const std::function<void()>& act) {
  try {
    act();
  } catch (const FatalErrorExit& e) {
    return e;
  }
  ADD_FAILURE() << "no fatal error";
  return FatalErrorExit("");
}

// Each picture the box is built with ends the game with its own message,
// the detail naming the file; a picture too small to cut is as missing.
TEST(DialogueOpen, AMissingOrSmallPictureIsFatal) {
  struct Case {
    const char* file;
    const char* message;
    bool small;
  };
  for (const Case c : {Case{"spr/dialogue.pxr", "Dialogue Surface creat faild.", false},
                       Case{"spr/click.pxr", "Twin Surface creat faild.", false},
                       Case{"spr/namebar.pxr", "Nbar Surface creat faild.", false},
                       Case{"spr/dialogue.pxr", "Dialogue Surface creat faild.", true},
                       Case{"spr/click.pxr", "Twin Surface creat faild.", true}}) {
    SCOPED_TRACE(std::string(c.file) + (c.small ? " small" : " missing"));
    DialogueRig d;
    const auto path = d.menu.rig.files.path(c.file);
    if (c.small) writePicture(path, makePxrPicture(40, 20, 0x0421));
    else std::filesystem::remove(path);
    const FatalErrorExit e = failureOf([&] { DialogueBox box(*d.menu.scene); });
    EXPECT_STREQ(e.what(), c.message);
    EXPECT_NE(e.detail().find(path.filename().string()), std::string::npos) << e.detail();
  }
}

TEST(DialogueOpen, AMissingPortraitIsFatal) {
  DialogueRig d;
  std::filesystem::remove(d.menu.rig.files.path("dialog/ch06.pxr"));
  const FatalErrorExit e = failureOf([&] { d.open(DL::kBottomBox, "AB", 1, 0); });
  EXPECT_STREQ(e.what(), "Allcharacter Surface creat faild.");
  EXPECT_NE(e.detail().find("ch06.pxr"), std::string::npos) << e.detail();
}

// A speaker or expression past the portrait table comes from a damaged
// script: the box reads nothing outside the table.
TEST(DialogueOpen, ASpeakerOrExpressionPastTheTableIsAScriptError) {
  struct Case {
    int speaker;
    int expression;
  };
  for (const Case c : {Case{100, 0}, Case{255, 1}, Case{0, 3}, Case{5, 255}, Case{-1, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.speaker << "/" << c.expression);
    DialogueRig d;
    const FatalErrorExit e = failureOf([&] { d.open(DL::kBottomBox, "AB", c.speaker, c.expression); });
    EXPECT_STREQ(e.what(), "script Reading ERROR!!!");
    EXPECT_NE(e.detail().find("speaker " + std::to_string(c.speaker)), std::string::npos) << e.detail();
    EXPECT_NE(e.detail().find("expression " + std::to_string(c.expression)), std::string::npos) << e.detail();
    EXPECT_EQ(d.box->open, 0);
  }
}

}  // namespace
}  // namespace kestrel::testing
