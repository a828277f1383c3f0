// kestrel-tool save-dump, run as a player or modder runs it on a slot file.
#include <gtest/gtest.h>

#include <regex>

#include "save_rig.h"
#include "support/run_program.h"

namespace kestrel::testing {
namespace {

TEST_F(SaveRig, SaveDumpNamesEveryRowFieldAndCheck) {
  populate();
  ASSERT_TRUE(WriteSave(2));
  const auto run = runProgram(builtProgram("kestrel-tool"), {"save-dump", slotFile(2).string()}, folder());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* line : {"     0  stage = 1\n", "     1  turn = 6\n", "  partyGold byte 0 = 210\n",
                           "  party unit 2 check agilityBonus = ok\n", "  enemy 1 check move = ok\n", "  facing = 2\n",
                           "  goalX = 9\n", "  treasures[3] = 302\n", "  allied units escaped = 0\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // One line a unit field: the allied and party units' 45 fields, the
  // enemy's 36.
  const auto lines = [&](const std::regex& r) {
    return std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), r), std::sregex_iterator());
  };
  EXPECT_EQ(lines(std::regex("\n  +[0-9]+  raises = ")), 3);
  EXPECT_EQ(lines(std::regex("\n  +[0-9]+  drop = ")), 1);
}

TEST_F(SaveRig, SaveDumpStopsAtTheFirstFailureWithItsOffset) {
  auto bytes = bytesOf(fixedImage(0, 1, 0));
  bytes[735 + 180 + 4 * stat::kHp] ^= 4;  // the party unit's hp inside its record
  writeBytes(slotFile(1), bytes);
  const auto run = runProgram(builtProgram("kestrel-tool"), {"save-dump", slotFile(1).string()}, folder());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("party unit 1 check maxMp = ok\n"), std::string::npos);
  EXPECT_NE(run.out.find("party unit 1 check hp = fails\n"), std::string::npos);
  EXPECT_EQ(run.out.find("party unit 1 check mp"), std::string::npos);
  EXPECT_NE(run.err.find("party unit 1 check hp at offset 722"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace kestrel::testing
