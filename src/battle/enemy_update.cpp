// The enemies' frame: every enemy's clocks, walk and state, then the turn
// of the next enemy in the enemy phase, and the phase's end when all have
// acted.
#include <cmath>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_decisions.h"
#include "battle/enemy_list.h"
#include "battle/enemy_rules.h"
#include "battle/party_unit_rules.h"
#include "battle/scene_states.h"
#include "media/sound_bank.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr double kStatusClockRate = 0.007;
constexpr int kStatusConfused = 2;
constexpr int kStatusWeak = 5;
constexpr int kWeakEndsAbove = 30;  // percent of the maximum HP

void wrap(double& clock, double n) {
  if (clock >= n) clock = std::fmod(clock, n);
}

// The status mark's strip: confusion 4 frames, weakness 2, the others 6.
double statusFrames(int status) {
  if (status == kStatusConfused) return 4;
  if (status == kStatusWeak) return 2;
  return 6;
}

void advanceClocks(EnemyUnit& e, int dt) {
  if (fixedRateState(e.state)) e.animClock += dt > kLongFrameMs ? kLongFrameStep : kFixedClockRate * dt;
  else e.animClock += dt * e.animRate;
  // The idle and walking pairs loop; a demon idles through its row of eight.
  if (pairLoopState(e.state)) wrap(e.animClock, isDemon(e.type) ? kBodyFrames : 2);
  e.statusClock += dt * kStatusClockRate;
  if (e.status != 0) wrap(e.statusClock, statusFrames(e.status));
  const int maxHp = e.stats[enemy_stat::kMaxHp];
  if (e.status == kStatusWeak && maxHp > 0 &&
      static_cast<long long>(e.stats[enemy_stat::kHp]) * 100 / maxHp > kWeakEndsAbove)
    e.status = 0;
}

}  // namespace

void EnemyList::update() {
  // The next turn may start after any enemy's step, so enemies that give
  // up at once all pass in one frame.
  forEach([&](EnemyUnit& e) {
    updateEnemy(e);
    schedule();
  });
  schedule();
}

void EnemyList::updateEnemy(EnemyUnit& e) {
  advanceClocks(e, scene_.frameDeltaMs);
  stateStep(e);  // may free the enemy: nothing after it reads `e`
}

void EnemyList::stateStep(EnemyUnit& e) {
  const int dt = scene_.frameDeltaMs;
  // The demons' own states run from draw.
  if (isDemon(e.type) && e.state >= 17 && e.state <= 20) return;
  switch (e.state) {
    case 1:
      PlayEffect(UnitTypeTable[e.type].stepSound);
      walk(e);
      break;
    case 2:
    case 11:
    case 15: blowStep(e); break;
    case 3:
    case 6:
    case 10: knockBack(e); break;
    case 4:
      e.altitude += 0.1 * dt;
      if (e.altitude > 40) {
        e.altitude = 40;
        e.state = 1;
      }
      walk(e);
      break;
    case 5:
      e.altitude -= 0.1 * dt;
      if (e.altitude <= 0) {
        e.altitude = 0;
        e.state = 0;
        afterWalk(e);
      }
      break;
    case 7: castStep(e, 1000); break;
    case 8:
      e.animClock = 0;
      e.timer += dt;
      if (e.timer > 2000) {
        e.timer = 0;
        e.state = 0;
      }
      break;
    case 9: dyingStep(e); break;
    case 12: specialHitsStep(e); break;
    case 14: zoomWaitStep(e); break;
    case 16: largeSpecialStep(e); break;
    case 21: circleSpecialStep(e); break;
    default: break;
  }
}

// The enemy phase goes one enemy at a time, in list order, each once the
// battle is still: nobody acting, no timed wait, no unit of any side
// animating in the last frame.
void EnemyList::schedule() {
  if (scene_.phase != kPhaseEnemy || acting) return;
  if (scene_.state == kSceneWait || scene_.state == kSceneWaitThenPan || battleShared.unitsBusy != 0) return;
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next) {
    if (e->acted) continue;
    startTurn(*e);
    return;
  }
  if (allDone() && scene_.menu) scene_.menu->nextPhase();
}

bool EnemyList::allDone() {
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next)
    if (!e->acted || e->state != 0) return false;
  return true;
}

void EnemyList::startTurn(EnemyUnit& e) {
  acting = &e;
  e.acted = 1;
  e.moveUsed = 0;
  // Held fast, it lets its turn pass without acting.
  if (e.status == kStatusFrozen || e.status == kStatusParalysed) {
    acting = nullptr;
    return;
  }
  const bool started = e.status == kStatusConfused ? confusedWalk(e) : firstDecision(e);
  if (!started) endTurn(e);
}

}  // namespace kestrel
