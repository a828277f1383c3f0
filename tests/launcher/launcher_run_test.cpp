// End-to-end runs of the real kestrel-launcher under the headless backend.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>

#include "launcher/menu_layout.h"
#include "launcher/stand_in_programs.h"
#include "media/bmp.h"
#include "platform/game_files.h"
#include "platform/png_image.h"
#include "support/dump_file.h"
#include "support/headless_rig.h"

namespace kestrel::launcher {
namespace {

using kestrel::testing::Dump;
using kestrel::testing::TempFolder;
using testing::waitForNote;
using testing::writeStandIn;

struct RunResult {
  int exitCode = -1;
  Dump dump;
};

// Runs the launcher on `disc` with an input script; its exit code and the
// dump it wrote come back.
RunResult runLauncher(const TempFolder& disc, const std::string& script, int frames, const std::string& extra = "") {
  std::ofstream(disc / "input.txt") << script;
  const std::string command = std::string("'") + KESTREL_BIN_DIR + "/kestrel-launcher' --headless --frames " +
                              std::to_string(frames) + " --disc '" + disc.path().string() + "' --input '" +
                              (disc / "input.txt").string() + "' --shot '" + disc.path().string() + "' --dump '" +
                              (disc / "dump.json").string() + "'" + extra;
  const int status = std::system(command.c_str());
  RunResult run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.dump = kestrel::testing::dumpOf(disc / "dump.json");
  return run;
}

// The pointer starts at (0, 0); each line moves it there and clicks.
std::string clickAt(int x, int y) {
  return "5 mouse " + std::to_string(x) + " " + std::to_string(y) + "\n6 down left\n7 up left\n";
}

struct EntryRun {
  const char* name;
  int x, y;
  const char* program;  // the stand-in written to the disc, or null
  const char* reason;
  int frames;           // frames the run lasted
  Dump programs;        // the programs asked for: name and whether it started
};

TEST(LauncherRun, EachEntryStartsItsProgramAndQuitsOrStays) {
  const EntryRun rows[] = {
      {"game", 50, 172, "Setup.exe", "menu", 7, {{{"name", "Setup.exe"}, {"started", true}}}},
      {"directx", 50, 210, "dx61kor.exe", "frames", 30, {{{"name", "dx61kor.exe"}, {"started", true}}}},
      {"codec", 150, 190, "indeo51.exe", "frames", 30, {{{"name", "indeo51.exe"}, {"started", true}}}},
      {"exit", 40, 230, nullptr, "menu", 7, Dump::array()},
      {"directx missing", 50, 210, nullptr, "frames", 30, {{{"name", "dx61kor.exe"}, {"started", false}}}},
  };
  for (const EntryRun& r : rows) {
    SCOPED_TRACE(r.name);
    TempFolder disc;
    if (r.program) writeStandIn(disc / r.program, disc / "note");
    RunResult run = runLauncher(disc, clickAt(r.x, r.y), 30);
    EXPECT_EQ(run.exitCode, 0);
    Dump& d = run.dump;
    EXPECT_EQ(d["exitReason"], std::string(r.reason)) << d;
    EXPECT_EQ(d["frames"], r.frames) << d;
    EXPECT_EQ(d["sounds"], Dump::array({132, 134})) << d;
    // The path is the disc's file, which differs from run to run.
    Dump programs = Dump::array();
    for (Dump p : d["programs"]) programs.push_back({{"name", p["name"]}, {"started", p["started"]}});
    EXPECT_EQ(programs, r.programs) << d;
    if (r.program) {
      const auto note = waitForNote(disc / "note");
      ASSERT_TRUE(note) << r.program << " did not run";
      EXPECT_EQ(*note, std::filesystem::canonical(disc.path()).string() + "|");
    }
  }
}

TEST(LauncherRun, HoverSoundsFollowTheEntriesMovedOnto) {
  TempFolder disc;
  const std::string script =
      "5 mouse 50 172\n"   // onto the game entry
      "6 mouse 5 1\n"      // within it
      "7 mouse 0 17\n"     // straight onto the codec entry (55, 190)
      "8 mouse -45 0\n"    // x = 10: off every entry
      "9 mouse 45 0\n"     // back onto the codec entry
      "10 mouse 0 20\n";   // onto the run-time entry (55, 210)
  RunResult run = runLauncher(disc, script, 12);
  EXPECT_EQ(run.exitCode, 0);
  Dump& d = run.dump;
  EXPECT_EQ(d["hotItem"], 2) << d;
  EXPECT_EQ(d["sounds"], Dump::array({132, 132, 132, 132})) << d;
  EXPECT_EQ(d["exitReason"], std::string("frames")) << d;
}

TEST(LauncherRun, TheScriptOrAnOptionCanEndTheRun) {
  TempFolder disc;
  RunResult run = runLauncher(disc, "3 quit\n", 30);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.dump["exitReason"], std::string("quit")) << run.dump;
  run = runLauncher(disc, "", 5, " --frobnicate");
  EXPECT_EQ(run.exitCode, 2);
}

// Scripts read the dump by its field names: every field is there, in the
// same order in every run, and a program gives its name, its file and
// whether it started.
TEST(LauncherRun, DumpHasEveryFieldInItsPlace) {
  TempFolder disc;
  RunResult run = runLauncher(disc, clickAt(50, 210), 30);  // the run-time entry, its installer missing
  ASSERT_EQ(run.exitCode, 0);
  Dump& d = run.dump;
  kestrel::testing::expectFields(d, {
                               {"hotItem", "number"},
                               {"previousHotItem", "number"},
                               {"sounds", "array"},
                               {"programs", "array"},
                               {"frames", "number"},
                               {"exitCode", "number"},
                               {"exitReason", "string"},
                           });
  ASSERT_EQ(d["programs"].size(), 1u) << d;
  const Dump program = d["programs"][0];
  std::vector<std::string> programFields;
  for (const auto& field : program.items()) programFields.push_back(field.key());
  EXPECT_EQ(programFields, (std::vector<std::string>{"name", "path", "started"})) << d;
  EXPECT_EQ(program, (Dump{{"name", "dx61kor.exe"}, {"path", ""}, {"started", false}})) << d;
}

RgbImage forgedPicture(const char* file) {
  const auto bytes = readWholeFile(std::filesystem::path(KESTREL_BIN_DIR) / "src/launcher/forged/launcher" / file);
  EXPECT_TRUE(bytes) << file;
  auto image = bytes ? decodeBmp(*bytes) : fail(bytes.error());
  EXPECT_TRUE(image) << file;
  return image ? *image : RgbImage{};
}

// Hovering the codec entry shows the lit picture inside 26, 185 up to (not
// including) 180, 197 and the plain picture everywhere else, pixel for
// pixel as the window's 5-6-5 layout keeps them.
TEST(LauncherRun, ScreenshotShowsTheLitPictureOverTheHoveredEntryOnly) {
  TempFolder disc;
  const RunResult run = runLauncher(disc, "4 mouse 100 190\n5 shot hover.png\n", 8);
  ASSERT_EQ(run.exitCode, 0);
  const auto shot = readPng(disc / "hover.png");
  ASSERT_TRUE(shot) << shot.error().reason;
  ASSERT_EQ(shot->width, 400);
  ASSERT_EQ(shot->height, 300);
  const RgbImage plain = forgedPicture("130.bmp"), lit = forgedPicture("131.bmp");
  ASSERT_EQ(plain.width, 400);
  ASSERT_EQ(lit.width, 400);
  const Rect hot = entryOf(kVideoCodec).repaint;
  int wrong = 0, litShown = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      const uint8_t* want = (hot.contains(x, y) ? lit : plain).pixel(x, y);
      const Rgb8 seen = toRgb8(fromRgb8({want[0], want[1], want[2]}, Layout::Rgb565), Layout::Rgb565);
      const uint8_t* got = shot->pixel(x, y);
      wrong += got[0] != seen.r || got[1] != seen.g || got[2] != seen.b;
      const uint8_t* p = plain.pixel(x, y);
      litShown += hot.contains(x, y) && (p[0] != want[0] || p[1] != want[1] || p[2] != want[2]);
    }
  }
  EXPECT_EQ(wrong, 0);
  // The two pictures differ over the whole border of the rectangle, so a
  // rectangle one pixel too large or too small shows above.
  EXPECT_GE(litShown, 2 * (hot.width() + hot.height()) - 4);
}

}  // namespace
}  // namespace kestrel::launcher
