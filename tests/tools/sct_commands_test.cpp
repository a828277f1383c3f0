// kestrel-tool's sct-asm, sct-dis and sct-lint, run as a modder runs them.
#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::runProgram;
using testing::slurp;

TEST(SctCommands, AssembleTakeApartAndAssembleAgain) {
  testing::TempFolder dir;
  // The unnamed stream closes at the end of the statement, so the text is on disk before the tool
  // opens it.
  std::ofstream(dir / "script05.txt") << "map 5\nsay top speaker=1 \"한글 #1\"\nbattle 0\n";
  const auto tool = builtProgram("kestrel-tool");
  auto r = runProgram(tool, {"sct-asm", (dir / "script05.txt").string(), (dir / "a.sct").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  r = runProgram(tool, {"sct-dis", (dir / "a.sct").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The source gives no expr, yet the printed line has expr=0; the # within the quotes has to stay
  // part of the text.
  EXPECT_NE(r.out.find("say top speaker=1 expr=0 \"한글 #1\"\n"), std::string::npos) << r.out;
  std::ofstream(dir / "b.txt") << r.out;
  r = runProgram(tool, {"sct-asm", (dir / "b.txt").string(), (dir / "b.sct").string()}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The second file is built from the printed text alone, so equal bytes show that nothing was
  // lost on the way.
  EXPECT_EQ(slurp(dir / "b.sct"), slurp(dir / "a.sct"));
}

TEST(SctCommands, ErrorsExitWithOneAndNameTheLine) {
  testing::TempFolder dir;
  std::ofstream(dir / "bad.txt") << "map 5\n  mapp 1\n";
  std::ofstream(dir / "script05.txt") << "map 5\ntitle\nbattle 0\nvictory\nrun\nmusic 1\n";
  std::ofstream(dir / "clean05.txt") << "map 5\ntitle\nbattle 0\nvictory\nrun\n";
  const auto tool = builtProgram("kestrel-tool");
  const auto bad = (dir / "bad.txt").string();
  auto r = runProgram(tool, {"sct-asm", bad, (dir / "x.sct").string()}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, bad + ":2:3: unknown word 'mapp'\n");
  // A failed assembly must leave no output file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "x.sct"));

  const auto broken = (dir / "script05.txt").string();
  r = runProgram(tool, {"sct-lint", broken}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, broken + ":6: error: music track 1 is not in its table (0 or 2..22)\n");
  r = runProgram(tool, {"sct-lint", (dir / "clean05.txt").string()}, dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // A clean script prints nothing to the error stream, so a warning would fail this too.
  EXPECT_EQ(r.err, "");
  // Stage 7 can end in the alternative victory: --stage overrides the name.
  r = runProgram(tool, {"sct-lint", (dir / "clean05.txt").string(), "--stage", "7"}, dir.path());
  // The file that just passed under its own name now fails, so the stage alone makes the
  // difference.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("stage 7 can end in its alternative victory"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kestrel
