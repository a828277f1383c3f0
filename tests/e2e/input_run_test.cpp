// The real programs started as a new user would, with no display, and the
// game driven by an input script with the largest motions an int holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "support/dump_file.h"
#include "support/forged_data.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::Dump;
using testing::dumpOf;
using testing::runProgram;
using testing::TempFolder;

// Unsets environment variables for as long as it lives, as a shell over ssh
// has them.
class WithoutVariables {
 public:
  explicit WithoutVariables(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (const char* v = std::getenv(name)) saved_[name] = v;
      unsetenv(name);
    }
  }
  ~WithoutVariables() {
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::map<std::string, std::string> saved_;
};

class InputRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data_ = testing::forgeKinds(testing::kTitleKinds); }
  static void TearDownTestSuite() { data_.reset(); }
  static inline std::unique_ptr<TempFolder> data_;
  TempFolder scratch;
};

// Without a display, and without the offscreen or dummy driver asked for,
// the game and the launcher say so and end at once with exit code 1. Each
// run is bounded: a program that ran on unseen would be stopped (124).
TEST_F(InputRun, WithoutADisplayTheProgramsSaySoAndEnd) {
  const WithoutVariables noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"};
  struct Run {
    const char* program;
    std::vector<std::string> args;
    const char* stepMessage;  // what the failed step of the start says after it, or null
  };
  const Run runs[] = {
      {"kestrel", {"--data", data_->path().string(), "--frames", "100"}, "DirectDraw 생성에 실패했습니다."},
      {"kestrel-launcher", {"--disc", scratch.path().string()}, "the window cannot be opened"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.program);
    std::vector<std::string> args{"30", builtProgram(run.program).string()};
    args.insert(args.end(), run.args.begin(), run.args.end());
    const auto r = runProgram("/usr/bin/timeout", args, scratch.path());
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(std::string(run.program) + ": no display was found"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(run.stepMessage), std::string::npos) << r.err;
  }
}

// Motions no mouse makes, summed by the script's frames: the arrow stops at
// the title's edges, and from the top left corner a small move and a click
// still choose New game. (Under the sanitizers an overflow would abort.)
TEST_F(InputRun, TheLargestMotionsStopAtTheEdges) {
  std::ofstream(scratch / "input.txt") << "2 mouse 2147483647 2147483647\n"
                                          "2 mouse 2147483647 2147483647\n"
                                          "3 mouse -2147483647 -2147483647\n"
                                          "3 mouse -2147483647 -2147483647\n"
                                          "4 mouse 40 130\n"
                                          "5 down left\n"
                                          "6 up left\n";
  const auto r =
      runProgram(builtProgram("kestrel"),
                 {"--headless", "--data", data_->path().string(), "--input", (scratch / "input.txt").string(),
                  "--frames", "7", "--dump", (scratch / "dump.json").string(), "--seed", "1"},
                 scratch.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Dump d = dumpOf(scratch / "dump.json");
  EXPECT_EQ(d["exitReason"], std::string("frames")) << d;
  const Dump& trail = d["statesVisited"];
  ASSERT_TRUE(trail.is_array() && trail.size() >= 3) << d;
  EXPECT_EQ(Dump(trail.begin(), trail.begin() + 3), Dump::array({1, 2, 3})) << "New game was chosen: " << d;
}

}  // namespace
}  // namespace kestrel
