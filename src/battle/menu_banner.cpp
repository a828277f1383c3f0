// The turn's phases: the banner that announces the enemy's and the
// player's phase, and the change of phase when one side has finished.
// Phases run 0 (player), 1 (allied), 3 (enemy banner), 2 (enemy),
// 4 (player banner) and back to 0, the turn counting up on the way.
#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/stage_end.h"
#include "rules/combat.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

constexpr int kBannerX = 263;
constexpr int kBannerY = 221;
constexpr int kTensX = 303;
constexpr int kUnitsX = 313;
// The banner shows once it has waited a second.
constexpr int kBannerHiddenMs = 1000;

// A 10-pixel digit of the banner picture.
Rect bannerDigit(int digit) {
  const int left = layout::kBannerDigitsLeft + layout::kBannerDigitWidth * digit;
  return {left, 0, left + layout::kBannerDigitWidth, layout::kBannerHeight};
}

}  // namespace

// The player's banner carries the turn: its last two digits.
void BattleMenu::drawBanner(Surface& target) {
  if (bannerTimer <= kBannerHiddenMs || scene_.state == kScenePan || !bannerPicture.sp_surface) return;
  const bool player = scene_.phase == kPhasePlayerBanner;
  const Rect strip = player ? layout::kPlayerBanner : layout::kEnemyBanner;
  target.bltFast(kBannerX, kBannerY, *bannerPicture.sp_surface, &strip, true);
  if (!player) return;
  const int shown = (turn % 100 + 100) % 100;
  const Rect tens = bannerDigit(shown / 10);
  const Rect units = bannerDigit(shown % 10);
  target.bltFast(kTensX, kBannerY, *bannerPicture.sp_surface, &tens, true);
  target.bltFast(kUnitsX, kBannerY, *bannerPicture.sp_surface, &units, true);
}

void BattleMenu::nextPhase() {
  if (checkStageEnd()) {
    state = menu_state::kIdle;
    return;
  }
  switch (scene_.phase) {
    case kPhasePlayer:
      checkStageEnd();
      if (scene_.party) scene_.party->newTurn();
      scene_.ranges->showMoveRange = 0;
      scene_.ranges->showAttackRange = 0;
      scene_.phase = kPhaseAllied;
      state = menu_state::kIdle;
      break;
    case kPhaseAllied:
      if (scene_.allies) scene_.allies->forEach([](Unit& u) { u.acted = 0; });
      checkStageEnd();
      scene_.phase = kPhaseEnemyBanner;
      state = menu_state::kBanner;
      break;
    case kPhaseEnemy: endEnemyPhase(); break;
    default: break;
  }
  releaseUnits();
}

void BattleMenu::releaseUnits() {
  orderUnit = nullptr;
  if (scene_.party) scene_.party->selected = nullptr;
  if (scene_.enemies) scene_.enemies->acting = nullptr;
  if (scene_.allies) scene_.allies->acting = nullptr;
  closeBoxes();
  bannerTimer = 0;
}

void BattleMenu::reset() {
  releaseUnits();
  state = menu_state::kIdle;
}

// The enemies have acted: the camera goes back to the party (when it has
// a unit left), a new turn begins and its timed effects end, and the
// script hears of the turn it waits for.
void BattleMenu::endEnemyPhase() {
  if (scene_.party && scene_.party->first()) {
    const Unit& lead = *scene_.party->first();
    scene_.panCamera(static_cast<int>(lead.x) - 300, static_cast<int>(lead.y) - 200);
  }
  if (scene_.enemies) scene_.enemies->forEach([](EnemyUnit& e) { e.acted = 0; });
  scene_.phase = kPhasePlayerBanner;
  state = menu_state::kBanner;
  turn += 1;
  checkStageEnd();
  expireEffects(turn);
  if (turn == battleHost.turnMarker) {
    if (battleHost.turnEvent) battleHost.turnEvent();
    turnEvents += 1;
  }
}

}  // namespace kestrel
