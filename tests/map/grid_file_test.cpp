/*
 * Checks the reader of grid files: a width and a height of four bytes each, low byte first,
 * followed by the cells row after row. Bytes go straight to parseGridFile for the size checks, and
 * through readGridFile by game name for damage to a real file on disc. Both give either a grid or
 * an error with a reason, and the tests check the reason as well as the refusal.
 */
#include "map/grid_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "map/grid_text.h"
#include "support/damaged_files.h"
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
    // The condition keeps error() from being called on a grid that was wrongly accepted, which has
    // none.
    if (!c.ok && !grid) {
      EXPECT_FALSE(grid.error().reason.empty()) << c.what;
    }
  }
  auto grid = parseGridFile<uint8_t>(testing::gridFileBytes(3, 2, {1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->rowLength(), 3);
  EXPECT_EQ(grid->rows(), 2);
  // Cells run by rows: [1][0] is cell 1 x 3 + 0, the fourth byte.
  EXPECT_EQ((*grid)[1][0], 4);
  EXPECT_EQ((*grid)[0][2], 3);
}

// Each damage of a grid file read by its game name: refused with the real
// path tried and the cause; a 16 GiB sparse grid or a link to /dev/zero is
// refused by the reader's limit, not read into memory.
TEST(GridFile, DamagedFilesAreRefusedNamingThePathAndTheCause) {
  using testing::Damage;
  for (Damage d : testing::kEveryDamage) {
    SCOPED_TRACE(testing::damageName(d));
    testing::HeadlessRig rig;
    const auto file = rig.folder() / "backgrd" / "bstage09.nfo";
    testing::writeFile(file, testing::gridFileBytes(17, 20, testing::numberedCells(17, 20)));
    // A good read first proves that the game name leads to this file, so the refusal below comes
    // from the damage.
    ASSERT_TRUE(readGridFile<uint8_t>(".\\backgrd\\bstage09.nfo"));
    testing::damageFile(file, d);
    const auto grid = readGridFile<uint8_t>(".\\backgrd\\bstage09.nfo");
    ASSERT_FALSE(grid);
    EXPECT_THAT(grid.error().reason, ::testing::StartsWith(file.string() + ": "));
    // The whole file is 8 + 17 x 20 = 348 bytes; half is 174, and without the 8 of the sizes 166
    // remain.
    const char* cause = d == Damage::Empty           ? "no width and height"
                        : d == Damage::Half          ? "17 x 20 grid with only 166 bytes of 340"
                        : d == Damage::FlippedHeader ? "negative size"
                                                     : testing::damageCause(d);
    EXPECT_THAT(grid.error().reason, ::testing::HasSubstr(cause));
  }
  // Sizes beyond any map are refused before the bytes are looked at.
  EXPECT_THAT(parseGridFile<uint8_t>(testing::gridFileBytes(16385, 1, std::vector<uint8_t>(16385))).error().reason,
              ::testing::HasSubstr("16385 x 1 is larger than any grid"));
}

TEST(GridFile, PrintsAsAlignedRows) {
  auto grid = parseGridFile<uint8_t>(testing::gridFileBytes(3, 2, {1, 0, 12, 255, 7, 3}));
  ASSERT_TRUE(grid);
  // Each number is set right in three places with a space between, enough for 255.
  EXPECT_EQ(gridAsText(*grid), "3 x 2\n  1   0  12\n255   7   3\n");
}

}  // namespace
}  // namespace kestrel
