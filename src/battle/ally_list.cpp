// The allied list: placing and restoring allied units, finding them, and
// letting them go.
#include "battle/ally_list.h"

#include <memory>
#include <string>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/enemy_rules.h"
#include "battle/party_list.h"
#include "battle/spell_player.h"
#include "platform/fatal_error.h"
#include "rules/combat.h"
#include "rules/random.h"
#include "rules/spell_table.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kLastSpell = kSpellCount - 1;
constexpr int kMaxSpells = 11;          // the list's twelfth entry holds the end mark
constexpr int kMarchToExit = 4;         // the mode an allied unit without one takes
constexpr double kLongestClock = 1000;  // frames; a cast's clock grows while its spell plays
constexpr double kFastestRate = 0.1;    // frames a millisecond; creation draws 0.004 to 0.007

void requireKnownType(int type) {
  if (type < 0 || type >= kUnitTypeCount) FatalError("Ally type " + std::to_string(type) + " is no unit type.");
}

void requireKnownSpell(int spell) {
  if (spell < 0 || spell > kLastSpell) FatalError("Ally spell " + std::to_string(spell) + " is no spell.");
}

// Hit points and magic points never start below 1, so a fraction of the
// maximum is always defined.
void raiseToOne(Unit& u) {
  auto& s = u.stats;
  if (s[stat::kMaxHp] < 1) s[stat::kMaxHp] = s[stat::kHp] = 1;
  if (s[stat::kMaxMp] < 1) s[stat::kMaxMp] = s[stat::kMp] = 1;
}

// The frame stands on its cell as a party unit's does.
void placeOnCell(Unit& u) {
  u.frameWidth = kEnemyShape.width;
  u.frameHeight = kEnemyShape.height;
  u.anchorX = kEnemyShape.offsetX;
  u.anchorY = kEnemyShape.offsetY;
  u.x = u.col * kCellWidth - u.anchorX;
  u.y = u.row * kCellHeight - u.anchorY;
  u.centerX = static_cast<int>(u.x) + u.frameWidth / 2;
  u.centerY = static_cast<int>(u.y) + u.frameHeight / 2;
}

// The spells a command gives: the second counts only after a first.
void learnSpells(Unit& u, int firstSpell, int secondSpell) {
  auto& s = u.stats;
  s[stat::kSpells] = kSpellListEnd;
  if (firstSpell == 0) return;
  s[stat::kSpells] = firstSpell;
  s[stat::kSpells + 1] = kSpellListEnd;
  s[stat::kSpellCount] = 1;
  if (secondSpell == 0) return;
  s[stat::kSpells + 1] = secondSpell;
  s[stat::kSpells + 2] = kSpellListEnd;
  s[stat::kSpellCount] = 2;
}

Result<> checkSpells(const Unit& s) {
  const int count = s.stats[stat::kSpellCount];
  if (count < 0 || count > kMaxSpells) return fail("ally spell count " + std::to_string(count) + " is past the list");
  for (int i = 0; i < count; ++i) {
    const int spell = s.stats[static_cast<std::size_t>(stat::kSpells + i)];
    if (spell < 0 || spell > kLastSpell) return fail("ally spell " + std::to_string(spell) + " is no spell");
  }
  return {};
}

Result<> checkSaved(const Unit& s, const StageMap& map) {
  if (s.character >= kUnitTypeCount) return fail("ally type " + std::to_string(s.character) + " is no unit type");
  if (s.facing < 1 || s.facing > 4) return fail("ally facing " + std::to_string(s.facing) + " is no direction");
  if (s.state < 0 || s.state >= kEnemyStates) return fail("ally state " + std::to_string(s.state) + " is no state");
  KESTREL_TRY(checkSpells(s));
  // The clocks pick frames: a clock no frame could be cut from is no clock.
  if (!(s.animClock >= 0 && s.animClock < kLongestClock)) return fail("ally animation clock is out of reach");
  if (!(s.animSpeed >= 0 && s.animSpeed <= kFastestRate)) return fail("ally animation rate is out of reach");
  if (!map.contains(s.col, s.row))
    return fail("ally cell (" + std::to_string(s.col) + ", " + std::to_string(s.row) + ") is off the map");
  return {};
}

}  // namespace

AllyList::AllyList(BattleScene& scene) : scene_(scene) { sentinel.next = sentinel.prev = &sentinel; }

AllyList::~AllyList() {
  for (Unit* u = sentinel.next; u != &sentinel;) {
    Unit* next = u->next;
    delete u;
    u = next;
  }
}

Unit* AllyList::place(Unit* u, bool newestFirst) {
  std::unique_ptr<Unit> owned(u);
  raiseToOne(*u);
  placeOnCell(*u);
  // The sheet first: a missing one is fatal before the list holds the unit.
  u->picture = scene_.enemies->pictures.acquire(u->character);
  owned.release();
  scene_.map->occupy(u->col, u->row, kOccupantAlly);
  Unit* before = newestFirst ? sentinel.next : &sentinel;
  u->next = before;
  u->prev = before->prev;
  before->prev->next = u;
  before->prev = u;
  return u;
}

Unit* AllyList::createAlly(const EnemyPlacement& p) {
  requireKnownType(p.type);
  if (p.firstSpell != 0) requireKnownSpell(p.firstSpell);
  if (p.firstSpell != 0 && p.secondSpell != 0) requireKnownSpell(p.secondSpell);
  auto* u = new Unit();  // a fresh record: bonuses, raises, items, clocks and status all 0
  u->pushDir = 1;
  u->character = static_cast<uint8_t>(p.type);
  u->facing = static_cast<int8_t>(p.facing);
  u->col = p.column;
  u->row = p.row;
  u->turnCol = p.goalColumn;  // the exit cell
  u->turnRow = p.goalRow;
  u->mode = static_cast<uint8_t>(p.mode == 0 ? kMarchToExit : p.mode);
  u->animSpeed = (rand() % 4 + 4) / 1000.0;
  auto& s = u->stats;
  s[stat::kLevel] = p.level;
  s[stat::kMaxHp] = s[stat::kHp] = p.maxHp;
  s[stat::kMaxMp] = s[stat::kMp] = p.maxMp;
  s[stat::kMove] = p.move;
  s[stat::kAttack] = p.attack;
  s[stat::kDefence] = p.defence;
  s[stat::kIntellect] = p.intellect;
  s[stat::kResistance] = p.resistance;
  s[stat::kAgility] = p.agility;
  learnSpells(*u, p.firstSpell, p.secondSpell);
  return place(u, true);
}

Result<Unit*> AllyList::restoreAlly(const Unit& saved) {
  KESTREL_TRY(checkSaved(saved, *scene_.map));
  auto* u = new Unit(saved);
  u->next = u->prev = nullptr;
  u->picture = nullptr;
  u->vx = u->vy = 0;
  u->lift = 0;
  // The spells up to the count, then the end mark.
  const int count = saved.stats[stat::kSpellCount];
  u->stats[static_cast<std::size_t>(stat::kSpells + count)] = kSpellListEnd;
  return place(u, false);
}

Unit* AllyList::allyAt(int x, int y) {
  Unit* best = nullptr;
  long bestDistance = 0;
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next) {
    const long dx = x - u->centerX, dy = y - u->centerY;
    if (dx <= -15 || dx >= 15 || dy <= -25 || dy >= 25) continue;
    const long d = dx * dx + dy * dy;
    if (!best || d < bestDistance) {
      best = u;
      bestDistance = d;
    }
  }
  return best;
}

Unit* AllyList::allyOnCell(int column, int row) {
  for (Unit* u = sentinel.next; u != &sentinel; u = u->next)
    if (u->col == column && u->row == row) return u;
  return nullptr;
}

void AllyList::freeAlly(Unit* ally) {
  if (!ally || ally == &sentinel) return;
  if (acting == ally) acting = nullptr;
  if (fellowTarget == ally) fellowTarget = nullptr;
  if (scene_.menu) scene_.menu->forgetUnit(ally);
  // A spell still playing lands on nobody where the unit stood.
  if (scene_.spells) scene_.spells->forget(ally);
  if (scene_.enemies && scene_.enemies->target == ally) scene_.enemies->target = nullptr;
  if (scene_.party && scene_.party->unitTarget == ally) scene_.party->unitTarget = nullptr;
  ally->prev->next = ally->next;
  ally->next->prev = ally->prev;
  if (scene_.enemies) scene_.enemies->pictures.release(ally->character);
  delete ally;
}

void AllyList::endTurn(Unit& ally) {
  if (acting != &ally) return;
  acting = nullptr;
  poisonTick(&ally);
}

}  // namespace kestrel
