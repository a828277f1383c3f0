// Work in progress: the battle menu's body replaces this file.
#include "battle/battle_menu.h"

namespace kestrel {

BattleMenu::BattleMenu(BattleScene& scene)
    : cursorPicture(".\\spr\\cursor.pxr", 0, 0, 288, 36, 0, 1),
      popupPicture(".\\spr\\popup.pxr", 0, 0, 132, 359, 0, 1),
      bannerPicture(".\\spr\\popup2.pxr", 0, 0, 350, 38, 0, 1),
      magicListPicture(".\\spr\\mmenu.pxr", 0, 0, 228, 1239, 0, 1),
      enemyBoxPicture(".\\spr\\ceinfobox.pxr", 0, 0, 268, 253, 0, 1),
      unitBoxPicture(".\\spr\\cinfobox.pxr", 0, 0, 380, 89, 0, 1),
      itemListPicture(".\\spr\\tmenu.pxr", 0, 0, 228, 462, 0, 1),
      messagePicture(".\\spr\\msgbox.pxr", 0, 0, 224, 243, 0, 1),
      quitPicture(".\\spr\\quit.pxr", 0, 0, 237, 88, 0, 1),
      settingsPicture(".\\spr\\envi.pxr", 0, 0, 250, 139, 0, 1),
      conditionPicture(".\\spr\\condition.pxr", 0, 0, 264, 189, 0, 1),
      scene_(scene) {}
BattleMenu::~BattleMenu() = default;
int8_t BattleMenu::update(int8_t sceneState) { return sceneState; }
void BattleMenu::draw() {}
void BattleMenu::openCommandMenu(Unit*) {}
void BattleMenu::openMainMenu() {}
void BattleMenu::showMessage(int, int, int, int, int) {}
void BattleMenu::levelUpAt(int, int) {}
void BattleMenu::nextPhase() {}
void BattleMenu::closeBoxes() {}
void BattleMenu::forgetUnit(const Unit*) {}
void BattleMenu::forgetEnemy(const EnemyUnit*) {}

}  // namespace kestrel
