// The real game, headless, over a copy of the forged data set with one file
// damaged: each run ends with exit code 1, the game's own message and then
// the line naming the real path and the cause. None crashes, none hangs
// (every run has a time limit) and none allocates without bound (every run
// has a memory limit, and the causes show the files were refused by their
// limits, not by running out of memory).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/crafted_module.h"
#include "support/damaged_files.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::Damage;
using testing::TempFolder;

// The forged data set of this build, the game reads through a copy made of
// links, so a case replaces one link and leaves the data set as it is.
std::filesystem::path forgedData() { return std::filesystem::path(KESTREL_BIN_DIR) / "data"; }

void linkCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
    const auto target = to / std::filesystem::relative(entry.path(), from);
    if (entry.is_directory()) {
      std::filesystem::create_directories(target);
    } else {
      std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), target);
    }
  }
}

// A run under a time limit and a memory limit. Under AddressSanitizer the
// address space cannot be limited; its allocator refuses what is too large
// instead.
testing::ProgramResult runLimited(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
#if defined(__SANITIZE_ADDRESS__)
  const std::string limits =
      "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}max_allocation_size_mb=1024\"; "
      "exec timeout -s KILL 120 \"$0\" \"$@\"";
#else
  const std::string limits = "ulimit -v 4194304 && exec timeout -s KILL 60 \"$0\" \"$@\"";
#endif
  std::vector<std::string> all = {"-c", limits, testing::builtProgram("kestrel").string()};
  all.insert(all.end(), args.begin(), args.end());
  return testing::runProgram("/bin/sh", all, scratch);
}

struct RunCase {
  std::string name;
  std::string file;  // under the data folder
  Damage damage = Damage::Missing;
  std::vector<uint8_t> bytes;  // written instead of the damage when given
  bool pictureOfOneByOne = false;
  std::vector<std::string> args;
  std::string message;  // the game's text
  std::string cause;    // the start of what follows the path
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.name; }

// A damage as a part of a test's name: "ASparse16GiBFile".
std::string caseName(Damage d) {
  switch (d) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::Half: return "CutInHalf";
    case Damage::FlippedHeader: return "WithItsHeaderFlipped";
    case Damage::Folder: return "AFolder";
    case Damage::Fifo: return "AFifo";
    case Damage::LinkToDevZero: return "ALinkToDevZero";
    case Damage::Sparse16GiB: return "ASparse16GiBFile";
  }
  return "";
}

std::vector<uint8_t> onePixelPxr() { return {'P', 'X', 'R', ' ', 1, 0, 1, 0, 0x21, 0x04, 0, 0}; }

const std::vector<std::string> kTitle = {"--frames", "3"};
const std::vector<std::string> kStage9 = {"--stage", "9", "--frames", "3"};
const std::vector<std::string> kEnding = {"--ending", "1", "--frames", "3"};

std::vector<RunCase> runCases() {
  std::vector<RunCase> cases;
  auto add = [&](std::string name, std::string file, Damage d, std::vector<std::string> args, std::string message,
                 std::string cause) {
    cases.push_back(
        {std::move(name), std::move(file), d, {}, false, std::move(args), std::move(message), std::move(cause)});
  };
  auto addBytes = [&](std::string name, std::string file, std::vector<uint8_t> bytes, std::vector<std::string> args,
                      std::string message, std::string cause) {
    cases.push_back({std::move(name), std::move(file), Damage::Missing, std::move(bytes), false, std::move(args),
                     std::move(message), std::move(cause)});
  };
  // sound.dll, read at start-up: every damage, and the crafted module whose
  // long shared names kept the CPU busy for minutes.
  for (Damage d : testing::kEveryDamage) {
    const char* cause = d == Damage::Empty || d == Damage::FlippedHeader ? "not a module (no MZ header)"
                        : d == Damage::Half                              ? "a resource lies outside the file"
                        : d == Damage::Sparse16GiB                       ? "larger than 67108864 bytes"
                                                                         : testing::damageCause(d);
    add(std::string("SoundDll") + caseName(d), "sound.dll", d, kTitle, "sound.dll failed", cause);
  }
  addBytes("SoundDllOfLongSharedNames", "sound.dll", testing::craftedLongNamesModule(), kTitle, "sound.dll failed",
           "resource names too long in all");
  // The title picture; a missing one is the data folder's check's to report
  // (below).
  for (Damage d : testing::kEveryDamage) {
    if (d == Damage::Missing) continue;
    const char* cause = d == Damage::Empty           ? "too short: 0 bytes"
                        : d == Damage::Half          ? "too short: a 640 x 480 picture needs"
                        : d == Damage::FlippedHeader ? "bad header: no PXR magic"
                        : d == Damage::Sparse16GiB   ? "larger than 67108864 bytes"
                                                     : testing::damageCause(d);
    add(std::string("TitlePicture") + caseName(d), "menu/sa.pxr", d, kTitle, "sa Surface creat faild", cause);
  }
  addBytes("TitlePictureAnnouncing65535Squared", "menu/sa.pxr", {'P', 'X', 'R', ' ', 0xFF, 0xFF, 0xFF, 0xFF}, kTitle,
           "sa Surface creat faild", "65535 x 65535 is larger than any picture of the game");
  addBytes("TitlePictureOfOnePixel", "menu/sa.pxr", onePixelPxr(), kTitle, "sa Surface creat faild",
           "is 1 x 1, the game needs 640 x 480");
  addBytes("MenuPictureOfOnePixel", "menu/sa_revert.pxr", onePixelPxr(), kTitle, "sa_revert Surface creat faild",
           "is 1 x 1, the game needs 157 x 150");
  // The fonts.
  addBytes("HangulSheetOfOnePixel", "spr/hf1-1.pxr", onePixelPxr(), kTitle, "한글 폰트가 없습니다.",
           "is 1 x 1, the game needs 240 x 96");
  add("AsciiSheetCutInHalf", "spr/ef-2.pxr", Damage::Half, kTitle, "영어 폰트가 없습니다.", "too short");
  // The ending.
  addBytes("EndingBackgroundOfOnePixel", "menu/back.pxr", onePixelPxr(), kEnding, "Ending Surface create failed.",
           "is 1 x 1, the game needs 640 x 480");
  add("EndingScrollTextAFifo", "menu/text01.pxr", Damage::Fifo, kEnding, "Ending Surface create failed.",
      "is a FIFO (named pipe), not a file");
  // A stage: its loading screen, the map's fixed pictures, its grids.
  addBytes("LoadingPictureOfOnePixel", "menu/ld1.pxr", onePixelPxr(), kStage9, "Loading Surface creat faild.",
           "is 1 x 1, the game needs at least 640 x 480");
  addBytes("MarkerTilesOfOnePixel", "spr/Tile.pxr", onePixelPxr(), kStage9, "Appendage Surface creat faild.",
           "is 1 x 1, the game needs at least 340 x 102");
  addBytes("ConditionPanelsOfOnePixel", "backgrd/allcondition.pxr", onePixelPxr(), kStage9, "Ac Surface creat faild.",
           "is 1 x 1, the game needs at least 280 x 1050");
  add("VictoryBannerCutInHalf", "backgrd/allsignal.pxr", Damage::Half, kStage9, "Signal Surface creat faild.",
      "too short");
  add("StageBackgroundAFifo", "backgrd/bstage09.pxr", Damage::Fifo, kStage9, "second back Surface creat faild",
      "is a FIFO (named pipe), not a file");
  add("TranseInfoAFolder", "backgrd/bstage09.nfo", Damage::Folder, kStage9, "fail to make transe info", "is a folder");
  add("TerrainASparse16GiBFile", "backgrd/bstage09.map", Damage::Sparse16GiB, kStage9, "fail to load map file'",
      "larger than 33554432 bytes");
  add("TerrainWithItsHeaderFlipped", "backgrd/bstage09.map", Damage::FlippedHeader, kStage9, "fail to load map file'",
      "negative size");
  add("MaskALinkToDevZero", "backgrd/bstage09.tnt", Damage::LinkToDevZero, kStage9, "fail to make back-mapppp info",
      "is a device, not a file");
  add("MaskEmpty", "backgrd/bstage09.tnt", Damage::Empty, kStage9, "fail to make back-mapppp info",
      "no width and height");
  return cases;
}

class DamagedDataRun : public ::testing::TestWithParam<RunCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(forgedData() / "menu" / "sa.pxr")) << "the build forges " << forgedData();
    linkCopy(forgedData(), data);
  }
  std::vector<std::string> args(const std::vector<std::string>& extra) const {
    std::vector<std::string> all = {"--headless", "--data", data.string(), "--seed", "1"};
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  }
  // The game's message, then on the next line the path and the cause.
  static void expectFatal(const testing::ProgramResult& r, const std::string& message, const std::string& path,
                          const std::string& cause) {
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const std::string head = "[ERROR] " + message + "\n" + path + ": ";
    const size_t at = r.err.find(head);
    ASSERT_NE(at, std::string::npos) << "expected \"" << head << "\" in:\n" << r.err;
    const std::string line = r.err.substr(at + head.size(), r.err.find('\n', at + head.size()) - at - head.size());
    EXPECT_EQ(line.rfind(cause, 0), 0u) << "the cause is \"" << line << "\", expected \"" << cause << "\"";
  }

  TempFolder scratch;
  std::filesystem::path data = scratch / "data";
};

TEST_P(DamagedDataRun, EndsWithTheGamesMessageThePathAndTheCause) {
  const RunCase& c = GetParam();
  const auto file = data / c.file;
  if (c.bytes.empty()) {
    testing::damageFile(file, c.damage);
  } else {
    std::filesystem::remove(file);
    testing::writeBytes(file, c.bytes);
  }
  const auto r = runLimited(args(c.args), scratch.path());
  expectFatal(r, c.message, file.string(), c.cause);
}

INSTANTIATE_TEST_SUITE_P(OneFileDamaged, DamagedDataRun, ::testing::ValuesIn(runCases()),
                         [](const ::testing::TestParamInfo<RunCase>& i) { return i.param.name; });

// The copy itself plays: the forged pictures have the sizes the game needs.
TEST_F(DamagedDataRun, TheUndamagedCopyRunsTheTitleTheEndingAndAStage) {
  for (const auto& extra : {kTitle, kEnding, kStage9}) {
    const auto r = runLimited(args(extra), scratch.path());
    EXPECT_EQ(r.exitCode, 0) << extra[0] << ": " << r.err;
    EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
  }
}

// A missing stage-name picture is no error: the stage goes on and a warning
// names the file.
TEST_F(DamagedDataRun, AMissingStageNameIsAWarningAndTheStageGoesOn) {
  std::filesystem::remove(data / "backgrd" / "stname09.pxr");
  const auto r = runLimited(args(kStage9), scratch.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("warning: " + (data / "backgrd" / "stname09.pxr").string() + ": no such file"),
            std::string::npos)
      << r.err;
}

// A data folder that does not exist, is empty, is a file or lacks the title
// picture: the title's message, then the folder's real path, what is wrong
// and how to make one.
TEST_F(DamagedDataRun, AFolderThatCannotServeIsNamedWithHowToMakeOne) {
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
    const char* cause;
  };
  const Case cases[] = {
      {"missing", [](const std::filesystem::path& f) { std::filesystem::remove_all(f); }, "no such folder"},
      {"a file",
       [](const std::filesystem::path& f) {
         std::filesystem::remove_all(f);
         testing::writeBytes(f, {1});
       },
       "is not a folder"},
      {"empty",
       [](const std::filesystem::path& f) {
         std::filesystem::remove_all(f);
         std::filesystem::create_directory(f);
       },
       "is empty"},
      {"without its title picture",
       [](const std::filesystem::path& f) { std::filesystem::remove(f / "menu" / "sa.pxr"); }, "has no menu/sa.pxr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(data);
    linkCopy(forgedData(), data);
    c.make(data);
    const auto r = runLimited(args(kTitle), scratch.path());
    expectFatal(r, "sa Surface creat faild", "data folder " + data.string(), c.cause);
    EXPECT_NE(r.err.find("make one with `kestrel-forge " + data.string() + "`, or give --data"), std::string::npos)
        << r.err;
  }
}

}  // namespace
}  // namespace kestrel
