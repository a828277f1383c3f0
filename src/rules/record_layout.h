#pragma once

// The save file stores a unit as its record lay in the original program's
// memory: 32-bit little-endian, pointers as four bytes, doubles as 8-byte
// IEEE values at 8-aligned offsets. Our records are plain C++ structs, so
// each is written and read field by field through one table of
// (field, offset, width, count); pointer slots are written as zero and read
// back as null, and the bytes the table leaves over are reserved as zero.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/result.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

struct FieldSlot {
  std::string_view name;
  uint16_t offset;
  uint16_t width;  // bytes of one element: 1, 4 or 8
  uint16_t count;  // elements
};

inline constexpr std::size_t kUnitRecordSize = 408;
inline constexpr std::size_t kEnemyRecordSize = 288;

// The Unit record, in the order of its fields.
inline constexpr auto UnitLayout = std::to_array<FieldSlot>({
    {"next", 0, 4, 1},         {"prev", 4, 4, 1},          {"picture", 8, 4, 1},
    {"character", 12, 1, 1},   {"name", 16, 4, 1},         {"className", 20, 4, 1},
    {"race", 24, 4, 1},        {"description", 28, 4, 1},  {"x", 32, 8, 1},
    {"y", 40, 8, 1},           {"vx", 48, 8, 1},           {"vy", 56, 8, 1},
    {"animClock", 64, 8, 1},   {"animSpeed", 72, 8, 1},    {"lift", 80, 8, 1},
    {"state", 88, 1, 1},       {"facing", 89, 1, 1},       {"restFacing", 90, 1, 1},
    {"status", 91, 1, 1},      {"statusClock", 96, 8, 1},  {"doneClock", 104, 8, 1},
    {"col", 112, 4, 1},        {"row", 116, 4, 1},         {"destCol", 120, 4, 1},
    {"destRow", 124, 4, 1},    {"turnCol", 128, 4, 1},     {"turnRow", 132, 4, 1},
    {"frameWidth", 136, 4, 1}, {"frameHeight", 140, 4, 1}, {"anchorY", 144, 4, 1},
    {"anchorX", 148, 4, 1},    {"centerX", 152, 4, 1},     {"centerY", 156, 4, 1},
    {"done", 160, 4, 1},       {"step", 164, 4, 1},        {"pushDir", 168, 4, 1},
    {"stateTime", 172, 4, 1},  {"statusEndTurn", 176, 4, 1}, {"stats", 180, 4, 41},
    {"acted", 344, 1, 1},      {"mode", 345, 1, 1},        {"moveUsed", 348, 4, 1},
    {"plan", 352, 4, 1},       {"raises", 356, 4, 10},     {"reserved", 396, 4, 3},
});

// The EnemyUnit record, in the order of its fields.
inline constexpr auto EnemyLayout = std::to_array<FieldSlot>({
    {"next", 0, 4, 1},        {"prev", 4, 4, 1},        {"type", 8, 1, 1},         {"posX", 16, 8, 1},
    {"posY", 24, 8, 1},       {"velX", 32, 8, 1},       {"velY", 40, 8, 1},        {"animClock", 48, 8, 1},
    {"animRate", 56, 8, 1},   {"altitude", 64, 8, 1},   {"state", 72, 1, 1},       {"facing", 73, 1, 1},
    {"status", 74, 1, 1},     {"statusClock", 80, 8, 1}, {"cellX", 88, 4, 1},      {"cellY", 92, 4, 1},
    {"destX", 96, 4, 1},      {"destY", 100, 4, 1},     {"goalX", 104, 4, 1},      {"goalY", 108, 4, 1},
    {"centreX", 112, 4, 1},   {"centreY", 116, 4, 1},   {"width", 120, 4, 1},      {"height", 124, 4, 1},
    {"offsetY", 128, 4, 1},   {"offsetX", 132, 4, 1},   {"acted", 136, 1, 1},      {"shakeStep", 140, 4, 1},
    {"knockDir", 144, 4, 1},  {"timer", 148, 4, 1},     {"statusEnd", 152, 4, 1},  {"stats", 156, 4, 29},
    {"mode", 272, 1, 1},      {"moveUsed", 276, 4, 1},  {"plan", 280, 4, 1},       {"drop", 284, 4, 1},
    {"end", 288, 0, 0},
});

using UnitRecordBytes = std::array<uint8_t, kUnitRecordSize>;
using EnemyRecordBytes = std::array<uint8_t, kEnemyRecordSize>;

UnitRecordBytes writeUnitRecord(const Unit& unit);
// The record at the start of `bytes`; refused when they are fewer than the
// record's size. Pointer fields come back null; the owning list rebuilds them.
Result<Unit> readUnitRecord(std::span<const uint8_t> bytes);

EnemyRecordBytes writeEnemyRecord(const EnemyUnit& enemy);
Result<EnemyUnit> readEnemyRecord(std::span<const uint8_t> bytes);

}  // namespace kestrel
