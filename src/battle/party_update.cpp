// The party's frame: the map clicks, then every unit's clocks, walk and
// state work, and the automatic end of the player phase.
#include <cmath>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_actions.h"
#include "battle/party_list.h"
#include "battle/party_unit_rules.h"
#include "battle/scene_states.h"
#include "battle/stage_end.h"
#include "media/sound_bank.h"
#include "rules/party.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr double kLiftRate = 0.1;  // pixels a millisecond: 400 ms to the top
constexpr double kFlightHeight = 40;
constexpr double kStatusClockRate = 0.007;
constexpr double kDoneClockExtra = 0.005;
constexpr int kDoneFrames = 7;
constexpr int kPauseMs = 2000;
constexpr double kDyingFrames = 3;

// A clock that runs round a strip of n frames, reduced modulo n so that a
// long frame never leaves it past the strip.
void wrap(double& clock, double n) {
  if (clock >= n) clock = std::fmod(clock, n);
}

// The status icon's strip length: confusion 4, weak 2, the others 6.
double statusFrames(int status) {
  if (status == 2) return 4;
  if (status == 5) return 2;
  return 6;
}

bool confused(const Unit& u) { return u.status == 2; }
bool heldByStatus(const Unit& u) { return u.status == 2 || u.status == 3 || u.status == 4; }

// States whose work belongs to the orders (attacks, casts, items, specials
// and the waits for a target or a facing).
bool actionState(int state) {
  return state == 2 || state == 7 || state == 11 || state == 12 || (state >= 14 && state <= 21);
}

// The body clock advances at the unit's pace, or at the blow's fixed rate.
void advanceBodyClock(Unit& u, int dt) {
  if (fixedRateClock(u.state)) u.animClock += dt > kLongFrameMs ? kLongFrameStep : kFixedClockRate * dt;
  else u.animClock += u.animSpeed * dt;
}

}  // namespace

void PartyList::update() {
  mapClicks();
  int ableToAct = 0;
  Walk walk(*this);
  while (Unit* u = walk.next())
    if (updateUnit(*u)) ++ableToAct;
  automaticPhaseEnd(ableToAct);
}

bool PartyList::updateUnit(Unit& u) {
  const int oldColumn = u.col, oldRow = u.row;
  advanceBodyClock(u, scene_.frameDeltaMs);
  const bool entered = walk(u);
  stateWork(u);
  if (!holds(&u)) return false;  // it died and left the field
  advanceStatusClocks(u);
  if (entered) enteredCell(u, oldColumn, oldRow);
  // Still to act: not done and free to take orders, or done with its
  // order still running.
  return (!u.done && !heldByStatus(u)) || (u.done && u.state != unit_state::kIdle);
}

bool PartyList::walk(Unit& u) {
  if (u.vx == 0 && u.vy == 0) return false;
  const int dt = scene_.frameDeltaMs;
  u.x += u.vx * dt;
  u.y += u.vy * dt;
  // The cell is entered when the picture's cell corner crosses a border;
  // of the four tests only the first that fires counts in a frame.
  const double cellX = (u.x + u.anchorX) / kCellWidth;
  const double cellY = (u.y + u.anchorY) / kCellHeight;
  if ((u.vx < 0 && cellX <= u.col - 1) || (u.vx > 0 && cellX >= u.col + 1)) {
    u.col += u.vx < 0 ? -1 : 1;
    u.x = kCellWidth * u.col - u.anchorX;  // exactly on the new cell
    return true;
  }
  if ((u.vy < 0 && cellY <= u.row - 1) || (u.vy > 0 && cellY >= u.row + 1)) {
    u.row += u.vy < 0 ? -1 : 1;
    u.y = kCellHeight * u.row - u.anchorY;
    return true;
  }
  return false;
}

void PartyList::stateWork(Unit& u) {
  const int dt = scene_.frameDeltaMs;
  switch (u.state) {
    case unit_state::kIdle: wrap(u.animClock, 2); break;
    case unit_state::kWalking:
      PlayEffect(UnitTypeTable[u.character].stepSound);
      wrap(u.animClock, 2);
      break;
    case unit_state::kTakingOff:
      u.lift += kLiftRate * dt;
      if (u.lift > kFlightHeight) {
        u.lift = kFlightHeight;
        u.state = unit_state::kWalking;
      }
      wrap(u.animClock, 2);
      break;
    case unit_state::kLanding:
      u.lift -= kLiftRate * dt;
      wrap(u.animClock, 2);
      if (u.lift < 0) {
        u.lift = 0;
        u.state = unit_state::kIdle;
        arrived(u);  // only now, on the ground, does the flyer take orders
      }
      break;
    case unit_state::kPause:
      u.animClock = 0;
      u.stateTime += dt;
      if (u.stateTime > kPauseMs) {
        u.stateTime = 0;
        u.state = unit_state::kIdle;
      }
      break;
    case unit_state::kDying: dyingWork(u); break;
    case unit_state::kStruck:
    case unit_state::kDodged:
    case unit_state::kStruckThenCounter: recoil(u); break;
    default:
      if (!actionState(u.state)) break;
      // The waits and the item's sparkle loop the idle pair of frames.
      if (u.state >= unit_state::kUsingItem) wrap(u.animClock, 2);
      actionStateWork(u);
      break;
  }
}

void PartyList::recoil(Unit& u) {
  u.animClock = 0;
  u.stateTime += scene_.frameDeltaMs;
  if (u.step < 0 || u.step >= static_cast<int>(kRecoilSteps.size()) - 1) u.step = 0;
  const RecoilStep& pair = kRecoilSteps[static_cast<std::size_t>(u.step)];
  if (pair.time >= u.stateTime) return;
  if (u.step == kRecoilSoundStep)
    PlayEffect(u.state == unit_state::kDodged ? kDodgeSound : UnitTypeTable[u.character].hurtSound);
  switch (u.pushDir) {
    case 1: u.y += pair.distance; break;
    case 2: u.y -= pair.distance; break;
    case 3: u.x += pair.distance; break;
    default: u.x -= pair.distance; break;
  }
  ++u.step;
  if (kRecoilSteps[static_cast<std::size_t>(u.step)].time != 0) return;
  u.stateTime = 0;
  u.step = 0;
  u.state = u.state == unit_state::kStruckThenCounter ? unit_state::kCounter : unit_state::kIdle;
}

void PartyList::dyingWork(Unit& u) {
  if (u.animClock < kDyingFrames) return;
  if (scene_.menu && scene_.menu->hoverUnit == &u) scene_.menu->hoverUnit = nullptr;
  scene_.map->vacate(u.col, u.row, kOccupantParty);
  storeUnit(u);
  removeUnit(&u);
  checkStageEnd();
}

void PartyList::advanceStatusClocks(Unit& u) {
  const int dt = scene_.frameDeltaMs;
  u.statusClock += kStatusClockRate * dt;
  if (u.status != 0) wrap(u.statusClock, statusFrames(u.status));
  const int maxHp = u.stats[stat::kMaxHp];
  if (u.status == 5 && maxHp > 0 && static_cast<long long>(u.stats[stat::kHp]) * 100 / maxHp > 30) u.status = 0;
  if (u.done) {
    u.doneClock += (u.animSpeed + kDoneClockExtra) * dt;
    wrap(u.doneClock, kDoneFrames);
  }
}

void PartyList::enteredCell(Unit& u, int oldColumn, int oldRow) {
  u.centerX = static_cast<int>(u.x) + u.frameWidth / 2;
  u.centerY = static_cast<int>(u.y) + u.frameHeight / 2;
  scene_.map->occupy(u.col, u.row, kOccupantParty);
  scene_.map->vacate(oldColumn, oldRow, kOccupantParty);
  const int step = (u.col == u.destCol && u.row == u.destRow) ? 0 : scene_.ranges->popStep();
  if (step != 0) {
    // The flyer crosses its first border before it is up (60 pixels of
    // take-off): it goes on rising, to walk at its full height.
    if (u.state != unit_state::kTakingOff) u.state = unit_state::kWalking;
    u.facing = static_cast<int8_t>(step);
    const Velocity v = velocityOf(step);
    u.vx = v.x;
    u.vy = v.y;
    return;
  }
  // On the destination, or where the path ran out: the walk ends here.
  u.vx = u.vy = 0;
  u.destCol = u.destRow = 0;
  if (u.character == kFlyingCharacter) {
    u.state = unit_state::kLanding;  // the orders come once it has landed
    return;
  }
  u.state = unit_state::kIdle;
  arrived(u);
}

void PartyList::arrived(Unit& u) {
  if (!confused(u)) {
    if (scene_.menu) scene_.menu->openCommandMenu(&u);
    return;
  }
  if (confusedAttack(u) == 0 && selected == &u) selected = nullptr;
}

void PartyList::automaticPhaseEnd(int ableToAct) {
  // Only the player's own phase ends so: with every unit frozen,
  // paralysed or confused the allied and enemy phases would end too.
  if (ableToAct != 0 || empty() || selected || battleShared.unitsBusy != 0) return;
  if (scene_.phase != kPhasePlayer) return;
  finishPhase();
}

}  // namespace kestrel
