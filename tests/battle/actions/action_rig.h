#pragma once

// A small battle for the party's actions: stage 34's open 12 x 10 field of
// grass, party units linked into the party list by hand, enemies placed by
// the enemy list, the mouse on a cell, and the frames of a unit's action
// state run as the party list's update runs them (its clock, then its
// state's work). Every effect the actions or the rules spawn is recorded.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/action_parts.h"
#include "battle/party_actions.h"
#include "media/input.h"
#include "rules/random.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

struct Spawn {
  double x, y;
  int param, kind;
};

// The running battle, with a record of the effects it was asked for.
class RecordingScene : public BattleScene {
 public:
  using BattleScene::BattleScene;
  void spawnEffect(double x, double y, int param, int kind) override {
    spawned.push_back({x, y, param, kind});
    BattleScene::spawnEffect(x, y, param, kind);
  }
  std::vector<Spawn> spawned;
};

class ActionRig {
 public:
  static constexpr int kStage = 34;

  ActionRig() {
    rig.writeStage(kStage);
    rig.writeUnitSheet(20);
    scene = std::make_unique<RecordingScene>(kStage, rig.screen);
    battleShared.scene = scene.get();
    scene->loadStage(kStage);
    scene->phase = 0;
    battleHost.input = &input;
    seedRandom(7);
  }
  ~ActionRig() {
    // The units belong to the rig, not to the list.
    scene->party->units.next = scene->party->units.prev = &scene->party->units;
  }
  ActionRig(const ActionRig&) = delete;
  ActionRig& operator=(const ActionRig&) = delete;

  PartyList& party() { return *scene->party; }

  // A party unit of `character` standing on a cell, at full strength.
  Unit& addUnit(int character, int c, int r, int facing = 4) {
    auto u = std::make_unique<Unit>();
    u->character = static_cast<uint8_t>(character);
    u->col = u->turnCol = c;
    u->row = u->turnRow = r;
    u->x = 56.0 * c - 22;
    u->y = 48.0 * r - 35;
    u->centerX = static_cast<int>(u->x) + 50;
    u->centerY = static_cast<int>(u->y) + 36;
    u->facing = u->restFacing = static_cast<int8_t>(facing);
    u->animSpeed = 0.005;
    auto& s = u->stats;
    s[stat::kSpells] = 58;
    s[stat::kLevel] = 1;
    s[stat::kHp] = s[stat::kMaxHp] = 100;
    s[stat::kMp] = s[stat::kMaxMp] = 100;
    s[stat::kMove] = 4;
    s[stat::kAttack] = 20;
    s[stat::kDefence] = 5;
    s[stat::kAgility] = 10;
    Unit& sentinel = scene->party->units;
    u->prev = sentinel.prev;
    u->next = &sentinel;
    sentinel.prev->next = u.get();
    sentinel.prev = u.get();
    scene->map->occupy(c, r, kOccupantParty);
    units.push_back(std::move(u));
    return *units.back();
  }

  EnemyUnit& addEnemy(int c, int r, int facing = 4, int hp = 200) {
    EnemyPlacement p;
    p.column = c;
    p.row = r;
    p.type = 20;
    p.facing = facing;
    p.maxHp = hp;
    p.attack = 10;
    p.defence = 5;
    p.agility = 10;
    EnemyUnit* e = scene->enemies->createEnemy(p);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  // The cursor over the middle of a cell (the camera stays at the map's corner).
  void pointAt(int c, int r) {
    scene->menu->cursorX = 56 * c + 28 - static_cast<int>(scene->map->scrollX);
    scene->menu->cursorY = 48 * r + 24 - static_cast<int>(scene->map->scrollY);
  }

  // One frame of the unit as the party list's update runs it.
  void tick(Unit& u, int dtMs = 16) {
    scene->frameDeltaMs = dtMs;
    const int s = u.state;
    const bool blowClock = s == 2 || s == 11 || s == 12 || s == 15 || s == 16;
    u.animClock += blowClock ? (dtMs > 100 ? 0.8 : 0.008 * dtMs) : u.animSpeed * dtMs;
    actionStateWork(u);
    battleClicks.consumed = false;
    input.prevLeftButton = input.leftButton;
    input.prevRightButton = input.rightButton;
    input.leftButton = input.rightButton = 0;
  }

  // A left (or right) click on a cell in the unit's next frame.
  void click(Unit& u, int c, int r, bool right = false) {
    pointAt(c, r);
    (right ? input.rightButton : input.leftButton) = 1;
    tick(u);
  }

  // Frames until the unit is idle again, at most `frames`.
  void runUntilIdle(Unit& u, int frames = 400, int dtMs = 16) {
    for (int i = 0; i < frames && u.state != 0; ++i) tick(u, dtMs);
  }

  std::vector<Spawn> spawnsOf(int kind) const {
    std::vector<Spawn> out;
    for (const Spawn& s : scene->spawned)
      if (s.kind == kind) out.push_back(s);
    return out;
  }

  SceneRig rig;
  std::unique_ptr<RecordingScene> scene;
  Input input;
  std::vector<std::unique_ptr<Unit>> units;
};

}  // namespace kestrel::testing
