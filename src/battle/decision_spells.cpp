// An enemy's spells and special attacks: walking up to a badly hurt fellow
// to heal it, casting one of its two spells at the unit it reaches best (or
// at a hurt fellow), and the two special attacks of types 2 and 10.
#include <climits>

#include "battle/decision_parts.h"
#include "battle/decision_scores.h"
#include "battle/enemy_decisions.h"
#include "rules/codes.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace decisions {

namespace {

// The healing spells that make an enemy go looking for the hurt.
constexpr int kHealingSpells[] = {27, 28, 29};

// The two special attacks: the type, its spell, and the reach it looks in.
struct SpecialAttack {
  int type;
  int spell;
  int reach;
};
constexpr SpecialAttack kSpecialAttacks[] = {{10, 57, 4}, {2, 55, 1}};
// A special attack's index is its spell less this.
constexpr int kSpecialBase = 49;
// The special that plays as a spell: it needs the spell player aimed.
constexpr int kSpellSpecialIndex = 8;

bool badlyHurt(const EnemyUnit& e) { return kestrel::badlyHurt(e.stats[enemy_stat::kHp], e.stats[enemy_stat::kMaxHp]); }

bool knowsHealing(const EnemyUnit& enemy) {
  for (int spell : kHealingSpells)
    if (knowsSpell(enemy, spell)) return true;
  return false;
}

// The badly hurt fellow (the enemy itself included) nearest by squared
// distance; the first of equals.
EnemyUnit* nearestHurtFellow(const EnemyUnit& enemy) {
  EnemyUnit* best = nullptr;
  int bestDistance = INT_MAX;
  scene().enemies->forEach([&](EnemyUnit& e) {
    if (!badlyHurt(e)) return;
    const int d = squaredDistance(enemy.cellX, enemy.cellY, e.cellX, e.cellY);
    if (d < bestDistance) {
      bestDistance = d;
      best = &e;
    }
  });
  return best;
}

// The cell within `range` (a square) of a fellow nearest the enemy, not
// impassable: columns left to right, each top to bottom.
Cell nearestCellAround(const EnemyUnit& enemy, const EnemyUnit& fellow, int range) {
  Cell best;
  int bestDistance = INT_MAX;
  for (int c = fellow.cellX - range; c <= fellow.cellX + range; ++c) {
    for (int r = fellow.cellY - range; r <= fellow.cellY + range; ++r) {
      if (terrainAt(c, r) == 0) continue;
      const int d = squaredDistance(enemy.cellX, enemy.cellY, c, r);
      if (d < bestDistance) {
        bestDistance = d;
        best = {c, r};
      }
    }
  }
  return best;
}

// A helpful spell's fellow: badly hurt, in the spell's range, nearest by
// cells; the first of equals.
EnemyUnit* hurtFellowInRange(const EnemyUnit& enemy) {
  EnemyUnit* best = nullptr;
  int bestDistance = INT_MAX;
  scene().enemies->forEach([&](EnemyUnit& e) {
    if (!badlyHurt(e) || directionAt(e.cellX, e.cellY) == 0) return;
    const int d = cellDistance(enemy.cellX, enemy.cellY, e.cellX, e.cellY);
    if (d < bestDistance) {
      bestDistance = d;
      best = &e;
    }
  });
  return best;
}

int centreDistance(const EnemyUnit& enemy, const Unit& u) {
  return std::abs(u.centerX - enemy.centreX) + std::abs(u.centerY - enemy.centreY);
}

// The unit in range whose centre is nearest the enemy's among those farther
// than `beyond`: party units first, strictly nearer replaces.
Unit* nearestInSpellRange(const EnemyUnit& enemy, int beyond) {
  Unit* best = nullptr;
  int bestDistance = INT_MAX;
  const auto offer = [&](Unit& u) {
    if (directionAt(u.col, u.row) == 0) return;
    const int d = centreDistance(enemy, u);
    if (d <= beyond || d >= bestDistance) return;
    bestDistance = d;
    best = &u;
  };
  forEachPartyUnit(offer);
  forEachAlly(offer);
  return best;
}

// A harmful spell's unit: the nearest one that can still act; past frozen
// and paralysed ones, the last of them when nobody else is left.
Unit* harmfulTarget(const EnemyUnit& enemy) {
  Unit* lastStuck = nullptr;
  int beyond = -1;
  while (Unit* u = nearestInSpellRange(enemy, beyond)) {
    if (!cannotAct(u->status)) return u;
    lastStuck = u;
    beyond = centreDistance(enemy, *u);
  }
  return lastStuck;
}

// Where the spell goes: a fellow's cell, a unit's, the cell below the enemy
// for a spell over the whole screen; none when it has nobody to go to.
Cell spellTargetCell(const EnemyUnit& enemy, const SpellInfo& info) {
  if (info.kind != spell_kind::kHarmful) {
    const EnemyUnit* fellow = hurtFellowInRange(enemy);
    return fellow ? Cell{fellow->cellX, fellow->cellY} : Cell{};
  }
  if (const Unit* u = harmfulTarget(enemy)) return {u->col, u->row};
  const bool wholeScreen = info.area == 4 || info.area == 5;
  // Below an enemy in the last row there is no cell to aim at.
  if (wholeScreen && scene().map->contains(enemy.cellX, enemy.cellY + 1)) return {enemy.cellX, enemy.cellY + 1};
  return {};
}

const SpecialAttack* specialOf(const EnemyUnit& enemy) {
  for (const SpecialAttack& s : kSpecialAttacks)
    if (s.type == enemy.type) return &s;
  return nullptr;
}

// Pays a spell's cost; false when the MP is short.
bool payMp(EnemyUnit& enemy, int spell) {
  const int cost = SpellTable[static_cast<std::size_t>(spell)].mpCost;
  int32_t& mp = enemy.stats[enemy_stat::kMp];
  if (mp < cost) return false;
  mp -= cost;
  return true;
}

}  // namespace

}  // namespace decisions

using namespace decisions;

bool approachWounded(EnemyUnit& enemy, int range) {
  if (!knowsHealing(enemy)) return false;
  const EnemyUnit* fellow = nearestHurtFellow(enemy);
  if (!fellow || (fellow->cellX == 0 && fellow->cellY == 0)) return false;
  const Cell cell = nearestCellAround(enemy, *fellow, range);
  if (!cell.found() || cell.is(enemy.cellX, enemy.cellY)) return false;
  if (!walkTo(enemy, cell.column, cell.row)) return false;
  noteStarted("approachWounded", cell.column, cell.row);
  return true;
}

bool startSpecial(EnemyUnit& enemy) {
  const SpecialAttack* special = specialOf(enemy);
  if (!special) return false;
  Unit* victim = chooseVictim(enemy, special->reach);
  if (!victim) return false;
  turnTowards(enemy, victim->col, victim->row);
  EnemyList& list = *scene().enemies;
  list.specialIndex = special->spell - kSpecialBase;
  if (!payMp(enemy, special->spell)) return false;
  list.spell = special->spell;
  list.target = victim;
  if (list.specialIndex == kSpellSpecialIndex) {
    SpellPlayer& player = *scene().spells;
    player.prepareSpell(special->spell, enemy.cellX, enemy.cellY);
    ++decisionFillCount;
    player.targetX = victim->col;
    player.targetY = victim->row;
  } else {
    enemy.animClock = 0;
    enemy.timer = 0;
  }
  enemy.state = 14;
  scene().startZoom(enemy.centreX, enemy.centreY);
  noteStarted("startSpecial", victim->col, victim->row);
  return true;
}

bool castAt(EnemyUnit& enemy, int which) {
  const int spell = spellSlot(enemy, which);
  if (spell == 0) return false;
  SpellPlayer& player = *scene().spells;
  player.prepareSpell(spell, enemy.cellX, enemy.cellY);
  ++decisionFillCount;
  const SpellInfo& info = SpellTable[static_cast<std::size_t>(spell)];
  const Cell target = spellTargetCell(enemy, info);
  if (!target.found()) return false;
  turnTowards(enemy, target.column, target.row);
  player.targetX = target.column;
  player.targetY = target.row;
  if (!payMp(enemy, spell)) return false;
  enemy.state = 7;
  enemy.animClock = 0;
  panToCentre(enemy);
  noteStarted("castAt", target.column, target.row);
  return true;
}

}  // namespace kestrel
