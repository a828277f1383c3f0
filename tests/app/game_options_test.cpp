// kestrel's options as the program reads them: the settings file, then the
// command line, into the options the run is started with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_options.h"
#include "support/headless_rig.h"
#include "support/scoped_env.h"

namespace kestrel {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

// A fixed home, so that expanded paths can be compared with literal strings whatever $HOME the
// machine has.
constexpr const char* kHome = "/home/player";

// What one run of the option reader leaves behind. Both output streams are kept, so a check can
// search them and a failure can print them.
struct Outcome {
  std::optional<int> end;  // the exit code when the program ends at its options
  GameOptions options;
  std::string out, err;
};

// Reads the options of `kestrel ARGS` with `file` as the settings file
// (nullopt: no file) and $HOME at kHome.
Outcome readOptions(const std::optional<std::string>& file, std::vector<std::string> args = {}) {
  TempFolder folder;
  const ScopedEnv home("HOME", kHome);
  const auto settings = folder / "kestrel.cfg";
  // Binary mode writes the bytes as given, so line ends, NULs and escape codes reach the reader
  // unchanged. The stream is a temporary and closes at the end of the statement, before the file
  // is read.
  if (file) std::ofstream(settings, std::ios::binary) << *file;
  // The program name goes in before any pointer is taken: argv points into these strings, and a
  // later insertion could move them.
  args.insert(args.begin(), "kestrel");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  Outcome o;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  o.end = readGameOptions(static_cast<int>(argv.size()), argv.data(), settings, o.options);
  o.out = ::testing::internal::GetCapturedStdout();
  o.err = ::testing::internal::GetCapturedStderr();
  return o;
}

// One accepted case: file and args go in together, and expect runs only once the row is known not
// to have ended the program.
struct Row {
  const char* name;
  std::string file;
  std::vector<std::string> args;
  std::function<void(const GameOptions&)> expect;  // for a run that goes on
};

// Switches are set through the file, the command line or both, and the resulting field is checked.
// no-vsync is the inverse of vsync and writes the same field, so its yes gives false and its no
// gives true.
TEST(GameOptions, SwitchesMeanWhatTheySay) {
  const Row rows[] = {
      {"yes", "fullscreen = yes\n", {}, [](const GameOptions& o) { EXPECT_TRUE(o.fullscreen); }},
      {"no", "fullscreen = no\n", {}, [](const GameOptions& o) { EXPECT_FALSE(o.fullscreen); }},
      {"a bare key is the switch given", "fullscreen =\n", {}, [](const GameOptions& o) { EXPECT_TRUE(o.fullscreen); }},
      {"no-vsync = no keeps vsync", "no-vsync = no\n", {}, [](const GameOptions& o) { EXPECT_TRUE(o.vsync); }},
      {"no-vsync = yes", "no-vsync = yes\n", {}, [](const GameOptions& o) { EXPECT_FALSE(o.vsync); }},
      {"vsync = no", "vsync = no\n", {}, [](const GameOptions& o) { EXPECT_FALSE(o.vsync); }},
      {"--no-vsync=no on the command line", "", {"--no-vsync=no"}, [](const GameOptions& o) { EXPECT_TRUE(o.vsync); }},
      {"the command line's no over the file's yes",
       "fullscreen = yes\nskip-opening = on\n",
       {"--fullscreen=no", "--skip-opening=false"},
       [](const GameOptions& o) {
         // The file turned both switches on, so a true here would mean that it had won over the
         // command line.
         EXPECT_FALSE(o.fullscreen);
         EXPECT_FALSE(o.skipOpening);
       }},
      {"integer-scale and skip-opening",
       "integer-scale = true\nskip-opening = 1\n",
       {},
       [](const GameOptions& o) {
         EXPECT_TRUE(o.integerScale);
         EXPECT_TRUE(o.skipOpening);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome o = readOptions(row.file, row.args);
    // Tests whether an exit code is present, not its value: an end with code 0 fails here too.
    ASSERT_FALSE(o.end) << o.err;
    row.expect(o.options);
  }

  // Asking for no help shows none; the help asked for shows the usage.
  Outcome o = readOptions(std::nullopt, {"--help=no"});
  EXPECT_FALSE(o.end) << o.err;
  EXPECT_EQ(o.out, "");
  o = readOptions(std::nullopt, {"--help=yes"});
  EXPECT_EQ(o.end, 0);
  EXPECT_NE(o.out.find("Usage: kestrel"), std::string::npos) << o.out;
  o = readOptions("fullscreen = maybe\n");
  // A value that is no switch ends with 2, where the help ends with 0, and the message names the
  // file and line.
  EXPECT_EQ(o.end, 2);
  EXPECT_NE(o.err.find("kestrel.cfg:1"), std::string::npos) << o.err;
}

// Ties the help to the reader: the ranges are looked up in the printed text, then values outside
// them are refused and values at their ends accepted.
TEST(GameOptions, NumbersHaveTheRangesTheHelpGives) {
  const Outcome help = readOptions(std::nullopt, {"--help"});
  for (const char* range : {"1 to 8", "0.1 to 10", "0 to 4294967295", "1 to 88", "1 to 60000", "0 to 100000000"}) {
    EXPECT_NE(help.out.find(range), std::string::npos) << range << "\n" << help.out;
  }
  struct Refused {
    std::optional<std::string> file;
    std::vector<std::string> args;
    // The error names the option in its command-line form, even when the value came from the file.
    const char* option;
  };
  // Several rows lie one step outside a range: 0 and 9 for a scale of 1 to 8, 60001 for a tick up
  // to 60000. inf, nan and 1e308 are valid floating-point texts, so a check of the syntax alone
  // would let them through.
  const Refused refused[] = {
      {"mouse-speed = inf\n", {}, "--mouse-speed"},
      {"mouse-speed = 1e308\n", {}, "--mouse-speed"},
      {"mouse-speed = nan\n", {}, "--mouse-speed"},
      {"mouse-speed = 0.05\n", {}, "--mouse-speed"},
      {"mouse-speed = 10.5\n", {}, "--mouse-speed"},
      {std::nullopt, {"--mouse-speed", "-inf"}, "--mouse-speed"},
      {"scale = 0\n", {}, "--scale"},
      {"scale = 9\n", {}, "--scale"},
      {std::nullopt, {"--seed", "4294967296"}, "--seed"},
      {std::nullopt, {"--tick", "60001"}, "--tick"},
      {std::nullopt, {"--frames", "100000001"}, "--frames"},
      {std::nullopt, {"--stage", "89"}, "--stage"},
  };
  for (const Refused& r : refused) {
    // Rows without a file are named by their last argument, the refused value.
    SCOPED_TRACE(r.file ? *r.file : r.args.back());
    const Outcome o = readOptions(r.file, r.args);
    EXPECT_EQ(o.end, 2);
    EXPECT_NE(o.err.find(r.option), std::string::npos) << o.err;
    // Only a value from the file has a line to report.
    if (r.file) {
      EXPECT_NE(o.err.find("kestrel.cfg:1"), std::string::npos) << o.err;
    }
  }
  const Outcome ends = readOptions("mouse-speed = 0.1\nscale = 8\n", {"--tick", "60000", "--frames", "100000000"});
  ASSERT_FALSE(ends.end) << ends.err;
  // An exact comparison: the text must become the same double as the literal 0.1.
  EXPECT_EQ(ends.options.mouseSpeed, 0.1);
  EXPECT_EQ(ends.options.scale, 8);
  EXPECT_EQ(ends.options.tickMs, 60000u);
  EXPECT_EQ(ends.options.frames, 100000000);
}

TEST(GameOptions, TheFileHoldsThePlayersSettingsOnly) {
  // Every player's setting is taken...
  const Outcome player = readOptions(
      "data = /d\nmedia = /m\nsaves = /s\nfullscreen = yes\nscale = 3\ninteger-scale = yes\nvsync = no\n"
      "mouse-speed = 2\nlayout = 555\nskip-opening = yes\n");
  // The switches in this file only have to be accepted here; SwitchesMeanWhatTheySay checks the
  // values they give.
  ASSERT_FALSE(player.end) << player.err;
  EXPECT_EQ(player.options.data, "/d");
  EXPECT_EQ(player.options.media, "/m");
  EXPECT_EQ(player.options.saves, "/s");
  EXPECT_EQ(player.options.scale, 3);
  EXPECT_EQ(player.options.mouseSpeed, 2.0);
  EXPECT_EQ(player.options.layout, Layout::Rgb555);
  // ...and every developer's entry refused, with its line.
  for (const char* key :
       {"stage", "ending", "headless", "frames", "input", "shot", "dump", "record", "seed", "tick", "help"}) {
    SCOPED_TRACE(key);
    const Outcome o = readOptions("scale = 3\n" + std::string(key) + " = 1\n");
    EXPECT_EQ(o.end, 2);
    EXPECT_NE(o.err.find("kestrel.cfg:2: " + std::string(key) + " is a developer option"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "") << "the help is never printed from the file";
  }
  const Outcome unknown = readOptions("\n# a comment\nfrobnicate = 1\n");
  EXPECT_EQ(unknown.end, 2);
  EXPECT_NE(unknown.err.find("kestrel.cfg:3: frobnicate is no setting"), std::string::npos) << unknown.err;
  EXPECT_NE(unknown.err.find("--frobnicate"), std::string::npos) << unknown.err;
}

// The home is expanded only at the start of a value and only for a whole name: "~other",
// "$HOMEWARD" and a "~" further along the path stay as written.
TEST(GameOptions, PathSettingsExpandTheHome) {
  struct Path {
    const char* file;
    // A pointer to member, so that one loop can check data, media and saves.
    std::filesystem::path GameOptions::*field;
    std::filesystem::path want;
  };
  const Path rows[] = {
      {"data = ~/kestrel-disc\n", &GameOptions::data, "/home/player/kestrel-disc"},
      {"data = ~\n", &GameOptions::data, "/home/player"},
      {"media = $HOME/disc\n", &GameOptions::media, "/home/player/disc"},
      {"saves = ${HOME}/saves\n", &GameOptions::saves, "/home/player/saves"},
      {"data = ~other/disc\n", &GameOptions::data, "~other/disc"},
      {"data = $HOMEWARD\n", &GameOptions::data, "$HOMEWARD"},
      {"data = /discs/~/a\n", &GameOptions::data, "/discs/~/a"},
  };
  for (const Path& row : rows) {
    SCOPED_TRACE(row.file);
    const Outcome o = readOptions(row.file);
    ASSERT_FALSE(o.end) << o.err;
    EXPECT_EQ(o.options.*row.field, row.want);
  }
  // Written on the command line, the value is the shell's to expand.
  const Outcome typed = readOptions(std::nullopt, {"--data", "~/disc"});
  ASSERT_FALSE(typed.end) << typed.err;
  EXPECT_EQ(typed.options.data, "~/disc");
}

TEST(GameOptions, DamagedFilesAreRefusedWithTheirLineShownPrintably) {
  struct Damaged {
    const char* name;
    std::string file;
    std::string error;  // what standard error holds
  };
  // The explicit length, 10 bytes for the first line and 14 for the second, keeps the NUL in the
  // string; without it the text would end at "lay". In the expected errors a doubled backslash
  // stands for a visible one, so an escape code must appear as the four characters \x1b.
  const Damaged rows[] = {
      {"a NUL names its line and ends nothing early", std::string("scale = 3\nlay\0out = 555\n", 24),
       "kestrel.cfg:2: the line holds a NUL byte\n"},
      {"an escape code in a key", "\x1b[2Jscale = 3\n", "kestrel.cfg:1: \\x1b[2Jscale is no setting"},
      {"escape codes in a value", "layout = \x1b]0;owned\x07\n", "'\\x1b]0;owned\\x07' is not a layout"},
      {"a long line", "scale = 3\n" + std::string(5000, 'a') + " = 1\n",
       "kestrel.cfg:2: the line is longer than 4096 bytes"},
      {"a line without =", "fullscreen\n", "kestrel.cfg:1: expected key = value"},
  };
  for (const Damaged& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome o = readOptions(row.file);
    EXPECT_EQ(o.end, 2);
    EXPECT_NE(o.err.find(row.error), std::string::npos) << o.err;
    // Searching for a char finds a NUL as well, which a search for a C string would not.
    for (const char control : {'\x1b', '\x07', '\0'}) EXPECT_EQ(o.err.find(control), std::string::npos) << o.err;
  }

  // A byte order mark is no part of the first key.
  const Outcome marked = readOptions("\xEF\xBB\xBFscale = 3\n");
  // Were the mark kept, the key would be three bytes longer than "scale" and match no setting.
  ASSERT_FALSE(marked.end) << marked.err;
  EXPECT_EQ(marked.options.scale, 3);

  // No home to expand "~" with.
  TempFolder folder;
  // readOptions always sets $HOME, so this case writes its own file and calls readGameOptions
  // directly.
  std::ofstream(folder / "kestrel.cfg") << "data = ~/disc\n";
  const ScopedEnv noHome("HOME", nullptr);
  GameOptions options;
  char name[] = "kestrel";
  char* argv[] = {name, nullptr};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(readGameOptions(1, argv, folder / "kestrel.cfg", options), 2);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kestrel.cfg:1: '~/disc' needs $HOME"), std::string::npos) << err;
}

}  // namespace
}  // namespace kestrel
