// Choosing a slot and answering the confirmation: what each answer saves,
// loads or leaves, the sounds, the empty slot that loading refuses, and the
// right click that cancels before it closes.
#include <gtest/gtest.h>

#include <vector>

#include "saves/screen/save_screen_rig.h"

namespace kestrel::testing {
namespace {

// Slot row r's middle line, and the two answers.
constexpr int kRowX = 300;
constexpr int rowY(int row) { return 145 + (row - 2) * 31 + 12; }
constexpr int kYesX = 300;
constexpr int kNoX = 370;
constexpr int kButtonY = 255;

void saveStage(int index, int stage) { slotSummaries[static_cast<std::size_t>(index)].stage = stage; }

TEST(SaveScreenChoice, LoadingAnEmptySlotTakesNoClickAndMakesNoSoundThatFrame) {
  SaveScreenRig s;
  SaveScreen& screen = s.open(SaveScreen::kLoadMode);
  s.frame(20, 20);
  s.clearSounds();
  s.frame(kRowX, rowY(3), true);
  EXPECT_EQ(screen.selected, 0);
  EXPECT_TRUE(s.played().empty()) << "not even the hover sound";
  EXPECT_EQ(screen.prevHover, 0);
  EXPECT_EQ(s.input.prevLeftButton, 0) << "the click is left to the host";
  // The next frame's hover sound comes as the frame's work is done again.
  s.frame(kRowX, rowY(3));
  EXPECT_EQ(s.played(), std::vector<int>{38});
}

TEST(SaveScreenChoice, ASlotIsChosenWithTheClickSoundAndTheClickSwallowed) {
  struct Case {
    int8_t mode;
    bool saved;
  };
  for (const Case c :
       {Case{SaveScreen::kLoadMode, true}, Case{SaveScreen::kSaveMode, false}, Case{SaveScreen::kSaveMode, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.saved);
    SaveScreenRig s;
    saveStage(1, c.saved ? 4 : 0);
    SaveScreen& screen = s.open(c.mode);
    s.frame(kRowX, rowY(3));
    s.clearSounds();
    s.frame(kRowX, rowY(3), true);
    EXPECT_EQ(screen.selected, 3);
    EXPECT_EQ(s.input.prevLeftButton, 1);
    // The cursor is on no answer, so only the click is heard.
    EXPECT_EQ(s.played(), std::vector<int>{37});
    EXPECT_EQ(screen.hover, 0);
  }
}

struct Answer {
  const char* name;
  int8_t mode;
  int x;               // yes or no
  bool writerAccepts;  // the game's writer took the save
  std::vector<int> writes;
  std::vector<int> loads;
  int8_t modeAfter;
  int hoverAfter;
  std::vector<int> sounds;
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

// Row 4 is slot 3, summary index 2.
const Answer kAnswers[] = {
    {"save_yes", SaveScreen::kSaveMode, kYesX, true, {3}, {}, SaveScreen::kClosed, 11, {37}},
    {"save_refused", SaveScreen::kSaveMode, kYesX, false, {3}, {}, SaveScreen::kSaveMode, 11, {37, 62}},
    {"save_no", SaveScreen::kSaveMode, kNoX, true, {}, {}, SaveScreen::kSaveMode, 12, {37}},
    {"load_yes", SaveScreen::kLoadMode, kYesX, true, {}, {2}, SaveScreen::kClosed, 0, {37}},
    {"load_no", SaveScreen::kLoadMode, kNoX, true, {}, {}, SaveScreen::kLoadMode, 0, {37}},
};

class SaveScreenAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(SaveScreenAnswer, OnRowFourActsOnSlotThree) {
  const Answer& a = GetParam();
  SaveScreenRig s;
  s.acceptSaves = a.writerAccepts;
  saveStage(2, 7);
  SaveScreen& screen = s.open(a.mode);
  s.click(kRowX, rowY(4));
  ASSERT_EQ(screen.selected, 4);
  s.frame(a.x, kButtonY);
  s.clearSounds();
  const bool open = s.frame(a.x, kButtonY, true);
  EXPECT_EQ(s.writes, a.writes);
  EXPECT_EQ(s.loads, a.loads);
  EXPECT_EQ(screen.mode, a.modeAfter);
  EXPECT_EQ(open, a.modeAfter != SaveScreen::kClosed) << "the host closes once the screen has done its job";
  EXPECT_EQ(screen.selected, 0);
  EXPECT_EQ(screen.hover, a.hoverAfter);
  EXPECT_EQ(screen.prevHover, a.hoverAfter);
  EXPECT_EQ(s.played(), a.sounds);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveScreenAnswer, ::testing::ValuesIn(kAnswers),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SaveScreenChoice, ARightClickCancelsTheChoiceAndASecondClosesTheView) {
  SaveScreenRig s;
  SaveScreen& screen = s.open(SaveScreen::kSaveMode);
  s.click(kRowX, rowY(5));
  ASSERT_EQ(screen.selected, 5);
  EXPECT_TRUE(s.click(kRowX, rowY(5), true)) << "the screen took the first";
  EXPECT_EQ(screen.selected, 0);
  EXPECT_EQ(s.input.prevRightButton, 1);
  EXPECT_FALSE(s.click(kRowX, rowY(5), true));
  EXPECT_EQ(screen.mode, SaveScreen::kSaveMode) << "the host closes its view; the mode stays for the next opening";
  EXPECT_TRUE(s.writes.empty());
}

TEST(SaveScreenChoice, AHeldButtonIsNoNewClick) {
  SaveScreenRig s;
  SaveScreen& screen = s.open(SaveScreen::kSaveMode);
  s.frame(kRowX, rowY(2), true);
  ASSERT_EQ(screen.selected, 2);
  // Held from the row onto yes, then released: nothing answers.
  s.frame(kYesX, kButtonY, true);
  s.frame(kYesX, kButtonY);
  EXPECT_TRUE(s.writes.empty());
  EXPECT_EQ(screen.selected, 2);
  EXPECT_TRUE(s.frame(kRowX, rowY(2), false, true) && s.frame(kRowX, rowY(2), false, true))
      << "a held right button closes nothing";
}

}  // namespace
}  // namespace kestrel::testing
