// The character screen's frame: its own cursor, what lies under it, the
// left-hand buttons, the portrait area and the overview, skills and tools
// pages (the outfit page has a file of its own).
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/character_screen.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {

namespace L = charinfo_layout;

constexpr int kCursorMaxX = 635;
constexpr int kCursorMaxY = 475;
constexpr int kScrollRepeatMs = 150;
constexpr int kPageLeaving = 6;
// Tool page elements past the four rows.
constexpr int kArrowUpElement = 5;
constexpr int kArrowDownElement = 6;

bool within(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

int columnButtonAt(const L::Column& column, int x, int y) {
  if (!within(x, column.left, column.left + column.width)) return 0;
  const int dy = y - column.top;
  if (dy < 0 || dy >= column.pitch * column.count) return 0;
  return dy % column.pitch <= column.height ? dy / column.pitch + 1 : 0;
}

int pageButtonAt(int x, int y) {
  if (x > L::kExitRightOf && y > L::kExitBelow) return L::kExitButton;
  return columnButtonAt(L::kPageButtons, x, y);
}

void CharacterScreen::update() {
  moveCursor();
  updateHover();
  pickTimer += scene_.frameDeltaMs;
  if (dialog == 3) {
    dialogTimer += scene_.frameDeltaMs;
    if (dialogTimer >= 1500) dialog = 0;
  }
  if (leftClicked() || rightClicked()) PlayEffect(menu_sound::kChoose);
  if (leftClicked() && hoverButton != 0) {
    pageButtons();
    return;
  }
  if (page != 1 && page != kPageLeaving) portraitClick();
  switch (page) {
    case 1: overviewClick(); break;
    case 3: outfitUpdate(); break;
    case 5: toolsUpdate(); break;
    default: break;  // the person and skills pages only show
  }
}

// Twice the mouse's motion, kept on the screen.
void CharacterScreen::moveCursor() {
  cursorX = std::clamp(cursorX + 2 * mouseDX(), 0, kCursorMaxX);
  cursorY = std::clamp(cursorY + 2 * mouseDY(), 0, kCursorMaxY);
}

// What is under the cursor now; moving onto a button or an element plays
// the hover sound once.
void CharacterScreen::updateHover() {
  const int button = pageButtonAt(cursorX, cursorY);
  int element = 0;
  switch (page) {
    case 1: element = overviewAt(cursorX, cursorY); break;
    case 3: element = outfitAt(cursorX, cursorY); break;
    case 4: element = spellAt(cursorX, cursorY); break;
    case 5: element = toolAt(cursorX, cursorY); break;
    default: break;
  }
  if ((button != 0 && button != hoverButton) || (element != 0 && element != hover)) PlayEffect(menu_sound::kMoveOnto);
  hoverButton = button;
  hover = element;
}

void CharacterScreen::pageButtons() {
  consumeClick();
  page = hoverButton;
  selectedSlot = 0;
  dialog = 0;
  if (page == kPageLeaving) leave();
}

// The portrait shows the next present character (left button) or the
// previous one (right), round the ten.
void CharacterScreen::portraitClick() {
  const bool left = leftClicked();
  if (!left && !rightClicked()) return;
  if (!within(cursorX, L::kPortraitAreaLeft, L::kPortraitAreaRight) ||
      !within(cursorY, L::kPortraitAreaTop, L::kPortraitAreaBottom))
    return;
  consumeClick();
  const int n = static_cast<int>(characters.size());
  const int step = left ? 1 : n - 1;
  for (int c = (current + step) % n; c != current; c = (c + step) % n) {
    if (!characters[static_cast<std::size_t>(c)].present) continue;
    current = c;
    break;
  }
  // Ours: the outfit page's choice belonged to the character left.
  selectedSlot = 0;
  dialog = 0;
}

// The present characters' boxes: left column first, four a column; the
// element is the place in the list from 1.
int CharacterScreen::overviewAt(int x, int y) const {
  for (int k = 0; k < std::min(presentCount, 2 * L::kListPerColumn); ++k) {
    const bool right = k >= L::kListPerColumn;
    const int row = k % L::kListPerColumn;
    const int bx = right ? L::kListRightX : L::kListLeftX;
    const int by = (right ? L::kListRightY : L::kListLeftY) + L::kListPitch * row;
    if (within(x, bx, bx + L::kBoxWidth) && within(y, by, by + L::kBoxHeight)) return k + 1;
  }
  return 0;
}

void CharacterScreen::overviewClick() {
  if (!leftClicked() || hover == 0) return;
  consumeClick();
  current = presentAt(hover - 1);
  page = 2;
}

// The known spells in two columns of five, from 1.
int CharacterScreen::spellAt(int x, int y) const {
  const Character& c = characters[static_cast<std::size_t>(current)];
  for (int k = 0; k < c.spellCount; ++k) {
    const int sx = k < L::kSpellsPerColumn ? L::kSpellLeftX : L::kSpellRightX;
    const int sy = L::kSpellTop + L::kSpellPitch * (k % L::kSpellsPerColumn);
    if (within(x, sx, sx + L::kSpellWidth) && within(y, sy, sy + L::kSpellHeight)) return k + 1;
  }
  return 0;
}

// The four rows (1..4, only those showing an item) and the two arrows.
int CharacterScreen::toolAt(int x, int y) const {
  if (within(x, L::kArrowX, L::kArrowX + L::kArrowWidth)) {
    if (within(y, L::kArrowUpY, L::kArrowUpY + L::kArrowHeight)) return kArrowUpElement;
    if (within(y, L::kArrowDownY, L::kArrowDownY + L::kArrowHeight)) return kArrowDownElement;
  }
  const int row = columnButtonAt(L::kToolRows, x, y);
  return row != 0 && stockedId(toolFirst + row - 1) >= 0 ? row : 0;
}

// An arrow scrolls by a row when clicked and again every 150 ms while the
// button stays down on it.
void CharacterScreen::toolsUpdate() {
  const bool onArrow = hover == kArrowUpElement || hover == kArrowDownElement;
  const int step = hover == kArrowUpElement ? -1 : 1;
  if (!onArrow) return;
  if (leftClicked()) {
    consumeClick();
    scrollTools(step);
    dialogTimer = 0;
    return;
  }
  if (!leftDown()) return;
  dialogTimer += scene_.frameDeltaMs;
  while (dialogTimer >= kScrollRepeatMs) {
    dialogTimer -= kScrollRepeatMs;
    scrollTools(step);
  }
}

// The first row shown stays where four rows still show items.
void CharacterScreen::scrollTools(int step) {
  toolFirst = std::clamp(toolFirst + step, 0, std::max(0, toolCount - L::kToolRowsShown));
}

}  // namespace kestrel
