// kestrel-tool's picture commands, run as a modder runs them.
#include <gtest/gtest.h>

#include <fstream>

#include "media/pxr.h"
#include "platform/png_image.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::runProgram;

// Each command reads a file an earlier step wrote, so the steps that produce one use ASSERT and
// stop the test there.
TEST(ToolRun, PngAndPxrRoundTrip) {
  testing::TempFolder dir;
  // Channels are multiples of 8, so cutting them to 5 bits drops no set bits.
  RgbImage image{3, 2, {248, 0, 0, 0, 248, 0, 0, 0, 248, 248, 248, 248, 8, 8, 8, 0, 0, 0}};
  const auto written = writePng(dir / "in.png", image);
  ASSERT_TRUE(written) << written.error().reason;
  const auto tool = builtProgram("kestrel-tool");
  auto r = runProgram(tool, {"png2pxr", (dir / "in.png").string(), (dir / "a.pxr").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto picture = loadPxrPicture(dir / "a.pxr");
  ASSERT_TRUE(picture) << picture.error().reason;
  // Red 248 >> 3 is 31, and 31 << 10 is 0x7C00; the grey 8, 8, 8 below becomes 1 in each field,
  // 0x0421.
  EXPECT_EQ(picture->at(0, 0), 0x7C00);
  EXPECT_EQ(picture->at(1, 1), 0x0421);
  // Three 16-bit pixels take 6 bytes, padded to 8; two such rows and 8 more bytes make 24.
  EXPECT_EQ(std::filesystem::file_size(dir / "a.pxr"), 8u + 2 * 8) << "rows of width 3 are padded to 8 bytes";

  r = runProgram(tool, {"pxr-info", (dir / "a.pxr").string()}, dir.path());
  EXPECT_EQ(r.out, "width 3\nheight 2\nrow bytes 8\n");

  r = runProgram(tool, {"pxr2png", (dir / "a.pxr").string(), (dir / "out.png").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto back = readPng(dir / "out.png");
  ASSERT_TRUE(back);
  // Full 5-bit intensity, 31, must widen to 255, not return as the 248 that went in.
  EXPECT_EQ(back->pixel(0, 0)[0], 255);
  EXPECT_EQ(back->pixel(2, 0)[2], 255);
}

TEST(ToolRun, BadFilesExitWithOne) {
  testing::TempFolder dir;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // tool runs.
  std::ofstream(dir / "junk.pxr") << "not a picture";
  const auto tool = builtProgram("kestrel-tool");
  // Only the first list spells out its type; the loop deduces the element type from it, as bare
  // braces have none.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"pxr-info", (dir / "junk.pxr").string()},
                                               {"pxr2png", (dir / "junk.pxr").string(), (dir / "x.png").string()},
                                               {"png2pxr", (dir / "junk.pxr").string(), (dir / "x.pxr").string()}}) {
    const auto r = runProgram(tool, args, dir.path());
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_FALSE(r.err.empty()) << args[0];
  }
}

}  // namespace
}  // namespace kestrel
