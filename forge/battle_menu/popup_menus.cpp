// ".\spr\popup.pxr": the main menu, the command menu and the system
// submenu in a column 66 wide, and beside it at x + 66 the same column with
// every entry lit. The game copies a hovered entry's 54 x 21 cell from the
// lit column over the menu, so the two columns are alike outside the cells.
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

struct MenuBlock {
  int top, height, entryX, entryY, entries;
  const char* key;  // the entries' texts: key.1, key.2, ...
};

constexpr MenuBlock kMenus[3] = {
    {L::kMainMenuTop, L::kMainMenuHeight, L::kMainMenuEntryX, L::kMainMenuEntryY, L::kMainMenuEntries, "main"},
    {L::kCommandMenuTop, L::kCommandMenuHeight, L::kCommandMenuEntryX, L::kCommandMenuEntryY, L::kCommandMenuEntries,
     "command"},
    {L::kSubmenuTop, L::kSubmenuHeight, L::kSubmenuEntryX, L::kSubmenuEntryY, L::kSubmenuEntries, "system"},
};

constexpr float kEntrySize = 12.5f;
constexpr float kEntryMinSize = 10;

void paintMenu(Canvas& c, const MenuBlock& m, const AuthoredText& texts, bool lit) {
  drawFrame(c, {0, m.top, L::kMenuWidth, m.top + m.height});
  for (int e = 0; e < m.entries; ++e) {
    const int top = m.top + m.entryY + L::kEntryHeight * e;
    const Rect cell{m.entryX, top, m.entryX + L::kEntryWidth, top + L::kEntryHeight};
    const std::string& text = texts.text(std::string(m.key) + "." + std::to_string(e + 1));
    // A faint rule between entries, inside the cell so the lit copy covers it.
    if (e > 0) c.fillRect({cell.left + 4, cell.top, cell.right - 4, cell.top + 1}, solid(rgb(0x3A4670)));
    if (lit) drawLitPlate(c, cell);
    const Rect inner{cell.left + 2, cell.top, cell.right - 2, cell.bottom};
    letterIn(c, inner, text, lit ? litLabelStyle(kEntrySize) : labelStyle(kEntrySize), Align::Centre, kEntryMinSize);
  }
}
}  // namespace

PxrPicture popupPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  PxrPicture sheet = keyedSheet(L::kPopupWidth, L::kPopupHeight);
  for (const bool lit : {false, true}) {
    Canvas column = Canvas::transparent(L::kMenuWidth, L::kPopupHeight);
    for (const MenuBlock& m : kMenus) paintMenu(column, m, texts, lit);
    place(sheet, column, lit ? L::kPopupLitOffset : 0, 0);
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
