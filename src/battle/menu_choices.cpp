// Choosing in the main menu and in the command menu: the entry under a
// left click does its work, a right click closes the main menu or, in the
// command menu, takes the unit's move back.
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_actions.h"
#include "battle/scene_states.h"
#include "media/sound_bank.h"
#include "rules/stat_block.h"

namespace kestrel {

// The main menu's update; it returns the scene state (20 for the
// character screen, else 0).
int BattleMenu::mainMenuUpdate() {
  if (closeOnRightClick()) return kScenePlay;
  if (!fullyOpen() || !leftClicked()) return kScenePlay;
  const int entry = mainMenuEntry();
  if (entry == 0) return kScenePlay;
  return chooseMainEntry(entry);
}

// One chosen entry of the main menu or its system submenu. A choice plays
// its sound and uses the click up; the system entry itself chooses nothing.
int BattleMenu::chooseMainEntry(int entry) {
  int next = kScenePlay;
  switch (entry) {
    case menu_entry::kEndTurn:
      // The party's end of phase sets the menu idle or shows the next banner.
      state = menu_state::kIdle;
      if (scene_.party) scene_.party->finishPhase();
      break;
    case menu_entry::kConditions: state = menu_state::kConditions; break;
    case menu_entry::kCharacter:
      // With no one present the screen does not open: the battle goes on.
      state = menu_state::kIdle;
      next = scene_.charInfo && scene_.charInfo->openCharInfo() ? kSceneCharacterScreen : kScenePlay;
      break;
    case menu_entry::kOverview:
      openOverview();
      state = menu_state::kOverview;
      break;
    case menu_entry::kRoster: state = menu_state::kRoster; break;
    case menu_entry::kSystem:
      entry = submenuEntry();
      if (entry == 0) return kScenePlay;
      state = static_cast<uint8_t>(entry);  // 17 save, 18 load, 19 settings, 20 quit
      break;
    default: return kScenePlay;
  }
  PlayEffect(menu_sound::kChoose);
  consumeClick();
  return next;
}

// The command menu: a left click on an entry gives the order; a right
// click takes the move back.
void BattleMenu::commandMenuUpdate() {
  if (rightClicked()) {
    consumeClick();
    cancelMove();
    return;
  }
  if (!fullyOpen() || !leftClicked() || !orderUnit) return;
  if (giveOrder(commandEntry())) {
    PlayEffect(menu_sound::kChoose);
    consumeClick();
    state = menu_state::kOrderRunning;
  }
}

// Gives `entry`'s order to the unit; false when nothing was ordered. A
// spell the unit cannot pay for is refused with its sound, and the magic
// list stays open.
bool BattleMenu::giveOrder(int entry) {
  Unit& unit = *orderUnit;
  switch (entry) {
    case menu_entry::kStay: orderStay(unit); return true;
    case menu_entry::kAttack: orderAttack(unit); return true;
    case menu_entry::kMagic: {
      const int chosen = spellEntry();
      if (chosen == 0) return false;
      if (orderMagic(unit, unit.stats[stat::kSpells + chosen - menu_entry::kFirstSpell])) return true;
      PlayEffect(menu_sound::kRefused);
      stickyEntry = menu_entry::kMagic;
      consumeClick();
      return false;
    }
    case menu_entry::kItem: {
      const int chosen = itemEntry();
      if (chosen == 0 || !scene_.party) return false;
      // The chosen row is the n-th item id whose count is not 0.
      int n = chosen - menu_entry::kFirstItem;
      for (int id = 0; id < battle_stock::kKinds; ++id) {
        if (scene_.party->stock[static_cast<std::size_t>(id)] != 0 && n-- == 0) {
          orderItem(unit, id);
          return true;
        }
      }
      return false;
    }
    default: return false;
  }
}

// The unit goes back to the cell it started the turn on, facing as it
// did, and is no longer selected.
void BattleMenu::cancelMove() {
  if (Unit* unit = orderUnit) {
    StageMap& map = *scene_.map;
    map.vacate(unit->col, unit->row, kOccupantParty);
    unit->col = unit->turnCol;
    unit->row = unit->turnRow;
    map.occupy(unit->col, unit->row, kOccupantParty);
    unit->x = kCellWidth * unit->col - unit->anchorX;
    unit->y = kCellHeight * unit->row - unit->anchorY;
    unit->centerX = static_cast<int>(unit->x) + 50;
    unit->centerY = static_cast<int>(unit->y) + 36;
    unit->facing = unit->restFacing;
  }
  orderUnit = nullptr;
  if (scene_.party) scene_.party->selected = nullptr;
  state = menu_state::kIdle;
}

}  // namespace kestrel
