#pragma once

// The party's persistent data, which lives from battle to battle and is
// saved whole: the ten character records, their item slots, the shared stock
// of consumables and the gold. Also the operations that move items between a
// unit's slots and write a unit back when it leaves a battle.

#include <array>
#include <cstdint>

#include "rules/unit_record.h"

namespace kestrel {

using CharacterRecord = std::array<int32_t, 22>;

namespace record {
inline constexpr int kLevel = 0;
inline constexpr int kHp = 1;
inline constexpr int kMp = 2;
inline constexpr int kMove = 3;
inline constexpr int kAttack = 4;
inline constexpr int kDefence = 5;
inline constexpr int kIntellect = 6;
inline constexpr int kResistance = 7;
inline constexpr int kAgility = 8;
inline constexpr int kMaxHp = 9;
inline constexpr int kMaxMp = 10;
inline constexpr int kJoined = 11;  // 1 once written back from a battle
inline constexpr int kExp = 12;     // 13..21 not used
}  // namespace record

// weapon, armour, accessory1, accessory2, bag[6]: stat indices 12..21
using ItemSlots = std::array<int32_t, 10>;

inline constexpr int kConsumableLimit = 99;

struct PartyData {
  std::array<CharacterRecord, 10> CharacterRoster{};
  std::array<ItemSlots, 10> CharacterItems{};
  std::array<int32_t, 20> ConsumableStock{};  // counts of ids 0..19, at most 99 each
  int32_t partyGold = 0;

  void reset() { *this = PartyData{}; }
};

// The one party of the process.
extern PartyData party;

// A new game: the starting roster, items and stock, and no gold.
void newGameParty();

// Raises a character's record level by level up to `level`, each level
// adding its growth row as a level-up does (HP and MP with their maxima).
// A record already at or above the level stays as it is.
void raiseRecordToLevel(int character, int level);

// A party unit leaves the battle: its running raises are taken off, then its
// statistics and slots are written to its character's record and item row.
void storeUnit(Unit& unit);

namespace equip_mode {
inline constexpr int kEquip = 1;
inline constexpr int kToBag = 2;
inline constexpr int kMoveToBag = 3;  // into the bag, then empty fromSlot
inline constexpr int kRemove = 4;
}  // namespace equip_mode

// Moves an item for the party unit of `character` in the current battle;
// 1 when done, 0 when refused or when the character has no unit.
int equipItem(int character, int item, int fromSlot, int mode);
// The same on a given unit.
int equipItemOn(Unit& unit, int item, int fromSlot, int mode);

// Adds (sign 1) or takes off (sign -1) an item's worn effects, kinds 14..18,
// to the unit's five equipment bonuses.
void applyItemBonuses(Unit& unit, int item, int sign);

}  // namespace kestrel
