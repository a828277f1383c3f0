// Finding the party unit under the cursor, and the player's clicks on the
// map that select a unit and send it to a cell.
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/party_list.h"
#include "battle/party_unit_rules.h"
#include "battle/scene_states.h"

namespace kestrel {

namespace {

// How near the cursor must come to a unit's centre to point at it.
constexpr int kReachX = 15;
constexpr int kReachY = 25;

// Confused, frozen and paralysed units take no orders.
bool takesNoOrders(const Unit& u) { return u.status == 2 || u.status == kStatusFrozen || u.status == kStatusParalysed; }

}  // namespace

Unit* PartyList::unitAtCursor(int includeDone) {
  const int px = scene_.cursorMapX();
  const int py = scene_.cursorMapY();
  Unit* best = nullptr;
  long long bestDistance = 0;
  for (Unit* u = units.next; u != &units; u = u->next) {
    if (u->done && !includeDone) continue;
    const long long dx = px - u->centerX, dy = py - u->centerY;
    if (dx <= -kReachX || dx >= kReachX || dy <= -kReachY || dy >= kReachY) continue;
    // Strictly nearer wins, so of equally near units the first listed stays.
    const long long d = dx * dx + dy * dy;
    if (!best || d < bestDistance) {
      best = u;
      bestDistance = d;
    }
  }
  if (best && !includeDone && (best->status == kStatusFrozen || best->status == kStatusParalysed)) return nullptr;
  return best;
}

void PartyList::mapClicks() {
  if (!anyClicked() || scene_.phase != kPhasePlayer || acceptClicks != 1) return;
  if (!scene_.menu || scene_.menu->state != menu_state::kIdle) return;
  if (!selected) {
    if (leftDown()) selectAtCursor();
  } else if (selected->state == unit_state::kIdle) {
    if (leftDown()) {
      orderSelected();
    } else if (rightDown()) {
      // The selection is given up where the unit stands.
      selected = nullptr;
      scene_.ranges->showMoveRange = 0;
      consumeClick();
    }
  }
}

void PartyList::selectAtCursor() {
  Unit* u = unitAtCursor(0);
  if (!u) return;
  consumeClick();
  if (takesNoOrders(*u)) return;  // selected and at once released
  selected = u;
  MapRanges& ranges = *scene_.ranges;
  ranges.clearDirections();
  ranges.showMoveRange = 1;
  // The flyer ignores the ground: every cell costs it one point.
  if (u->character == kFlyingCharacter) ranges.fillReach(u->col, u->row, u->stats[stat::kMove]);
  else ranges.fillMoveRange(u->col, u->row, u->stats[stat::kMove]);
  scene_.menu->clickedEnemy = nullptr;
}

void PartyList::orderSelected() {
  Unit& u = *selected;
  int c = 0, r = 0;
  scene_.hoveredCell(c, r);
  if (c == u.col && r == u.row) {
    scene_.ranges->showMoveRange = 0;
    consumeClick();
    scene_.menu->openCommandMenu(&u);
    return;
  }
  if (!scene_.map->contains(c, r)) return;
  const int terrain = scene_.map->terrain[r][c];
  if (terrain == 0 || terrain > 9) return;  // impassable or occupied
  MapRanges& ranges = *scene_.ranges;
  ranges.extractPath(c, r);
  const int step = ranges.popStep();
  if (step == 0) return;  // out of range
  consumeClick();
  u.facing = static_cast<int8_t>(step);
  u.destCol = c;
  u.destRow = r;
  u.state = u.character == kFlyingCharacter ? unit_state::kTakingOff : unit_state::kWalking;
  const Velocity v = velocityOf(step);
  u.vx = v.x;
  u.vy = v.y;
  u.turnCol = u.col;
  u.turnRow = u.row;
  ranges.showMoveRange = 0;
}

}  // namespace kestrel
