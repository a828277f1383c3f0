// Drawing the main menu with its system submenu and the command menu with
// its spell and item lists: the hovered entry from the picture's lit half,
// the sound of a newly hovered entry and the cursor's menu shapes.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/menu_places.h"
#include "media/sound_bank.h"
#include "media/text_draw.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

bool inside(int px, int py, int x, int y, int width, int height) {
  return px >= x && px < x + width && py >= y && py < y + height;
}

// One row of a list picture (lit from the right half) at (x, y).
void drawListRow(Surface& target, const Sprite& picture, int x, int y, int row, bool lit) {
  if (!picture.sp_surface) return;
  const int left = lit ? layout::kListLitOffset : 0;
  const Rect source{left, row * layout::kListRowHeight, left + layout::kListWidth, (row + 1) * layout::kListRowHeight};
  target.bltFast(x, y, *picture.sp_surface, &source, true);
}

int listHeight(int rows) { return (rows + 2) * layout::kListRowHeight; }

}  // namespace

// A new entry under the cursor is heard once.
void BattleMenu::noteHovered(int entry) {
  if (entry != 0 && entry != hoveredEntry) PlayEffect(menu_sound::kMoveOnto);
  hoveredEntry = entry;
}

// The menu's rows of the popup picture at (x, y), with entry `lit` (0 for
// the first, -1 none) from the lit half.
void BattleMenu::drawMenuPicture(Surface& target, int x, int y, int top, int height, int entryX, int entryY, int lit) {
  if (!popupPicture.sp_surface) return;
  const Rect menu{0, top, layout::kMenuWidth, top + height};
  target.bltFast(x, y, *popupPicture.sp_surface, &menu, true);
  if (lit < 0) return;
  const int entryTop = top + entryY + lit * layout::kEntryHeight;
  const int litLeft = layout::kPopupLitOffset + entryX;
  const Rect entry{litLeft, entryTop, litLeft + layout::kEntryWidth, entryTop + layout::kEntryHeight};
  target.bltFast(x + entryX, y + entryY + lit * layout::kEntryHeight, *popupPicture.sp_surface, &entry, true);
}

void BattleMenu::drawMainMenu(Surface& target) {
  if (drawOpening(target, layout::kMainMenuTop, layout::kMainMenuHeight, menu_places::kMainOpensUpBelow)) return;
  const int entry = mainMenuEntry();
  const bool submenuShown = stickyEntry == menu_entry::kSystem;
  const int sub = submenuShown ? submenuEntry() : 0;
  noteHovered(sub != 0 ? sub : entry);
  drawMenuPicture(target, mainMenuX, mainMenuY, layout::kMainMenuTop, layout::kMainMenuHeight, layout::kMainMenuEntryX,
                  layout::kMainMenuEntryY, entry - menu_entry::kEndTurn);
  if (inside(cursorX, cursorY, mainMenuX, mainMenuY, layout::kMenuWidth, layout::kMainMenuHeight))
    cursorShape = cursor_shape::kOverMenu;
  if (!submenuShown) return;
  drawMenuPicture(target, submenuX, submenuY, layout::kSubmenuTop, layout::kSubmenuHeight, layout::kSubmenuEntryX,
                  layout::kSubmenuEntryY, sub - menu_entry::kSave);
  if (inside(cursorX, cursorY, submenuX, submenuY, layout::kMenuWidth, layout::kSubmenuHeight))
    cursorShape = cursor_shape::kOverMenu;
}

void BattleMenu::drawCommandMenu(Surface& target) {
  if (drawOpening(target, layout::kCommandMenuTop, layout::kCommandMenuHeight, menu_places::kCommandOpensUpBelow))
    return;
  const int entry = commandEntry();
  int inList = 0;
  if (stickyEntry == menu_entry::kMagic) inList = spellEntry();
  if (stickyEntry == menu_entry::kItem) inList = itemEntry();
  noteHovered(inList != 0 ? inList : entry);
  drawMenuPicture(target, commandMenuX, commandMenuY, layout::kCommandMenuTop, layout::kCommandMenuHeight,
                  layout::kCommandMenuEntryX, layout::kCommandMenuEntryY, entry - menu_entry::kStay);
  if (inside(cursorX, cursorY, commandMenuX, commandMenuY, layout::kMenuWidth, layout::kCommandMenuHeight))
    cursorShape = cursor_shape::kOverCommand;
  if (stickyEntry == menu_entry::kMagic) drawSpellList(target, inList);
  if (stickyEntry == menu_entry::kItem) drawItemList(target, inList);
}

// The header, one row per known spell (the row of its id) and the footer.
void BattleMenu::drawSpellList(Surface& target, int lit) {
  if (!orderUnit) return;
  const int known = std::clamp(orderUnit->stats[stat::kSpellCount], 0, stat::kSpellSlots);
  drawListRow(target, magicListPicture, spellListX, spellListY, 0, false);
  for (int k = 0; k < known; ++k) {
    const int y = spellListY + (k + 1) * layout::kListRowHeight;
    drawListRow(target, magicListPicture, spellListX, y, orderUnit->stats[stat::kSpells + k],
                lit == menu_entry::kFirstSpell + k);
  }
  drawListRow(target, magicListPicture, spellListX, spellListY + (known + 1) * layout::kListRowHeight,
              layout::kMagicListFooterRow, false);
  if (inside(cursorX, cursorY, spellListX, spellListY, layout::kListWidth, listHeight(known)))
    cursorShape = cursor_shape::kOverMenu;
}

// The header, one row per item id with a count (row id + 1) with the
// count beside it, and the footer.
void BattleMenu::drawItemList(Surface& target, int lit) {
  if (!scene_.party) return;
  drawListRow(target, itemListPicture, itemListX, itemListY, 0, false);
  int shown = 0;
  for (int id = 0; id < battle_stock::kKinds && shown < stockedKinds; ++id) {
    const int count = scene_.party->stock[static_cast<std::size_t>(id)];
    if (count == 0) continue;
    const int y = itemListY + (shown + 1) * layout::kListRowHeight;
    drawListRow(target, itemListPicture, itemListX, y, id + 1, lit == menu_entry::kFirstItem + shown);
    DrawNumber(target, itemListX + 81, y + 5, count, 0);
    ++shown;
  }
  drawListRow(target, itemListPicture, itemListX, itemListY + (shown + 1) * layout::kListRowHeight,
              layout::kItemListFooterRow, false);
  if (inside(cursorX, cursorY, itemListX, itemListY, layout::kListWidth, listHeight(shown)))
    cursorShape = cursor_shape::kOverMenu;
}

}  // namespace kestrel
