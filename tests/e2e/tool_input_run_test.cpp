// kestrel-tool's commands given files that are not there, and map-png by
// the stage a player knows.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/png_image.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::runProgram;
using testing::TempFolder;

// Every command that opens a file says a missing one is missing, and a
// folder a folder, with the path it was given.
TEST(ToolInputRun, AMissingFileReadsNoSuchFile) {
  TempFolder dir;
  const std::string missing = (dir / "missing").string();
  const std::string out = (dir / "out").string();
  const std::vector<std::vector<std::string>> commands = {
      {"pxr-info", "FILE"},
      {"pxr2png", "FILE", out + ".png"},
      {"png2pxr", "FILE", out + ".pxr"},
      {"grid-dump", "FILE"},
      {"dll-list", "FILE"},
      {"map-png", "--data", "FILE", "9", out + ".png"},
      {"text", "--data", "FILE", "words", out + ".png"},
  };
  for (const auto& [name, shown] :
       {std::pair<std::string, std::string>{missing, ": no such"}, {dir.path().string(), ": is a folder"}}) {
    for (std::vector<std::string> args : commands) {
      const bool folderArgument = args[1] == "--data";
      if (folderArgument && shown != ": no such") continue;  // a folder is what --data names
      for (std::string& a : args) {
        if (a == "FILE") a = name;
      }
      SCOPED_TRACE(args[0] + " " + name);
      const auto r = runProgram(builtProgram("kestrel-tool"), args, dir.path());
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_NE(r.err.find(name + shown), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find("not a PXR picture"), std::string::npos) << r.err;
    }
  }
}

TEST(ToolInputRun, MapPngTakesAStageOrAMapNumber) {
  // The build's own data set, which lies beside the tool as its default.
  const auto data = std::filesystem::path(KESTREL_BIN_DIR) / "data";
  if (!std::filesystem::exists(data / "backgrd" / "bstage09.pxr")) GTEST_SKIP() << "no data set forged in " << data;
  TempFolder dir;
  const auto tool = builtProgram("kestrel-tool");
  // Stage 47 plays on map 09: the same picture both ways.
  auto r = runProgram(tool, {"map-png", "--stage", "47", (dir / "stage47.png").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = runProgram(tool, {"map-png", "09", (dir / "map09.png").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = runProgram(tool, {"map-png", "47", (dir / "map47.png").string()}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("bstage47.pxr: no such file (stage 47 plays on map 09"), std::string::npos) << r.err;
  const auto byStage = readPng(dir / "stage47.png");
  const auto byMap = readPng(dir / "map09.png");
  ASSERT_TRUE(byStage && byMap);
  EXPECT_EQ(byStage->rgb, byMap->rgb);
  r = runProgram(tool, {"map-png", "--stage", "10", (dir / "map10.png").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(readPng(dir / "map10.png")->rgb, byMap->rgb) << "stage 10 plays on its own map";

  // Neither, both, or a row of the table that is no stage: a bad command line.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"map-png", (dir / "x.png").string()},
                                              {"map-png", "9", "--stage", "47", (dir / "x.png").string()},
                                              {"map-png", "--stage", "57", (dir / "x.png").string()}}) {
    r = runProgram(tool, bad, dir.path());
    EXPECT_EQ(r.exitCode, 2) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

}  // namespace
}  // namespace kestrel
