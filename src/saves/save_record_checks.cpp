// The ranges of a saved unit record, field by field.
#include "saves/save_record_checks.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "rules/item_table.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

// Tests one saved unit record against its allowed ranges and changes nothing in it. The three
// checks at the end go through their fields in a fixed order and stop at the first bad one, and
// the error tells the field and the value found. The helpers above them each test one value, map
// cell, clock or list, and the record's own stat block supplies the items, the spells and the
// spell count.
constexpr int kPartyCharacters = 10;
constexpr int kMaxStatus = 5;
constexpr int kMaxState = 21;
constexpr int kMaxSpells = 11;  // the list's twelfth entry holds the end mark
constexpr double kLongestClock = 1000;
// The restores take no faster animation than this (frames a millisecond;
// creation draws 0.004 to 0.007).
constexpr double kFastestRate = 0.1;
constexpr int kChosenItem = stat::kChosenItem;

// Both ends count as inside, so callers pass the last valid index: the ten characters are tested
// as 0..9.
Result<void> inRange(const char* what, int value, int low, int high) {
  if (value >= low && value <= high) return {};
  return fail(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
              std::to_string(high));
}

Result<void> onMap(const char* what, int column, int row, MapSize map) {
  if (map.contains(column, row)) return {};
  return fail(std::string(what) + " (" + std::to_string(column) + ", " + std::to_string(row) + ") is off the map");
}

Result<void> clock(const char* what, double value, double longest) {
  if (std::isfinite(value) && value >= 0 && value <= longest) return {};
  return fail(std::string(what) + " " + std::to_string(value) + " is not a finite value in 0.." +
              std::to_string(longest));
}

// A spell list: the count, the spells 1..57 before it and the end mark after
// the last.
Result<void> spellList(std::span<const int32_t> spells, int count) {
  // The count must pass first because it is used as an index below: at most 11 keeps the read of
  // the end mark inside a list of twelve, and a negative count would turn into a huge index.
  KESTREL_TRY(inRange("spell count", count, 0, kMaxSpells));
  for (int i = 0; i < count; ++i)
    KESTREL_TRY(inRange("spell", spells[static_cast<std::size_t>(i)], 1, kSpellCount - 1));
  // With a count of 3, entries 0..2 must be spells and entry 3 the end mark; with 0, entry 0 must
  // be the mark. Entries beyond the mark are not looked at.
  if (spells[static_cast<std::size_t>(count)] != kSpellListEnd)
    return fail("spell list: entry " + std::to_string(count) + " after the last is " +
                std::to_string(spells[static_cast<std::size_t>(count)]) + ", not the end mark");
  return {};
}

// The ten item slots and the chosen consumable name items of the tables.
Result<void> itemSlots(const StatBlock& stats) {
  // Slots are numbered from 1, and item 0 passes in any of them. The slot number is added to the
  // error because the range text alone would not tell which slot failed.
  for (int slot = 1; slot <= kSlotCount; ++slot)
    KESTREL_TRY(inRange("item", stats[static_cast<std::size_t>(slotStat(slot))], 0, kItemCount - 1)
                    .map_error([&](const Error& e) { return e.within("slot " + std::to_string(slot)); }));
  return inRange("chosen item", stats[kChosenItem], 0, kItemCount - 1);
}

Result<void> unitSpells(const StatBlock& stats) {
  return spellList(std::span(stats).first(stat::kSpellSlots), stats[stat::kSpellCount]);
}

}  // namespace

// Tests no state, exit cell or clocks, unlike the allied check. If the party restore comes to copy
// one of these, its range must be added here.
Result<void> checkPartyRecord(const Unit& u, MapSize map) {
  KESTREL_TRY(inRange("character", u.character, 0, kPartyCharacters - 1));
  KESTREL_TRY(inRange("facing", u.facing, 1, 4));
  KESTREL_TRY(inRange("rest facing", u.restFacing, 1, 4));
  KESTREL_TRY(inRange("status", u.status, 0, kMaxStatus));
  KESTREL_TRY(onMap("cell", u.col, u.row, map));
  KESTREL_TRY(itemSlots(u.stats));
  return unitSpells(u.stats);
}

Result<void> checkAlliedRecord(const Unit& u, MapSize map) {
  // For an allied unit this field indexes the unit types, not the ten party characters.
  KESTREL_TRY(inRange("type", u.character, 0, kUnitTypeCount - 1));
  KESTREL_TRY(inRange("facing", u.facing, 1, 4));
  KESTREL_TRY(inRange("rest facing", u.restFacing, 1, 4));
  KESTREL_TRY(inRange("state", u.state, 0, kMaxState));
  KESTREL_TRY(inRange("status", u.status, 0, kMaxStatus));
  KESTREL_TRY(onMap("cell", u.col, u.row, map));
  KESTREL_TRY(onMap("exit", u.turnCol, u.turnRow, map));
  // The upper limit itself passes, so this clock may reach 999, while the status and done clocks
  // may reach 1000.
  KESTREL_TRY(clock("animation clock", u.animClock, kLongestClock - 1));
  KESTREL_TRY(clock("animation rate", u.animSpeed, kFastestRate));
  KESTREL_TRY(clock("status clock", u.statusClock, kLongestClock));
  KESTREL_TRY(clock("done clock", u.doneClock, kLongestClock));
  KESTREL_TRY(itemSlots(u.stats));
  return unitSpells(u.stats);
}

Result<void> checkEnemyRecord(const EnemyUnit& e, MapSize map) {
  KESTREL_TRY(inRange("type", e.type, 0, kUnitTypeCount - 1));
  KESTREL_TRY(inRange("facing", e.facing, 1, 4));
  KESTREL_TRY(inRange("state", e.state, 0, kMaxState));
  KESTREL_TRY(inRange("status", e.status, 0, kMaxStatus));
  KESTREL_TRY(onMap("cell", e.cellX, e.cellY, map));
  KESTREL_TRY(onMap("goal", e.goalX, e.goalY, map));
  KESTREL_TRY(clock("animation clock", e.animClock, kLongestClock - 1));
  KESTREL_TRY(clock("animation rate", e.animRate, kFastestRate));
  // The index of the count also serves as the list's length, because the spells fill the enemy's
  // block from entry 0 up to the count.
  return spellList(std::span(e.stats).first(enemy_stat::kSpellCount), e.stats[enemy_stat::kSpellCount]);
}

}  // namespace kestrel
