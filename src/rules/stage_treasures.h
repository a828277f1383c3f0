#pragma once

// The hidden treasures of each stage 0..87, in the layout of the treasure
// block a stage copies when it starts: a count 0..5, then five
// (column, row, item) triples. An item above 299 is gold; a taken entry's
// item becomes -1. Stages without hidden treasures hold count 0.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrel {

using TreasureBlock = std::array<int32_t, 16>;

inline constexpr int kTreasureStageCount = 88;

namespace treasure_detail {
constexpr std::array<TreasureBlock, kTreasureStageCount> makeTable() {
  std::array<TreasureBlock, kTreasureStageCount> t{};
  // count, column, row, item, column, row, item, ...
  t[1] = {2, 2, 13, 23, 9, 8, 2};
  t[9] = {2, 12, 14, 500, 2, 8, 11};
  return t;
}
}  // namespace treasure_detail

inline constexpr std::array<TreasureBlock, kTreasureStageCount> StageTreasureTable = treasure_detail::makeTable();

// The stage's record, or null outside 0..87.
constexpr const TreasureBlock* stageTreasures(int stage) {
  if (stage < 0 || stage >= kTreasureStageCount) return nullptr;
  return &StageTreasureTable[static_cast<std::size_t>(stage)];
}

}  // namespace kestrel
