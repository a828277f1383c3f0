// The allied units' frame: every unit's clocks and state, then the turn of
// the next allied unit in the allied phase, and the phase's end when all
// have acted.
#include <cmath>

#include "battle/ally_decisions.h"
#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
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
constexpr int kStunnedMs = 2000;

void wrap(double& clock, double n) {
  if (clock >= n) clock = std::fmod(clock, n);
}

// The status mark's strip: confusion 4 frames, weakness 2, the others 6.
double statusFrames(int status) {
  if (status == kStatusConfused) return 4;
  if (status == kStatusWeak) return 2;
  return 6;
}

void advanceClocks(Unit& u, int dt) {
  if (fixedRateState(u.state)) u.animClock += dt > kLongFrameMs ? kLongFrameStep : kFixedClockRate * dt;
  else u.animClock += dt * u.animSpeed;
  if (pairLoopState(u.state)) wrap(u.animClock, 2);
  u.statusClock += dt * kStatusClockRate;
  if (u.status != 0) wrap(u.statusClock, statusFrames(u.status));
  const int maxHp = u.stats[stat::kMaxHp];
  if (u.status == kStatusWeak && maxHp > 0 && static_cast<long long>(u.stats[stat::kHp]) * 100 / maxHp > kWeakEndsAbove)
    u.status = 0;
}

}  // namespace

void AllyList::update() {
  // The next turn may start after any unit's step, so units that give up
  // at once all pass in one frame.
  forEach([&](Unit& u) {
    updateAlly(u);
    schedule();
  });
  schedule();
}

void AllyList::updateAlly(Unit& u) {
  advanceClocks(u, scene_.frameDeltaMs);
  stateStep(u);  // may free the unit: nothing after it reads `u`
}

void AllyList::stateStep(Unit& u) {
  const int dt = scene_.frameDeltaMs;
  switch (u.state) {
    case 1:
      PlayEffect(UnitTypeTable[u.character].stepSound);
      walk(u);
      break;
    case 2:
    case 11:
    case 15: blowStep(u); break;
    case 3:
    case 6:
    case 10: knockBack(u); break;
    case 4:
      u.lift += 0.1 * dt;
      if (u.lift > 40) {
        u.lift = 40;
        u.state = 1;
      }
      walk(u);
      break;
    case 5:
      u.lift -= 0.1 * dt;
      if (u.lift <= 0) {
        u.lift = 0;
        u.state = 0;
        afterWalk(u);
      }
      break;
    case 7: castStep(u); break;
    case 8:
      u.animClock = 0;
      u.stateTime += dt;
      if (u.stateTime > kStunnedMs) {
        u.stateTime = 0;
        u.state = 0;
      }
      break;
    case 9: dyingStep(u); break;
    default: break;
  }
}

// The allied phase goes one unit at a time, in list order, each once the
// battle is still: nobody acting, no timed wait, no unit of any side
// animating in the last frame.
void AllyList::schedule() {
  if (scene_.phase != kPhaseAllied || acting) return;
  if (scene_.state == kSceneWait || scene_.state == kSceneWaitThenPan || battleShared.unitsBusy != 0) return;
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next) {
    if (u->acted) continue;
    startTurn(*u);
    return;
  }
  if (allDone() && scene_.menu) scene_.menu->nextPhase();
}

bool AllyList::allDone() {
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next)
    if (!u->acted || u->state != 0) return false;
  return true;
}

void AllyList::startTurn(Unit& u) {
  acting = &u;
  u.acted = 1;
  u.moveUsed = 0;
  // Held fast, it lets its turn pass without acting.
  if (u.status == kStatusFrozen || u.status == kStatusParalysed) {
    acting = nullptr;
    return;
  }
  const bool started = u.status == kStatusConfused ? allyConfusedWalk(u) : allyFirstDecision(u);
  if (!started) endTurn(u);
}

}  // namespace kestrel
