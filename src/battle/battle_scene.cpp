// The battle scene: its building behind the loading screen, its frame and
// its end.
#include "battle/battle_scene.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/scene_zoom.h"
#include "battle/transitions.h"
#include "media/pixel_layout.h"
#include "platform/fatal_error.h"

namespace kestrel {

namespace {

constexpr std::string_view kLoadingOdd = ".\\menu\\ld1.pxr";
constexpr std::string_view kLoadingEven = ".\\menu\\ld2.pxr";
constexpr std::string_view kLoadingBar = ".\\menu\\ld1bar.pxr";

bool isOdd(int stage) { return stage % 2 != 0; }

// The game's message, then the real path tried and the cause.
void requireLoadingPicture(const Sprite& picture, std::string_view message) {
  if (!picture.sp_surface) FatalError(message, picture.failure);
}

}  // namespace

BattleScene::BattleScene(int stage, Screen& screen)
    : loadingPicture(isOdd(stage) ? kLoadingOdd : kLoadingEven, 0, 0, kScreenWidth, kScreenHeight, 0, 0),
      loadingBar(kLoadingBar, 0, 0, 513, 60, 0, 0),
      screen_(screen),
      loadingVariant_(isOdd(stage) ? 1 : 2) {
  requireLoadingPicture(loadingPicture, "Loading Surface creat faild.");
  requireLoadingPicture(loadingBar, "LoadBar Surface creat faild.");
  combatState.battle = this;

  // The bar fills as the parts are built. The parts that join the battle
  // later keep their share of the bar, so it always reaches its end.
  advanceLoading(4);
  map = std::make_unique<StageMap>();
  ranges = std::make_unique<MapRanges>(*map, phase);
  advanceLoading(20);
  menu = std::make_unique<BattleMenu>(*this);
  advanceLoading(20);
  effects = std::make_unique<EffectLayer>(*this);
  advanceLoading(12);
  party = std::make_unique<PartyList>(*this);
  advanceLoading(10);
  enemies = std::make_unique<EnemyList>(*this);
  allies = std::make_unique<AllyList>(*this);
  spells = std::make_unique<SpellPlayer>(*this);
  charInfo = std::make_unique<CharacterScreen>(*this);
  advanceLoading(10);
  dialogue = std::make_unique<DialogueBox>(*this);
  advanceLoading(14);
  scriptSprites = std::make_unique<ActorList>(*this);
  advanceLoading(10);

  phase = kPhasePlayerBanner;
  RefreshFilterLayout(screen_.backBuffer.get());
  zoomStage = kZoomNone;
}

BattleScene::~BattleScene() {
  loadingPicture.sp_surface.reset();
  loadingBar.sp_surface.reset();
  spells.reset();
  ranges.reset();
  map.reset();
  menu.reset();
  effects.reset();
  party.reset();
  enemies.reset();
  charInfo.reset();
  dialogue.reset();
  scriptSprites.reset();
  allies.reset();
  if (combatState.battle == this) combatState.battle = nullptr;
  if (battleShared.scene == this) battleShared.scene = nullptr;
}

void BattleScene::loadStage(int stage) {
  map->loadStage(stage);
  ranges->sizeToMap();
}

void BattleScene::spawnEffect(double x, double y, int param, int kind) {
  if (effects) effects->spawn(x, y, param, kind);
}

void BattleScene::showMessage(int kind, int a, int b, int c, int d) {
  if (menu) menu->showMessage(kind, a, b, c, d);
}

void BattleScene::levelUpAt(int x, int y) {
  if (menu) menu->levelUpAt(x, y);
}

int BattleScene::currentTurn() { return menu ? menu->turn : 0; }

int BattleScene::castingSpell() { return spells ? spells->spellId : 0; }

int BattleScene::unitSpell() { return party ? party->chosenSpell : 0; }

int BattleScene::enemySpell() { return enemies ? enemies->spell : 0; }

Unit* BattleScene::unitCaster() {
  // The allied phase's acting unit joins with the allied list.
  return phase == kPhasePlayer && party ? party->selected : nullptr;
}

EnemyUnit* BattleScene::enemyCaster() { return enemies ? enemies->acting : nullptr; }

bool BattleScene::inPartyList(const Unit& unit) {
  if (!party) return CombatBattle::inPartyList(unit);
  for (Unit* u = party->units.next; u != &party->units; u = u->next)
    if (u == &unit) return true;
  return false;
}

Unit* BattleScene::partyUnitOf(int character) {
  if (!party) return nullptr;
  for (Unit* u = party->units.next; u != &party->units; u = u->next)
    if (u->character == character) return u;
  return nullptr;
}

void BattleScene::forEachUnit(const std::function<void(Unit&)>& visit) {
  if (party) party->forEach(visit);
  if (allies) allies->forEach(visit);
}

void BattleScene::forEachEnemy(const std::function<void(EnemyUnit&)>& visit) {
  if (enemies) enemies->forEach(visit);
}

BattleStock* BattleScene::battleStock() { return party ? &party->stock : nullptr; }

void BattleScene::enemyCounters(EnemyUnit*, Unit* target) {
  // The enemy's counter-attack joins with the opponents' rules; the target
  // is remembered as the enemy side's.
  if (enemies) enemies->target = target;
}

void BattleScene::unitCounters(Unit* counter, EnemyUnit* target) {
  // An allied unit's counter-attack is played by the allied list.
  if (allies && counter && !inPartyList(*counter)) {
    allies->target = target;
    return;
  }
  if (party) party->enemyTarget = target;
}

void BattleScene::unitStruck(Unit* struck) {
  if (party && party->selected == struck) party->selected = nullptr;
}

void BattleScene::slotsChanged(int character, const std::array<int32_t, 10>& slots) {
  if (charInfo) charInfo->slotsChanged(character, slots);
}

int BattleScene::cursorMapX() const { return static_cast<int>(map->scrollX) + (menu ? menu->cursorX : 0); }

int BattleScene::cursorMapY() const { return static_cast<int>(map->scrollY) + (menu ? menu->cursorY : 0); }

void BattleScene::advanceLoading(int amount) {
  const int old = loadProgress;
  loadProgress = std::min(100, loadProgress + amount);
  Surface* back = screen_.backBuffer.get();
  if (!back) return;
  ClearBackBuffer(screen_);
  const Rect whole{0, 0, kScreenWidth, kScreenHeight};
  back->bltFast(0, 0, *loadingPicture.sp_surface, &whole, false);
  // The bar picture covers the part of the picture's bar not yet filled:
  // rows 9..17 for odd stages, 0..8 for even ones, from a column that
  // moves in steps of 5.
  const int filled = 4 * loadProgress / 5 * 5;
  const Rect rest{filled, 18 - 9 * loadingVariant_, 404, 27 - 9 * loadingVariant_};
  back->bltFast(194 + filled, 450, *loadingBar.sp_surface, &rest, false);
  if (old != 100) FlipFrame(screen_);
}

void BattleScene::hoveredCell(int& column, int& row) const {
  if (!menu || !map) {
    column = row = -1;
    return;
  }
  column = (static_cast<int>(map->scrollX) + menu->cursorX) / kCellWidth;
  row = (static_cast<int>(map->scrollY) + menu->cursorY) / kCellHeight;
}

RangeOverlayFrame BattleScene::overlayFrame() {
  RangeOverlayFrame f;
  f.target = screen_.drawTarget;
  f.drawList = &drawList;
  hoveredCell(f.hoverColumn, f.hoverRow);
  f.unitSelected = partyUnitSelected();
  f.frameDeltaMs = frameDeltaMs;
  return f;
}

void BattleScene::drawMap() {
  map->draw({screen_, drawList, frameDeltaMs}, [this] { ranges->drawOverlay(overlayFrame()); });
}

void BattleScene::renderScene() {
  drawMap();
  if (party) party->draw();
  if (enemies) enemies->draw();
  if (allies) allies->draw();
  if (scriptSprites) scriptSprites->draw();
  if (spells) spells->draw();
  flushDraws();
}

void BattleScene::frame(int32_t frameMs) {
  frameDeltaMs = frameMs;
  battleClicks.consumed = false;
  // The stage transitions draw their own frames; a victory or defeat
  // still waiting out its delay lets the battle frame run on beneath it.
  if (state == kSceneTransition && transitionFrame()) {
    PresentFrame(screen_);
    return;
  }
  if (state == kSceneCharacterScreen) {
    if (charInfo) {
      charInfo->update();
      charInfo->draw();
    }
    PresentFrame(screen_);
    return;
  }

  if (menu) {
    const int8_t next = menu->update(state);
    // A stage decided by the menu's own work (the end of a phase) keeps the
    // transition state the decision armed.
    if (state != kSceneTransition) state = next;
  }
  map->update(state, spells ? spells->quakePattern : 0, frameDeltaMs);
  // While the camera pans the units stand still (they are still drawn).
  if (state != kScenePan) {
    if (party) party->update();
    if (enemies) enemies->update();
    if (allies) allies->update();
  }
  if (scriptSprites) scriptSprites->update();
  if (spells) spells->update();
  if (effects) effects->update();

  battleShared.unitsBusy = 0;

  renderScene();
  if (captureRequest) freezeScreen();

  if (effects) effects->draw();
  if (dialogue) dialogue->update();
  if (menu) menu->draw();

  if (zoomStage == kZoomNone) {
    PresentFrame(screen_);
    return;
  }
  // In the zoom's first and last stages the frame reaches the back buffer
  // as any frame does; in between the zoom stretches it there itself.
  const int8_t stage = zoomStage;
  Surface* drewInto = screen_.drawTarget;
  zoomStep();
  if ((stage == kZoomWaitForPan || stage == kZoomDone) && drewInto == screen_.workSurface.get() && screen_.backBuffer) {
    screen_.backBuffer->bltFast(0, 0, *screen_.workSurface, &screen_.screenRect, false);
  }
  FlipFrame(screen_);
}

}  // namespace kestrel
