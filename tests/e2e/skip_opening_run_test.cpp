// --skip-opening: the game starts at the title, as after the opening movie,
// so an input script's frames count from the title.
#include <gtest/gtest.h>

#include <fstream>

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

class SkipOpeningRun : public ::testing::Test {
 protected:
  // The title's data and a disc root with the opening movie, so that a run
  // without the switch spends its first frames in the movie.
  static void SetUpTestSuite() {
    data_ = new TempFolder;
    media_ = new TempFolder;
    auto r = runProgram(builtProgram("kestrel-forge"),
                        {data_->path().string(), "--only", "menu,fonts,sounds,saves,worldmap"}, data_->path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = runProgram(builtProgram("kestrel-forge"), {media_->path().string(), "--only", "movie"}, media_->path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  static void TearDownTestSuite() {
    delete data_;
    delete media_;
    data_ = media_ = nullptr;
  }

  Dump run(const std::string& script, std::vector<std::string> extra) {
    std::ofstream(scratch / "input.txt") << script;
    std::vector<std::string> args = {"--headless",
                                     "--data",
                                     data_->path().string(),
                                     "--media",
                                     media_->path().string(),
                                     "--input",
                                     (scratch / "input.txt").string(),
                                     "--dump",
                                     (scratch / "dump.json").string(),
                                     "--seed",
                                     "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = runProgram(builtProgram("kestrel"), args, scratch.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return dumpOf(scratch / "dump.json");
  }

  static TempFolder* data_;
  static TempFolder* media_;
  TempFolder scratch;
};

TempFolder* SkipOpeningRun::data_ = nullptr;
TempFolder* SkipOpeningRun::media_ = nullptr;

TEST_F(SkipOpeningRun, TheFirstFramesAreTheTitles) {
  // The arrow starts at (320, 240): (-100, 10) puts it on New game.
  const std::string newGame = "1 mouse -100 10\n2 down left\n";
  // The run ends before the stage's script starts: this folder holds the title and the world map only.
  Dump d = run(newGame, {"--frames", "4", "--skip-opening"});
  const Dump& trail = d["statesVisited"];
  ASSERT_TRUE(trail.is_array() && trail.size() >= 2) << d;
  EXPECT_EQ(Dump(trail.begin(), trail.begin() + 2), Dump::array({2, 3})) << "no frame of the movie: " << d;
  EXPECT_EQ(d["stage"], 1) << d;

  // The title as the movie's end leaves it: its music playing, one frame's time.
  d = run("", {"--frames", "2", "--skip-opening"});
  EXPECT_EQ(d["statesVisited"], Dump::array({2})) << d;
  EXPECT_EQ(d["musicTrack"], 2) << d;
  EXPECT_EQ(d["frameDeltaMs"], 16) << d;

  // Without the switch the same script is played in the movie, as before
  // (the press skips it), and never chooses New game.
  d = run(newGame, {"--frames", "6"});
  EXPECT_EQ(d["statesVisited"][0], 1) << d;
  EXPECT_EQ(d["stage"], 0) << d;
}

TEST_F(SkipOpeningRun, TheHelpNotesIt) {
  const auto help = runProgram(builtProgram("kestrel"), {"--help"}, scratch.path());
  EXPECT_NE(help.out.find("--skip-opening"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace kestrel
