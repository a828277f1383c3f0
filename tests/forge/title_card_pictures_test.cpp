// The title card's condition panels: one strip per row of the game's
// condition texts, whatever the texts folder says.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "forge/battle/battle_layout.h"
#include "forge/battle/battle_pictures.h"
#include "forge/common/authored_text.h"
#include "forge/common/utf8.h"
#include "rules/condition_text_table.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

bool lettering(uint16_t p) {
  const int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
  return p != 0 && r > 24 && g > 24 && b > 20;  // the lines' cream, not a gem's blue or red
}

int letters(std::string_view utf8) {
  const std::u32string text = decodeUtf8(utf8);
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char32_t c) { return c != U' '; }));
}

TEST(ConditionPanels, EveryRowIsLetteredWithTheGamesConditionText) {
  const PxrPicture p = battle::conditionPicture();
  ASSERT_EQ(p.width, battle::kConditionWidth);
  ASSERT_EQ(p.height, battle::conditionRowTop(kConditionRows - 1) + battle::kConditionRowHeight);
  // The right end of each row's lettering, right of its gem.
  int right[kConditionRows] = {};
  for (int n = 1; n < kConditionRows; ++n) {
    const int top = battle::conditionRowTop(n);
    int ink = 0;
    right[n] = -1;
    for (int y = top; y < top + battle::kConditionRowHeight; ++y)
      for (int x = 28; x < p.width - 5; ++x)
        if (lettering(p.at(x, y))) ++ink, right[n] = std::max(right[n], x);
    EXPECT_GT(ink, 40) << "row " << n;
  }
  // A strip is its own row's text: a line two letters longer ends further
  // right.
  for (int a = 1; a < kConditionRows; ++a)
    for (int b = 1; b < kConditionRows; ++b)
      if (letters(conditionText(a).utf8) >= letters(conditionText(b).utf8) + 2) {
        EXPECT_GT(right[a], right[b]) << "rows " << a << " and " << b;
      }
}

TEST(ConditionPanels, NumberedLinesInTheTextsFileChangeNothing) {
  const PxrPicture shipped = battle::conditionPicture();
  testing::TempFolder folder;
  const std::filesystem::path saved = textsRoot();
  {
    std::ofstream file(folder / "conditions.txt");
    file << "heading.victory = 승리 조건\nheading.defeat = 패배 조건\n";
    for (int n = 1; n < kConditionRows; ++n) file << AuthoredText::number(n) << " = 다른 글\n";
  }
  setTextsRoot(folder.path());
  const PxrPicture modded = battle::conditionPicture();
  setTextsRoot(saved);
  EXPECT_EQ(modded.pixels, shipped.pixels);
}

}  // namespace
}  // namespace kestrel::forge
