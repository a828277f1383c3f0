#pragma once

// A saved game as plain values: what the file holds, decoded and checked,
// before anything of it reaches the live game; and the file's bytes made
// from such an image.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "rules/enemy_record.h"
#include "rules/party.h"
#include "rules/unit_record.h"
#include "saves/save_files.h"

namespace kestrel {

struct SaveImage {
  SlotSummary summary;  // stage, turn, stagesEntered, choice
  double scrollX = 0;
  double scrollY = 0;
  // The battle menu's options: music, sound effects, fast scrolling, direct
  // drawing (1 on, 0 off).
  std::array<int, 4> options{1, 1, 0, 1};
  int partyX = 0;
  int partyY = 0;
  int32_t gold = 0;
  std::array<int32_t, 20> stock{};  // the party list's counts of items 0..19
  int32_t stockKinds = 0;           // the ids whose count is not 0
  std::vector<Unit> allies;
  std::vector<Unit> partyUnits;
  std::vector<EnemyUnit> enemies;
  std::array<int32_t, 16> treasures{};
  std::array<CharacterRecord, 10> roster{};
  std::array<ItemSlots, 10> items{};
  int escaped = 0;  // allied units that left by their exit cell
};

// What the reader notes as it goes, for the dump: the offset of a row or
// record, its name and its value (a record's value is empty: its bytes lie
// at the offset). A check is noted as "ok" or by the failure.
using SaveNote = std::function<void(std::size_t offset, std::string_view name, std::string_view value)>;

// The file's bytes as an image: every value is checked before it is taken,
// the first one out of range or a file that ends early is refused with its
// offset and cause. Bytes after the last row are ignored.
Result<SaveImage> readSaveImage(std::span<const uint8_t> bytes, const SaveNote& note = {});

// The slot's summary from the first four bytes; a file under four bytes, or
// a stage without a record, or turn 0 is none (the slot lists as empty).
Result<SlotSummary> readSaveSummary(std::span<const uint8_t> bytes);

// The file of an image; refused, with the cause, when a value does not fit
// its place (a turn above 255, a statistic or treasure whose stored sum
// leaves 0..65535, a level whose sum passes 255, a list above 255 units) or
// when the bytes made would not pass readSaveImage.
Result<std::vector<uint8_t>> writeSaveImage(const SaveImage& image);

}  // namespace kestrel
