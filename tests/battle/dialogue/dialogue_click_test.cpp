// The click on an open dialogue box: an ordinary box closes and lets the
// stage script go on; a choice box takes the answer under the cursor,
// fades the screen and sends the script down that answer's branch, and
// keeps waiting for a click outside both answers.
#include <gtest/gtest.h>

#include <vector>

#include "battle/dialogue/dialogue_rig.h"
#include "battle/transitions.h"

namespace kestrel::testing {
namespace {

// Inside the first and the second answer of a bottom box, and off both.
constexpr int kAnswerX = 200;
constexpr int kFirstAnswerY = 376;
constexpr int kSecondAnswerY = 416;

class DialogueClick : public ::testing::Test {
 protected:
  DialogueClick() { battleHost.script = &script; }
  ~DialogueClick() override { battleHost.script = nullptr; }

  void openChoice() { d.open(DL::kBottomBox, "YES^^NO", 0, 0, DialogueBox::kChoiceBox); }

  DialogueRig d;
  SoundLog sounds{d.menu.rig};
  RecordingScript script;
};

TEST_F(DialogueClick, AnOrdinaryBoxWaitsThenLetsTheScriptGoOn) {
  d.open(DL::kBottomBox, "AB");
  d.menu.frames(3);
  EXPECT_EQ(d.box->open, 1);
  EXPECT_EQ(script.unblocks, 0);
  d.menu.frame(10, 0, 0, true);
  EXPECT_EQ(d.box->open, 0);
  EXPECT_EQ(script.unblocks, 1);
  EXPECT_TRUE(battleClicks.consumed) << "no part after the box sees its click";
  d.menu.leftClick();
  EXPECT_EQ(script.unblocks, 1) << "a closed box takes no click";
}

TEST_F(DialogueClick, HeldButtonIsNoClick) {
  d.open(DL::kBottomBox, "AB");
  d.menu.input.leftButton = true;
  d.menu.frame(10, 0, 0, true);
  EXPECT_EQ(d.box->open, 1);
}

// Position 0 or 3 and above shows nothing at all, and still holds the
// script until the click.
TEST_F(DialogueClick, ABoxAtNoPlaceDrawsNothingAndWaits) {
  for (const int position : {0, 3, 7}) {
    SCOPED_TRACE(position);
    script.unblocks = 0;
    d.open(position, "AB^CD");
    Surface& t = d.drawAlone();
    int painted = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) painted += t.at(x, y) != 0 ? 1 : 0;
    EXPECT_EQ(painted, 0);
    d.menu.frame();
    EXPECT_EQ(d.box->open, 1);
    d.menu.leftClick();
    EXPECT_EQ(d.box->open, 0);
    EXPECT_EQ(script.unblocks, 1);
  }
}

TEST_F(DialogueClick, WithoutAScriptTheBoxOnlyCloses) {
  battleHost.script = nullptr;
  d.open(DL::kBottomBox, "AB");
  d.menu.leftClick();
  EXPECT_EQ(d.box->open, 0);
}

TEST_F(DialogueClick, AClickOffBothAnswersKeepsTheChoiceOpen) {
  openChoice();
  story.scriptChoice = 2;
  for (const auto& [x, y] : {std::pair{kAnswerX, 300}, std::pair{60, kFirstAnswerY}, std::pair{kAnswerX, 396},
                             std::pair{370, kSecondAnswerY}, std::pair{kAnswerX, 426}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    d.menu.cursorAt(x, y);
    d.menu.leftClick();
    EXPECT_EQ(d.box->open, 1);
    EXPECT_EQ(story.scriptChoice, 0);
  }
  EXPECT_TRUE(script.choices.empty());
  EXPECT_EQ(script.unblocks, 0);
  EXPECT_EQ(transition.transitionMode, 0);
}

TEST_F(DialogueClick, AnAnswerSendsTheScriptDownItsBranch) {
  for (const auto& [y, answer] : {std::pair{kFirstAnswerY, 1}, std::pair{kSecondAnswerY, 2}}) {
    SCOPED_TRACE(answer);
    script.choices.clear();
    // The first answer's fade is over: the battle is back in play.
    transition.reset();
    d.menu.scene->state = 0;
    openChoice();
    d.menu.cursorAt(kAnswerX, y);
    d.menu.frame();
    sounds.clear();
    d.menu.frame(10, 0, 0, true);
    EXPECT_EQ(story.scriptChoice, answer);
    EXPECT_EQ(script.choices, std::vector<int>{answer});
    EXPECT_EQ(script.unblocks, 0) << "the branch, not the blocked script, runs on";
    EXPECT_EQ(transition.transitionMode, transition_mode::kChoiceFadeOut);
    EXPECT_EQ(sounds.played(), std::vector<int>{37});
    EXPECT_EQ(d.box->open, 0);
    EXPECT_EQ(d.box->choice, 0);
  }
}

// The answer under the cursor is lit, and heard once each time the cursor
// comes onto it.
TEST_F(DialogueClick, MovingOntoAnAnswerIsHeardOnce) {
  openChoice();
  struct Step {
    int x;
    int y;
    bool heard;
    int zone;
  };
  const Step steps[] = {
      {kAnswerX, kFirstAnswerY, true, 1},
      {kAnswerX, kFirstAnswerY, false, 1},
      {300, 380, false, 1},
      {kAnswerX, kSecondAnswerY, true, 2},
      {100, 420, false, 2},
      {kAnswerX, 300, false, 0},
      {kAnswerX, kSecondAnswerY, true, 2},
      {kAnswerX, kFirstAnswerY, true, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.x << "," << s.y);
    d.menu.cursorAt(s.x, s.y);
    sounds.clear();
    d.menu.frame();
    EXPECT_EQ(sounds.played(), s.heard ? std::vector<int>{38} : std::vector<int>{});
    EXPECT_EQ(dialogueShared.hoverZone, s.zone);
  }
}

TEST_F(DialogueClick, TheAnswerUnderTheCursorIsLit) {
  openChoice();
  constexpr int kLit = 1;
  for (const auto& [y, lit] : {std::pair{kFirstAnswerY, 370}, std::pair{kSecondAnswerY, 410}, std::pair{300, 0}}) {
    SCOPED_TRACE(y);
    d.menu.cursorAt(kAnswerX, y);
    d.drawAlone();
    const auto litLines = d.drawnLines(kLit);
    const auto plainLines = d.drawnLines(0);
    if (lit == 0) EXPECT_TRUE(litLines.empty());
    else EXPECT_EQ(litLines, (std::map<int, DrawnLine>{{lit, {65, lit == 370 ? "YES" : "NO"}}}));
    EXPECT_EQ(plainLines.size(), lit == 0 ? 2u : 1u);
  }
}

}  // namespace
}  // namespace kestrel::testing
