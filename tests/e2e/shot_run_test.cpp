// The headless runs' shots, in the game and in the launcher: a folder that is
// not there is made, and a shot that cannot be written fails the run.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/png_image.h"
#include "support/dump_file.h"
#include "support/forged_data.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::dumpOf;
using testing::runProgram;
using testing::TempFolder;

class ShotRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data_ = testing::forgeKinds(testing::kTitleKinds); }
  static void TearDownTestSuite() { data_.reset(); }

  // A headless run of `program` whose script takes "s.png" at frame 2 and
  // ends at frame 4, its shots in `shots`.
  testing::ProgramResult run(const char* program, const std::filesystem::path& shots) {
    std::ofstream(scratch / "input.txt") << "2 shot s.png\n4 quit\n";
    std::vector<std::string> args = {"--headless",   "--input", (scratch / "input.txt").string(), "--shot",
                                     shots.string(), "--dump",  (scratch / "dump.json").string()};
    if (std::string(program) == "kestrel") args.insert(args.end(), {"--data", data_->path().string()});
    return runProgram(builtProgram(program), args, scratch.path());
  }

  static inline std::unique_ptr<TempFolder> data_;
  TempFolder scratch;
};

TEST_F(ShotRun, AMissingFolderIsMade) {
  for (const char* program : {"kestrel", "kestrel-launcher"}) {
    SCOPED_TRACE(program);
    const auto shots = scratch / program / "new" / "shots";
    const auto r = run(program, shots);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto shot = readPng(shots / "s.png");
    ASSERT_TRUE(shot) << shot.error().reason;
    EXPECT_GT(shot->width, 0);
    EXPECT_EQ(dumpOf(scratch / "dump.json")["exitCode"], 0);
  }
}

TEST_F(ShotRun, AShotThatCannotBeWrittenEndsWithExitOneNamingTheFile) {
  // A folder under a file cannot be made; a folder where the picture should
  // be cannot be written over.
  std::ofstream(scratch / "a file") << "not a folder";
  std::filesystem::create_directories(scratch / "taken" / "s.png");
  const std::filesystem::path places[] = {scratch / "a file" / "shots", scratch / "taken"};
  for (const char* program : {"kestrel", "kestrel-launcher"}) {
    for (const auto& shots : places) {
      SCOPED_TRACE(std::string(program) + " " + shots.string());
      const auto r = run(program, shots);
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_NE(r.err.find("cannot write " + (shots / "s.png").string()), std::string::npos) << r.err;
      EXPECT_EQ(dumpOf(scratch / "dump.json")["exitCode"], 1) << "the dump tells the same end";
    }
  }
}

}  // namespace
}  // namespace kestrel
