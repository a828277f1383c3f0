// The stage titles the save screen writes beside each saved stage and the
// forge letters into the title cards: every stage a game can be saved in
// and every map with a title card has one, and each fits the room between
// the title's column and the turn's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "map/stage_map_table.h"
#include "rules/stage_table.h"
#include "rules/stage_title_table.h"
#include "saves/save_screen_layout.h"

namespace kestrel {
namespace {

// The pen's advance of DrawString: 12 a syllable, 6 an ASCII character.
int drawnWidth(const char* johab) {
  int width = 0;
  for (const char* p = johab; *p != 0;) {
    const bool syllable = static_cast<unsigned char>(*p) >= 0x80;
    width += syllable ? 12 : 6;
    p += syllable && p[1] != 0 ? 2 : 1;
  }
  return width;
}

TEST(StageTitles, EveryStageAndTitledMapHasATitleThatFitsBeforeTheTurn) {
  static_assert(save_layout::kTitleX + kStageTitleMaxWidth < save_layout::kTurnX);
  for (int s = 0; s < kStageTitleRows; ++s) {
    SCOPED_TRACE(s);
    const GameText& title = StageTitleTable[static_cast<std::size_t>(s)];
    const bool needed = isStageNumber(s) || StageMapTable[static_cast<std::size_t>(s)].isStage();
    EXPECT_EQ(!title.utf8.empty(), needed);
    EXPECT_EQ(std::strlen(title.johab) == 0, title.utf8.empty());
    EXPECT_LE(drawnWidth(title.johab), kStageTitleMaxWidth) << title.utf8;
  }
  static_assert(StageMapTable.size() == kStageTitleRows, "a map past the table would have no title card");
  // No stage a game can be saved in lies beyond the table.
  for (int s = kStageTitleRows; s < kStageCount; ++s) EXPECT_FALSE(isStageNumber(s)) << s;
}

}  // namespace
}  // namespace kestrel
