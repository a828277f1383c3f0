#pragma once

// The 41 statistics every party and allied unit carries, and the 29 of an
// enemy. The item operations number the ten item slots 1..10: slot n is
// statistic n + 11 (1 weapon, 2 armour, 3 and 4 the accessories, 5..10 the
// bag).

#include <array>
#include <cstdint>

namespace kestrel {

using StatBlock = std::array<int32_t, 41>;

namespace stat {
inline constexpr int kSpells = 0;  // 0..11 known spells; the entry after the last holds 58
inline constexpr int kSpellSlots = 12;
inline constexpr int kWeapon = 12;  // item ids, 0 = none
inline constexpr int kArmour = 13;
inline constexpr int kAccessory1 = 14;
inline constexpr int kAccessory2 = 15;
inline constexpr int kBag = 16;  // 16..21, filled from the front
inline constexpr int kBagSlots = 6;
inline constexpr int kSpellCount = 22;
inline constexpr int kChosenItem = 23;  // the consumable chosen for use
inline constexpr int kLevel = 24;
inline constexpr int kHp = 25;
inline constexpr int kMp = 26;
inline constexpr int kMove = 27;
inline constexpr int kAttack = 28;
inline constexpr int kDefence = 29;
inline constexpr int kIntellect = 30;
inline constexpr int kResistance = 31;
inline constexpr int kAgility = 32;
inline constexpr int kExp = 33;  // 0..99; reaching 100 is a level-up
inline constexpr int kAttackBonus = 34;  // sums of the worn items' effects 14..18
inline constexpr int kDefenceBonus = 35;
inline constexpr int kIntellectBonus = 36;
inline constexpr int kResistanceBonus = 37;
inline constexpr int kAgilityBonus = 38;
inline constexpr int kMaxHp = 39;
inline constexpr int kMaxMp = 40;
}  // namespace stat

// Item slot n (1..10) as a statistic index.
constexpr int slotStat(int slot) { return slot + 11; }
inline constexpr int kSlotCount = 10;
inline constexpr int kFirstBagSlot = 5;

using EnemyStatBlock = std::array<int32_t, 29>;

// An enemy's block has the same meanings without equipment slots, exp and
// item bonuses; its five bonuses stay 0 unless a spell sets them.
namespace enemy_stat {
inline constexpr int kSpells = 0;  // 0..11, the entry after the last holds 58
inline constexpr int kSpellCount = 12;
inline constexpr int kLevel = 13;
inline constexpr int kHp = 14;
inline constexpr int kMp = 15;
inline constexpr int kMove = 16;
inline constexpr int kAttack = 17;
inline constexpr int kDefence = 18;
inline constexpr int kIntellect = 19;
inline constexpr int kResistance = 20;
inline constexpr int kAgility = 21;
inline constexpr int kAttackBonus = 22;
inline constexpr int kDefenceBonus = 23;
inline constexpr int kIntellectBonus = 24;
inline constexpr int kResistanceBonus = 25;
inline constexpr int kAgilityBonus = 26;
inline constexpr int kMaxHp = 27;
inline constexpr int kMaxMp = 28;
}  // namespace enemy_stat

}  // namespace kestrel
