// The save screen drawn with the forged pictures and fonts, against
// pictures kept in golden/ (the part of the screen it covers): save mode
// with slot 3 chosen and yes lit, load mode with the cursor on slot 1.
// KESTREL_UPDATE_GOLDEN=1 rewrites them after a deliberate change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/png_image.h"
#include "saves/screen/save_screen_rig.h"
#include "support/golden_png.h"

namespace kestrel::testing {
namespace {

// The header's left and top to the window's right and bottom.
constexpr Rect kCovered{76, 86, 501, 394};

RgbImage coveredPart(const Surface& target) {
  Surface part(kCovered.width(), kCovered.height(), target.layout());
  part.bltFast(0, 0, target, &kCovered, false);
  return imageOf(part);
}

void fillSlots() {
  slotSummaries[0] = {1, 12, 1, 0};
  slotSummaries[2] = {23, 7, 25, 2};
  slotSummaries[5] = {87, 255, 84, 1};
}

struct GoldenCase {
  const char* name;
  int8_t mode;
  int rowClicked;  // 0: none
  int cursorX;
  int cursorY;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

const GoldenCase kCases[] = {
    {"save_mode_yes_lit", SaveScreen::kSaveMode, 4, 300, 255},
    {"load_mode_row_lit", SaveScreen::kLoadMode, 0, 300, 150},
};

class SaveScreenGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SaveScreenGolden, MatchesItsPicture) {
  const GoldenCase& c = GetParam();
  SaveScreenRig s;
  fillSlots();
  s.open(c.mode);
  if (c.rowClicked != 0) s.click(300, 145 + (c.rowClicked - 2) * 31 + 10);
  s.target.fill(nullptr, 0x2945);
  s.frame(c.cursorX, c.cursorY);
  const RgbImage drawn = coveredPart(s.target);

  testing::expectGoldenPng(
      drawn, std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/saves/screen/golden" / (std::string(c.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveScreenGolden, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SaveScreenDraw, AClosedScreenDrawsNothing) {
  SaveScreenRig s;
  fillSlots();
  SaveScreen& screen = s.open(SaveScreen::kSaveMode);
  s.target.fill(nullptr, 0x2945);
  screen.mode = SaveScreen::kClosed;
  screen.Draw(s.target);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(s.target.at(x, y), 0x2945) << x << ", " << y;
}

}  // namespace
}  // namespace kestrel::testing
