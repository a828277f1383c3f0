// The battle menu's draw, last in every battle frame, over everything: the
// information boxes, the open menu or window, the phase banner, the reward
// message box and the cursor. Also what other parts tell the menu: boxes
// closed, a unit gone, a level-up's place.
#include "battle/battle_menu.h"

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"

namespace kestrel {

void BattleMenu::draw() {
  Surface* target = scene_.screen().drawTarget;
  advanceMessage();
  if (!target) return;
  drawSmallBox(*target);
  drawLargeBox(*target);
  switch (state) {
    case menu_state::kMainMenu: drawMainMenu(*target); break;
    case menu_state::kCommandMenu: drawCommandMenu(*target); break;
    case menu_state::kOverview: drawOverview(*target); break;
    case menu_state::kRoster: drawRoster(*target); break;
    case menu_state::kConditions: drawConditions(*target); break;
    case menu_state::kSettings: drawSettings(*target); break;
    case menu_state::kQuit: drawQuit(*target); break;
    case menu_state::kBanner: drawBanner(*target); break;
    case menu_state::kSave:
    case menu_state::kLoad: runSaveScreen(); break;
    default: break;
  }
  drawMessage(*target);
  drawCursor(*target);
}

// The system menu's save and load: the game's save screen, opened in the
// menu's state as its mode, runs each frame with the cursor; once it has
// closed (a slot saved or loaded, a right click) the menu is back on the map.
// Without one the menu finds it closed at once.
void BattleMenu::runSaveScreen() {
  if (!saveScreenOpen) {
    saveScreenOpen = battleHost.openSaveScreen && battleHost.openSaveScreen(state);
    if (!saveScreenOpen) {
      state = menu_state::kIdle;
      return;
    }
  }
  if (!battleHost.saveScreenFrame || !battleHost.saveScreenFrame(cursorX, cursorY)) {
    saveScreenOpen = false;
    state = menu_state::kIdle;
    consumeClick();
  }
}

void BattleMenu::closeBoxes() {
  hoverUnit = nullptr;
  hoverEnemy = nullptr;
  clickedAlly = nullptr;
  clickedEnemy = nullptr;
}

// A unit leaving the battle: an order it was running is over.
void BattleMenu::forgetUnit(const Unit* unit) {
  if (!unit) return;
  if (orderUnit == unit) {
    orderUnit = nullptr;
    if (state == menu_state::kOrderRunning) state = menu_state::kIdle;
  }
  if (hoverUnit == unit) hoverUnit = nullptr;
  if (clickedAlly == unit) clickedAlly = nullptr;
}

void BattleMenu::forgetEnemy(const EnemyUnit* enemy) {
  if (!enemy) return;
  if (hoverEnemy == enemy) hoverEnemy = nullptr;
  if (clickedEnemy == enemy) clickedEnemy = nullptr;
}

// The level-up label waits for the experience bar of the open box to
// reach 100; without such a box there is no bar to wait for.
void BattleMenu::levelUpAt(int x, int y) {
  levelUpX = x;
  levelUpY = y;
  levelUpPending = messageKind >= 1 && messageKind <= 3;
}

}  // namespace kestrel
