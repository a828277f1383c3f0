// The developer entry --stage N on the real binary: a stage's map in its
// battle scene, scrolled by the cursor at the screen edge.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/png_image.h"
#include "support/dump_file.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::Dump;
using testing::dumpOf;
using testing::runProgram;
using testing::TempFolder;

// Forges one data set, then runs the game headless on stages 1 and 47 and checks that pushing the
// cursor to the screen's edge changes the picture. In each run the input script takes a shot at
// frame 3, moves the mouse at frame 4 and takes a second shot at frame 80, and the dump must give
// state 6 at the end. A last run asks for stage 0, which has to be refused as a bad command line.
TEST(StageViewRun, EdgeScrollingMovesTheCameraOverTheForgedMap) {
  TempFolder data;
  const auto forged = runProgram(builtProgram("kestrel-forge"),
                                 {data.path().string(), "--only",
                                  "menu,fonts,sounds,saves,maps,battle,battle_menu,effects,units,charinfo,dialogue"},
                                 data.path());
  ASSERT_EQ(forged.exitCode, 0) << forged.err;
  for (const char* stage : {"1", "47"}) {
    TempFolder scratch;
    std::ofstream(scratch / "input.txt") << "3 shot before.png\n4 mouse 400 300\n80 shot after.png\n";
    const auto r = runProgram(builtProgram("kestrel"),
                              {"--headless", "--data", data.path().string(), "--stage", stage, "--frames", "82",
                               "--input", (scratch / "input.txt").string(), "--shot", scratch.path().string(), "--dump",
                               (scratch / "dump.json").string()},
                              scratch.path());
    ASSERT_EQ(r.exitCode, 0) << stage << ": " << r.err;
    Dump d = dumpOf(scratch / "dump.json");
    EXPECT_EQ(d["state"], 6) << d;
    auto before = readPng(scratch / "before.png");
    auto after = readPng(scratch / "after.png");
    // The message asks the picture that failed for its error: if `before` was read, `after` must
    // be the one without a value.
    ASSERT_TRUE(before && after) << (before ? after : before).error().reason;
    EXPECT_NE(before->rgb, after->rgb) << "stage " << stage << ": the camera did not move";
  }
  const auto bad = runProgram(builtProgram("kestrel"), {"--headless", "--stage", "0"}, data.path());
  EXPECT_EQ(bad.exitCode, 2);
}

}  // namespace
}  // namespace kestrel
