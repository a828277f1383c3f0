// The file's layout: its sizes, its byte orders, values at the limits of
// their places, the golden file of a fixed state and the slot's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "rules/record_layout.h"
#include "save_rig.h"
#include "saves/save_layout.h"

namespace kestrel::testing {
namespace {

// Two images hold the same game when every value and every record's bytes
// agree.
void expectSameImage(const SaveImage& a, const SaveImage& b) {
  EXPECT_EQ(a.summary, b.summary);
  EXPECT_EQ(a.scrollX, b.scrollX);
  EXPECT_EQ(a.scrollY, b.scrollY);
  EXPECT_EQ(a.options, b.options);
  EXPECT_EQ(a.partyX, b.partyX);
  EXPECT_EQ(a.partyY, b.partyY);
  EXPECT_EQ(a.gold, b.gold);
  EXPECT_EQ(a.stock, b.stock);
  EXPECT_EQ(a.stockKinds, b.stockKinds);
  EXPECT_EQ(a.treasures, b.treasures);
  EXPECT_EQ(a.roster, b.roster);
  EXPECT_EQ(a.items, b.items);
  EXPECT_EQ(a.escaped, b.escaped);
  ASSERT_EQ(a.allies.size(), b.allies.size());
  ASSERT_EQ(a.partyUnits.size(), b.partyUnits.size());
  ASSERT_EQ(a.enemies.size(), b.enemies.size());
  for (std::size_t i = 0; i < a.allies.size(); ++i)
    EXPECT_EQ(writeUnitRecord(a.allies[i]), writeUnitRecord(b.allies[i]));
  for (std::size_t i = 0; i < a.partyUnits.size(); ++i)
    EXPECT_EQ(writeUnitRecord(a.partyUnits[i]), writeUnitRecord(b.partyUnits[i]));
  for (std::size_t i = 0; i < a.enemies.size(); ++i)
    EXPECT_EQ(writeEnemyRecord(a.enemies[i]), writeEnemyRecord(b.enemies[i]));
}

TEST(SaveFormat, ABareFileAndEachUnitHaveTheirSizes) {
  struct Case {
    int allies, partyUnits, enemies;
    std::size_t size;
  };
  const Case cases[] = {
      {0, 0, 0, 1369},
      {1, 0, 0, 1369 + 429},
      {0, 1, 0, 1369 + 441},
      {0, 0, 1, 1369 + 309},
      {3, 10, 5, 1369 + 3 * 429 + 10 * 441 + 5 * 309},
  };
  for (const Case& c : cases) EXPECT_EQ(bytesOf(fixedImage(c.allies, c.partyUnits, c.enemies)).size(), c.size);
}

// The gold's four bytes lie apart, and the two byte orders of the roster
// rows are those of the layout.
TEST(SaveFormat, GoldAndRosterBytesLieInTheirPlacesAndOrders) {
  SaveImage image = fixedImage(0, 0, 0);
  image.roster[0][0] = 0x04030201;
  image.roster[5][0] = 0x04030201;
  const auto bytes = bytesOf(image);
  ASSERT_EQ(bytes.size(), 1369u);
  EXPECT_EQ(bytes[28], 0x04);    // byte 0, after the world position
  EXPECT_EQ(bytes[718], 0x03);   // byte 1, after the party units
  EXPECT_EQ(bytes[37], 0x02);    // byte 2, after the allied units
  EXPECT_EQ(bytes[1366], 0x81);  // byte 3, after the enemies
  EXPECT_EQ((std::array<uint8_t, 4>{bytes[61], bytes[62], bytes[63], bytes[64]}),
            (std::array<uint8_t, 4>{0x04, 0x01, 0x03, 0x02}));
  EXPECT_EQ((std::array<uint8_t, 4>{bytes[725], bytes[726], bytes[727], bytes[728]}),
            (std::array<uint8_t, 4>{0x04, 0x02, 0x01, 0x03}));
}

TEST(SaveFormat, ValuesAtTheLimitsOfTheirPlacesRoundTrip) {
  SaveImage image = fixedImage(1, 2, 1);
  image.summary.turn = 255;
  image.summary.stagesEntered = 255;
  image.gold = static_cast<int32_t>(0x81020304u);
  image.treasures = {5, 1, 1, -1, 2, 2, 65535 - 19, 3, 3, 300, 4, 4, -19, 5, 5, 207};
  image.partyX = 1279;
  image.partyY = 959;
  image.scrollX = 17 * 56 - 640;
  image.scrollY = 20 * 48 - 480;
  image.roster[9][21] = INT32_MIN;
  image.roster[4][0] = -1;
  for (const auto& s : save_layout::kCheckedStats) {
    const auto at = static_cast<std::size_t>(s.unitIndex);
    image.partyUnits[0].stats[at] = s.unitIndex == stat::kLevel ? 255 - s.offset : 65535 - s.offset;
    image.partyUnits[1].stats[at] = s.unitIndex == stat::kLevel ? 0 : -s.offset;
    if (s.enemyIndex >= 0) image.enemies[0].stats[static_cast<std::size_t>(s.enemyIndex)] = 65535 - s.offset;
  }
  image.enemies[0].stats[enemy_stat::kLevel] = 255 - 23;
  const auto bytes = bytesOf(image);
  const auto back = readSaveImage(bytes);
  ASSERT_TRUE(back) << back.error().reason;
  expectSameImage(image, *back);
}

// The state of fixedImage(1, 2, 1), byte for byte as this game first wrote
// it. Set KESTREL_WRITE_GOLDEN to write the file anew after a deliberate
// change of the format (which breaks every player's saves).
TEST(SaveFormat, AFixedStateWritesTheGoldenFile) {
  const std::filesystem::path golden =
      std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/saves/files/golden/fixed_state.ksv";
  const auto bytes = bytesOf(fixedImage(1, 2, 1));
  if (std::getenv("KESTREL_WRITE_GOLDEN")) writeBytes(golden, bytes);
  ASSERT_TRUE(std::filesystem::exists(golden));
  EXPECT_EQ(bytes, fileBytes(golden));
  const auto back = readSaveImage(fileBytes(golden));
  ASSERT_TRUE(back) << back.error().reason;
  expectSameImage(fixedImage(1, 2, 1), *back);
}

TEST(SaveFormat, BytesAfterTheLastRowAreIgnored) {
  auto bytes = bytesOf(fixedImage(1, 1, 1));
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  const auto back = readSaveImage(bytes);
  ASSERT_TRUE(back) << back.error().reason;
  expectSameImage(fixedImage(1, 1, 1), *back);
}

TEST(SaveFormat, EveryCutOfTheFileIsRefusedAtItsEnd) {
  const auto whole = bytesOf(fixedImage(1, 1, 1));
  for (std::size_t n = 0; n < whole.size(); ++n) {
    // A copy of exactly n bytes: a read past it is a read past the file.
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    const auto back = readSaveImage(cut);
    ASSERT_FALSE(back) << n;
    EXPECT_NE(back.error().reason.find("left"), std::string::npos) << n << ": " << back.error().reason;
  }
}

TEST_F(SaveRig, SlotThreeIsItsFileAndItsSummaryIsIndexTwo) {
  populate();
  story.scriptChoice = 2;
  ASSERT_TRUE(WriteSave(3));
  EXPECT_TRUE(std::filesystem::exists(folder() / "KSAVE_03.KSV"));
  EXPECT_EQ(slotSummaries[2], (SlotSummary{1, 6, 3, 2}));
  for (const int other : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(slotSummaries[static_cast<std::size_t>(other)], SlotSummary{});
  EXPECT_EQ(fileBytes(slotFile(3)).size(), 1369u + 429 + 2 * 441 + 309);
}

}  // namespace
}  // namespace kestrel::testing
