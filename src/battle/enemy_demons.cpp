// The demons' own states (types 40, 41), run from the list's draw: the body
// blow that strikes every unit beside the body (17), the cast (18), the
// struck pause (19) and the fall (20).
#include "battle/ally_list.h"
#include "battle/battle_scene.h"
#include "battle/effect_layer.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "rules/combat.h"
#include "rules/demon_body_table.h"

namespace kestrel {

namespace {
constexpr double kBlowStrikes = 4;  // the clock at which the body blow lands
constexpr double kBlowEnds = 8;
constexpr double kDyingFrames = 3;
constexpr int kDemonWaitMs = 500;
constexpr int kStruckMs = 1000;
}  // namespace

void EnemyList::demonStep(EnemyUnit& e) {
  switch (e.state) {
    case 17:
      // `shakeStep` tells whether the blow has landed.
      if (e.shakeStep == 0 && e.animClock >= kBlowStrikes) {
        e.shakeStep = 1;
        bodyBlow(e);
      }
      if (e.animClock < kBlowEnds) return;
      e.shakeStep = 0;
      e.state = 0;
      e.animClock = 0;
      scene_.wait(kDemonWaitMs);
      endTurn(e);
      return;
    case 18: castStep(e, kDemonWaitMs); return;
    case 19:
      e.timer += scene_.frameDeltaMs;
      if (e.timer <= kStruckMs) return;
      e.timer = 0;
      e.state = 0;
      return;
    case 20:
      // Freed when its clock reaches 3, as any fallen enemy.
      if (e.animClock >= kDyingFrames) leaveField(e);
      return;
    default: return;
  }
}

// Every party or allied unit on a body cell is struck once, the demon
// facing that cell for the blow; cells off the map hold nobody.
void EnemyList::bodyBlow(EnemyUnit& e) {
  const int8_t facing = e.facing;
  for (const BodyCell& cell : demonBodyCells(e.type)) {
    const int c = e.cellX + cell.dx, r = e.cellY + cell.dy;
    if (!scene_.map->contains(c, r)) continue;
    Unit* unit = scene_.party ? scene_.party->unitOnCell(c, r) : nullptr;
    if (!unit && scene_.allies) unit = scene_.allies->allyOnCell(c, r);
    if (!unit) continue;
    e.facing = cell.facing;
    scene_.spawnEffect(unit->centerX, unit->centerY, e.facing, effect::kImpact);
    strikeUnit(&e, unit, attack_kind::kBlow);
  }
  e.facing = facing;
}

}  // namespace kestrel
