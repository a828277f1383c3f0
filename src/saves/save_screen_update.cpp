// The save screen's frame of input: which row or button the cursor is
// over, the slot chosen, the answer to the confirmation, the hover sound.
#include "media/sound_bank.h"
#include "saves/save_files.h"
#include "saves/save_screen.h"
#include "saves/save_screen_layout.h"

namespace kestrel {

namespace L = save_layout;

namespace {
constexpr int kClickSound = 37;
constexpr int kHoverSound = 38;
constexpr int kRefusedSound = 62;

bool isRow(int hover) { return hover >= L::kFirstRow && hover <= L::kLastRow; }
}  // namespace

void SaveScreen::Update(Input& input) {
  hitRows();
  if (!chooseSlot(input)) return;
  if (selected != 0) confirm(input);
  if (hover != prevHover && hover != 0) PlayEffect(kHoverSound);
  prevHover = hover;
}

// The rows are 26 lines high with a 5-line gap under each.
void SaveScreen::hitRows() {
  hover = 0;
  if (cursorX < L::kRowLeft || cursorX > L::kRowRight || cursorY < L::kRowTop || cursorY >= L::kRowsBottom) return;
  const int d = cursorY - L::kRowTop;
  if (d % L::kRowPitch <= L::kRowLastLine) hover = static_cast<int8_t>(d / L::kRowPitch + L::kFirstRow);
}

// False when the frame's work ends here: a click on an empty slot while
// loading, which takes nothing, not even the hover sound.
bool SaveScreen::chooseSlot(Input& input) {
  if (!input.leftClicked() || selected != 0 || !isRow(hover)) return true;
  if (mode == kLoadMode && slotSummaries[static_cast<std::size_t>(hover - L::kFirstRow)].stage == 0) return false;
  selected = hover;
  input.prevLeftButton = 1;
  PlayEffect(kClickSound);
  return true;
}

// Yes and no are 51 columns wide, 69 apart.
void SaveScreen::hitButtons() {
  hover = 0;
  if (cursorX < L::kButtonLeft || cursorX >= L::kButtonsEnd || cursorY < L::kButtonTop || cursorY > L::kButtonBottom)
    return;
  const int d = cursorX - L::kButtonLeft;
  if (d % L::kButtonPitch <= L::kButtonLastColumn) hover = static_cast<int8_t>(L::kYesHover + d / L::kButtonPitch);
}

void SaveScreen::confirm(Input& input) {
  hitButtons();
  if (input.leftClicked() && hover == L::kYesHover) {
    mode == kSaveMode ? confirmSave() : confirmLoad();
  } else if (input.leftClicked() && hover == L::kNoHover) {
    PlayEffect(kClickSound);
    // Back to the list: loading also forgets what the cursor was over.
    if (mode == kSaveMode) {
      selected = 0;
    } else {
      backToSlots();
    }
  } else if (input.rightClicked()) {
    // Taken here, so the host sees no right click and stays open.
    input.prevRightButton = 1;
    selected = 0;
  }
}

// A save the file cannot hold is refused and written nowhere: the screen
// says so and stays on its slots.
void SaveScreen::confirmSave() {
  PlayEffect(kClickSound);
  const bool written = saveScreenHost.write && saveScreenHost.write(selected - 1);
  selected = 0;
  if (written) {
    mode = kClosed;
  } else {
    PlayEffect(kRefusedSound);
  }
}

void SaveScreen::confirmLoad() {
  PlayEffect(kClickSound);
  mode = kClosed;
  const int slotIndex = selected - L::kFirstRow;
  if (saveScreenHost.load) saveScreenHost.load(slotIndex);
  backToSlots();
}

void SaveScreen::backToSlots() { prevHover = hover = selected = 0; }

}  // namespace kestrel
