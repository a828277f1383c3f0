#pragma once

// What happens when one unit strikes another or a spell reaches its target:
// hit or miss, damage, counter-attack, status, death, and for the party the
// experience, rewards and level-ups that follow; also the end of timed
// statuses and raises at each new turn, and poison.
//
// These only change the numbers of the units and set the defender's
// reaction state, which the unit updates then play out; effects, the
// experience popup and the selection go to the running battle
// (combat_battle.h).

#include "rules/combat_battle.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

// Attack kinds passed by the caller. Any other value is an ordinary blow.
namespace attack_kind {
inline constexpr int kBlow = 2;
inline constexpr int kCounter = 11;
inline constexpr int kSpecial = 12;   // a special attack: the spell's power is the multiplier
inline constexpr int kForecast = 13;  // as 12, but only computes the damage; changes nothing
}  // namespace attack_kind

// Reaction states set on the defender.
namespace reaction {
inline constexpr int8_t kStruck = 3;  // knock-back
inline constexpr int8_t kDodged = 6;
inline constexpr int8_t kDying = 9;
inline constexpr int8_t kCounter = 10;  // knock-back, then a counter-attack
}  // namespace reaction

// Effect kinds these rules spawn.
namespace effect_kind {
inline constexpr int kNumber = 19;  // param: the value; + 1000 shows healing
inline constexpr int kDeathBurst = 21;
inline constexpr int kLightning = 22;
inline constexpr int kDefenceLabel = 25;
inline constexpr int kMoveLabel = 28;
inline constexpr int kAgilityLabel = 29;
inline constexpr int kResistanceLabel = 30;
inline constexpr int kMiss = 33;
inline constexpr int kCureSparkle = 34;
}  // namespace effect_kind

// Reward kinds of awardExp.
namespace exp_kind {
inline constexpr int kNone = 0;
inline constexpr int kHit = 1;
inline constexpr int kKillItem = 2;
inline constexpr int kKillGold = 3;
inline constexpr int kSpellHit = 4;
inline constexpr int kSpellKillItem = 5;
inline constexpr int kSpellKillGold = 6;
inline constexpr int kLevelUpItem = 8;
}  // namespace exp_kind

// The sides of a spell landing.
namespace spell_side {
inline constexpr int kEnemyOnUnit = 1;
inline constexpr int kUnitOnEnemy = 2;
inline constexpr int kEnemyOnEnemy = 3;
inline constexpr int kUnitOnUnit = 4;
}  // namespace spell_side

// Party or allied unit strikes an enemy. Kind 13 returns the damage and
// changes nothing; otherwise returns 0.
int strikeEnemy(Unit* unit, EnemyUnit* enemy, int kind);
// Enemy strikes a party or allied unit; kind 13 as above.
int strikeUnit(EnemyUnit* enemy, Unit* unit, int kind);
// A confused enemy strikes another enemy; a confused unit one of its own side.
int strikeFellowEnemy(EnemyUnit* attacker, EnemyUnit* defender, int kind);
int strikeFellowUnit(Unit* attacker, Unit* defender, int kind);

// One spell layer reaches its target: the unit (sides 1 and 4) or the enemy
// (sides 2 and 3) found on the cell. The caster and the spell come from the
// battle.
void landSpell(Unit* unit, EnemyUnit* enemy, int side);

// Experience, rewards and level-up of a party unit; enemy may be none.
void awardExp(Unit* unit, EnemyUnit* enemy, int kind);

// Rebuilds the known-spell list of a party character up to `level`; level
// 0 for character 2 brings it up to the party leader's level.
void relearnSpells(Unit* unit, int level);

// The turn counter reached `turn`: raises and statuses ending then end.
void expireEffects(int turn);

// Poison damage after a finished action.
void poisonTick(Unit* unit);
void poisonTickEnemy(EnemyUnit* enemy);

}  // namespace kestrel
