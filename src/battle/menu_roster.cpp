// The party roster: a card per party unit in list order, five to a column
// in two columns; the card under the cursor is lit, and a left click on a
// card pans the camera to its unit.
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

constexpr int kRosterCards = 2 * layout::kRosterPerColumn;

// The corner of the roster's card `index` (list order).
void cardCorner(int index, int& x, int& y) {
  x = index < layout::kRosterPerColumn ? layout::kRosterLeftX : layout::kRosterRightX;
  y = layout::kRosterTop + layout::kUnitBoxHeight * (index % layout::kRosterPerColumn);
}

bool onCard(int px, int py, int x, int y) {
  return px >= x && px < x + layout::kUnitBoxWidth && py >= y && py < y + layout::kUnitBoxHeight;
}

}  // namespace

void BattleMenu::drawRoster(Surface& target) {
  if (!scene_.party) return;
  Unit* chosen = nullptr;
  int index = 0;
  for (Unit* u = scene_.party->units.next; u != &scene_.party->units && index < kRosterCards; u = u->next, ++index) {
    int x = 0, y = 0;
    cardCorner(index, x, y);
    const bool lit = onCard(cursorX, cursorY, x, y);
    if (lit) chosen = u;
    drawUnitCard(target, x, y, *u, lit);
  }
  if (!chosen || !leftClicked()) return;
  consumeClick();
  state = menu_state::kIdle;
  scene_.panCamera(static_cast<int>(chosen->x) - 300, static_cast<int>(chosen->y) - 200);
}

}  // namespace kestrel
