// Where the save screen finds the cursor: the slot rows with their gaps and
// the yes and no buttons of the confirmation, each at its edges, and the
// hover sound of a newly entered row or button.
#include <gtest/gtest.h>

#include <vector>

#include "saves/screen/save_screen_rig.h"

namespace kestrel::testing {
namespace {

struct HitCase {
  int x;
  int y;
  int hover;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ") -> " << c.hover; }

// Rows: x 180..456; d = y - 145 is on row d / 31 + 2 while d mod 31 <= 25;
// the area ends above y 362, where d mod 31 would be 0 again.
const HitCase kRowCases[] = {
    {180, 145, 2}, {179, 145, 0}, {456, 150, 2}, {457, 150, 0}, {300, 144, 0}, {300, 170, 2},  // d mod 31 = 25
    {300, 171, 0},                                                                             // 26: the gap
    {300, 175, 0},                                                                             // 30
    {300, 176, 3},                                                                             // the next row
    {300, 356, 8},                                // the last row's last line
    {300, 357, 0}, {300, 361, 0}, {300, 362, 0},  // d = 217: a ninth row, were the area not ended
};

// Buttons, while a slot waits: 280 <= x < 418 and 247 <= y <= 263;
// d = x - 280 is on button d / 69 while d mod 69 <= 50.
const HitCase kButtonCases[] = {
    {280, 247, 11}, {279, 250, 0},  {330, 250, 11},                                // d mod 69 = 50
    {331, 250, 0},                                                                 // 51
    {348, 250, 0},  {349, 250, 12}, {399, 263, 12}, {400, 250, 0}, {417, 250, 0},  // d = 137
    {418, 250, 0},  // d = 138: a third button, were the area not ended
    {300, 246, 0},  {300, 264, 0},
};

class SaveScreenRows : public ::testing::TestWithParam<HitCase> {};

TEST_P(SaveScreenRows, FindTheRowUnderTheCursorAndSoundOnEntering) {
  const HitCase& c = GetParam();
  SaveScreenRig s;
  SaveScreen& screen = s.open(SaveScreen::kSaveMode);
  s.frame(20, 20);
  s.clearSounds();
  s.frame(c.x, c.y);
  EXPECT_EQ(screen.hover, c.hover);
  EXPECT_EQ(screen.prevHover, c.hover);
  EXPECT_EQ(s.played(), c.hover != 0 ? std::vector<int>{38} : std::vector<int>{});
  // Staying on it is silent.
  s.clearSounds();
  s.frame(c.x, c.y);
  EXPECT_TRUE(s.played().empty());
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveScreenRows, ::testing::ValuesIn(kRowCases));

class SaveScreenButtons : public ::testing::TestWithParam<HitCase> {};

TEST_P(SaveScreenButtons, FindTheAnswerUnderTheCursorOnlyWhileASlotWaits) {
  const HitCase& c = GetParam();
  SaveScreenRig s;
  SaveScreen& screen = s.open(SaveScreen::kSaveMode);
  s.frame(c.x, c.y);
  const int before = screen.hover;  // the rows' answer there: no button yet
  EXPECT_LT(before, 11);
  s.click(300, 150);
  ASSERT_EQ(screen.selected, 2);
  s.frame(c.x, c.y);
  EXPECT_EQ(screen.hover, c.hover);
  EXPECT_EQ(screen.selected, 2) << "moving answers nothing";
}

INSTANTIATE_TEST_SUITE_P(Edges, SaveScreenButtons, ::testing::ValuesIn(kButtonCases));

}  // namespace
}  // namespace kestrel::testing
