// The option tables of the four programs, run as a user runs them: the help
// they generate, the errors that name a bad option, and kestrel's settings
// file under the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/png_image.h"
#include "support/headless_rig.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::runProgram;
using testing::TempFolder;

// Sets an environment variable, or unsets it for nullptr, for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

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
    const auto r = runProgram(builtProgram("kestrel-tool"),
                              {"text", "Ab", png.string(), "--data", data.path().string(), "--scale", scale},
                              data.path());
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
  const char* file;               // the settings file; "= A" names folder A
  std::vector<std::string> args;  // after --data DATA --input SCRIPT; "B" names folder B
  int exitCode;
  char shotIn;                    // 'A', 'B' or 0: where the script's shot at frame 3 lands
  const char* error;              // what standard error names
};

class SettingsRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempFolder;
    const auto r = runProgram(builtProgram("kestrel-forge"), {data_->path().string(), "--only", "menu,fonts,sounds"},
                              data_->path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  static TempFolder* data_;
};

TempFolder* SettingsRun::data_ = nullptr;

TEST_F(SettingsRun, FileLinesReachTheOptionsAndTheCommandLineWins) {
  // Every row bounds its run on the command line too (--frames, or the
  // script's quit in a headless run), so a file that is not read fails the
  // row instead of leaving a window open.
  const SettingsRow rows[] = {
      {"a switch and a folder", Where::ConfigHome, "# my settings\nheadless = yes\n\nshot = A  # here\n",
       {"--frames", "5"}, 0, 'A', nullptr},
      {"a number: the run ends before the shot", Where::ConfigHome, "frames = 2\nshot = A\n", {"--headless"}, 0, 0,
       nullptr},
      {"the command line's number and folder", Where::ConfigHome, "frames = 2\nshot = A\n",
       {"--headless", "--frames", "5", "--shot", "B"}, 0, 'B', nullptr},
      {"the command line's folder after =", Where::ConfigHome, "frames = 5\nshot = A\n", {"--headless", "--shot=B"}, 0,
       'B', nullptr},
      {"the file under HOME without XDG_CONFIG_HOME", Where::HomeConfig, "frames = 5\nshot = A\n", {"--headless"}, 0,
       'A', nullptr},
      {"no file, no settings", Where::Nowhere, "", {"--headless", "--frames", "5", "--shot", "B"}, 0, 'B', nullptr},
      {"a line without =", Where::ConfigHome, "shot = A\nfullscreen\n", {"--headless", "--frames", "5"}, 2, 0,
       "kestrel.cfg:2: expected key = value"},
      {"an unknown key", Where::ConfigHome, "frobnicate = 1\n", {"--headless", "--frames", "5"}, 2, 0, "--frobnicate"},
      {"a bad value", Where::ConfigHome, "scale = 9\n", {"--headless", "--frames", "5"}, 2, 0, "--scale"},
  };
  for (const SettingsRow& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder home, a, b;
    const ScopedEnv configHome("XDG_CONFIG_HOME", row.where == Where::ConfigHome ? (home / "config").c_str() : nullptr);
    const ScopedEnv homeDir("HOME", home.path().c_str());
    std::string text = row.file;
    if (const auto at = text.find("= A"); at != std::string::npos) text.replace(at + 2, 1, a.path().string());
    if (row.where != Where::Nowhere) {
      const auto folder = row.where == Where::ConfigHome ? home / "config" / "kestrel" : home / ".config" / "kestrel";
      std::filesystem::create_directories(folder);
      std::ofstream(folder / "kestrel.cfg") << text;
    }
    std::ofstream(home / "input.txt") << "3 shot s.png\n40 quit\n";
    std::vector<std::string> args = {"--data", data_->path().string(), "--input", (home / "input.txt").string()};
    for (std::string arg : row.args) {
      if (arg.ends_with("B")) arg.replace(arg.size() - 1, 1, b.path().string());
      args.push_back(arg);
    }
    const auto r = runProgram(builtProgram("kestrel"), args, home.path());
    EXPECT_EQ(r.exitCode, row.exitCode) << r.err;
    EXPECT_EQ(std::filesystem::exists(a / "s.png"), row.shotIn == 'A');
    EXPECT_EQ(std::filesystem::exists(b / "s.png"), row.shotIn == 'B');
    if (row.error) {
      EXPECT_NE(r.err.find(row.error), std::string::npos) << r.err;
    }
  }
}

}  // namespace
}  // namespace kestrel
