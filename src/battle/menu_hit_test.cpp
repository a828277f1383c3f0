// Which entry of a menu or list lies under the cursor. The system, magic
// and item entries are sticky: once hovered they stay chosen while the
// cursor goes over to their submenu or list, until another entry of the
// same menu is hovered.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

// The bases of the entry numbers: each list's first row answers base + 1.
constexpr int kMainBase = menu_entry::kEndTurn - 1;
constexpr int kSubmenuBase = menu_entry::kSave - 1;
constexpr int kCommandBase = menu_entry::kStay - 1;
constexpr int kSpellBase = menu_entry::kFirstSpell - 1;
constexpr int kItemBase = menu_entry::kFirstItem - 1;

}  // namespace

int listEntryAt(int px, int py, int x, int y, int entries, int width, int base) {
  // A list without rows has no height to divide: nothing lies in it.
  if (entries <= 0) return 0;
  const int height = entries * layout::kEntryHeight;
  if (px < x || px >= x + width || py < y || py >= y + height) return 0;
  return (py - y) / (height / entries) + base + 1;
}

int BattleMenu::mainMenuEntry() {
  const int entry =
      listEntryAt(cursorX, cursorY, mainMenuX + layout::kMainMenuEntryX, mainMenuY + layout::kMainMenuEntryY,
                  layout::kMainMenuEntries, layout::kEntryWidth, kMainBase);
  if (entry != 0) {
    stickyEntry = entry == menu_entry::kSystem ? menu_entry::kSystem : 0;
    return entry;
  }
  return stickyEntry == menu_entry::kSystem && submenuEntry() != 0 ? menu_entry::kSystem : 0;
}

int BattleMenu::submenuEntry() const {
  return listEntryAt(cursorX, cursorY, submenuX + layout::kSubmenuEntryX, submenuY + layout::kSubmenuEntryY,
                     layout::kSubmenuEntries, layout::kEntryWidth, kSubmenuBase);
}

int BattleMenu::commandEntry() {
  const int entry = listEntryAt(cursorX, cursorY, commandMenuX + layout::kCommandMenuEntryX,
                                commandMenuY + layout::kCommandMenuEntryY, layout::kCommandMenuEntries,
                                layout::kEntryWidth, kCommandBase);
  if (entry != 0) {
    stickyEntry = static_cast<uint8_t>(entry == menu_entry::kMagic || entry == menu_entry::kItem ? entry : 0);
    return entry;
  }
  if (stickyEntry == menu_entry::kMagic && spellEntry() != 0) return menu_entry::kMagic;
  if (stickyEntry == menu_entry::kItem && itemEntry() != 0) return menu_entry::kItem;
  return 0;
}

int BattleMenu::spellEntry() const {
  // A unit knows at most twelve spells, whatever its count says.
  const int known = orderUnit ? std::clamp(orderUnit->stats[stat::kSpellCount], 0, stat::kSpellSlots) : 0;
  return listEntryAt(cursorX, cursorY, spellListX + layout::kListEntryX, spellListY + layout::kListEntryY, known,
                     layout::kListEntryWidth, kSpellBase);
}

int BattleMenu::itemEntry() const {
  return listEntryAt(cursorX, cursorY, itemListX + layout::kListEntryX, itemListY + layout::kListEntryY, stockedKinds,
                     layout::kListEntryWidth, kItemBase);
}

}  // namespace kestrel
