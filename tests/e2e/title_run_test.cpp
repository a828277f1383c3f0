// The real game binary, headless, on a freshly forged data set.
#include <gtest/gtest.h>

#include <fstream>

#include "media/pxr.h"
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

// Runs the game headless from the title onward and judges it by its exit code, its JSON dump and
// its screenshots. The suite forges one data folder that its tests share, while each test has a
// scratch folder of its own for the input script, the shots and the dump. A test usually calls
// run() with a script, checks the exit code and then reads dump(), which describes the latest run.
// The separate windowed test at the end goes through SDL's dummy video driver instead.
class TitleRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempFolder;
    const auto r = runProgram(builtProgram("kestrel-forge"),
                              {data_->path().string(), "--only", "menu,fonts,sounds,saves,worldmap"}, data_->path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  // Each call overwrites input.txt, and the dump goes to the same path again, so read one run's
  // dump before starting the next. `extra` follows the common options.
  testing::ProgramResult run(const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(scratch / "input.txt") << script;
    std::vector<std::string> args = {"--headless",
                                     "--data",
                                     data_->path().string(),
                                     "--input",
                                     (scratch / "input.txt").string(),
                                     "--shot",
                                     scratch.path().string(),
                                     "--dump",
                                     (scratch / "dump.json").string(),
                                     "--seed",
                                     "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(builtProgram("kestrel"), args, scratch.path());
  }
  Dump dump() { return dumpOf(scratch / "dump.json"); }

  static TempFolder* data_;
  TempFolder scratch;
};

TempFolder* TitleRun::data_ = nullptr;

TEST_F(TitleRun, TitleIsTheForgedPictureInEveryLayout) {
  // The source picture is the reference. Its pixels go through the layout's conversion before they
  // are compared, because a 16-bit layout cannot hold full 8-bit channels and the shot would
  // differ from the raw colours.
  auto title = loadPxrPicture(data_->path() / "menu" / "sa.pxr");
  ASSERT_TRUE(title) << title.error().reason;
  for (const char* layout : {"565", "555", "565r"}) {
    const auto r = run("3 shot title.png\n", {"--frames", "4", "--layout", layout});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto shot = readPng(scratch / "title.png");
    ASSERT_TRUE(shot) << shot.error().reason;
    ASSERT_EQ(shot->width, 640);
    // Both results are used unchecked, so a layout added to the list above must be one that
    // parseLayout and conversionFor know.
    const Layout l = *parseLayout(layout);
    const auto conversion = *conversionFor(formatOf(l));
    int differences = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // Leaves out the 32 by 30 pixels below and to the right of (320, 240), where the arrow
        // starts and covers the picture.
        if (x >= 320 && x < 352 && y >= 240 && y < 270) continue;  // the arrow
        const Rgb8 want = toRgb8(convertPxrPixel(title->at(x, y), conversion), l);
        const uint8_t* got = shot->pixel(x, y);
        // Adds at most 1 for a pixel, however many of its channels differ. Counting gives one
        // failure with a total instead of up to 307200 messages.
        differences += got[0] != want.r || got[1] != want.g || got[2] != want.b;
      }
    }
    EXPECT_EQ(differences, 0) << layout;
    Dump d = dump();
    EXPECT_EQ(d["state"], 2) << d;
    EXPECT_EQ(d["musicTrack"], 2) << d;
  }
}

TEST_F(TitleRun, NewGameReachesStagePreparation) {
  // The arrow starts at (320, 240); 2 x (-100, 10) puts it on New game.
  // The run ends before the stage's script starts: this folder holds the title and the world map only.
  const auto r = run("2 mouse -100 10\n3 down left\n4 up left\n", {"--frames", "5"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Dump d = dump();
  // Opening, title and stage preparation come first; the run may go on from there.
  const Dump& trail = d["statesVisited"];
  // The size has to be checked first, as `begin() + 3` on a shorter trail would run past its end.
  ASSERT_TRUE(trail.is_array() && trail.size() >= 3) << d;
  EXPECT_EQ(Dump(trail.begin(), trail.begin() + 3), Dump::array({1, 2, 3})) << d;
  EXPECT_EQ(d["stage"], 1) << d;
  EXPECT_EQ(d["nextStage"], 2) << d;
  EXPECT_EQ(d["exitReason"], std::string("frames")) << d;
}

TEST_F(TitleRun, ExitEndsTheProgramCleanly) {
  // The move counts double, so the arrow goes from (320, 240) to (120, 380), which is Exit. The
  // press comes at frame 3, and the dump must show 3 frames out of the 100 allowed.
  const auto r = run("2 mouse -100 70\n3 down left\n", {"--frames", "100"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Dump d = dump();
  EXPECT_EQ(d["exitReason"], std::string("exit")) << d;
  EXPECT_EQ(d["frames"], 3) << "no frame runs after Exit: " << d;
  EXPECT_EQ(d["musicTrack"], 0) << d;
}

// Scripts read the dump by its field names: every field is there, in the
// same order in every run, with a value of its kind.
TEST_F(TitleRun, DumpHasEveryFieldInItsPlace) {
  const auto r = run("", {"--frames", "4"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Dump d = dump();
  testing::expectFields(d, {
                               {"state", "number"},         {"statesVisited", "array"},   {"stagesVisited", "array"},
                               {"stage", "number"},         {"nextStage", "number"},      {"stageOverride", "number"},
                               {"stagesEntered", "number"}, {"lateStory", "boolean"},     {"frameDeltaMs", "number"},
                               {"musicTrack", "number"},    {"musicElapsedMs", "number"}, {"treasures", "array"},
                               {"party", "object"},         {"slots", "array"},           {"options", "object"},
                               {"worldPosition", "array"},  {"frames", "number"},         {"exitCode", "number"},
                               {"exitReason", "string"},
                           });
  EXPECT_EQ(d["treasures"].size(), 16u) << d;
}

TEST_F(TitleRun, MissingTitlePictureEndsWithItsMessage) {
  TempFolder empty;
  const auto r = runProgram(builtProgram("kestrel"), {"--headless", "--data", empty.path().string(), "--frames", "5"},
                            scratch.path());
  EXPECT_EQ(r.exitCode, 1);
  // The text is matched letter for letter as the game prints it, so tidying its spelling there
  // breaks this test.
  EXPECT_NE(r.err.find("sa Surface creat faild"), std::string::npos) << r.err;
}

TEST_F(TitleRun, OpeningMoviePlaysBeforeTheTitleAndEscSkipsIt) {
  testing::TempFolder media;
  const auto forged =
      runProgram(builtProgram("kestrel-forge"), {media.path().string(), "--only", "movie"}, media.path());
  ASSERT_EQ(forged.exitCode, 0) << forged.err;
  // Without a key the movie outlasts 40 frames, which shows that in the next run the key press
  // brought the title.
  auto r = run("", {"--frames", "40", "--media", media.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Dump d = dump();
  EXPECT_EQ(d["statesVisited"], Dump::array({1})) << "still in the movie: " << d;
  r = run("5 key 0x01 down\n7 key 0x01 up\n", {"--frames", "40", "--media", media.path().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  d = dump();
  EXPECT_EQ(d["statesVisited"], Dump::array({1, 2})) << d;
  EXPECT_EQ(d["musicTrack"], 2) << d;

  // The first title frame after the movie measures one frame, not the movie.
  for (int frames = 2; frames < 40; ++frames) {
    r = run("5 key 0x01 down\n7 key 0x01 up\n", {"--frames", std::to_string(frames), "--media", media.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    d = dump();
    if (d["statesVisited"] != Dump::array({1, 2})) continue;
    EXPECT_EQ(d["frameDeltaMs"], 16) << d;
    return;
  }
  ADD_FAILURE() << "the title never came";
}

TEST_F(TitleRun, EndingPlaysThroughToTheTitle) {
  // Adds the ending to the folder the whole suite shares, so it stays there for the tests that run
  // after this one.
  const auto forged =
      runProgram(builtProgram("kestrel-forge"), {data_->path().string(), "--only", "ending"}, data_->path());
  ASSERT_EQ(forged.exitCode, 0) << forged.err;
  for (const char* variant : {"1", "2"}) {
    // At 10000 ms a frame, 3000 frames cover 30000 s of game time, so a long ending still gets
    // through to the title in a short run.
    const auto r = run("", {"--ending", variant, "--tick", "10000", "--frames", "3000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Dump d = dump();
    EXPECT_EQ(d["statesVisited"], Dump::array({3, 11, 2})) << d;
    EXPECT_EQ(d["state"], 2) << d;
    EXPECT_EQ(d["musicTrack"], 2) << d;
  }
}

TEST_F(TitleRun, BadOptionsAndHelp) {
  const auto help = runProgram(builtProgram("kestrel"), {"--help"}, scratch.path());
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--data", "--media", "--headless", "--frames", "--tick", "--seed", "--input", "--shot",
                             "--dump", "--layout", "--record", "--fullscreen", "--scale", "--ending", "--stage"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const auto bad = runProgram(builtProgram("kestrel"), {"--layout", "888"}, scratch.path());
  // A bad command line ends with 2, apart from the 1 of a run that fails later, such as the one
  // without a title picture.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--layout"), std::string::npos);
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The SDL front on SDL's dummy video driver: the window, the renderer and the
// streaming texture come up in every layout, frames are presented, and the
// program ends cleanly.
TEST(WindowedRun, SdlFrontRunsOnTheDummyDriver) {
  testing::TempFolder scratch;
  const auto forged =
      runProgram(builtProgram("kestrel-forge"), {scratch.path().string(), "--only", "menu,fonts,sounds,saves,worldmap"},
                 scratch.path());
  ASSERT_EQ(forged.exitCode, 0) << forged.err;
  // Set in the test process itself, so it holds for whatever runs later in the same process too.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const char* layout : {"565", "555", "565r"}) {
    // No `--headless` here, so the SDL front is used, and `--frames` is what closes it. The
    // recording goes into the same folder as the forged data.
    const auto r = runProgram(builtProgram("kestrel"),
                              {"--data", scratch.path().string(), "--frames", "5", "--no-vsync", "--layout", layout,
                               "--record", (scratch / "rec.txt").string()},
                              scratch.path());
    EXPECT_EQ(r.exitCode, 0) << layout << ": " << r.err;
  }
}

}  // namespace
}  // namespace kestrel
