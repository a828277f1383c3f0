// The enemy list: placing and restoring enemies, their pictures, finding
// them, and letting them go.
#include "battle/enemy_list.h"

#include <algorithm>
#include <string>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_rules.h"
#include "battle/party_list.h"
#include "battle/script_link.h"
#include "platform/fatal_error.h"
#include "rules/combat.h"
#include "rules/random.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kLastSpell = kSpellCount - 1;
constexpr int kMaxSpells = 11;          // the list's twelfth entry holds the end mark
constexpr double kLongestClock = 1000;  // frames; a cast's clock grows while its spell plays
constexpr double kFastestRate = 0.1;    // frames a millisecond; creation draws 0.004 to 0.007

// Stops a bad type before it is narrowed to a byte, where 256 would pass as type 0, and before it
// indexes the per-type tables.
void requireKnownType(int type) {
  if (type < 0 || type >= kUnitTypeCount) FatalError("Enemy type " + std::to_string(type) + " is no unit type.");
}

void requireKnownSpell(int spell) {
  if (spell < 0 || spell > kLastSpell) FatalError("Enemy spell " + std::to_string(spell) + " is no spell.");
}

// Hit points and magic points never start below 1, so a fraction of the
// maximum is always defined.
void raiseToOne(EnemyUnit& e) {
  auto& s = e.stats;
  // The maximum alone decides: at 0 or less, both values become 1. With a maximum of 1 or more the
  // current value stays as it was given.
  if (s[enemy_stat::kMaxHp] < 1) s[enemy_stat::kMaxHp] = s[enemy_stat::kHp] = 1;
  if (s[enemy_stat::kMaxMp] < 1) s[enemy_stat::kMaxMp] = s[enemy_stat::kMp] = 1;
}

// Derives size, pixel position and centre from the type and cell, so both must be set first. A
// restored enemy gets these here too, not from its saved record. The halves are whole numbers: a
// width of 71 puts the centre 35 to the right of the left edge.
void placeOnCell(EnemyUnit& e) {
  const EnemyShape& shape = shapeOf(e.type);
  e.width = shape.width;
  e.height = shape.height;
  e.offsetX = shape.offsetX;
  e.offsetY = shape.offsetY;
  e.posX = e.cellX * kCellWidth - e.offsetX;
  e.posY = e.cellY * kCellHeight - e.offsetY;
  e.centreX = static_cast<int>(e.posX) + e.width / 2;
  e.centreY = static_cast<int>(e.posY) + e.height / 2;
}

// Tests a saved record before any of it is used, and returns the first failure with its reason.
Result<> checkSaved(const EnemyUnit& s, const StageMap& map) {
  if (s.type >= kUnitTypeCount) return fail("enemy type " + std::to_string(s.type) + " is no unit type");
  if (s.facing < 1 || s.facing > 4) return fail("enemy facing " + std::to_string(s.facing) + " is no direction");
  if (s.state < 0 || s.state >= kEnemyStates) return fail("enemy state " + std::to_string(s.state) + " is no state");
  // The count must be in range before the loop below uses it as an index limit, and before
  // `restoreEnemy` writes the end mark at that place.
  const int count = s.stats[enemy_stat::kSpellCount];
  if (count < 0 || count > kMaxSpells) return fail("enemy spell count " + std::to_string(count) + " is past the list");
  for (int i = 0; i < count; ++i) {
    const int spell = s.stats[static_cast<std::size_t>(enemy_stat::kSpells + i)];
    if (spell < 0 || spell > kLastSpell) return fail("enemy spell " + std::to_string(spell) + " is no spell");
  }
  // The clocks pick frames: a clock no frame could be cut from is no clock.
  if (!(s.animClock >= 0 && s.animClock < kLongestClock)) return fail("enemy animation clock is out of reach");
  // Like the clock test, this is a negated range, so a value that is not a number fails it and is
  // refused. Both 0 and the fastest rate itself pass.
  if (!(s.animRate >= 0 && s.animRate <= kFastestRate)) return fail("enemy animation rate is out of reach");
  // `place` will mark this cell as occupied, so it has to lie on the map.
  if (!map.contains(s.cellX, s.cellY))
    return fail("enemy cell (" + std::to_string(s.cellX) + ", " + std::to_string(s.cellY) + ") is off the map");
  return {};
}

}  // namespace

// Position alone gives each value its meaning, so the order here must match whoever fills the
// array.
EnemyPlacement EnemyPlacement::fromValues(const std::array<int, kValueCount>& v) {
  EnemyPlacement p;
  p.column = v[0];
  p.row = v[1];
  p.type = v[2];
  p.facing = v[3];
  p.level = v[4];
  p.maxHp = v[5];
  p.maxMp = v[6];
  p.move = v[7];
  p.attack = v[8];
  p.defence = v[9];
  p.intellect = v[10];
  p.resistance = v[11];
  p.agility = v[12];
  p.drop = v[13];
  p.goalColumn = v[14];
  p.goalRow = v[15];
  p.mode = v[16];
  p.firstSpell = v[17];
  p.secondSpell = v[18];
  return p;
}

// Enemies of one type share one sheet, loaded for the first and counted for each. The type indexes
// the entries unchecked, so callers check it beforehand.
Sprite* UnitPictureCache::acquire(int type) {
  Entry& entry = entries_[static_cast<std::size_t>(type)];
  if (!entry.picture) {
    // The name depends on the story and the stage, but is worked out only when loading: a sheet in
    // use stays the same until its last user releases it.
    const std::string name = enemySheetName(type, story.lateStory, battleHost.stage);
    auto picture = std::make_unique<Sprite>(name, 0, 0, 0, 0, 0, 1);
    if (!picture->sp_surface) FatalError(name + " Surface creat faild.", picture->failure);
    entry.picture = std::move(picture);
  }
  ++entry.users;
  return entry.picture.get();
}

void UnitPictureCache::release(int type) {
  Entry& entry = entries_[static_cast<std::size_t>(type)];
  // The last user's release drops the sheet. The first test keeps a surplus release from taking
  // the count below 0.
  if (entry.users > 0 && --entry.users == 0) entry.picture.reset();
}

// The list is a ring through the sentinel. Empty, it points at itself, so linking and unlinking
// need no null tests.
EnemyList::EnemyList(BattleScene& scene) : scene_(scene) { sentinel.next = sentinel.prev = &sentinel; }

EnemyList::~EnemyList() {
  for (EnemyUnit* e = sentinel.next; e != &sentinel;) {
    // The link is read first, as it goes with the deleted unit. Other lists' pointers are not
    // cleared here, unlike in `freeEnemy`.
    EnemyUnit* next = e->next;
    delete e;
    e = next;
  }
}

// Body pictures are kept one per demon type and are not counted: a second demon of the type reuses
// the slot, and `freeEnemy` leaves it filled.
void EnemyList::loadBody(int type) {
  std::unique_ptr<Sprite>& slot = bossPicture[static_cast<std::size_t>(type - kSmallDemon)];
  if (slot) return;
  auto picture = std::make_unique<Sprite>(demonBodyName(type), 0, 0, 0, 0, 0, 1);
  if (!picture->sp_surface) FatalError(std::string(demonBodyName(type)) + " Surface creat faild.", picture->failure);
  slot = std::move(picture);
}

// The shared last step of creating and restoring. The list takes ownership, and the unit lives
// until `freeEnemy` or the list's destructor deletes it.
EnemyUnit* EnemyList::place(std::unique_ptr<EnemyUnit> owned, bool newestFirst) {
  raiseToOne(*owned);
  placeOnCell(*owned);
  // The pictures first: a missing one is fatal before the list holds it.
  if (isDemon(owned->type)) loadBody(owned->type);
  pictures.acquire(owned->type);
  EnemyUnit* e = owned.release();
  scene_.map->occupy(e->cellX, e->cellY, kOccupantEnemy);
  // The new unit is linked in before this node. With A, B in the list, a newest-first C gives C,
  // A, B; otherwise the sentinel is the node and C goes last: A, B, C. In an empty list both cases
  // are the same.
  EnemyUnit* before = newestFirst ? sentinel.next : &sentinel;
  e->next = before;
  e->prev = before->prev;
  before->prev->next = e;
  before->prev = e;
  return e;
}

EnemyUnit* EnemyList::createEnemy(const EnemyPlacement& p) {
  requireKnownType(p.type);
  if (p.firstSpell != 0) requireKnownSpell(p.firstSpell);
  // A second spell without a first is ignored, so it is not checked either.
  if (p.firstSpell != 0 && p.secondSpell != 0) requireKnownSpell(p.secondSpell);
  auto e = std::make_unique<EnemyUnit>();
  auto& s = e->stats;
  // Set at once, so an enemy that gets no spells still has a properly ended list.
  s[enemy_stat::kSpells] = kSpellListEnd;
  e->knockDir = 1;
  e->type = static_cast<uint8_t>(p.type);
  e->facing = static_cast<int8_t>(p.facing);
  e->cellX = p.column;
  e->cellY = p.row;
  e->goalX = p.goalColumn;
  e->goalY = p.goalRow;
  e->mode = static_cast<uint8_t>(p.mode == 0 ? 1 : p.mode);
  e->drop = p.drop;
  // The draw gives 4 to 7, so the rate is 0.004 to 0.007 frames a millisecond. Dividing by 1000.0
  // matters: whole-number division would give 0. Each creation takes one draw from the generator;
  // restoring takes none.
  e->animRate = (rand() % 4 + 4) / 1000.0;
  s[enemy_stat::kLevel] = p.level;
  s[enemy_stat::kMaxHp] = s[enemy_stat::kHp] = p.maxHp;
  s[enemy_stat::kMaxMp] = s[enemy_stat::kMp] = p.maxMp;
  s[enemy_stat::kMove] = p.move;
  s[enemy_stat::kAttack] = p.attack;
  s[enemy_stat::kDefence] = p.defence;
  s[enemy_stat::kIntellect] = p.intellect;
  s[enemy_stat::kResistance] = p.resistance;
  s[enemy_stat::kAgility] = p.agility;
  // The second spell counts only after a first.
  if (p.firstSpell != 0) {
    s[enemy_stat::kSpells] = p.firstSpell;
    s[enemy_stat::kSpells + 1] = kSpellListEnd;
    s[enemy_stat::kSpellCount] = 1;
    // Spells 5 and 9 end up as 5, 9, end mark, with a count of 2: the second overwrites the mark
    // set just above, and a new mark follows it.
    if (p.secondSpell != 0) {
      s[enemy_stat::kSpells + 1] = p.secondSpell;
      s[enemy_stat::kSpells + 2] = kSpellListEnd;
      s[enemy_stat::kSpellCount] = 2;
    }
  }
  return place(std::move(e), true);
}

// A refused record leaves the list and map untouched, since the check comes before anything is
// made. Fields not copied below keep their starting values or are worked out by `place`.
Result<EnemyUnit*> EnemyList::restoreEnemy(const EnemyUnit& saved) {
  KESTREL_TRY(checkSaved(saved, *scene_.map));
  auto e = std::make_unique<EnemyUnit>();
  e->knockDir = 1;
  e->type = saved.type;
  e->facing = saved.facing;
  e->state = saved.state;
  e->animClock = saved.animClock;
  e->animRate = saved.animRate;
  e->status = saved.status;
  e->statusEnd = saved.statusEnd;
  e->drop = saved.drop;
  e->cellX = saved.cellX;
  e->cellY = saved.cellY;
  e->goalX = saved.goalX;
  e->goalY = saved.goalY;
  e->mode = saved.mode;
  auto& s = e->stats;
  const auto& from = saved.stats;
  // The spells up to the count, then the end mark.
  const int count = from[enemy_stat::kSpellCount];
  for (int i = 0; i < count; ++i) s[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
  s[static_cast<std::size_t>(count)] = kSpellListEnd;
  for (const int k : {enemy_stat::kSpellCount, enemy_stat::kLevel, enemy_stat::kHp, enemy_stat::kMaxHp, enemy_stat::kMp,
                      enemy_stat::kMaxMp, enemy_stat::kMove, enemy_stat::kAttack, enemy_stat::kDefence,
                      enemy_stat::kIntellect, enemy_stat::kResistance, enemy_stat::kAgility})
    s[static_cast<std::size_t>(k)] = from[static_cast<std::size_t>(k)];
  // Added at the end, so records restored in list order keep that order.
  return place(std::move(e), false);
}

// Finds the enemy whose centre is nearest the point, among those less than 15 pixels away across
// and 25 down. Squared distances are compared: offsets (10, 0) give 100 and beat (6, 9) with 117.
// On a tie the one earlier in the list wins; null means none is near enough.
EnemyUnit* EnemyList::enemyAt(int x, int y) {
  EnemyUnit* best = nullptr;
  long bestDistance = 0;
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next) {
    const long dx = x - e->centreX, dy = y - e->centreY;
    if (dx <= -15 || dx >= 15 || dy <= -25 || dy >= 25) continue;
    const long d = dx * dx + dy * dy;
    if (!best || d < bestDistance) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

EnemyUnit* EnemyList::enemyOnCell(int column, int row) {
  for (EnemyUnit* e = sentinel.next; e != &sentinel; e = e->next)
    if (e->cellX == column && e->cellY == row) return e;
  return nullptr;
}

// Every pointer handled here is cleared before the delete, so a new holder of enemy pointers needs
// its own line. Null and the sentinel are ignored.
void EnemyList::freeEnemy(EnemyUnit* enemy) {
  if (!enemy || enemy == &sentinel) return;
  if (acting == enemy) acting = nullptr;
  if (fellowTarget == enemy) fellowTarget = nullptr;
  if (scene_.menu) scene_.menu->forgetEnemy(enemy);
  if (scene_.party && scene_.party->enemyTarget == enemy) scene_.party->enemyTarget = nullptr;
  if (scene_.allies && scene_.allies->target == enemy) scene_.allies->target = nullptr;
  // A spell still playing lands on nobody where the enemy stood.
  if (scene_.spells) scene_.spells->forget(enemy);
  enemy->prev->next = enemy->next;
  enemy->next->prev = enemy->prev;
  // The type has to be read while the unit still exists.
  pictures.release(enemy->type);
  delete enemy;
}

void EnemyList::endTurn(EnemyUnit& enemy) {
  // A blow or cast may end for an enemy that is not acting, and a second call for the same turn
  // also stops here, so poison ticks once a turn.
  if (acting != &enemy) return;
  // Cleared before the poison tick, so a call back into `endTurn` for this enemy would return at
  // once. The tick comes last, and the enemy is not touched after it.
  acting = nullptr;
  poisonTickEnemy(&enemy);
}

}  // namespace kestrel
