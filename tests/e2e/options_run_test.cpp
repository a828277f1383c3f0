// The option tables of the four programs, run as a user runs them: the help
// they generate, the errors that name a bad option, and kestrel's settings
// file under the command line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/png_image.h"
#include "support/forged_data.h"
#include "support/headless_rig.h"
#include "support/run_program.h"
#include "support/scoped_env.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::runProgram;
using testing::ScopedEnv;
using testing::TempFolder;

struct BadRun {
  std::vector<std::string> args;  // arguments with one mistake
  std::string named;              // the option or word the error names
};

struct UsageRow {
  const char* program;
  std::vector<std::string> help;   // arguments that ask for the help
  std::vector<std::string> shown;  // what that help holds, its usage line first
  std::vector<BadRun> bad;
};

TEST(OptionsRun, HelpShowsTheTableAndABadOptionIsNamedWithExitTwo) {
  TempFolder scratch;
  const ScopedEnv noSettings("XDG_CONFIG_HOME", scratch.path().c_str());
  const std::string out = (scratch / "out").string();
  const UsageRow rows[] = {
      {"kestrel",
       {"--help"},
       {"Usage: kestrel [OPTIONS]", "--data DIR", "--dump FILE", "--no-vsync", "kestrel.cfg"},
       {{{"--headless", "--scale", "9"}, "--scale"},
        {{"--frames", "5", "--frobnicate"}, "--frobnicate"},
        {{"--headless", "--dump"}, "--dump"}}},
      {"kestrel-launcher",
       {"--help"},
       {"Usage: kestrel-launcher [OPTIONS]", "--disc DIR", "--runner CMD"},
       {{{"--headless", "--tick", "0"}, "--tick"}, {{"--runner", " "}, "--runner"}}},
      {"kestrel-forge",
       {out, "--help"},
       {"Usage: kestrel-forge [OPTIONS] OUT", "--only KIND,KIND...", "  fonts ", "  menu "},
       {{{out, "--only", "menu,nonsense"}, "nonsense"}, {{out, "--texts"}, "--texts"}}},
      {"kestrel-tool",
       {"-h"},
       {"Usage: kestrel-tool [OPTIONS] SUBCOMMAND", "pxr2png", "rules", "text"},
       {{{"pxr2pmg", "a.pxr", "b.png"}, "pxr2pmg"}, {{"pxr-info"}, "FILE"}}},
      {"kestrel-tool",
       {"text", "--help"},
       {"Usage: kestrel-tool text [OPTIONS] TEXT OUT.png", "--colour N"},
       {{{"text", "words", out, "--scale", "17"}, "--scale"}, {{"rules", "weapons"}, "weapons"}}},
  };
  for (const UsageRow& row : rows) {
    SCOPED_TRACE(row.program);
    const auto help = runProgram(builtProgram(row.program), row.help, scratch.path());
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_TRUE(help.err.empty()) << help.err;
    for (const std::string& text : row.shown) {
      EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
    }
    EXPECT_EQ(help.out.find(row.shown.front()), help.out.find("Usage:")) << "the usage line is the command's own";

    for (const BadRun& run : row.bad) {
      const auto bad = runProgram(builtProgram(row.program), run.args, scratch.path());
      EXPECT_EQ(bad.exitCode, 2) << run.named << ": " << bad.err;
      EXPECT_NE(bad.err.find(run.named), std::string::npos) << bad.err;
      EXPECT_TRUE(bad.out.empty()) << bad.out;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "out")) << "the help or a bad command line wrote a data set";
}

// Numbers are read as decimal digits, as they always were: "010" is ten, not
// the eight an octal reading would give.
TEST(OptionsRun, NumbersAreDecimal) {
  TempFolder data;
  // The forge's options go before OUT as well as after it.
  const auto forged = runProgram(builtProgram("kestrel-forge"), {"--only", "fonts", data.path().string()}, data.path());
  ASSERT_EQ(forged.exitCode, 0) << forged.err;
  std::optional<int> width1;
  for (const char* scale : {"1", "010"}) {
    const auto png = data / (std::string("scale") + scale + ".png");
    const auto r =
        runProgram(builtProgram("kestrel-tool"),
                   {"text", "Ab", png.string(), "--data", data.path().string(), "--scale", scale}, data.path());
    ASSERT_EQ(r.exitCode, 0) << scale << ": " << r.err;
    const auto image = readPng(png);
    ASSERT_TRUE(image) << image.error().reason;
    if (!width1) width1 = image->width;
    else EXPECT_EQ(image->width, 10 * *width1);
  }
}

enum class Where { ConfigHome, HomeConfig, Nowhere };  // $XDG_CONFIG_HOME/kestrel, $HOME/.config/kestrel

struct SettingsRow {
  const char* name;
  Where where;
  std::string file;               // the settings file: "DATA" is the forged data set, "MISSING" a folder that is not
  std::vector<std::string> args;  // after --headless --input SCRIPT --shot SHOTS; "DATA" and "MISSING" as above
  int exitCode;
  bool shot;          // the script's shot at frame 3 was taken
  const char* error;  // what standard error names
};

class SettingsRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data_ = testing::forgeKinds(testing::kTitleKinds); }
  static void TearDownTestSuite() { data_.reset(); }
  static inline std::unique_ptr<TempFolder> data_;
};

// The names a row writes for the forged data set and for a folder that is
// not there.
std::string withFolders(std::string text, const std::filesystem::path& data, const std::filesystem::path& missing) {
  for (const auto& [word, path] : {std::pair<std::string, std::filesystem::path>{"DATA", data}, {"MISSING", missing}}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
      text.replace(at, word.size(), path.string());
      at += path.string().size();
    }
  }
  return text;
}

TEST_F(SettingsRun, FileLinesReachTheOptionsAndTheCommandLineWins) {
  // The file's data folder is seen in the run: the forged set plays to the
  // shot; a folder that is not there ends the start-up with exit code 1,
  // while the build's own set, the default, would play.
  const SettingsRow rows[] = {
      {"a folder", Where::ConfigHome, "# my settings\n\ndata = DATA  # here\n", {}, 0, true, nullptr},
      {"the file's folder without one on the command line",
       Where::ConfigHome,
       "data = MISSING\n",
       {},
       1,
       false,
       nullptr},
      {"the command line's folder", Where::ConfigHome, "data = MISSING\n", {"--data", "DATA"}, 0, true, nullptr},
      {"the command line's folder after =", Where::ConfigHome, "data = MISSING\n", {"--data=DATA"}, 0, true, nullptr},
      {"a later line over an earlier one", Where::ConfigHome, "data = MISSING\ndata = DATA\n", {}, 0, true, nullptr},
      {"the home in a folder", Where::ConfigHome, "data = ~/forged\n", {}, 0, true, nullptr},
      {"the file under HOME without XDG_CONFIG_HOME", Where::HomeConfig, "data = MISSING\n", {}, 1, false, nullptr},
      {"no file, no settings", Where::Nowhere, "", {"--data", "DATA"}, 0, true, nullptr},
      {"a line without =",
       Where::ConfigHome,
       "data = DATA\nfullscreen\n",
       {},
       2,
       false,
       "kestrel.cfg:2: expected key = value"},
      {"an unknown key", Where::ConfigHome, "frobnicate = 1\n", {}, 2, false, "--frobnicate"},
      {"a bad value", Where::ConfigHome, "data = DATA\nscale = 9\n", {}, 2, false, "kestrel.cfg:2: --scale"},
      {"a developer's option",
       Where::ConfigHome,
       "data = DATA\nstage = 23\n",
       {},
       2,
       false,
       "kestrel.cfg:2: stage is a developer option"},
      {"help = no prints no help",
       Where::ConfigHome,
       "help = no\n",
       {},
       2,
       false,
       "kestrel.cfg:1: help is a developer option"},
  };
  for (const SettingsRow& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder home, shots;
    const auto missing = home / "no such folder";
    std::filesystem::create_directory_symlink(data_->path(), home / "forged");
    const ScopedEnv configHome("XDG_CONFIG_HOME", row.where == Where::ConfigHome ? (home / "config").c_str() : nullptr);
    const ScopedEnv homeDir("HOME", home.path().c_str());
    if (row.where != Where::Nowhere) {
      const auto folder = row.where == Where::ConfigHome ? home / "config" / "kestrel" : home / ".config" / "kestrel";
      std::filesystem::create_directories(folder);
      std::ofstream(folder / "kestrel.cfg") << withFolders(row.file, data_->path(), missing);
    }
    std::ofstream(home / "input.txt") << "3 shot s.png\n40 quit\n";
    std::vector<std::string> args = {"--headless", "--input", (home / "input.txt").string(), "--shot",
                                     shots.path().string()};
    for (const std::string& arg : row.args) args.push_back(withFolders(arg, data_->path(), missing));
    const auto r = runProgram(builtProgram("kestrel"), args, home.path());
    EXPECT_EQ(r.exitCode, row.exitCode) << r.err;
    EXPECT_EQ(std::filesystem::exists(shots / "s.png"), row.shot);
    EXPECT_EQ(r.out, "") << "no help";
    if (row.error) {
      EXPECT_NE(r.err.find(row.error), std::string::npos) << r.err;
    }
  }
}

// A settings file that is no file is a reason, never a wait.
TEST_F(SettingsRun, AFifoOrAFolderAsTheFileIsAReason) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    TempFolder config;
    const ScopedEnv configHome("XDG_CONFIG_HOME", config.path().c_str());
    std::filesystem::create_directories(config / "kestrel");
    const auto file = config / "kestrel" / "kestrel.cfg";
    if (fifo) ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    else std::filesystem::create_directory(file);
    const auto r = runProgram(builtProgram("kestrel"),
                              {"--headless", "--data", data_->path().string(), "--frames", "5"}, config.path());
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(file.string() + (fifo ? ": is a FIFO" : ": is a folder")), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace kestrel
