// The two demons' choice among their own attacks (mode 10): the body blow
// at whoever stands next to the body, or one of its two spells. A demon
// that has just come down casts its first spell; one short of MP always
// strikes with its body.
#include "battle/decision_parts.h"
#include "battle/decision_scores.h"
#include "battle/enemy_decisions.h"
#include "rules/demon_body_table.h"
#include "rules/random.h"
#include "rules/stat_block.h"

namespace kestrel {

namespace decisions {

namespace {

constexpr int kBodyBlowMp = 200;  // below this the demon casts nothing
constexpr int kSmallDemon = 40;   // knows no second attack spell

enum Choice { kNothing = 0, kFirstSpell = 1, kSecondSpell = 2, kBodyBlow = 3 };

// Whether a party or allied unit stands on one of the body's cells (cells
// off the map hold nobody).
bool unitNextToBody(const EnemyUnit& demon) {
  for (const BodyCell& b : demonBodyCells(demon.type)) {
    const int c = demon.cellX + b.dx, r = demon.cellY + b.dy;
    if (!scene().map->contains(c, r)) continue;
    bool there = false;
    const auto look = [&](Unit& u) { there = there || (u.col == c && u.row == r); };
    forEachPartyUnit(look);
    forEachAlly(look);
    if (there) return true;
  }
  return false;
}

// The roll: a demon that has just landed casts first; else 0..2, one more
// with a unit at its body.
int rolledChoice(EnemyUnit& demon, bool nextToBody) {
  if (demon.altitude == 0) {
    demon.altitude = 1;
    return kFirstSpell;
  }
  const int roll = rand() % 3;
  return nextToBody ? 1 + roll : roll;
}

int choose(EnemyUnit& demon) {
  const bool nextToBody = unitNextToBody(demon);
  const int rolled = rolledChoice(demon, nextToBody);
  int choice = kFirstSpell;
  if (demon.stats[enemy_stat::kMp] < kBodyBlowMp) choice = kBodyBlow;
  else if (!badlyHurt(demon.stats[enemy_stat::kHp], demon.stats[enemy_stat::kMaxHp])) choice = rolled;
  if (demon.type == kSmallDemon && choice == kSecondSpell) choice = kFirstSpell;
  return choice;
}

bool castDemonSpell(EnemyUnit& demon, int which) {
  const int spell = spellSlot(demon, which);
  if (spell == 0) return false;
  SpellPlayer& player = *scene().spells;
  player.prepareSpell(spell, demon.cellX, demon.cellY);
  ++decisionFillCount;
  player.targetX = demon.cellX;
  player.targetY = demon.cellY;
  panToCentre(demon);
  demon.state = 18;
  noteStarted(which == 0 ? "demonChoice spell 1" : "demonChoice spell 2", demon.cellX, demon.cellY);
  return true;
}

}  // namespace

}  // namespace decisions

using namespace decisions;

bool demonChoice(EnemyUnit& demon) {
  switch (choose(demon)) {
    case kFirstSpell: return castDemonSpell(demon, 0);
    case kSecondSpell: return castDemonSpell(demon, 1);
    case kBodyBlow:
      panToCentre(demon);
      demon.state = 17;
      demon.facing = 1;
      demon.animClock = 0;  // the blow's frames and its timer count from here
      demon.timer = 0;
      noteStarted("demonChoice body blow", demon.cellX, demon.cellY);
      return true;
    default: return false;
  }
}

}  // namespace kestrel
