// The save screen's picture: the window, the mode's header, the lit row,
// the seven slots' lines and, while a slot waits, the confirmation box.
#include <cstddef>

#include "media/text_draw.h"
#include "platform/rect.h"
#include "rules/stage_title_table.h"
#include "saves/save_files.h"
#include "saves/save_screen.h"
#include "saves/save_screen_layout.h"
#include "text/game_text.h"

namespace kestrel {

namespace L = save_layout;

namespace {
// Paints the open screen from back to front, reading the state that the input step left behind and
// changing none of it. The mode picks the save or load half of the header, box and button sheets.
// The selected row decides both which bar stays lit and whether the confirmation box covers the
// list, while the lines of text come from the shared slot summaries.
constexpr int kFontColour = 0;
constexpr bool kKeyed = true;
constexpr bool kPlain = false;

// A stage number outside the table gives an empty title instead of a read past its ends.
const char* stageTitle(int stage) {
  if (stage < 0 || stage >= kStageTitleRows) return "";
  return StageTitleTable[static_cast<std::size_t>(stage)].johab;
}
}  // namespace

void SaveScreen::Draw(Surface& target) {
  // The pieces below are cut by mode - 17, so a closed screen (mode 0) must not get past this
  // line.
  if (mode == kClosed) return;
  target.bltFast(L::kWindowX, L::kWindowY, *windowPicture.sp_surface, nullptr, kKeyed);
  drawHeader(target);
  drawBar(target);
  drawSlotLines(target);
  if (selected != 0) drawConfirmation(target);
}

void SaveScreen::drawHeader(Surface& target) const {
  // The sheet's column 0 is skipped. Saving cuts from 1 up to but not including 177, loading from
  // 177 up to 353, the sheet's width.
  const int left = modeColumn() * L::kHeaderPiece + 1;
  const Rect piece{left, 0, left + L::kHeaderPiece, L::kHeaderHeight};
  target.bltFast(L::kHeaderX, L::kHeaderY, *headerPicture.sp_surface, &piece, kKeyed);
}

// The chosen slot stays lit while it waits; else the row under the cursor.
void SaveScreen::drawBar(Surface& target) const {
  const int row = selected != 0 ? selected : hover;
  if (row < L::kFirstRow || row > L::kLastRow) return;
  const int k = row - L::kFirstRow;
  const Rect piece{0, k * L::kBarRowHeight, L::kBarWidth, (k + 1) * L::kBarRowHeight};
  target.bltFast(L::kRowLeft, L::kRowTop + k * L::kRowPitch, *barPicture.sp_surface, &piece, kPlain);
}

void SaveScreen::drawSlotLines(Surface& target) const {
  for (int i = 0; i < L::kSlotRows; ++i) {
    const SlotSummary& slot = slotSummaries[static_cast<std::size_t>(i)];
    const int y = L::kTextTop + i * L::kRowPitch;
    DrawString(target, L::kStX, y, "St", kFontColour);
    // Stage 0 marks an empty slot, the same test by which a click on it is ignored in load mode.
    if (slot.stage != 0) {
      DrawNumber(target, L::kEnteredX, y, slot.stagesEntered, kFontColour);
      DrawString(target, L::kTitleX, y, stageTitle(slot.stage), kFontColour);
      DrawNumber(target, L::kTurnX, y, slot.turn, kFontColour);
    } else {
      DrawString(target, L::kEmptyEnteredX, y, " -", kFontColour);
      DrawString(target, L::kTitleX, y, "---------------------", kFontColour);
      DrawString(target, L::kTurnX, y, "  -", kFontColour);
    }
    DrawString(target, L::kTurnWordX, y, gameText<"턴">.johab, kFontColour);
  }
}

void SaveScreen::drawConfirmation(Surface& target) const {
  const int m = modeColumn();
  const Rect box{m * L::kBoxWidth + 1, 0, m * L::kBoxWidth + 1 + L::kBoxWidth, L::kBoxHeight};
  target.bltFast(L::kBoxX, L::kBoxY, *confirmBox.sp_surface, &box, kKeyed);
  const int column = m * L::kButtonWidth;
  if (hover == L::kYesHover) {
    const Rect yes{column, 0, column + L::kButtonWidth, L::kButtonHeight};
    target.bltFast(L::kYesX, L::kButtonTop, *buttonText.sp_surface, &yes, kPlain);
  } else if (hover == L::kNoHover) {
    const Rect no{column, L::kButtonHeight, column + L::kButtonWidth, 2 * L::kButtonHeight};
    target.bltFast(L::kNoX, L::kButtonTop, *buttonText.sp_surface, &no, kPlain);
  }
}

}  // namespace kestrel
