// sct-lint's rules: a script that keeps them all is clean, and each rule
// broken is told at its line.
#include "script/script_lint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_rig.h"

namespace kestrel::script {
namespace {

// Runs the linter over small scripts written in the tests, and over one whole stage kept as a
// fixture, and checks which messages come back. A text goes through the parser first, then to the
// linter with options naming the stage, the side script if there is one, and for the placement
// rules a folder of map terrain made up on disk. The tables of broken scripts look for a fragment
// of the message at a known line and print the full list of messages when it is not there.
std::string readFixture(const char* name) {
  std::ifstream in(std::filesystem::path(KESTREL_SOURCE_DIR) / "tests/tools/fixtures" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A game folder holding the terrain of maps 3 (stage 5's), 6 and 23: ground
// everywhere but the cell (12, 9) of map 3.
class LintData {
 public:
  LintData() {
    // An ofstream makes no folders, so this one has to exist before the grids are written.
    std::filesystem::create_directories(folder() / "backgrd");
    writeGrid("bstage03.map", 17, 15, 12, 9);
    // No cell has the column -1, so this map gets no hole.
    writeGrid("bstage06.map", 29, 10, -1, -1);
    writeGrid("bstage23.map", 17, 15, -1, -1);
  }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  // Writes the width and the height as four bytes each, low byte first, then one byte per cell,
  // row by row: 0 for the hole and 2 for ground. A 17 x 15 map makes 8 + 255 = 263 bytes. Just the
  // low byte of a size is filled in, so sizes must stay below 256.
  void writeGrid(const char* name, int width, int height, int holeCol, int holeRow) {
    std::vector<char> bytes = {static_cast<char>(width), 0, 0, 0, static_cast<char>(height), 0, 0, 0};
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < width; ++c) bytes.push_back(c == holeCol && r == holeRow ? 0 : 2);
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before a test reads it.
    std::ofstream(folder() / "backgrd" / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  testing::TempFolder folder_;
};

std::vector<LintMessage> lint(const std::string& text, LintOptions options) {
  const auto listing = parseScript(text, "t.txt");
  EXPECT_TRUE(listing) << listing.error().reason;
  // An empty list also means a clean script, so the failed expectation above is what keeps a text
  // that does not parse from passing as one.
  if (!listing) return {};
  return lintScript(*listing, options);
}

std::string describe(const std::vector<LintMessage>& messages) {
  std::string out;
  for (const LintMessage& m : messages) out += formatLintMessage("t.txt", m) + "\n";
  return out;
}

// Choice 0 is the stage's own script; 1 and 2 are its side scripts, which the linter holds to
// other rules. The data folder is left unset for the tests that need terrain to fill in.
LintOptions stage(int n, int choice = 0) {
  LintOptions options;
  options.stage = n;
  options.choice = choice;
  return options;
}

TEST(ScriptLint, TheWholeStageFixtureIsClean) {
  LintData data;
  LintOptions options = stage(5);
  options.data = data.folder();
  const auto messages = lint(readFixture("script05.txt"), options);
  // Warnings count here too: the fixture must give no message of either kind.
  EXPECT_TRUE(messages.empty()) << describe(messages);
}

// A script of the rules' smallest shape, with the lines a case puts in
// before its title card.
std::string minimal(const std::string& opening) { return "map 5\n" + opening + "title\nbattle 0\nvictory\nrun\nend\n"; }

// `rule` is just a label for the failure output; what decides a case is `line` and `fragment`.
struct RuleCase {
  const char* rule;
  std::string text;
  LintOptions options;
  int line;              // the line the error is told at
  const char* fragment;  // part of its text
};

// Each script breaks one rule: that error, at that line, and no other.
TEST(ScriptLint, EachRuleBrokenIsToldAtItsLine) {
  const RuleCase cases[] = {
      {"map first", "party col=1 row=1 char=0\n" + minimal(""), stage(5), 1, "`party` before any `map`"},
      {"one title", "map 5\nbattle 0\nvictory\nrun\ntitle\n", stage(5), 5, "`title` without a `battle`"},
      {"one title", "map 5\ntitle\nbattle 3\ntitle\nbattle 0\nvictory\nrun\n", stage(5), 4, "a second `title`"},
      {"no title", "map 5\nbattle 0\nvictory\nrun\n", stage(5), 4, "no `title`"},
      {"battle after title", "map 5\ntitle\nsay top \"a\"\nwait 100\nbattle 0\nvictory\nrun\n", stage(5), 4,
       "`wait` between `title` (line 2) and its `battle`"},
      {"victory", "map 5\ntitle\nbattle 0\nrun\nend\n", stage(5), 5, "no `victory` section"},
      {"victory", "map 5\nvictory\nrun\ntitle\nbattle 0\nend\n", stage(5), 6, "no `victory` section"},
      {"alt-victory", minimal(""), stage(7), 6, "stage 7 can end in its alternative victory"},
      {"run at once", "map 5\ntitle\nbattle 0\nvictory\nsay top \"a\"\nwait 10\nrun\n", stage(5), 6,
       "`wait` inside the section run at once from `victory` (line 4)"},
      {"run at once", "map 5\ntitle\nbattle 0\nvictory\nmusic 2\n", stage(5), 4, "is not closed by `run`"},
      {"run at once", minimal("") + "next-map\nmap 6\nsetup\nrun\n", stage(5), 9,
       "`setup` inside the section run at once from `map`"},
      {"map after next-map", minimal("") + "next-map\nsay top \"a\"\n", stage(5), 7, "`next-map` without a `map`"},
      {"seek", "map 5\ntitle\nbattle 3\nbattle 5\nvictory\nrun\n", stage(5), 4,
       "a game saved at turn 5 finds no turn marker"},
      {"seek, stage 23", "map 23\ntitle\nbattle 5\nbattle 10\nvictory\nrun\n", stage(23), 4,
       "a game saved at turn 10 finds no turn marker"},
      {"seek, side script", "battle 100\nvictory\nrun\n", stage(23, 1), 1,
       "a game saved at turn 110 finds no turn marker to resume at (none above 100"},
      {"markers from 2", "map 5\ntitle\nbattle 1\nbattle 0\nvictory\nrun\n", stage(5), 3, "the markers start at 2"},
      {"markers rise", "map 5\ntitle\nbattle 4\nbattle 4\nbattle 0\nvictory\nrun\n", stage(5), 4,
       "turn marker 4 is not above the one before (4)"},
      {"await-actors",
       minimal("actor col=1 row=1 char=7\nact char=7 action=12 value=110\nsay top \"a\"\nawait-actors\n"), stage(5), 5,
       "`await-actors` waits for ever: actor 7 holds its last frame (value 110, line 3)"},
      {"free cell", minimal("party col=12 row=9 char=0\n"), stage(5), 2, "cell (12, 9) of map 5 is no free ground"},
      {"free cell", minimal("enemy col=17 row=2 char=30\n"), stage(5), 2, "cell (17, 2) is outside map 5"},
      {"on each other", minimal("party col=1 row=1 char=0\nally col=1 row=1 char=40\n"), stage(5), 3,
       "cell (1, 1) already holds the placement of line 2"},
      {"side script", "map 23\nbattle 0\nvictory\nrun\n", stage(23, 2), 1, "no `map`"},
      {"side script", "title\nbattle 0\nvictory\nrun\n", stage(23, 1), 1, "no `title`"},
  };
  LintData data;
  for (const RuleCase& c : cases) {
    LintOptions options = c.options;
    options.data = data.folder();
    const auto messages = lint(c.text, options);
    // Only errors are counted, so a case may bring warnings along. The count of one together with
    // `found` shows that the script breaks the rule meant and no other; a new case must therefore
    // keep all the other rules.
    int errors = 0;
    bool found = false;
    for (const LintMessage& m : messages) {
      errors += m.error ? 1 : 0;
      found = found || (m.error && m.line == c.line && m.text.find(c.fragment) != std::string::npos);
    }
    EXPECT_TRUE(found) << c.rule << ": wanted line " << c.line << " '" << c.fragment << "'\n" << describe(messages);
    EXPECT_EQ(errors, 1) << c.rule << "\n" << describe(messages);
  }
}

// A syllable is 12 pixels wide and a plain letter 6, so 26 syllables make the 312 pixels of the
// message below.
std::string syllables(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "가";
  return out;
}

// One line, the second of a minimal script, with one value out of its table
// or one text that its box cannot show (or, without a message, one at the
// limit).
TEST(ScriptLint, OperandsOutOfTheirTablesAndTextsOutOfTheirBoxes) {
  const std::pair<std::string, const char*> cases[] = {
      {"party col=1 row=1 char=10", "party character 10 is not in its table (0..9)"},
      {"enemy col=1 row=1 char=91", "unit 91 is not in its table (0..90)"},
      {"ally col=1 row=1 char=5 mode=11", "decision mode 11"},
      {"enemy col=1 row=1 char=5 drop=208", "item 208"},
      {"enemy col=1 row=1 char=5 spell2=58", "spell 58"},
      {"say top speaker=91 \"a\"", "speaker 91"},
      {"say top expr=3 \"a\"", "expression 3"},
      {"actor col=1 row=1 char=100", "actor 100"},
      {"act char=1 action=5", "action 5 is not in its table (1..4 or 10..46)"},
      {"act char=1 action=47", "action 47"},
      {"act char=1 action=2 value=19", "mark 19 is not in its table (0 or 20..39)"},
      {"sound 0", "sound 0"},
      {"sound 66", "sound 66"},
      {"music 1", "music track 1 is not in its table (0 or 2..22)"},
      {"music 23", "music track 23"},
      {"map 0", "map 0 has no row in the stage map table"},
      {"map 56", "map 56 has no row"},
      {"say top raw\"abc\"", "text without its closing NUL"},
      // Only a raw text can be that long; it is too wide as well.
      {"say top raw\"" + std::string(255, '^') + "\"", "text of 255 bytes (at most 254)"},
      {"say top \"a^b^c#d\"", "text of 4 lines: a box shows 3"},
      {"say bottom \"" + syllables(26) + "\"", "text line 1 is 312 pixels wide (at most 300)"},
      // A bottom box's third line may be 300 wide, a top box's 276.
      {"say bottom \"a^b^" + syllables(23) + "abc\"", nullptr},
      {"say top \"a^b^" + syllables(23) + "\"", nullptr},
      {"say top \"a^b^" + syllables(23) + "a\"", "text line 3 is 282 pixels wide (at most 276)"},
      {"say choice \"yes^no\"", "a choice box has three lines (the answers first and last), not 2"},
      {"say choice \"" + syllables(25) + "a^^" + syllables(25) + "\"", "text line 1 is 306 pixels wide (at most 305)"},
  };
  for (const auto& [line, fragment] : cases) {
    const auto messages = lint("map 5\n" + line + "\ntitle\nbattle 0\nvictory\nrun\n", stage(5));
    if (!fragment) {
      EXPECT_TRUE(messages.empty()) << line << "\n" << describe(messages);
      continue;
    }
    bool found = false;
    for (const LintMessage& m : messages) {
      EXPECT_TRUE(m.error && m.line == 2) << line << "\n" << describe(messages);
      found = found || m.text.find(fragment) != std::string::npos;
    }
    EXPECT_TRUE(found) << line << ": wanted '" << fragment << "'\n" << describe(messages);
  }
}

// Seek and live battle part: a side script whose markers count real turns
// resumes at a marker the live battle has passed.
TEST(ScriptLint, WarnsWhereTheSeekAndTheLiveBattleDisagree) {
  const auto messages = lint("battle 15\nbattle 25\nbattle 0\nvictory\nrun\n", stage(23, 1));
  // The checks below index the first message, so the test must stop if there is none.
  ASSERT_EQ(messages.size(), 1u) << describe(messages);
  EXPECT_FALSE(messages[0].error);
  EXPECT_EQ(messages[0].line, 1);
  EXPECT_EQ(messages[0].text,
            "a game saved at turn 15 resumes at `battle 15` but the live battle waits at `battle 25` (line 2)");
  // The same markers in a stage of its own agree everywhere.
  EXPECT_TRUE(lint(minimal("battle 15\nbattle 25\n"), stage(5)).empty());
  // A marker below the one before never comes in the live battle; the seek
  // passes over it.
  const auto falling = lint("map 5\ntitle\nbattle 4\nbattle 3\nbattle 0\nvictory\nrun\n", stage(5));
  const LintMessage expected{
      5, "", false, "a game saved at turn 4 resumes at `battle 0` but the live battle waits at `battle 3` (line 4)"};
  // Searched for rather than indexed, because the falling marker also breaks the rule that markers
  // rise. Line, kind and text are compared; the empty second field is not.
  EXPECT_NE(std::find_if(
                falling.begin(), falling.end(),
                [&](const LintMessage& m) { return m.line == expected.line && !m.error && m.text == expected.text; }),
            falling.end())
      << describe(falling);
}

TEST(ScriptLint, TheStageComesFromTheFileName) {
  // Exactly two digits after `script` or `stage` name the stage, and -1 or -2 after them the side
  // script. The folder and the extension make no difference. One digit, three digits or none leave
  // the stage at 0.
  const struct {
    const char* name;
    int stage;
    int choice;
  } cases[] = {
      {"data/scripts/script07.txt", 7, 0},
      {"stage40.txt", 40, 0},
      {"script23-2.txt", 23, 2},
      {"/tmp/script23-1", 23, 1},
      {"script7.txt", 0, 0},
      {"script123.txt", 0, 0},
      {"my-stage.txt", 0, 0},
  };
  for (const auto& c : cases) {
    const LintOptions options = lintOptionsFromName(c.name);
    EXPECT_EQ(options.stage, c.stage) << c.name;
    EXPECT_EQ(options.choice, c.choice) << c.name;
  }
}

TEST(ScriptLint, MessagesNameFileLineAndSection) {
  const auto messages = lint("start:\nmap 5\ntitle\nbattle 0\n\nvictory:\nvictory\nrun\nmusic 1\n", stage(5));
  ASSERT_EQ(messages.size(), 1u) << describe(messages);
  EXPECT_EQ(formatLintMessage("script05.txt", messages[0]),
            "script05.txt:9: [victory] error: music track 1 is not in its table (0 or 2..22)");
}

}  // namespace
}  // namespace kestrel::script
