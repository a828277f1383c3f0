// Opening the main menu and the command menu: where they and their
// submenus and lists go so that none leaves the screen, and the animation
// that grows each menu out of its anchor.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/menu_places.h"
#include "media/sound_bank.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

// A list's top: `wanted`, moved up so that a list of `rows` entries (with
// its header and footer) ends above y 478, and never above the screen.
int listTop(int wanted, int rows) {
  const int height = layout::kListRowHeight * rows + 2 * layout::kListRowHeight;
  return std::max(0, std::min(wanted, 478 - height));
}

// A list beside the command menu: to its right, or to its left when it
// would pass x 525.
int listLeft(int menuX) {
  const int right = menuX + layout::kMenuWidth;
  return right > 525 ? menuX - layout::kListWidth : right;
}

}  // namespace

void BattleMenu::openMainMenu() {
  stickyEntry = 0;
  mainMenuX = cursorX > 574 ? cursorX - layout::kMenuWidth : cursorX;
  submenuX = mainMenuX + layout::kMenuWidth > 573 ? mainMenuX - layout::kMenuWidth : mainMenuX + layout::kMenuWidth;
  mainMenuY = cursorY > menu_places::kMainOpensUpBelow ? cursorY - layout::kMainMenuHeight : cursorY;
  submenuY = mainMenuY + 212 >= kScreenHeight ? 374 : mainMenuY + 106;
  openAnchorX = cursorX;
  openAnchorY = cursorY;
  openClock = 0;
  hoveredEntry = 0;
  state = menu_state::kMainMenu;
  PlayEffect(menu_sound::kOpen);
}

void BattleMenu::openCommandMenu(Unit* unit) {
  if (!unit) return;
  if (!orderUnit) orderUnit = unit;
  if (scene_.party && !scene_.party->selected) scene_.party->selected = unit;
  const int scrollX = static_cast<int>(scene_.map->scrollX);
  const int scrollY = static_cast<int>(scene_.map->scrollY);
  const int ax = std::clamp(static_cast<int>(unit->x) + 100 - 25 - scrollX, 0, kScreenWidth - 1);
  const int ay = std::clamp(static_cast<int>(unit->y) - scrollY, 0, kScreenHeight - 1);
  commandMenuX = ax > 574 ? ax - layout::kMenuWidth : ax;
  commandMenuY = ay > menu_places::kCommandOpensUpBelow ? ay - layout::kCommandMenuHeight : ay;
  spellListX = itemListX = listLeft(commandMenuX);
  stockedKinds = 0;
  if (scene_.party)
    for (int id = 0; id < battle_stock::kKinds; ++id)
      stockedKinds += scene_.party->stock[static_cast<std::size_t>(id)] != 0;
  spellListY = listTop(commandMenuY + 32, unit->stats[stat::kSpellCount]);
  itemListY = listTop(commandMenuY + 53, stockedKinds);
  stickyEntry = 0;
  openAnchorX = ax;
  openAnchorY = ay;
  openClock = 0;
  hoveredEntry = 0;
  state = menu_state::kCommandMenu;
  PlayEffect(menu_sound::kOpen);
}

bool BattleMenu::fullyOpen() const { return openClock >= layout::kMenuWidth; }

// One frame of the opening animation of the menu picture's rows from
// `top`, `height` high: a rectangle growing from the anchor, to its left
// past x 574 and upwards below `opensUpBelow`. True while it still grows.
bool BattleMenu::drawOpening(Surface& target, int top, int height, int opensUpBelow) {
  if (fullyOpen()) return false;
  openClock += menu_places::kOpenRate * scene_.frameDeltaMs;
  const int width = std::min(layout::kMenuWidth, static_cast<int>(openClock));
  const int tall = std::min(height, static_cast<int>(height * openClock / layout::kMenuWidth));
  const int left = openAnchorX > 574 ? openAnchorX - width : openAnchorX;
  const int upper = openAnchorY > opensUpBelow ? openAnchorY - tall : openAnchorY;
  if (width > 0 && tall > 0 && popupPicture.sp_surface) {
    const Rect source{0, top, layout::kMenuWidth, top + height};
    const Rect dest{left, upper, left + width, upper + tall};
    target.blt(&dest, *popupPicture.sp_surface, &source, true);
  }
  return true;
}

}  // namespace kestrel
