// The small shared steps of the enemy decisions.
#include "battle/decision_parts.h"

#include "battle/party_actions.h"
#include "rules/codes.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"

namespace kestrel::decisions {

namespace {

// Y grows downwards, so the step up carries a negative y.
struct Velocity {
  double x, y;
};
// By step code: none, up, down, left, right.
constexpr Velocity kWalkVelocity[5] = {{0, 0}, {0, -0.15}, {0, 0.15}, {-0.15, 0}, {0.15, 0}};

}  // namespace

int weaponReachOf(const EnemyUnit& enemy) { return weaponReach(typeOf(enemy).reach); }

bool isSpear(const EnemyUnit& enemy) { return typeOf(enemy).reach == reach::kSpear; }

bool cannotAct(int s) { return s == status::kFreeze || s == status::kParalysis; }

void forEachPartyUnit(const std::function<void(Unit&)>& visit) {
  PartyList& party = *scene().party;
  for (Unit* u = party.units.next; u != &party.units;) {
    // The successor is read before the visit, so a visitor may unlink the unit it is given, but
    // not the one after it. The list's own head ends the round.
    Unit* next = u->next;
    visit(*u);
    u = next;
  }
}

void forEachAlly(const std::function<void(Unit&)>& visit) {
  scene().forEachUnit([&](Unit& u) {
    if (!scene().inPartyList(u)) visit(u);
  });
}

int partyAndAllyCount() {
  int count = 0;
  forEachPartyUnit([&](Unit&) { ++count; });
  forEachAlly([&](Unit&) { ++count; });
  return count;
}

int spellSlot(const EnemyUnit& enemy, int which) {
  // The slot count is checked as well as the enemy's spell count, so a count above the slots
  // cannot read past them.
  if (which < 0 || which >= enemy.stats[enemy_stat::kSpellCount] || which >= stat::kSpellSlots) return 0;
  const int id = enemy.stats[static_cast<std::size_t>(enemy_stat::kSpells + which)];
  return id > 0 && id < kSpellListEnd ? id : 0;
}

bool mpSuffices(const EnemyUnit& enemy, int spell) {
  // The test for spell 0 comes first and keeps the table from being read. With a cost of 10, 10 MP
  // fails and 11 passes, whereas payMp accepts exactly 10.
  return spell != 0 && enemy.stats[enemy_stat::kMp] > SpellTable[static_cast<std::size_t>(spell)].mpCost;
}

int spellRange(int spell) { return spell == 0 ? 0 : SpellTable[static_cast<std::size_t>(spell)].range; }

// Pass a real spell id: an empty or uncounted slot reads as 0, so asking for 0 would match it.
bool knowsSpell(const EnemyUnit& enemy, int spell) {
  for (int k = 0; k < stat::kSpellSlots; ++k)
    if (spellSlot(enemy, k) == spell) return true;
  return false;
}

void turnTowards(EnemyUnit& enemy, int column, int row) {
  enemy.facing = facingTowards(enemy.cellX, enemy.cellY, column, row);
}

void setWalkVelocity(EnemyUnit& enemy, int step) {
  // A code outside 1 to 4 falls back to entry 0, which stands still.
  const Velocity& v = kWalkVelocity[step >= 1 && step <= 4 ? step : 0];
  enemy.velX = v.x;
  enemy.velY = v.y;
}

void panToCentre(const EnemyUnit& enemy) { scene().panCamera(enemy.centreX - 320, enemy.centreY - 240); }

void panToWalker(const EnemyUnit& enemy) {
  scene().panCamera(static_cast<int>(enemy.posX) - 300, static_cast<int>(enemy.posY) - 200);
}

// The codes match kWalkVelocity. The result may lie off the map: code 1 from row 0 gives row -1,
// which terrainAt reads as impassable.
Cell stepFrom(int column, int row, int step) {
  switch (step) {
    case 1: return {column, row - 1};
    case 2: return {column, row + 1};
    case 3: return {column - 1, row};
    case 4: return {column + 1, row};
    default: return {column, row};
  }
}

}  // namespace kestrel::decisions
