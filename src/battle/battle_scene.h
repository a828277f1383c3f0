#pragma once

#include <cstdint>
#include <memory>

#include "battle/actor_list.h"
#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/character_screen.h"
#include "battle/dialogue_box.h"
#include "battle/effect_layer.h"
#include "battle/enemy_list.h"
#include "battle/map_ranges.h"
#include "battle/party_list.h"
#include "battle/spell_player.h"
#include "map/draw_list.h"
#include "map/stage_map.h"
#include "media/screen.h"
#include "media/sprite.h"
#include "rules/combat_battle.h"

namespace kestrel {

// The battle of one stage: it owns the map and every other part of the
// battle, runs one battle frame per game frame in a fixed order, holds the
// scene state and the turn phase that the parts read and write, collects
// the sprites of each frame into a depth-sorted draw list, and plays the
// zoom of special attacks. The stage script builds it behind a loading
// screen, stores it as the running scene and destroys it when the stage ends.
// While it exists it is the battle the combat rules ask (combat_battle.h).
class BattleScene : public CombatBattle {
 public:
  // Builds the scene of stage `stage` behind the loading screen, on the
  // screen it draws every frame into; the stage itself is loaded afterwards.
  BattleScene(int stage, Screen& screen);
  ~BattleScene() override;
  BattleScene(const BattleScene&) = delete;
  BattleScene& operator=(const BattleScene&) = delete;

  // Makes stage `stage` current: the map loads it and the range grids take
  // its size.
  void loadStage(int stage);

  // One battle frame of `frameDeltaMs` milliseconds, drawn and presented.
  void frame(int32_t frameDeltaMs);

  // The map layer of the frame: the map, with the range overlay drawn over
  // it where the map's drawing puts it, under every sprite.
  void drawMap();
  // The battle's picture of this moment into the draw target: the map
  // layer, the units, enemies, allies, story figures and spells, and the
  // draw list flushed. The frame draws it; the transitions draw it to take
  // the scene's picture.
  void renderScene();

  // Adds a sprite to this frame's draw list, cut to the screen (a stretched
  // request is cut by the stretch itself, which keeps its proportions).
  // Larger depths are drawn later, on top.
  void queueDraw(int kind, int depth, const Rect& source, const Rect& dest, Surface* surface) {
    drawList.queue(kind, depth, source, dest, surface);
  }
  // Draws every queued request into the draw target, deepest last, and
  // empties the list.
  void flushDraws();

  // Camera and screen operations of the battle.
  // Pans so that map point (x, y) ends at the screen's top-left corner.
  void panCamera(int x, int y);
  // Holds the battle for `ms` milliseconds.
  void wait(int ms);
  // Shakes the screen by the spell player's quake pattern and tint.
  void startQuake();
  // Captures the frame drawn so far, tinted, and freezes the view on it.
  void freezeScreen();
  // Zooms in on map point (x, y); the special attack zooms out again by
  // setting `zoomStage` to 4.
  void startZoom(int x, int y);

  // The loading screen: fills the bar by `amount` percent (up to 100) and
  // shows it.
  void advanceLoading(int amount);

  // Whether a party unit's orders are being given (the range overlay shows
  // only then).
  bool partyUnitSelected() const { return party && party->selected != nullptr; }
  // The cell under the cursor, (-1, -1) without a cursor.
  void hoveredCell(int& column, int& row) const;

  // What the rules ask of the battle (combat_battle.h), answered by its parts.
  void spawnEffect(double x, double y, int param, int kind) override;
  void showMessage(int kind, int a, int b, int c, int d) override;
  void levelUpAt(int x, int y) override;
  int currentTurn() override;
  int castingSpell() override;
  int unitSpell() override;
  int enemySpell() override;
  Unit* unitCaster() override;
  EnemyUnit* enemyCaster() override;
  bool inPartyList(const Unit& unit) override;
  Unit* partyUnitOf(int character) override;
  void forEachUnit(const std::function<void(Unit&)>& visit) override;
  void forEachEnemy(const std::function<void(EnemyUnit&)>& visit) override;
  BattleStock* battleStock() override;
  void enemyCounters(EnemyUnit* counter, Unit* target) override;
  void unitCounters(Unit* counter, EnemyUnit* target) override;
  void unitStruck(Unit* struck) override;
  void slotsChanged(int character, const std::array<int32_t, 10>& slots) override;

  // The cell under the cursor and the map point under it.
  int cursorMapX() const;
  int cursorMapY() const;

  Screen& screen() { return screen_; }

  std::unique_ptr<StageMap> map;
  std::unique_ptr<MapRanges> ranges;  // the map's range grids, paths and overlay
  std::unique_ptr<BattleMenu> menu;
  std::unique_ptr<EffectLayer> effects;
  std::unique_ptr<PartyList> party;
  std::unique_ptr<EnemyList> enemies;
  std::unique_ptr<AllyList> allies;
  std::unique_ptr<SpellPlayer> spells;
  std::unique_ptr<CharacterScreen> charInfo;
  std::unique_ptr<ActorList> scriptSprites;
  std::unique_ptr<DialogueBox> dialogue;
  DrawList drawList;  // with its drawCount
  int captureRequest = 0;
  int8_t phase = 0;
  int8_t state = 0;
  int8_t zoomStage = 0;
  double zoomClock = 0;
  int loadProgress = 0;
  Sprite loadingPicture;
  Sprite loadingBar;
  // The running frame's time, which the parts' clocks advance by.
  int32_t frameDeltaMs = 0;

  // How far the zoom has gone: the step through the size tables, the
  // offset of the stretched window and its step per frame.
  struct ZoomSteps {
    int index = 0;
    int offsetX = 0;
    int offsetY = 0;
    int stepX = 0;
    int stepY = 0;
  };
  ZoomSteps zoom;

 private:
  // One frame of the zoom, after everything is drawn; in stages 2 to 4 it
  // stretches the frame onto the back buffer itself.
  void zoomStep();
  void drawRequest(const DrawRequest& request);
  RangeOverlayFrame overlayFrame();

  Screen& screen_;
  int loadingVariant_ = 1;  // 1 odd stages, 2 even
};

}  // namespace kestrel
