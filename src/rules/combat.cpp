#include "rules/combat.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "rules/battle_stock.h"
#include "rules/codes.h"
#include "rules/combat_battle.h"
#include "rules/exp_table.h"
#include "rules/growth_table.h"
#include "rules/item_table.h"
#include "rules/party.h"
#include "rules/random.h"
#include "rules/spell_learn_table.h"
#include "rules/spell_table.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

// ---- the battle around the rules --------------------------------------------

int currentTurn() { return combatBattle().currentTurn(); }

const SpellInfo& spellInfo(int id) { return SpellTable[id >= 0 && id < kSpellCount ? idx(id) : 0]; }

const UnitTypeInfo& typeInfo(int type) { return UnitTypeTable[type >= 0 && type < kUnitTypeCount ? idx(type) : 0]; }

void spawn(double x, double y, int param, int kind) {
  combatBattle().spawnEffect(x, y, param, kind);
}

bool isPartyMember(const Unit* u) {
  return combatBattle().inPartyList(*u);
}

// ---- one view of both records ------------------------------------------------

int32_t& hpOf(Unit& u) { return u.stats[stat::kHp]; }
int32_t& hpOf(EnemyUnit& e) { return e.stats[enemy_stat::kHp]; }
int32_t maxHpOf(const Unit& u) { return u.stats[stat::kMaxHp]; }
int32_t maxHpOf(const EnemyUnit& e) { return e.stats[enemy_stat::kMaxHp]; }
int32_t& knockDirOf(Unit& u) { return u.pushDir; }
int32_t& knockDirOf(EnemyUnit& e) { return e.knockDir; }
int32_t& statusEndOf(Unit& u) { return u.statusEndTurn; }
int32_t& statusEndOf(EnemyUnit& e) { return e.statusEnd; }
int centreX(const Unit& u) { return u.centerX; }
int centreY(const Unit& u) { return u.centerY; }
int centreX(const EnemyUnit& e) { return e.centreX; }
int centreY(const EnemyUnit& e) { return e.centreY; }

// The numbers of one combatant, equipment and spell bonuses included.
struct Fighter {
  int attack, defence, agility, intellect, resistance, level, col, row, type;
};

Fighter fighter(const Unit& u) {
  const StatBlock& s = u.stats;
  return {s[stat::kAttack] + s[stat::kAttackBonus],
          s[stat::kDefence] + s[stat::kDefenceBonus],
          s[stat::kAgility],
          s[stat::kIntellect] + s[stat::kIntellectBonus],
          s[stat::kResistance] + s[stat::kResistanceBonus],
          s[stat::kLevel],
          u.col,
          u.row,
          u.character};
}

Fighter fighter(const EnemyUnit& e) {
  const EnemyStatBlock& s = e.stats;
  return {s[enemy_stat::kAttack] + s[enemy_stat::kAttackBonus],
          s[enemy_stat::kDefence] + s[enemy_stat::kDefenceBonus],
          s[enemy_stat::kAgility],
          s[enemy_stat::kIntellect] + s[enemy_stat::kIntellectBonus],
          s[enemy_stat::kResistance] + s[enemy_stat::kResistanceBonus],
          s[enemy_stat::kLevel],
          e.cellX,
          e.cellY,
          e.type};
}

// ---- the factors of a blow ---------------------------------------------------

// A defender in a worse state takes more: 15% a status number.
double statusFactor(int st) { return 1.0 + (st * 15) / 100.0; }

// From behind 1.4, face to face 1.0, from the side 1.2.
double directionFactor(int attackerFacing, int defenderFacing) {
  if (attackerFacing == defenderFacing) return 1.4;
  if (oppositeFacing(attackerFacing) == defenderFacing) return 1.0;
  return 1.2;
}

int blowBase(int attack, int defence) {
  const int b = attack - defence;
  return b <= 0 ? 1 : b;
}

// Whole hundreds of agility difference, truncated towards zero, plus 1.
int agilityFactor(int agilityDiff) { return agilityDiff / 100 + 1; }

// Counter 0.35, special attack the spell's power, else a d10 of 9 doubles 0.9.
double blowMultiplier(int kind, int spell) {
  if (kind == attack_kind::kCounter) return 0.35;
  if (kind == attack_kind::kSpecial || kind == attack_kind::kForecast) return spellInfo(spell).power / 10.0;
  return kestrel::rand() % 10 == 9 ? 1.8 : 0.9;
}

int truncated(double v) { return static_cast<int>(v); }

double hitRoll(int agilityDiff, int a, double aboveZero, double otherwise) {
  return randomReal(0.0, agilityDiff > 0 ? aboveZero : otherwise) * a;
}

bool frozenOrParalysed(int st) { return st == status::kFreeze || st == status::kParalysis; }

bool adjacent(const Fighter& a, const Fighter& b) { return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1; }

// The layer reads a number above 1000 as healing: a blow of 1000 and more
// shows 999.
int shownDamage(int damage) { return std::min(damage, 999); }

// ---- what a blow does to the defender ---------------------------------------

template <class R>
void dodge(R& def) {
  spawn(centreX(def) - 19, centreY(def) - 31, 0, effect_kind::kMiss);
  def.state = reaction::kDodged;
}

template <class R>
void weakTest(R& def) {
  const int maxHp = maxHpOf(def);
  if (maxHp > 0 && hpOf(def) * 100 / maxHp < 30) def.status = status::kWeak;
}

template <class R>
void deathBurst(R& def) {
  spawn(centreX(def) - 38, centreY(def) - 38, 1, effect_kind::kDeathBurst);
}

// HP at or below 0: the defender dies and loses its status. True on a kill.
template <class R>
bool killIfDown(R& def) {
  if (hpOf(def) > 0) return false;
  hpOf(def) = 0;
  def.state = reaction::kDying;
  def.status = status::kNone;
  deathBurst(def);
  return true;
}

template <class R>
void showNumber(R& def, int damage) {
  spawn(centreX(def), centreY(def) - 35, shownDamage(damage), effect_kind::kNumber);
}

// The weapon's status takes hold with a d4 of 0, before the hit test.
void inflictWeaponStatus(const Unit& attacker, EnemyUnit& def) {
  if (kestrel::rand() % 4 != 0) return;
  const int weapon = attacker.stats[stat::kWeapon];
  if (weapon <= 0 || weapon >= kItemCount) return;
  const int inflict = ItemTable[idx(weapon)].inflict;
  if (inflict == 0) return;
  def.status = static_cast<int8_t>(inflict);
  def.statusEnd = currentTurn() + 3;
}

// d10 of a party kill: 0..2 the drop item (gold when the last bag slot is
// taken, so the item is never lost), 3..5 gold, 6..9 nothing.
int blowRewardRoll(const Unit& attacker) {
  const int d = kestrel::rand() % 10;
  if (d <= 2) return attacker.stats[stat::kBag + stat::kBagSlots - 1] != 0 ? exp_kind::kKillGold : exp_kind::kKillItem;
  if (d <= 5) return exp_kind::kKillGold;
  return exp_kind::kHit;
}

// d10 of a spell kill: 0..2 gold, 3..5 the drop item, 6..9 nothing.
int spellRewardRoll() {
  const int d = kestrel::rand() % 10;
  if (d <= 2) return exp_kind::kSpellKillGold;
  if (d <= 5) return exp_kind::kSpellKillItem;
  return exp_kind::kSpellHit;
}

template <class A, class D>
BlowTrace blowFactors(const A& attacker, const D& def, int kind, int spell) {
  BlowTrace t;
  const Fighter a = fighter(attacker), d = fighter(def);
  t.statusFactor = statusFactor(def.status);
  t.directionFactor = directionFactor(attacker.facing, def.facing);
  t.base = blowBase(a.attack, d.defence);
  t.agilityFactor = agilityFactor(a.agility - d.agility);
  t.multiplier = blowMultiplier(kind, spell);
  return t;
}

// ---- spells --------------------------------------------------------------------

int magicBase(int intellect, int resistance) {
  const int b = intellect - resistance;
  return b <= 0 ? 1 : b;
}

// Whole tenths of the power times the base, then the status and the side's factor.
int spellDamage(int power, int base, double statusF, double sideFactor) {
  return std::max(1, truncated((power / 10) * base * statusF * sideFactor));
}

// d6 of 0, or for the four status spells also a d2 of 0 after a missed d6.
template <class R>
void inflictSpellStatus(R& target, int spell) {
  const bool statusSpell = spell >= 36 && spell <= 39;
  const bool takes = kestrel::rand() % 6 == 0 || (statusSpell && kestrel::rand() % 2 == 0);
  const int inflict = spellInfo(spell).inflict;
  if (!takes || inflict == 0) return;
  target.status = static_cast<int8_t>(inflict);
  statusEndOf(target) = currentTurn() + 3;
}

template <class R>
void lightning(R& target, int spell) {
  if (spell >= 19 && spell <= 21) spawn(centreX(target) - 38, centreY(target) - 38, 1, effect_kind::kLightning);
}

// Side 2: a unit's harmful spell on an enemy.
void unitSpellOnEnemy(Unit& caster, EnemyUnit& enemy, int spell) {
  const Fighter c = fighter(caster), t = fighter(enemy);
  const int damage =
      spellDamage(spellInfo(spell).power, magicBase(c.intellect, t.resistance), statusFactor(enemy.status), 1.25);
  showNumber(enemy, damage);
  hpOf(enemy) -= damage;
  weakTest(enemy);
  int reward = exp_kind::kSpellHit;
  if (hpOf(enemy) <= 0) {
    hpOf(enemy) = 0;
    enemy.state = reaction::kDying;
    deathBurst(enemy);
    reward = spellRewardRoll();
  }
  if (isPartyMember(&caster)) awardExp(&caster, &enemy, reward);
  inflictSpellStatus(enemy, spell);
  lightning(enemy, spell);
}

// Side 1: an enemy's harmful spell on a unit. Its weak test reads the HP
// before the damage.
void enemySpellOnUnit(EnemyUnit& caster, Unit& unit, int spell) {
  const Fighter c = fighter(caster), t = fighter(unit);
  const int damage =
      spellDamage(spellInfo(spell).power, magicBase(c.intellect, t.resistance), statusFactor(unit.status), 1.15);
  weakTest(unit);
  showNumber(unit, damage);
  hpOf(unit) -= damage;
  if (hpOf(unit) <= 0) {
    hpOf(unit) = 0;
    unit.state = reaction::kDying;
    deathBurst(unit);
  }
  inflictSpellStatus(unit, spell);
  lightning(unit, spell);
}

// The heal formula goes below 0 when the target's resistance is above about
// twice the caster's intellect. A heal never takes HP away (a heal makes no
// death test, so the unit would stay alive at 0 or below) and its number must
// stay at 1000 or more, which the layer reads as healing: the heal is at least
// 0, the mirror of a blow shown as at most 999.
template <class R>
void heal(R& target, int formula) {
  const int amount = std::max(formula, 0);
  hpOf(target) = std::min(hpOf(target) + amount, maxHpOf(target));
  spawn(centreX(target), centreY(target) - 35, amount + 1000, effect_kind::kNumber);
}

// A cure spell ends its own status only.
void cure(Unit& target, int spell) {
  static constexpr std::array<std::pair<int, int>, 4> kCures = {
      {{40, status::kParalysis}, {41, status::kFreeze}, {42, status::kPoison}, {43, status::kConfusion}}};
  for (const auto& [id, st] : kCures)
    if (id == spell && target.status == st) target.status = status::kNone;
  if (target.status == status::kNone)
    spawn(target.centerX - 23, target.centerY - 40, 0, effect_kind::kCureSparkle);
}

// A raise adds its amount once; casting it again while it runs only extends it.
void raiseStat(Unit& target, int spell) {
  struct RaiseSpell {
    int spell, raiseIndex, statIndex, effectKind;
    bool nearCentre;  // the attack sparkle sits closer than the labels
  };
  static constexpr std::array<RaiseSpell, 5> kRaises = {{
      // spell, raiseIndex, statIndex, effectKind, nearCentre
      {44, raise::kAttack, stat::kAttack, effect_kind::kCureSparkle, true},
      {45, raise::kDefence, stat::kDefence, effect_kind::kDefenceLabel, false},
      {46, raise::kResistance, stat::kResistance, effect_kind::kResistanceLabel, false},
      {47, raise::kMove, stat::kMove, effect_kind::kMoveLabel, false},
      {48, raise::kAgility, stat::kAgility, effect_kind::kAgilityLabel, false},
  }};
  for (const RaiseSpell& r : kRaises) {
    if (r.spell != spell) continue;
    TimedRaise& running = target.raises[idx(r.raiseIndex)];
    if (running.endTurn == 0) {
      int32_t& value = target.stats[idx(r.statIndex)];
      const int amount = spell == 47 ? 1 : truncated(value * 0.2);
      value += amount;
      running.amount = amount;
    }
    running.endTurn = currentTurn() + 3;
    if (r.nearCentre)
      spawn(target.centerX - 23, target.centerY - 40, 0, r.effectKind);
    else
      spawn(target.centerX - 60, target.centerY - 72, 0, r.effectKind);
  }
}

// Side 4: a unit's helpful spell on a unit, by the spell's kind, then the
// caster's experience by the target's level.
void unitSpellOnUnit(Unit& caster, Unit& target, int spell) {
  const SpellInfo& info = spellInfo(spell);
  if (info.kind == spell_kind::kHeal) {
    const double x = randomReal(1.0, 1.5);
    const int intellect = fighter(caster).intellect;
    heal(target, truncated((intellect - target.stats[stat::kResistance]) * x + intellect));
  } else if (info.kind == spell_kind::kCure) {
    cure(target, spell);
  } else if (info.kind == spell_kind::kRaise) {
    raiseStat(target, spell);
  }
  if (!isPartyMember(&caster)) return;
  const int targetLevel = target.stats[stat::kLevel], casterLevel = caster.stats[stat::kLevel];
  const int kind = targetLevel < casterLevel    ? exp_kind::kSpellHit
                   : targetLevel == casterLevel ? exp_kind::kSpellKillItem
                                                : exp_kind::kSpellKillGold;
  awardExp(&caster, nullptr, kind);
}

// Side 3: an enemy heals an enemy.
void enemySpellOnEnemy(EnemyUnit& caster, EnemyUnit& target) {
  const int intellect = fighter(caster).intellect;
  heal(target, truncated((intellect - target.stats[enemy_stat::kResistance]) * 1.5 + intellect));
}

// ---- experience ----------------------------------------------------------------

bool helpfulSpellCast() { return spellInfo(combatBattle().castingSpell()).kind != spell_kind::kHarmful; }

// The enemy's drop: a consumable to the battle stock (at most 99; a new kind
// lengthens the battle item menu), any other item into the bag, lost when the
// bag is full. A drop that is no item of the table gives nothing: in the bag
// it would be an id the character screen cannot show.
int giveDrop(Unit& unit, const EnemyUnit& enemy) {
  const int item = enemy.drop;
  if (item < 0 || item >= kItemCount) return item;
  if (isConsumable(item)) {
    if (BattleStock* stock = combatBattle().battleStock()) changeStock(*stock, item, +1);
  } else {
    equipItemOn(unit, item, 0, equip_mode::kToBag);
  }
  return item;
}

int giveGold(const EnemyUnit& enemy) {
  const int gold = enemy.stats[enemy_stat::kLevel] * 50;
  party.partyGold += gold;
  return gold;
}

void addGrowth(Unit& u) {
  const GrowthRow& g = GrowthTable[u.character];
  StatBlock& s = u.stats;
  s[stat::kHp] += g.hp;
  s[stat::kMaxHp] += g.hp;
  s[stat::kMp] += g.mp;
  s[stat::kMaxMp] += g.mp;
  s[stat::kAttack] += g.attack;
  s[stat::kDefence] += g.defence;
  s[stat::kIntellect] += g.intellect;
  s[stat::kResistance] += g.resistance;
  s[stat::kAgility] += g.agility;
}

bool hasGrowthRow(const Unit& u) { return u.character < GrowthTable.size() && isPartyMember(&u); }

// The excess over 100 is dropped; allied types have no growth row.
void levelUp(Unit& u) {
  u.stats[stat::kExp] = 0;
  u.stats[stat::kLevel] += 1;
  if (hasGrowthRow(u)) addGrowth(u);
  combatBattle().levelUpAt(u.centerX - 58, u.centerY - 72);
  relearnSpells(&u, u.stats[stat::kLevel]);
}

// A gain of 2 + d2, 5 + d4 or 10 + d5 for a small, even or big deed.
int spellGain(int step) {
  if (step == 0) return 2 + kestrel::rand() % 2;
  if (step == 1) return 5 + kestrel::rand() % 4;
  return 10 + kestrel::rand() % 5;
}

// Character 2 joins at the leader's level, with the kit the leader gives it.
void catchUpWithLeader(Unit& u) {
  Unit* leader = combatBattle().partyUnitOf(0);
  if (leader == nullptr) return;
  while (u.stats[stat::kLevel] < leader->stats[stat::kLevel]) {
    u.stats[stat::kLevel] += 1;
    addGrowth(u);
  }
  u.stats[stat::kWeapon] = 61;
  u.stats[stat::kArmour] = 197;
  u.stats[stat::kAccessory1] = 21;
}

// ---- timed effects ---------------------------------------------------------------

void expireUnit(Unit& u, int turn) {
  static constexpr std::array<int, 5> kRaisedStat = {stat::kAttack, stat::kDefence, stat::kResistance, stat::kMove,
                                                     stat::kAgility};
  for (std::size_t r = 0; r < u.raises.size(); ++r) {
    TimedRaise& raise = u.raises[r];
    if (raise.endTurn == 0 || raise.endTurn != turn) continue;
    u.stats[idx(kRaisedStat[r])] -= raise.amount;
    raise.endTurn = 0;
    raise.amount = 0;
  }
  // Weak has no end turn of its own: the end turn left from an older status
  // must not clear it.
  if (u.statusEndTurn == turn && u.status != status::kWeak) u.status = status::kNone;
}

void expireEnemy(EnemyUnit& e, int turn) {
  if (e.statusEnd == turn && e.status != status::kWeak) e.status = status::kNone;
}

template <class R>
void poison(R& r) {
  if (r.status != status::kPoison) return;
  const int loss = maxHpOf(r) / 10;
  spawn(centreX(r), centreY(r) - 20, shownDamage(loss), effect_kind::kNumber);
  hpOf(r) -= loss;
  if (hpOf(r) <= 0) r.state = reaction::kDying;
}

// A confused unit's blow on its own side: always 1.8, no counter, no
// status, no reward; statuses do not stop a dodge.
template <class R>
int strikeFellow(R* attacker, R* def, int kind) {
  if (attacker == nullptr || def == nullptr) return 0;
  const Fighter a = fighter(*attacker), d = fighter(*def);
  BlowTrace t;
  t.statusFactor = statusFactor(def->status);
  t.directionFactor = directionFactor(attacker->facing, def->facing);
  t.base = blowBase(a.attack, d.defence);
  t.agilityFactor = agilityFactor(a.agility - d.agility);
  t.multiplier = 1.8;
  t.damage = std::max(1, truncated(t.base * t.multiplier * t.statusFactor * t.agilityFactor * t.directionFactor));
  combatState.lastBlow = t;
  if (kind == attack_kind::kForecast) return t.damage;
  knockDirOf(*def) = attacker->facing;
  t.hitRoll = hitRoll(a.agility - d.agility, t.agilityFactor, 0.95, 0.5);
  combatState.lastBlow = t;
  if (t.hitRoll <= 0.1 && attacker->facing != def->facing && kind != attack_kind::kSpecial) {
    dodge(*def);
    return 0;
  }
  def->state = reaction::kStruck;
  def->facing = static_cast<int8_t>(oppositeFacing(attacker->facing));
  hpOf(*def) -= t.damage;
  weakTest(*def);
  killIfDown(*def);
  showNumber(*def, t.damage);
  return 0;
}

}  // namespace

int strikeEnemy(Unit* unit, EnemyUnit* enemy, int kind) {
  if (unit == nullptr || enemy == nullptr) return 0;
  const Fighter a = fighter(*unit), d = fighter(*enemy);
  const int agilityDiff = a.agility - d.agility;
  BlowTrace t = blowFactors(*unit, *enemy, kind, combatBattle().unitSpell());
  if (t.agilityFactor > 1.7) t.multiplier = 1.2;
  t.damage = std::clamp(truncated(t.base * t.multiplier * t.statusFactor * t.agilityFactor * t.directionFactor), 1, 999);
  combatState.lastBlow = t;
  if (kind == attack_kind::kForecast) return t.damage;

  enemy->knockDir = unit->facing;
  inflictWeaponStatus(*unit, *enemy);
  t.hitRoll = hitRoll(agilityDiff, t.agilityFactor, 0.7, 0.4);
  combatState.lastBlow = t;
  if (t.hitRoll <= 0.1 && unit->facing != enemy->facing && kind != attack_kind::kSpecial &&
      !frozenOrParalysed(enemy->status)) {
    dodge(*enemy);
    enemy->facing = static_cast<int8_t>(oppositeFacing(unit->facing));
    return 0;
  }

  t.counterRoll = hitRoll(agilityDiff, t.agilityFactor, 0.7, 0.4);
  combatState.lastBlow = t;
  const bool counters = t.counterRoll <= 0.1 && adjacent(a, d) && typeInfo(d.type).noWeapon == 0 &&
                        kind != attack_kind::kSpecial && typeInfo(a.type).reach != reach::kBow &&
                        !frozenOrParalysed(enemy->status);
  if (counters) {
    enemy->state = reaction::kCounter;
    combatBattle().enemyCounters(enemy, unit);
  } else {
    enemy->state = reaction::kStruck;
  }

  enemy->facing = static_cast<int8_t>(oppositeFacing(unit->facing));
  hpOf(*enemy) -= t.damage;
  weakTest(*enemy);
  int reward = exp_kind::kHit;
  if (killIfDown(*enemy)) reward = blowRewardRoll(*unit);
  showNumber(*enemy, t.damage);
  if (isPartyMember(unit)) awardExp(unit, enemy, reward);
  return 0;
}

int strikeUnit(EnemyUnit* enemy, Unit* unit, int kind) {
  if (enemy == nullptr || unit == nullptr) return 0;
  const Fighter a = fighter(*enemy), d = fighter(*unit);
  const int agilityDiff = a.agility - d.agility;
  BlowTrace t = blowFactors(*enemy, *unit, kind, combatBattle().enemySpell());
  // No agility factor in an enemy's damage, and no upper limit.
  t.damage = std::max(1, truncated(t.base * t.multiplier * t.statusFactor * t.directionFactor * 1.2));
  combatState.lastBlow = t;
  if (kind == attack_kind::kForecast) return t.damage;

  unit->pushDir = enemy->facing;
  t.hitRoll = hitRoll(agilityDiff, t.agilityFactor, 0.7, 0.4);
  combatState.lastBlow = t;
  if (t.hitRoll <= 0.1 && enemy->facing != unit->facing && kind != attack_kind::kSpecial &&
      !frozenOrParalysed(unit->status)) {
    dodge(*unit);
    unit->facing = static_cast<int8_t>(oppositeFacing(enemy->facing));
    return 0;
  }

  t.counterRoll = hitRoll(agilityDiff, t.agilityFactor, 0.7, 0.4);
  combatState.lastBlow = t;
  // Here it is the defending unit that must not be an archer.
  const bool counters = t.counterRoll <= 0.1 && adjacent(a, d) && typeInfo(d.type).noWeapon == 0 &&
                        kind != attack_kind::kSpecial && typeInfo(d.type).reach != reach::kBow &&
                        !frozenOrParalysed(unit->status);
  if (counters) {
    unit->state = reaction::kCounter;
    combatBattle().unitCounters(unit, enemy);
  } else {
    unit->state = reaction::kStruck;
  }

  unit->facing = static_cast<int8_t>(oppositeFacing(enemy->facing));
  hpOf(*unit) -= t.damage;
  weakTest(*unit);
  combatBattle().unitStruck(unit);
  killIfDown(*unit);
  showNumber(*unit, t.damage);
  return 0;
}

int strikeFellowEnemy(EnemyUnit* attacker, EnemyUnit* defender, int kind) {
  return strikeFellow(attacker, defender, kind);
}

int strikeFellowUnit(Unit* attacker, Unit* defender, int kind) { return strikeFellow(attacker, defender, kind); }

void landSpell(Unit* unit, EnemyUnit* enemy, int side) {
  const int spell = combatBattle().castingSpell();
  Unit* unitCaster = combatBattle().unitCaster();
  EnemyUnit* enemyCaster = combatBattle().enemyCaster();
  switch (side) {
    case spell_side::kEnemyOnUnit:
      if (enemyCaster != nullptr && unit != nullptr) enemySpellOnUnit(*enemyCaster, *unit, spell);
      break;
    case spell_side::kUnitOnEnemy:
      if (unitCaster != nullptr && enemy != nullptr) unitSpellOnEnemy(*unitCaster, *enemy, spell);
      break;
    case spell_side::kEnemyOnEnemy:
      if (enemyCaster != nullptr && enemy != nullptr) enemySpellOnEnemy(*enemyCaster, *enemy);
      break;
    case spell_side::kUnitOnUnit:
      if (unitCaster != nullptr && unit != nullptr) unitSpellOnUnit(*unitCaster, *unit, spell);
      break;
    default:
      break;
  }
}

void awardExp(Unit* unit, EnemyUnit* enemy, int kind) {
  if (unit == nullptr || kind == exp_kind::kNone) return;
  // Without an enemy (the level-up item, helpful spells) there is no row:
  // the gain comes from the kind alone.
  const ExpRow* row = enemy != nullptr
                          ? &ExpTable[idx(expRowIndex(enemy->stats[enemy_stat::kLevel], unit->stats[stat::kLevel]))]
                          : nullptr;
  int shown = 0, gain = 0, extra = 0;
  if (kind >= exp_kind::kHit && kind <= exp_kind::kKillGold && row != nullptr) {
    shown = kind;
    gain = kind == exp_kind::kHit ? row->hitExp : row->killExp;
    if (kind == exp_kind::kKillItem) extra = giveDrop(*unit, *enemy);
    if (kind == exp_kind::kKillGold) extra = giveGold(*enemy);
  } else if (kind >= exp_kind::kSpellHit && kind <= exp_kind::kSpellKillGold) {
    if (helpfulSpellCast() || enemy == nullptr) {
      shown = exp_kind::kHit;
      gain = spellGain(kind - exp_kind::kSpellHit);
    } else {
      shown = kind - 3;
      const int unitLevel = unit->stats[stat::kLevel], enemyLevel = enemy->stats[enemy_stat::kLevel];
      gain = spellGain(unitLevel > enemyLevel ? 0 : unitLevel == enemyLevel ? 1 : 2);
      if (kind == exp_kind::kSpellKillItem) {
        gain = row->killExp + kestrel::rand() % 5;
        extra = giveDrop(*unit, *enemy);
      } else if (kind == exp_kind::kSpellKillGold) {
        gain = row->killExp + kestrel::rand() % 5;
        extra = giveGold(*enemy);
      }
    }
  }
  if (shown != 0) {
    combatBattle().showMessage(shown, unit->stats[stat::kExp], gain, extra, 0);
    unit->stats[stat::kExp] += gain;
  }
  if (unit->stats[stat::kExp] >= 100 || kind == exp_kind::kLevelUpItem) levelUp(*unit);
}

void relearnSpells(Unit* unit, int level) {
  if (unit == nullptr || unit->character >= SpellLearnTable.size()) return;
  StatBlock& s = unit->stats;
  for (int i = 0; i < stat::kSpellSlots; ++i) s[idx(stat::kSpells + i)] = 0;
  s[stat::kSpells] = kSpellListEnd;  // an empty list still ends with 58
  s[stat::kSpellCount] = 0;
  const auto& list = SpellLearnTable[unit->character];
  for (int l = 1; l <= level; ++l) {
    for (const int32_t spell : list) {
      if (spell == kSpellLearnEnd) break;
      if (spellInfo(spell).learnLevel != l) continue;
      int32_t& count = s[stat::kSpellCount];
      if (count >= stat::kSpellSlots - 1) continue;  // keep room for the end mark inside the list
      s[idx(stat::kSpells + count)] = spell;
      s[idx(stat::kSpells + count + 1)] = kSpellListEnd;
      ++count;
    }
  }
  if (level == 0 && unit->character == 2) catchUpWithLeader(*unit);
}

void expireEffects(int turn) {
  combatBattle().forEachUnit([turn](Unit& u) { expireUnit(u, turn); });
  combatBattle().forEachEnemy([turn](EnemyUnit& e) { expireEnemy(e, turn); });
}

void poisonTick(Unit* unit) {
  if (unit != nullptr) poison(*unit);
}

void poisonTickEnemy(EnemyUnit* enemy) {
  if (enemy != nullptr) poison(*enemy);
}

}  // namespace kestrel
