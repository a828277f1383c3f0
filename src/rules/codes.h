#pragma once

// The small codes every rule shares: unit statuses, facings and the item id
// ranges. The rules test item ranges, never a kind field.

#include <cstdint>

namespace kestrel {

// A unit has one status at a time; a new one replaces the old.
namespace status {
inline constexpr int kNone = 0;
inline constexpr int kPoison = 1;
inline constexpr int kConfusion = 2;
inline constexpr int kFreeze = 3;
inline constexpr int kParalysis = 4;
inline constexpr int kWeak = 5;  // set whenever a hit leaves HP below 30% of maximum HP
}  // namespace status

// Facings, path steps and recoil directions share these numbers.
namespace facing {
inline constexpr int kUp = 1;
inline constexpr int kDown = 2;
inline constexpr int kLeft = 3;
inline constexpr int kRight = 4;
}  // namespace facing

// Up and down, left and right are pairs: odd + 1, even - 1.
constexpr int oppositeFacing(int f) { return f % 2 == 1 ? f + 1 : f - 1; }

// Item id ranges.
constexpr bool isConsumable(int item) { return item >= 0 && item <= 19; }
inline constexpr int kSpecialItem = 20;
constexpr bool isAccessory(int item) { return item >= 21 && item <= 40; }
constexpr bool isWeapon(int item) { return item >= 41 && item <= 175; }
constexpr bool isBodyArmour(int item) { return item >= 176 && item <= 207; }
// The fighting clothes every character may wear, whatever its armour range.
inline constexpr int kClothesForAll = 189;

// Item effect kinds of the (kind, value) pairs. Kind 12 is never used.
namespace effect {
inline constexpr int kRestoreHp = 1;
inline constexpr int kRestoreMp = 2;
inline constexpr int kRestoreAll = 3;
inline constexpr int kCurePoison = 4;
inline constexpr int kCureConfusion = 5;
inline constexpr int kCureFreeze = 6;
inline constexpr int kCureParalysis = 7;
inline constexpr int kCureAny = 8;
inline constexpr int kRaiseMaxHp = 9;
inline constexpr int kRaiseMaxMp = 10;
inline constexpr int kRaiseLevel = 11;
inline constexpr int kRaiseMove = 13;
inline constexpr int kAttack = 14;  // 14..18 also count while an item is worn
inline constexpr int kDefence = 15;
inline constexpr int kIntellect = 16;
inline constexpr int kResistance = 17;
inline constexpr int kAgility = 18;
}  // namespace effect

}  // namespace kestrel
