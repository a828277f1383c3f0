// A save replaces its slot whole or not at all: a process killed while it
// writes, or a disk that fills at any byte, leaves the old file and its
// summary; a refused save writes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "platform/fatal_error.h"
#include "save_rig.h"
#include "saves/save_writer.h"
#include "support/scoped_env.h"

namespace kestrel::testing {
namespace {

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A writer that passes `budget` bytes through and then acts: kills the
// process, or fails with ENOSPC.
void limitWrites(std::size_t budget, bool kill) {
  auto left = std::make_shared<std::size_t>(budget);
  saveFileCalls.write = [left, kill](int fd, const void* data, std::size_t size) -> ssize_t {
    if (*left == 0) {
      if (kill) std::raise(SIGKILL);
      errno = ENOSPC;
      return -1;
    }
    const std::size_t n = std::min(size, *left);
    *left -= n;
    return ::write(fd, data, n);
  };
}

class AtomicSave : public SaveRig {
 protected:
  // Slot 3 holds an older save of the same battle.
  void SetUp() override {
    SaveRig::SetUp();
    populate();
    ASSERT_TRUE(WriteSave(3));
    oldBytes = fileBytes(slotFile(3));
    oldSummary = slotSummaries[2];
    scene->menu->turn = 9;  // the new save differs from the old
    party.partyGold = 99999;
    newSize = bytesOf(fixedImage(1, 2, 1)).size();
  }
  void expectOldSaveStands() {
    EXPECT_EQ(fileBytes(slotFile(3)), oldBytes);
    slotSummaries.fill({});
    ReadSave(2, SaveRead::Summary);
    EXPECT_EQ(slotSummaries[2], oldSummary);
  }
  std::vector<uint8_t> oldBytes;
  SlotSummary oldSummary;
  std::size_t newSize = 0;
};

TEST_F(AtomicSave, AProcessKilledWhileItSavesLeavesTheOldFile) {
  // The child is forked where it stands, so it saves into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const std::size_t killAt : {std::size_t{0}, newSize / 2, newSize - 1}) {
    EXPECT_EXIT(
        {
          limitWrites(killAt, true);
          WriteSave(3);
        },
        ::testing::KilledBySignal(SIGKILL), "")
        << killAt;
    expectOldSaveStands();
  }
  // Killed with every byte written, before the rename.
  EXPECT_EXIT(
      {
        saveFileCalls.fsync = [](int) -> int {
          std::raise(SIGKILL);
          return 0;
        };
        WriteSave(3);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  expectOldSaveStands();
  // The dead saves' temporaries go with the next save that succeeds.
  EXPECT_GT(filesIn(folder()).size(), 1u);
  ASSERT_TRUE(WriteSave(3));
  EXPECT_EQ(filesIn(folder()), std::vector<std::string>{"KSAVE_03.KSV"});
  EXPECT_EQ(slotSummaries[2].turn, 9);
}

TEST_F(AtomicSave, AFullDiskAtAnyByteIsFatalAndLeavesNoTrace) {
  for (std::size_t at = 0; at <= newSize; ++at) {
    limitWrites(at, false);
    if (at == newSize)
      saveFileCalls.fsync = [](int) {
        errno = ENOSPC;
        return -1;
      };
    try {
      WriteSave(3);
      ADD_FAILURE() << "saved at " << at;
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), kCannotSaveText);
      EXPECT_NE(e.detail().find("No space left on device"), std::string::npos) << e.detail();
    }
    ASSERT_EQ(filesIn(folder()), std::vector<std::string>{"KSAVE_03.KSV"}) << at;
    EXPECT_EQ(slotSummaries[2], oldSummary);
    ASSERT_EQ(fileBytes(slotFile(3)), oldBytes) << at;
  }
}

TEST_F(AtomicSave, ARefusedSaveWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(BattleScene&)> change;
  };
  const Case cases[] = {
      {"turn 256 is outside 1..255", [](BattleScene& s) { s.menu->turn = 256; }},
      {"party unit hp 65535 does not fit", [](BattleScene& s) { s.party->first()->stats[stat::kHp] = 65535; }},
      {"party unit level 233 does not fit", [](BattleScene& s) { s.party->first()->stats[stat::kLevel] = 233; }},
      {"enemy attack -48 does not fit", [](BattleScene& s) { s.enemies->first()->stats[enemy_stat::kAttack] = -48; }},
      {"facing 0 is outside 1..4", [](BattleScene& s) { s.allies->first()->facing = 0; }},
      {"partyX at offset 24: 1280 is above 1279", [](BattleScene&) { worldPosition.partyX = 1280; }},
      {"treasures[2] 65517 does not fit", [this](BattleScene&) { treasures[2] = 65517; }},
      {"count 100 is outside 0..99", [](BattleScene& s) { s.party->stock[4] = 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Unit partyBefore = *scene->party->first();
    const EnemyUnit enemyBefore = *scene->enemies->first();
    const Unit allyBefore = *scene->allies->first();
    const auto treasuresBefore = treasures;
    const int turnBefore = scene->menu->turn;
    const BattleStock stockBefore = scene->party->stock;
    c.change(*scene);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteSave(3));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.what), std::string::npos) << said;
    EXPECT_EQ(fileBytes(slotFile(3)), oldBytes);
    EXPECT_EQ(slotSummaries[2], oldSummary);
    EXPECT_EQ(filesIn(folder()), std::vector<std::string>{"KSAVE_03.KSV"});
    *scene->party->first() = partyBefore;
    *scene->enemies->first() = enemyBefore;
    *scene->allies->first() = allyBefore;
    treasures = treasuresBefore;
    scene->menu->turn = turnBefore;
    scene->party->stock = stockBefore;
    worldPosition = {};
  }
  // A list longer than its count byte holds.
  SaveImage crowded = fixedImage(0, 0, 0);
  crowded.enemies.assign(256, enemyRecord(12, 3, 3));
  const auto refused = writeSaveImage(crowded);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().reason.find("above 255"), std::string::npos);
}

TEST_F(SaveRig, TheSaveFolderComesFromTheEnvironmentOrThePlayer) {
  struct Case {
    const char* xdg;  // XDG_DATA_HOME, or unset
    const char* folder;
  };
  const Case cases[] = {
      {nullptr, "/home/p/.local/share/kestrel/saves"},
      {"", "/home/p/.local/share/kestrel/saves"},
      {"data/here", "/home/p/.local/share/kestrel/saves"},
      {"/var/x", "/var/x/kestrel/saves"},
  };
  ScopedEnv home("HOME", "/home/p");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path(c.folder)) << (c.xdg ? c.xdg : "unset");
  }
  // The player's folder, made on the first save with mode 0700.
  const std::filesystem::path mine = rig.files.rig.folder() / "deep" / "mine";
  setSaveFolder(mine);
  EXPECT_EQ(slotPath(7), mine / "KSAVE_07.KSV");
  populate();
  ASSERT_TRUE(WriteSave(7));
  struct stat info {};
  ASSERT_EQ(::stat(mine.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(std::filesystem::exists(mine / "KSAVE_07.KSV"));
}

}  // namespace
}  // namespace kestrel::testing
