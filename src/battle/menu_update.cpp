// The battle menu's update, first in every battle frame: the cursor and its
// edge test, then the work of the menu state, which decides the scene state
// of the frame.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"

namespace kestrel {

namespace {
constexpr int kRightEdge = kScreenWidth - 1;
constexpr int kBottomEdge = kScreenHeight - 1;
}  // namespace

// Twice the mouse's motion, kept on the screen. A cursor touching an edge
// scrolls that way; of two edges (a corner) the later test wins: right,
// down, left, up.
int BattleMenu::moveCursor() {
  cursorShape = cursor_shape::kArrow;
  cursorX += 2 * mouseDX();
  cursorY += 2 * mouseDY();
  int r = kScenePlay;
  if (cursorX >= kRightEdge) {
    cursorX = kRightEdge;
    cursorShape = cursor_shape::kScrollRight;
    r = kSceneScrollRight;
  }
  if (cursorY >= kBottomEdge) {
    cursorY = kBottomEdge;
    cursorShape = cursor_shape::kScrollDown;
    r = kSceneScrollDown;
  }
  if (cursorX < 1) {
    cursorX = 0;
    cursorShape = cursor_shape::kScrollLeft;
    r = kSceneScrollLeft;
  }
  if (cursorY < 1) {
    cursorY = 0;
    cursorShape = cursor_shape::kScrollUp;
    r = kSceneScrollUp;
  }
  return r;
}

int8_t BattleMenu::update(int8_t sceneState) {
  const int r = moveCursor();
  // Pans, waits, quakes, spells and the script's own scenes end through
  // their own code; the menu leaves the state to them.
  if (sceneState >= kScenePan || !battleHost.scriptInBattle || !scene_.spells || !scene_.spells->idle)
    return sceneState;
  switch (state) {
    case menu_state::kIdle: return static_cast<int8_t>(idleUpdate(r));
    case menu_state::kOrderRunning: return static_cast<int8_t>(orderRunningUpdate(r));
    case menu_state::kMainMenu: return static_cast<int8_t>(mainMenuUpdate());
    case menu_state::kOverview:
    case menu_state::kRoster:
    case menu_state::kConditions:
    case menu_state::kSettings:
    case menu_state::kQuit:
      // Their draw takes the left clicks; a right click closes them.
      closeOnRightClick();
      return kScenePlay;
    case menu_state::kSave:
    case menu_state::kLoad:
      // The game's save screen takes the input; the menu's draw runs it.
      return kScenePlay;
    case menu_state::kCommandMenu: commandMenuUpdate(); return kScenePlay;
    case menu_state::kBanner: bannerUpdate(); return kScenePlay;
    default: state = menu_state::kIdle; return kScenePlay;
  }
}

// A right click takes the menu back to the map; the click is used up.
bool BattleMenu::closeOnRightClick() {
  if (!rightClicked()) return false;
  consumeClick();
  state = menu_state::kIdle;
  return true;
}

// Idle on the map: the hover box, the hold timer of the bars, the main menu
// on a right click and the large box on a left click.
int BattleMenu::idleUpdate(int r) {
  const int dt = scene_.frameDeltaMs;
  if (mouseDX() != 0 || mouseDY() != 0) {
    hoverTimer = 0;
    hoverUnit = nullptr;
    hoverEnemy = nullptr;
  } else if (messageKind == 0) {
    hoverTimer += dt;
  }
  const bool largeBox = clickedAlly || clickedEnemy;
  const bool selected = scene_.party && scene_.party->selected;
  if (hoverTimer >= 500 && hoverTimer < 1000 && !largeBox && !selected) showHoverBox();
  if (largeBox) r = kScenePlay;
  holdTime = leftDown() && leftHeldBefore() && !largeBox && !selected ? holdTime + dt : 0;
  mapClicks();
  return r;
}

// The small box for what rests under the cursor, once per rest.
void BattleMenu::showHoverBox() {
  const int px = scene_.cursorMapX();
  const int py = scene_.cursorMapY();
  hoverUnit = scene_.party ? scene_.party->unitAtCursor(1) : nullptr;
  if (!hoverUnit && scene_.allies) hoverUnit = scene_.allies->allyAt(px, py);
  hoverEnemy = scene_.enemies ? scene_.enemies->enemyAt(px, py) : nullptr;
  hoverTimer = 1000;
}

// Right click: the main menu when no unit is selected in the player phase
// and no large box is open; the boxes close in any case (and the party
// list deselects its unit on the same click). Left click in the player
// phase with no unit selected: the large box of the enemy or allied unit
// under the cursor, or none.
void BattleMenu::mapClicks() {
  const bool selected = scene_.party && scene_.party->selected;
  const bool playerPhase = scene_.phase == kPhasePlayer;
  if (rightClicked()) {
    const bool largeBox = clickedAlly || clickedEnemy;
    closeBoxes();
    if (!selected && playerPhase && !largeBox) {
      consumeClick();
      openMainMenu();
    }
    return;
  }
  if (leftClicked() && !selected && playerPhase) {
    const int px = scene_.cursorMapX();
    const int py = scene_.cursorMapY();
    clickedEnemy = scene_.enemies ? scene_.enemies->enemyAt(px, py) : nullptr;
    clickedAlly = clickedEnemy || !scene_.allies ? nullptr : scene_.allies->allyAt(px, py);
  }
}

// An order runs until its unit is idle again (or has left the battle).
int BattleMenu::orderRunningUpdate(int r) {
  if (!orderUnit || orderUnit->state == 0) {
    orderUnit = nullptr;
    state = menu_state::kIdle;
  }
  return r;
}

// The phase banner: clicks count after half a second; the click starts the
// phase the banner announces.
void BattleMenu::bannerUpdate() {
  bannerTimer += scene_.frameDeltaMs;
  if (bannerTimer <= 500 || !leftClicked()) return;
  consumeClick();
  if (scene_.phase == kPhaseEnemyBanner) scene_.phase = kPhaseEnemy;
  if (scene_.phase == kPhasePlayerBanner) scene_.phase = kPhasePlayer;
  state = menu_state::kIdle;
  bannerTimer = 0;
  hoverTimer = 0;
}

}  // namespace kestrel
