#include "map/grid_file.h"

#include <gtest/gtest.h>

#include "map/grid_text.h"
#include "support/stage_map_rig.h"

namespace kestrel {
namespace {

TEST(GridFile, ParsesTheSizesAndRowsAndRefusesShortOrNegative) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool ok;
  };
  const Case cases[] = {
      {"3 x 2", testing::gridFileBytes(3, 2, {1, 2, 3, 4, 5, 6}), true},
      {"bytes after the grid are ignored", testing::gridFileBytes(3, 2, {1, 2, 3, 4, 5, 6, 7}), true},
      {"one byte short", testing::gridFileBytes(3, 2, {1, 2, 3, 4, 5}), false},
      {"no height", {3, 0, 0, 0, 2, 0}, false},
      {"negative height", testing::gridFileBytes(3, -2, {1, 2, 3, 4, 5, 6}), false},
      {"huge sizes, few bytes", testing::gridFileBytes(0x7FFFFFFF, 0x7FFFFFFF, {1}), false},
      {"empty grid", testing::gridFileBytes(0, 0, {}), true},
      {"no columns but many rows", testing::gridFileBytes(0, 0x7FFFFFFF, {}), false},
      {"no rows but many columns", testing::gridFileBytes(0x7FFFFFFF, 0, {}), false},
  };
  for (const Case& c : cases) {
    auto grid = parseGridFile<uint8_t>(c.bytes);
    EXPECT_EQ(grid.has_value(), c.ok) << c.what;
    if (!c.ok && !grid) {
      EXPECT_FALSE(grid.error().reason.empty()) << c.what;
    }
  }
  auto grid = parseGridFile<uint8_t>(testing::gridFileBytes(3, 2, {1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->rowLength(), 3);
  EXPECT_EQ(grid->rows(), 2);
  EXPECT_EQ((*grid)[1][0], 4);
  EXPECT_EQ((*grid)[0][2], 3);
}

TEST(GridFile, PrintsAsAlignedRows) {
  auto grid = parseGridFile<uint8_t>(testing::gridFileBytes(3, 2, {1, 0, 12, 255, 7, 3}));
  ASSERT_TRUE(grid);
  EXPECT_EQ(gridAsText(*grid), "3 x 2\n  1   0  12\n255   7   3\n");
}

}  // namespace
}  // namespace kestrel
