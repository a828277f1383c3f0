#pragma once

// A small battle for the enemy decisions: an open 7 x 7 field of grass cut
// from stage 34's map, party units and enemies linked into their lists by
// hand (30 of 30 HP, 15 of 15 MP unless a test says otherwise), the enemy
// phase running, and every line the decisions write to the AI log kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/decision_log.h"
#include "battle/enemy_decisions.h"
#include "rules/random.h"
#include "rules/stat_block.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

// The battle with allied units of the test's own: the allied list being a
// stand-in, the units of the battle are the party's, then these.
class AlliedScene : public BattleScene {
 public:
  using BattleScene::BattleScene;
  void forEachUnit(const std::function<void(Unit&)>& visit) override {
    BattleScene::forEachUnit(visit);
    for (Unit* u : allies) visit(*u);
  }
  std::vector<Unit*> allies;
};

class DecisionRig {
 public:
  static constexpr int kStage = 34;
  static constexpr int kSize = 7;
  static constexpr int kSoldier = 60;  // a plain melee type

  DecisionRig() {
    rig.writeStage(kStage);
    scene = std::make_unique<AlliedScene>(kStage, rig.screen);
    battleShared.scene = scene.get();
    scene->loadStage(kStage);
    scene->map->width = scene->map->height = kSize;
    scene->ranges->sizeToMap();
    scene->phase = 2;
    decisionLog = [this](const std::string& line) { log.push_back(line); };
    seedRandom(1);
  }
  ~DecisionRig() {
    decisionLog = nullptr;
    // The units belong to the rig, not to the lists.
    scene->party->units.next = scene->party->units.prev = &scene->party->units;
    EnemyUnit& s = scene->enemies->sentinel;
    s.next = s.prev = &s;
  }
  DecisionRig(const DecisionRig&) = delete;
  DecisionRig& operator=(const DecisionRig&) = delete;

  // A party unit on a cell, linked after the others.
  Unit& addUnit(int c, int r, int facing = 2, int hp = 30, int mp = 15) {
    auto u = std::make_unique<Unit>();
    u->col = c;
    u->row = r;
    u->x = 56.0 * c - 22;
    u->y = 48.0 * r - 35;
    u->centerX = static_cast<int>(u->x) + 50;
    u->centerY = static_cast<int>(u->y) + 36;
    u->facing = static_cast<int8_t>(facing);
    auto& s = u->stats;
    s[stat::kSpells] = 58;
    s[stat::kHp] = hp;
    s[stat::kMaxHp] = 30;
    s[stat::kMp] = mp;
    s[stat::kMaxMp] = 15;
    s[stat::kMove] = 4;
    Unit& sentinel = scene->party->units;
    u->prev = sentinel.prev;
    u->next = &sentinel;
    sentinel.prev->next = u.get();
    sentinel.prev = u.get();
    scene->map->occupy(c, r, kOccupantParty);
    units.push_back(std::move(u));
    return *units.back();
  }

  // An allied unit on a cell, after every party unit in the battle's order.
  Unit& addAlly(int c, int r, int facing = 2, int hp = 30) {
    auto u = std::make_unique<Unit>();
    u->character = 60;
    u->col = c;
    u->row = r;
    u->x = 56.0 * c - 22;
    u->y = 48.0 * r - 35;
    u->centerX = static_cast<int>(u->x) + 50;
    u->centerY = static_cast<int>(u->y) + 36;
    u->facing = static_cast<int8_t>(facing);
    u->stats[stat::kHp] = hp;
    u->stats[stat::kMaxHp] = 30;
    u->stats[stat::kMp] = u->stats[stat::kMaxMp] = 15;
    scene->map->occupy(c, r, kOccupantAlly);
    scene->allies.push_back(u.get());
    units.push_back(std::move(u));
    return *units.back();
  }

  // An enemy on a cell, linked after the others (so it acts after them),
  // with up to two spells.
  EnemyUnit& addEnemy(int c, int r, int mode = 1, int type = kSoldier, int s0 = 0, int s1 = 0) {
    auto e = std::make_unique<EnemyUnit>();
    e->type = static_cast<uint8_t>(type);
    e->mode = static_cast<uint8_t>(mode);
    e->cellX = c;
    e->cellY = r;
    e->posX = 56.0 * c - 22;
    e->posY = 48.0 * r - 35;
    e->centreX = static_cast<int>(e->posX) + 50;
    e->centreY = static_cast<int>(e->posY) + 36;
    e->facing = 2;
    e->knockDir = 1;
    auto& s = e->stats;
    s[enemy_stat::kHp] = s[enemy_stat::kMaxHp] = 30;
    s[enemy_stat::kMp] = s[enemy_stat::kMaxMp] = 15;
    s[enemy_stat::kMove] = 4;
    int count = 0;
    for (int spell : {s0, s1}) {
      if (spell == 0) break;
      s[static_cast<std::size_t>(count++)] = spell;
    }
    s[static_cast<std::size_t>(count)] = 58;
    s[enemy_stat::kSpellCount] = count;
    EnemyUnit& sentinel = scene->enemies->sentinel;
    e->prev = sentinel.prev;
    e->next = &sentinel;
    sentinel.prev->next = e.get();
    sentinel.prev = e.get();
    scene->map->occupy(c, r, kOccupantEnemy);
    enemies.push_back(std::move(e));
    return *enemies.back();
  }

  // Moves an enemy to a cell as the enemy list's walk leaves it there.
  void place(EnemyUnit& e, int c, int r) {
    scene->map->vacate(e.cellX, e.cellY, kOccupantEnemy);
    e.cellX = c;
    e.cellY = r;
    e.posX = 56.0 * c - 22;
    e.posY = 48.0 * r - 35;
    e.centreX = static_cast<int>(e.posX) + 50;
    e.centreY = static_cast<int>(e.posY) + 36;
    scene->map->occupy(c, r, kOccupantEnemy);
  }

  // The steps the walk would take, from the ranges' path, first first.
  std::vector<int> pathSteps() const {
    std::vector<int> steps;
    const MapRanges& ranges = *scene->ranges;
    for (int k = ranges.pathLength - 1; k >= 0; --k) steps.push_back(ranges.path[static_cast<std::size_t>(k)]);
    return steps;
  }

  std::vector<int8_t> terrainBytes() const {
    std::vector<int8_t> out;
    for (int r = 0; r < kSize; ++r)
      for (int c = 0; c < kSize; ++c) out.push_back(scene->map->terrain[r][c]);
    return out;
  }

  void makeImpassable(int c, int r) { scene->map->terrain[r][c] = 0; }

  // The last AI log line's outcome: what follows the decision's name.
  std::string lastOutcome() const {
    if (log.empty()) return "";
    const std::string& line = log.back();
    const auto colon = line.find(": ");
    return colon == std::string::npos ? line : line.substr(colon + 2);
  }

  // A seed whose first draws, mod `n`, are the values given.
  static uint32_t seedDrawing(int n, std::vector<int> values) {
    for (uint32_t seed = 1;; ++seed) {
      RandomGenerator g;
      g.seed(seed);
      bool all = true;
      for (int v : values) all = all && g.next() % n == v;
      if (all) return seed;
    }
  }

  SceneRig rig;
  std::unique_ptr<AlliedScene> scene;
  std::vector<std::unique_ptr<Unit>> units;
  std::vector<std::unique_ptr<EnemyUnit>> enemies;
  std::vector<std::string> log;
};

}  // namespace kestrel::testing
