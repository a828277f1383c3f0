// The stage scripts the forge writes: one for every stage of the stage
// table, each written back as text and assembled again byte for byte, every
// figure and unit on a free cell of its map, every line of dialogue inside
// its box, and the cast a stage's rules look for on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forge/common/authored_text.h"
#include "forge/scripts/script_files.h"
#include "forge/scripts/stage_cells.h"
#include "forge/scripts/stand_in_script.h"
#include "forge/stamp.h"
#include "media/font_layout.h"
#include "platform/file_reader.h"
#include "rules/stage_table.h"
#include "script/script_lint.h"
#include "script/script_text.h"
#include "story/script_codes.h"
#include "support/forged_data.h"

namespace kestrel::forge::scripts {
namespace {

using script::ScriptItem;
using script::ScriptListing;

class ScriptsForge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = testing::forgeKinds("scripts").release(); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  // Every forged script by its base name ("script23-1").
  static std::map<std::string, std::vector<uint8_t>> forged() {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_->path() / "script")) {
      auto bytes = readWholeFile(entry.path());
      EXPECT_TRUE(bytes.has_value()) << entry.path();
      if (bytes) files.emplace(entry.path().stem().string(), std::move(*bytes));
    }
    return files;
  }

  static testing::TempFolder* folder_;
};
testing::TempFolder* ScriptsForge::folder_ = nullptr;

// The stage whose map a script starts on: a stage-23 sub-script and stage 59
// play on the cliff of stage 23.
int stageOfScript(const std::string& base) {
  if (base.starts_with("script23-")) return 23;
  return std::stoi(base.substr(6));
}

std::vector<uint8_t> textBytes(const ScriptItem& item) { return item.text.value_or(std::vector<uint8_t>{}); }

TEST_F(ScriptsForge, EveryStageOfTheTableHasItsScriptAndNothingElseIsWritten) {
  const auto files = forged();
  std::set<std::string> expected = {"script23-1", "script23-2"};
  for (int s = 0; s < kStageCount; ++s)
    if (isStageNumber(s)) expected.insert(stageScriptName(s));
  std::set<std::string> names;
  for (const auto& [name, bytes] : files) names.insert(name);
  EXPECT_EQ(names, expected);
}

// The kind reads its texts' folder whole: a text added or taken away forges
// it again, as a changed one does.
TEST_F(ScriptsForge, TheStampHoldsTheFolderOfTextsByItsListing) {
  const auto stamp = readStamp(stampFile(folder_->path(), "scripts"));
  ASSERT_TRUE(stamp.has_value());
  const auto folder = std::find_if(stamp->inputs.begin(), stamp->inputs.end(),
                                   [](const InputRecord& r) { return std::filesystem::is_directory(r.path); });
  ASSERT_NE(folder, stamp->inputs.end()) << "the folder of texts is an input";
  EXPECT_EQ(std::filesystem::path(folder->path).filename(), "scripts");

  testing::TempFolder texts;
  std::ofstream(texts / "script01.txt") << "map 1\n";
  const auto before = recordInput(texts.path());
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(recordInput(texts.path()), before);
  std::ofstream(texts / "script05.txt") << "map 5\n";
  EXPECT_NE(recordInput(texts.path()), before) << "a text came";
  std::filesystem::remove(texts / "script05.txt");
  EXPECT_EQ(recordInput(texts.path()), before) << "and went again";
}

TEST_F(ScriptsForge, EveryScriptDisassembledAssemblesToTheSameBytes) {
  for (const auto& [name, bytes] : forged()) {
    const std::string text = script::disassembleScript(bytes);
    const auto again = script::assembleScript(text, name);
    ASSERT_TRUE(again.has_value()) << name << ": " << again.error().reason;
    EXPECT_EQ(*again, bytes) << name;
    // The file is whole: its length word is its body's size.
    const ScriptListing listing = script::decodeScript(bytes);
    EXPECT_FALSE(listing.length.has_value()) << name;
    EXPECT_FALSE(listing.shortFile.has_value()) << name;
  }
}

TEST_F(ScriptsForge, EachHandWrittenTextAssemblesToItsForgedFile) {
  const auto files = forged();
  const auto texts = handWrittenScripts();
  for (const char* base :
       {"script01", "script02", "script03", "script04", "script23", "script23-1", "script23-2", "script31", "script59"})
    EXPECT_TRUE(texts.contains(base)) << base;
  for (const auto& [base, path] : texts) {
    const auto content = readWholeFile(path);
    ASSERT_TRUE(content.has_value()) << path;
    const auto bytes = script::assembleScript(
        std::string_view(reinterpret_cast<const char*>(content->data()), content->size()), path.string());
    ASSERT_TRUE(bytes.has_value()) << bytes.error().reason;
    ASSERT_TRUE(files.contains(base)) << base;
    EXPECT_EQ(*bytes, files.at(base)) << base;
  }
}

// Units, figures, walks and exits stand on cells a unit can enter (and off
// the treasure cells); no two units share a cell. `stage` is the stage whose
// map the script starts on.
void expectFreeCells(const std::string& name, const ScriptListing& listing, int stage) {
  std::map<int, StageCells> maps;
  auto cellsOf = [&](int s) -> const StageCells& {
    if (!maps.contains(s)) maps.emplace(s, stageCells(s));
    return maps.at(s);
  };
  std::set<std::pair<int, int>> units;
  for (std::size_t i = 0; i < listing.items.size(); ++i) {
    const ScriptItem& item = listing.items[i];
    if (item.kind != ScriptItem::Kind::code) continue;
    const auto& op = item.operands;
    const std::string where = name + " item " + std::to_string(i) + " code " + std::to_string(item.code);
    switch (item.code) {
      case script_code::kLoadMap:
        stage = op[0];
        units.clear();  // only a script's opening map may hold units before the next
        break;
      case script_code::kPlaceParty:
      case script_code::kPlaceEnemy:
      case script_code::kPlaceAlly:
        EXPECT_TRUE(cellsOf(stage).isOpen(op[0], op[1])) << where;
        EXPECT_TRUE(units.insert({op[0], op[1]}).second) << where << ": a second unit on the cell";
        if (item.code == script_code::kPlaceAlly) {
          // The exit cell (after the unused value), where one is given.
          EXPECT_TRUE(cellsOf(stage).isOpen(op[14], op[15]) || (op[14] == 0 && op[15] == 0)) << where << " exit";
        }
        break;
      case script_code::kAddActor: EXPECT_TRUE(cellsOf(stage).isOpen(op[0], op[1])) << where; break;
      case script_code::kMoveActor: EXPECT_TRUE(cellsOf(stage).isOpen(op[3], op[4])) << where; break;
      default: break;
    }
  }
}

TEST_F(ScriptsForge, EveryPlacementIsOnAFreeCellOfItsMap) {
  for (const auto& [name, bytes] : forged()) expectFreeCells(name, script::decodeScript(bytes), stageOfScript(name));
}

// The game's rules for a script (sections, turn markers and the seek,
// operand tables, texts) hold for every forged file.
TEST_F(ScriptsForge, EveryScriptPassesTheLint) {
  for (const auto& [name, bytes] : forged()) {
    const auto messages = script::lintScript(script::decodeScript(bytes), script::lintOptionsFromName(name));
    for (const auto& m : messages) ADD_FAILURE() << script::formatLintMessage(name, m);
  }
}

// A box shows three lines; a line must end before the box's portrait or
// edge, some 300 pixels from its origin.
TEST_F(ScriptsForge, EveryDialogueFitsItsBox) {
  constexpr int kLineRoom = 300;
  for (const auto& [name, bytes] : forged()) {
    const ScriptListing listing = script::decodeScript(bytes);
    for (std::size_t n = 0; n < listing.items.size(); ++n) {
      const ScriptItem& item = listing.items[n];
      if (item.kind != ScriptItem::Kind::code || item.code != script_code::kDialogue) continue;
      const std::vector<uint8_t> text = textBytes(item);
      const std::string where = name + " item " + std::to_string(n);
      ASSERT_FALSE(text.empty()) << where;
      EXPECT_EQ(text.back(), 0) << where;
      int lines = 1, width = 0, widest = 0;
      for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '^' || text[i] == '#') {
          ++lines, width = 0;
        } else if (text[i] >= 0x80) {
          width += font::kHangulAdvance;
          ++i;
        } else {
          width += font::kAsciiAdvance;
        }
        widest = std::max(widest, width);
      }
      EXPECT_LE(lines, 3) << where;
      EXPECT_LE(widest, kLineRoom) << where;
    }
  }
}

// What the stage-end rules of some stages look for, as the rules state it:
// the enemy whose fall wins, the allied units, villagers and party
// characters they count, and whether they choose the other victory.
struct RuleCase {
  int stage;
  int enemy;                                // -1 none
  std::vector<std::pair<int, int>> allies;  // (type, at least)
  int villagers;                            // at least, each with an exit away from its cell
  int partyCharacter;                       // -1 none
  int partyUnits;                           // at least
  int allyUnits;                            // at least
  bool alternative;
};

const std::vector<RuleCase> kRuleCases = {
    // stage, enemy, allies, villagers, party character, party units, allied units, alternative
    {1, -1, {}, 4, -1, 3, 4, true},
    {2, 26, {}, 0, -1, 1, 0, false},
    {3, -1, {}, 2, -1, 1, 2, false},
    {4, -1, {{42, 1}}, 0, -1, 1, 8, true},
    {7, 24, {{29, 1}, {45, 1}}, 0, -1, 1, 2, true},
    {8, -1, {{4, 1}, {63, 1}}, 0, -1, 1, 2, false},
    {10, -1, {{46, 2}}, 0, -1, 1, 2, false},
    {13, 26, {}, 0, -1, 1, 0, false},
    {15, -1, {}, 0, 6, 1, 0, false},
    {16, -1, {{14, 1}, {85, 2}}, 0, -1, 1, 3, false},
    {20, -1, {{16, 1}}, 0, -1, 1, 1, true},
    {31, 79, {{21, 1}, {49, 4}}, 0, -1, 1, 5, false},
    {40, 40, {}, 0, 3, 1, 0, true},
    {47, -1, {}, 0, -1, 1, 0, true},
    {54, 10, {}, 0, 0, 1, 0, false},
    {65, -1, {}, 0, -1, 5, 0, false},
    {84, -1, {}, 0, -1, 1, 7, false},
    {87, 41, {}, 0, -1, 1, 0, false},
};

void expectCast(const RuleCase& c, const ScriptListing& listing, const std::string& name) {
  std::map<int, int> enemies, allies;
  std::set<int> party;
  int partyUnits = 0, allyUnits = 0, villagers = 0;
  std::vector<uint16_t> controls;
  for (const ScriptItem& item : listing.items) {
    const auto& op = item.operands;
    if (item.code == script_code::kPlaceEnemy) ++enemies[op[2]];
    if (item.code == script_code::kPlaceAlly) {
      ++allies[op[2]], ++allyUnits;
      const bool leaves = op[14] != op[0] || op[15] != op[1];
      if ((op[2] == 65 || op[2] == 66) && leaves) ++villagers;
    }
    if (item.code == script_code::kPlaceParty) party.insert(op[2]), ++partyUnits;
    if (item.code >= script_code::kSetup) controls.push_back(item.code);
  }
  if (c.enemy >= 0) {
    EXPECT_GE(enemies[c.enemy], 1) << name;
  }
  for (const auto& [type, count] : c.allies) EXPECT_GE(allies[type], count) << name << " ally " << type;
  EXPECT_GE(villagers, c.villagers) << name;
  if (c.partyCharacter >= 0) {
    EXPECT_TRUE(party.contains(c.partyCharacter)) << name;
  }
  EXPECT_TRUE(party.contains(0)) << name << ": the hero";
  EXPECT_GE(partyUnits, c.partyUnits) << name;
  EXPECT_GE(allyUnits, c.allyUnits) << name;
  // Title card, the battle, the victory section closed by its end; the
  // other victory section only where the rules can choose it.
  const auto has = [&](uint16_t code) { return std::find(controls.begin(), controls.end(), code) != controls.end(); };
  EXPECT_TRUE(has(script_code::kTitleCard) && has(script_code::kBattle) && has(script_code::kVictory)) << name;
  EXPECT_EQ(has(script_code::kAltVictory), c.alternative) << name;
  EXPECT_EQ(std::count(controls.begin(), controls.end(), script_code::kEndStage), c.alternative ? 2 : 1) << name;
}

TEST_F(ScriptsForge, EveryScriptPlacesWhatItsStagesRulesLookFor) {
  const auto files = forged();
  for (const RuleCase& c : kRuleCases) {
    const std::string name = stageScriptName(c.stage);
    ASSERT_TRUE(files.contains(name)) << name;
    expectCast(c, script::decodeScript(files.at(name)), name);
  }
}

// The stand-in writer serves a stage whose hand-written script is taken away
// as well as the stages that never had one.
TEST_F(ScriptsForge, AStandInOfEveryStagePlacesWhatItsRulesLookFor) {
  for (const RuleCase& c : kRuleCases) {
    const std::string name = stageScriptName(c.stage) + " (stand-in)";
    const auto bytes = script::assembleScript(standInScript(c.stage), name);
    ASSERT_TRUE(bytes.has_value()) << bytes.error().reason;
    expectCast(c, script::decodeScript(*bytes), name);
    expectFreeCells(name, script::decodeScript(*bytes), c.stage);
  }
}

TEST(ScriptsForgeErrors, AnAssemblyErrorFailsTheForgeNamingItsFileLineAndColumn) {
  testing::TempFolder texts;
  testing::TempFolder out;
  std::filesystem::create_directories(texts.path() / "scripts");
  std::filesystem::copy_file(textsRoot() / "stage_titles.txt", texts.path() / "stage_titles.txt");
  {
    std::ofstream bad(texts.path() / "scripts" / "script02.txt");
    bad << "start:\nmap 2\n  party col=3 row=17 char=0 face=sideways\n";
  }
  const auto r =
      testing::runProgram(testing::builtProgram("kestrel-forge"),
                          {out.path().string(), "--only", "scripts", "--texts", texts.path().string()}, out.path());
  EXPECT_NE(r.exitCode, 0);
  // "…/script02.txt:3:COLUMN: …"
  const auto at = r.err.find("script02.txt:3:");
  ASSERT_NE(at, std::string::npos) << r.err;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(r.err[at + 15]))) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out.path() / "script" / "script02.sct"));
}

}  // namespace
}  // namespace kestrel::forge::scripts
