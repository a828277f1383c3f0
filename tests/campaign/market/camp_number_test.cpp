// The camp's numbers show every digit, ending on DrawNumber's last digit,
// with the game's forged font sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/market.h"
#include "forge/forge.h"
#include "media/font_sheets.h"
#include "media/text_draw.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

// Columns of the surface with any pixel other than the ground.
std::vector<int> inkedColumns(const Surface& s) {
  std::vector<int> columns;
  for (int x = 0; x < s.width(); ++x)
    for (int y = 0; y < s.height(); ++y)
      if (s.at(x, y) != 0) {
        columns.push_back(x);
        break;
      }
  return columns;
}

TEST(CampNumber, EveryDigitShowsRightAlignedOnDrawNumbersLastDigit) {
  testing::HeadlessRig rig;
  forge::Output out(rig.folder().path());
  const auto& all = forge::generators();
  const auto fonts = std::find_if(all.begin(), all.end(), [](const forge::Generator& g) { return g.name == "fonts"; });
  ASSERT_NE(fonts, all.end());
  fonts->run(out);
  LoadFonts();
  struct Case {
    int value;
    int lastDigits;  // what DrawNumber shows of it
  } cases[] = {{12345, 345}, {7, 7}, {100000, 0}, {-250, 250}};
  constexpr int kX = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Surface camp(200, 20, Layout::Rgb565), plain(200, 20, Layout::Rgb565);
    camp.fill(nullptr, 0);
    plain.fill(nullptr, 0);
    DrawCampNumber(camp, kX, 2, c.value, 0);
    DrawNumber(plain, kX, 2, c.lastDigits, 0);
    const auto campInk = inkedColumns(camp);
    const auto plainInk = inkedColumns(plain);
    ASSERT_FALSE(campInk.empty());
    ASSERT_FALSE(plainInk.empty());
    EXPECT_EQ(campInk.back(), plainInk.back()) << "the same last digit";
    const int digits = static_cast<int>(std::to_string(c.value).size());
    EXPECT_GE(campInk.front(), kX + 18 - 6 * digits);
    EXPECT_LT(campInk.front(), kX + 18 - 6 * (digits - 1)) << "the first character's cell";
    // The last digit is the same glyph as DrawNumber's.
    for (int x = kX + 12; x < kX + 18; ++x)
      for (int y = 0; y < 20; ++y) ASSERT_EQ(camp.at(x, y), plain.at(x, y)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace kestrel
