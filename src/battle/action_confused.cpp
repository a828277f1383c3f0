// The automatic orders of a confused unit: a walk towards whoever stands
// nearest, of any side, and a blow at whoever its weapon then reaches.
#include <climits>
#include <functional>

#include "battle/action_parts.h"
#include "battle/party_actions.h"

namespace kestrel {

namespace {

using namespace actions;

constexpr int kCrowdedCost = 8;  // an occupied cell counts this many times farther

// The nearest of the units offered, by cells along rows and columns; of
// equals, the first offered.
struct Nearest {
  Nearest(int c, int r) : fromCol(c), fromRow(r) {}
  int fromCol, fromRow;
  int best = INT_MAX;
  BlowTarget target;

  void offer(int c, int r, EnemyUnit* enemy, Unit* friendly) {
    const int d = cellDistance(fromCol, fromRow, c, r);
    if (d >= best) return;
    best = d;
    target.enemy = enemy;
    target.friendly = friendly;
  }
};

void forEachEnemy(const std::function<void(EnemyUnit&)>& visit) { scene().enemies->forEach(visit); }

// The allied units: the units of the battle the party list does not hold.
void forEachAlly(const std::function<void(Unit&)>& visit) {
  scene().forEachUnit([&](Unit& u) {
    if (!scene().inPartyList(u)) visit(u);
  });
}

void forEachPartyUnit(const std::function<void(Unit&)>& visit) {
  PartyList& party = *scene().party;
  for (Unit* u = party.units.next; u != &party.units;) {
    Unit* next = u->next;
    visit(*u);
    u = next;
  }
}

// Whoever stands nearest: enemies, then allies, then the party's others.
BlowTarget nearestOfAll(const Unit& unit) {
  Nearest n{unit.col, unit.row};
  forEachEnemy([&](EnemyUnit& e) { n.offer(e.cellX, e.cellY, &e, nullptr); });
  forEachAlly([&](Unit& u) { n.offer(u.col, u.row, nullptr, &u); });
  forEachPartyUnit([&](Unit& u) {
    if (&u != &unit) n.offer(u.col, u.row, nullptr, &u);
  });
  return n.target;
}

struct Cell {
  int col = -1, row = -1;
  bool found() const { return col >= 0; }
};

// How far a cell is from the unit for the choice of where to strike from:
// squared, and eight times that when someone else stands there.
long approachCost(const Unit& unit, int c, int r) {
  const long dc = c - unit.col, dr = r - unit.row;
  const long d = dc * dc + dr * dr;
  const bool own = c == unit.col && r == unit.row;
  return !own && terrainAt(c, r) >= kOccupantEnemy ? d * kCrowdedCost : d;
}

// Of the cells exactly `ring` steps from the target, the one nearest the unit.
Cell bestOnRing(const Unit& unit, int tc, int tr, int ring, bool spear) {
  Cell best;
  long bestCost = LONG_MAX;
  for (int dc = -ring; dc <= ring; ++dc) {
    const int rest = ring - (dc < 0 ? -dc : dc);
    const int rowSteps[2] = {-rest, rest};
    for (int k = 0; k < (rest == 0 ? 1 : 2); ++k) {
      const int dr = rowSteps[k], c = tc + dc, r = tr + dr;
      if (terrainAt(c, r) == 0 || (spear && dc != 0 && dr != 0)) continue;
      const long cost = approachCost(unit, c, r);
      if (cost < bestCost) {
        bestCost = cost;
        best = {c, r};
      }
    }
  }
  return best;
}

// Where to strike the target from: the farthest ring the weapon reaches
// that has a cell.
Cell strikingCell(const Unit& unit, const BlowTarget& t) {
  const int reach = weaponReach(typeOf(unit).reach);
  const bool spear = typeOf(unit).reach == reach::kSpear;
  for (int ring = reach; ring >= 1; --ring) {
    const Cell c = bestOnRing(unit, t.column(), t.row(), ring, spear);
    if (c.found()) return c;
  }
  return {};
}

// The free reachable cell nearest the pick; columns left to right, each
// top to bottom, the first of equals.
Cell nearestReachable(const Cell& pick) {
  const StageMap& map = *scene().map;
  Cell best;
  int bestDistance = INT_MAX;
  for (int c = 0; c < map.width; ++c) {
    for (int r = 0; r < map.height; ++r) {
      const int t = terrainAt(c, r);
      if (t < 1 || t > 9 || directionAt(c, r) == 0) continue;
      const int d = cellDistance(c, r, pick.col, pick.row);
      if (d < bestDistance) {
        bestDistance = d;
        best = {c, r};
      }
    }
  }
  return best;
}

void fillWalk(const Unit& unit) {
  MapRanges& ranges = *scene().ranges;
  ranges.clearDirections();
  const int move = unit.stats[stat::kMove];
  if (typeOf(unit).flying) ranges.fillReach(unit.col, unit.row, move);
  else ranges.fillMoveRange(unit.col, unit.row, move);
}

int walkTowards(Unit& unit, const Cell& dest) {
  MapRanges& ranges = *scene().ranges;
  ranges.extractPath(dest.col, dest.row);
  const int step = ranges.popStep();
  if (step == 0) return 0;
  unit.destCol = dest.col;
  unit.destRow = dest.row;
  unit.facing = static_cast<int8_t>(step);
  unit.state = typeOf(unit).flying ? unit_state::kTakingOff : unit_state::kWalking;
  walkStep(unit, step);
  scene().panCamera(static_cast<int>(unit.x) - 300, static_cast<int>(unit.y) - 200);
  return 1;
}

// A unit the weapon's range reaches; the spear only along its row or column.
bool inWeaponRange(const Unit& unit, int c, int r) {
  if (typeOf(unit).reach == reach::kSpear && c != unit.col && r != unit.row) return false;
  return directionAt(c, r) != 0;
}

// Whoever the weapon reaches nearest: enemies, then party units, then allies.
BlowTarget nearestInRange(const Unit& unit) {
  Nearest n{unit.col, unit.row};
  forEachEnemy([&](EnemyUnit& e) {
    if (inWeaponRange(unit, e.cellX, e.cellY)) n.offer(e.cellX, e.cellY, &e, nullptr);
  });
  forEachPartyUnit([&](Unit& u) {
    if (&u != &unit && inWeaponRange(unit, u.col, u.row)) n.offer(u.col, u.row, nullptr, &u);
  });
  forEachAlly([&](Unit& u) {
    if (inWeaponRange(unit, u.col, u.row)) n.offer(u.col, u.row, nullptr, &u);
  });
  return n.target;
}

}  // namespace

int confusedMove(Unit& unit) {
  if (typeOf(unit).noWeapon) return 0;
  unit.done = 1;
  const BlowTarget target = nearestOfAll(unit);
  if (!target.any()) return 0;
  const Cell pick = strikingCell(unit, target);
  // Standing where it can strike already, it attacks from there.
  if (!pick.found() || (pick.col == unit.col && pick.row == unit.row)) return 0;
  fillWalk(unit);
  const Cell dest = nearestReachable(pick);
  if (!dest.found()) return 0;
  return walkTowards(unit, dest);
}

int confusedAttack(Unit& unit) {
  PartyList& party = *scene().party;
  party.enemyTarget = nullptr;
  party.unitTarget = nullptr;
  if (typeOf(unit).noWeapon) return 0;
  MapRanges& ranges = *scene().ranges;
  ranges.markAttackRange(unit.col, unit.row, unit.character, weaponReach(typeOf(unit).reach));
  ranges.showAttackRange = 0;
  const BlowTarget target = nearestInRange(unit);
  if (!target.any()) {
    unit.state = unit_state::kIdle;
    return 0;
  }
  party.enemyTarget = target.enemy;
  party.unitTarget = target.friendly;
  unit.facing = facingTowards(unit.col, unit.row, target.column(), target.row());
  unit.state = unit_state::kConfusedAttack;
  unit.animClock = 0;
  scene().panCamera(unit.centerX - 320, unit.centerY - 240);
  return 1;
}

}  // namespace kestrel
