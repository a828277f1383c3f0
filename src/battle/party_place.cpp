// Placing the party's units for a stage or from a saved battle, taking them
// off the field, and a new turn.
#include <algorithm>
#include <string>

#include "battle/ally_list.h"
#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_list.h"
#include "battle/party_list.h"
#include "battle/party_unit_rules.h"
#include "battle/script_link.h"
#include "rules/combat.h"
#include "rules/item_table.h"
#include "rules/party.h"
#include "rules/party_text_table.h"
#include "rules/random.h"

namespace kestrel {

namespace {

constexpr int kNoSpell = 58;             // the spell list's end mark
constexpr int kLeaderRelearnStage = 59;  // character 2 catches up with the leader here
constexpr int kLeader = 2;
constexpr int kWornSlots = 4;  // weapon, armour, two accessories; then the bag

bool validCharacter(int k) { return k >= 0 && k < kPartyCharacters; }
bool validFacing(int f) { return f >= 1 && f <= 4; }

// Idle and walking run at 4 to 7 frames a second, a pace of the unit's own
// so the party does not breathe in step.
double randomPace() { return (rand() % 4 + 4) / 1000.0; }

// A strength below 1 would leave the bars and the weak status dividing by
// it; it becomes 1, and so does the current value.
void raiseToOne(Unit& u, int maxStat, int currentStat) {
  if (u.stats[static_cast<std::size_t>(maxStat)] >= 1) return;
  u.stats[static_cast<std::size_t>(maxStat)] = 1;
  u.stats[static_cast<std::size_t>(currentStat)] = 1;
}

// Standing on cell (c, r): the picture's cell corner lies on the cell's.
void standOn(Unit& u, int c, int r) {
  u.col = u.turnCol = c;
  u.row = u.turnRow = r;
  u.x = kCellWidth * c - u.anchorX;
  u.y = kCellHeight * r - u.anchorY;
  u.centerX = static_cast<int>(u.x) + u.frameWidth / 2;
  u.centerY = static_cast<int>(u.y) + u.frameHeight / 2;
}

// Step 2: the character's record at full strength, nothing worn yet.
void takeRecord(Unit& u, const CharacterRecord& rec) {
  auto& s = u.stats;
  s[stat::kLevel] = rec[record::kLevel];
  s[stat::kMove] = rec[record::kMove];
  s[stat::kAttack] = rec[record::kAttack];
  s[stat::kDefence] = rec[record::kDefence];
  s[stat::kIntellect] = rec[record::kIntellect];
  s[stat::kResistance] = rec[record::kResistance];
  s[stat::kAgility] = rec[record::kAgility];
  s[stat::kMaxHp] = rec[record::kMaxHp];
  s[stat::kMaxMp] = rec[record::kMaxMp];
  s[stat::kExp] = rec[record::kExp];
  s[stat::kHp] = s[stat::kMaxHp];
  s[stat::kMp] = s[stat::kMaxMp];
  raiseToOne(u, stat::kMaxHp, stat::kHp);
  raiseToOne(u, stat::kMaxMp, stat::kMp);
}

// Step 7: from empty slots, the worn items go back on (their bonuses
// counted), the rest into the bag, in slot order.
void wearItems(Unit& u, const ItemSlots& items) {
  for (int slot = 0; slot < kSlotCount; ++slot) u.stats[static_cast<std::size_t>(stat::kWeapon + slot)] = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int item = items[static_cast<std::size_t>(slot)];
    if (item == 0) continue;
    equipItemOn(u, item, 0, slot < kWornSlots ? equip_mode::kEquip : equip_mode::kToBag);
  }
}

// What a saved record may hold and still make a unit the battle can draw,
// index and walk; the first value outside its range is named.
Result<void> checkSaved(const Unit& saved, const StageMap& map) {
  if (!validCharacter(saved.character))
    return fail("party unit: character " + std::to_string(saved.character) + " is outside 0..9");
  if (!validFacing(saved.facing))
    return fail("party unit: facing " + std::to_string(saved.facing) + " is outside 1..4");
  if (!validFacing(saved.restFacing))
    return fail("party unit: rest facing " + std::to_string(saved.restFacing) + " is outside 1..4");
  if (saved.status < 0 || saved.status > 5)
    return fail("party unit: status " + std::to_string(saved.status) + " is outside 0..5");
  if (!map.contains(saved.col, saved.row))
    return fail("party unit: cell (" + std::to_string(saved.col) + ", " + std::to_string(saved.row) +
                ") is off the map");
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int item = saved.stats[static_cast<std::size_t>(stat::kWeapon + slot)];
    if (item < 0 || item >= kItemCount)
      return fail("party unit: item " + std::to_string(item) + " in slot " + std::to_string(slot + 1) +
                  " is outside 0..207");
  }
  return {};
}

}  // namespace

void PartyList::dressUnit(Unit& u) {
  const PartyText& text = PartyTextTable[u.character];
  u.name = text.name.johab;
  u.className = text.className.johab;
  u.race = text.race.johab;
  u.description = text.description.johab;
  // A missing sheet is not checked: the unit is simply not drawn.
  u.picture = new Sprite(unitPictureName(u.character, story.lateStory, battleHost.stage), 0, 0, 0, 0, 0, 1);
}

Unit* PartyList::addPartyUnit(int column, int row, int character, int facing) {
  if (!validCharacter(character) || !validFacing(facing) || !scene_.map->contains(column, row)) return nullptr;
  auto* u = new Unit{};  // step 1: no spells, nothing carried, frames 100 x 72 anchored at (22, 35)
  u->stats[stat::kSpells] = kNoSpell;
  takeRecord(*u, party.CharacterRoster[static_cast<std::size_t>(character)]);  // step 2
  u->character = static_cast<uint8_t>(character);
  dressUnit(*u);                                            // step 3
  u->facing = u->restFacing = static_cast<int8_t>(facing);  // step 4
  u->animSpeed = randomPace();
  standOn(*u, column, row);
  scene_.map->occupy(column, row, kOccupantParty);
  relearnSpells(u, u->stats[stat::kLevel]);  // step 5
  if (character == kLeader && battleHost.stage == kLeaderRelearnStage) relearnSpells(u, 0);
  insertInOrder(u);                                                          // step 6
  wearItems(*u, party.CharacterItems[static_cast<std::size_t>(character)]);  // step 7
  return u;
}

Result<Unit*> PartyList::restorePartyUnit(const Unit& saved) {
  KESTREL_TRY(checkSaved(saved, *scene_.map));
  auto* u = new Unit{};
  u->character = saved.character;
  u->stats = saved.stats;
  u->status = saved.status;
  u->statusEndTurn = saved.statusEndTurn;
  u->raises = saved.raises;
  u->facing = saved.facing;
  u->restFacing = saved.restFacing;
  raiseToOne(*u, stat::kMaxHp, stat::kHp);
  raiseToOne(*u, stat::kMaxMp, stat::kMp);
  u->animSpeed = randomPace();
  standOn(*u, saved.col, saved.row);
  dressUnit(*u);
  // The save holds no occupancy: without its code enemies would walk
  // through the unit, and its first step would take a code never added.
  scene_.map->occupy(u->col, u->row, kOccupantParty);
  insertInOrder(u);
  return u;
}

void PartyList::clearReferencesTo(const Unit* unit) {
  if (selected == unit) selected = nullptr;
  if (unitTarget == unit) unitTarget = nullptr;
  if (scene_.menu) scene_.menu->forgetUnit(unit);
  if (scene_.enemies && scene_.enemies->target == unit) scene_.enemies->target = nullptr;
  if (scene_.allies && scene_.allies->fellowTarget == unit) scene_.allies->fellowTarget = nullptr;
  if (scene_.spells) scene_.spells->forget(unit);
}

void PartyList::removeUnit(Unit* unit) {
  if (unit == nullptr || unit == &units || !holds(unit)) return;
  clearReferencesTo(unit);
  // A walk about to visit the unit goes on with the one after it.
  for (Unit** next : openWalks_)
    if (*next == unit) *next = unit->next;
  unit->prev->next = unit->next;
  unit->next->prev = unit->prev;
  delete unit->picture;
  delete unit;
}

void PartyList::newTurn() {
  for (Unit* u = units.next; u != &units; u = u->next) {
    u->turnCol = u->col;
    u->turnRow = u->row;
    u->done = 0;
  }
}

}  // namespace kestrel
