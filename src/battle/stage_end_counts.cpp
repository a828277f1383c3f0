// What the stage-end test counts: the three unit lists and the turn.
#include "battle/battle_scene.h"
#include "battle/stage_end_parts.h"
#include "rules/codes.h"

namespace kestrel {

namespace {

constexpr int8_t kDyingState = unit_state::kDying;  // the enemies' and allies' dying state too
constexpr int8_t kIdleState = unit_state::kIdle;

// A paralysed, confused or frozen unit cannot fight: the party counts on
// it no more.
bool canFight(const Unit& u) {
  return u.state != kDyingState && u.status != status::kParalysis && u.status != status::kConfusion &&
         u.status != status::kFreeze;
}

bool isVillager(int type) { return type == kVillagerType || type == kVillagerChildType; }

void countParty(BattleScene& scene, FieldCounts& f) {
  if (!scene.party) return;
  scene.party->forEach([&f](Unit& u) {
    if (canFight(u)) ++f.ableParty;
    ++f.partyOf[u.character];
    if (u.state == kIdleState) {
      ++f.idleParty;
      ++f.idlePartyOf[u.character];
    }
    if (u.row >= 0 && u.row < FieldCounts::kRows) ++f.partyOnRow[static_cast<std::size_t>(u.row)];
  });
}

void countEnemies(BattleScene& scene, FieldCounts& f) {
  if (!scene.enemies) return;
  scene.enemies->forEach([&f](EnemyUnit& e) {
    if (e.state != kDyingState) ++f.livingEnemies;
    ++f.enemiesOf[e.type];
  });
}

void countAllies(BattleScene& scene, FieldCounts& f) {
  if (!scene.allies) return;
  f.escaped = scene.allies->escaped;
  scene.allies->forEach([&f](Unit& u) {
    ++f.alliesOf[u.character];
    if (u.state != kDyingState) ++f.standingAllies;
    if (u.state == kIdleState) ++f.idleAllies;
    if (isVillager(u.character)) ++f.villagers;
  });
}

}  // namespace

FieldCounts countField(BattleScene& scene) {
  FieldCounts f;
  countParty(scene, f);
  countEnemies(scene, f);
  countAllies(scene, f);
  if (scene.menu) f.turn = scene.menu->turn;
  return f;
}

}  // namespace kestrel
