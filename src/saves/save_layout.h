#pragma once

// The saved game's file: its offsets, its byte orders and the sizes of its
// parts. Every saved game ever written depends on these numbers: they never
// change.

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/record_layout.h"
#include "rules/stat_block.h"

namespace kestrel::save_layout {

// The additive offsets: a byte field holds (v + k) mod 256 and is read back
// mod 256; a two-byte field (a treasure word, a check pair) holds the bytes
// of v + k.
inline constexpr int kStageOffset = 7;
inline constexpr int kTurnOffset = 3;
inline constexpr int kStagesEnteredOffset = 5;
inline constexpr int kStockAOffset = 11;
inline constexpr int kStockBOffset = 13;
inline constexpr int kStockCOffset = 17;
inline constexpr int kTreasureOffset = 19;

// A verified statistic: its name, where it lies in the party and allied
// unit's block and in the enemy's, and its offset.
struct CheckedStat {
  const char* name;
  int unitIndex;
  int enemyIndex;  // -1: an enemy's section does not carry it
  int offset;
};

// The level comes first and is checked by one byte; every other statistic by
// a low byte before the record and a high byte after it. Allied units and
// enemies carry the first eleven, party units all seventeen.
// clang-format off
inline constexpr std::array<CheckedStat, 17> kCheckedStats = {{
    // name,              unit block index,        enemy block index,             offset
    {"level",           stat::kLevel,           enemy_stat::kLevel,           23},
    {"exp",             stat::kExp,             -1,                           29},
    {"maxHp",           stat::kMaxHp,           enemy_stat::kMaxHp,           31},
    {"maxMp",           stat::kMaxMp,           enemy_stat::kMaxMp,           37},
    {"hp",              stat::kHp,              enemy_stat::kHp,              41},
    {"mp",              stat::kMp,              enemy_stat::kMp,              43},
    {"attack",          stat::kAttack,          enemy_stat::kAttack,          47},
    {"defence",         stat::kDefence,         enemy_stat::kDefence,         53},
    {"intellect",       stat::kIntellect,       enemy_stat::kIntellect,       59},
    {"resistance",      stat::kResistance,      enemy_stat::kResistance,      61},
    {"agility",         stat::kAgility,         enemy_stat::kAgility,         67},
    {"move",            stat::kMove,            enemy_stat::kMove,            71},
    {"resistanceBonus", stat::kResistanceBonus, -1,                           73},
    {"attackBonus",     stat::kAttackBonus,     -1,                           79},
    {"defenceBonus",    stat::kDefenceBonus,    -1,                           83},
    {"intellectBonus",  stat::kIntellectBonus,  -1,                           89},
    {"agilityBonus",    stat::kAgilityBonus,    -1,                           97},
}};
// clang-format on

// The statistics of a section, in their order in kCheckedStats.
enum class Section { Allied, Party, Enemy };
inline constexpr std::array<int, 11> kShortSectionStats = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr std::array<int, 17> kPartySectionStats = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Roster and item rows 0..4 store a value's bytes (byte n: bits 8n..8n+7) in
// the first order, rows 5..9 in the second.
inline constexpr std::array<int, 4> kFirstOrder = {3, 0, 2, 1};
inline constexpr std::array<int, 4> kSecondOrder = {3, 1, 0, 2};
inline constexpr int kRowsInFirstOrder = 5;

// Which of the twenty stock counts each group holds.
inline constexpr std::array<int, 7> kStockA = {0, 3, 6, 9, 12, 15, 18};
inline constexpr std::array<int, 7> kStockB = {1, 4, 7, 10, 13, 16, 19};
inline constexpr std::array<int, 6> kStockC = {2, 5, 8, 11, 14, 17};

inline constexpr int kTreasureWords = 16;
inline constexpr int kRosterValues = 22;
inline constexpr int kItemValues = 10;

// A file without units, and what each unit adds: its check bytes and record.
inline constexpr std::size_t kBareSize = 1369;
inline constexpr std::size_t kAlliedSectionSize = 11 + kUnitRecordSize + 10;
inline constexpr std::size_t kPartySectionSize = 17 + kUnitRecordSize + 16;
inline constexpr std::size_t kEnemySectionSize = 11 + kEnemyRecordSize + 10;
static_assert(kAlliedSectionSize == 429 && kPartySectionSize == 441 && kEnemySectionSize == 309);

// The file's first four bytes: the slot's summary.
inline constexpr std::size_t kSummarySize = 4;

// The limits the load holds a file to.
inline constexpr int kMaxUnitsInList = 255;  // a count is one plain byte
inline constexpr int kMaxPartyUnits = 10;
inline constexpr int kMaxChoice = 2;
inline constexpr int kMaxPartyX = 1279;  // the world map is 1280 x 960
inline constexpr int kMaxPartyY = 959;
inline constexpr int kMaxStockCount = 99;
inline constexpr int kMaxStockKinds = 20;
inline constexpr int kMaxTreasures = 5;
inline constexpr int kFirstNonItem = 208;  // treasures 208..299 are neither item nor gold
inline constexpr int kFirstGold = 300;
inline constexpr int kSlotCount = 7;

}  // namespace kestrel::save_layout
