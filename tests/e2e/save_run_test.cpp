// Saved games on the real binary: a battle saved from the battle menu, then
// loaded from the title and saved again, holds the same game; the slot files
// read alike by `kestrel-tool save-dump`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/dump_file.h"
#include "support/headless_rig.h"
#include "support/player_script.h"
#include "support/run_program.h"
#include "support/script_folder.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::Dump;
using testing::dumpOf;
using testing::kMenuX;
using testing::kSubmenuX;
using testing::menuY;
using testing::openMainMenu;
using testing::runProgram;
using testing::Script;
using testing::submenuY;
using testing::TempFolder;

constexpr int kTick = 50;
int seconds(double s) { return static_cast<int>(s * 1000 / kTick); }

// The save screen's row of slot n (1..7) and its yes button.
int slotY(int slot) { return 145 + 31 * (slot - 1) + 10; }
constexpr int kRowX = 300;
constexpr int kYesX = 300, kYesY = 255;

// The battle menu's system submenu, then save (0) or load (1).
Script& openSaveScreen(Script& s, int entry) {
  openMainMenu(s).clickAt(kMenuX, menuY(5)).wait(3);
  return s.clickAt(kSubmenuX, submenuY(entry)).wait(5);
}
Script& chooseSlot(Script& s, int slot) { return s.clickAt(kRowX, slotY(slot)).wait(3).clickAt(kYesX, kYesY).wait(5); }

class SaveRun : public ::testing::Test {
 protected:
  Dump play(std::vector<std::string> args, const Script& script,
            const std::filesystem::path& data = testing::buildDataFolder()) {
    std::ofstream(scratch_ / "input.txt") << script.text();
    std::vector<std::string> all = {"--headless",
                                    "--data",
                                    data.string(),
                                    "--saves",
                                    saves_.path().string(),
                                    "--seed",
                                    "5",
                                    "--tick",
                                    std::to_string(kTick),
                                    "--frames",
                                    std::to_string(script.frames()),
                                    "--input",
                                    (scratch_ / "input.txt").string(),
                                    "--dump",
                                    (scratch_ / "dump.json").string()};
    all.insert(all.end(), args.begin(), args.end());
    const auto r = runProgram(builtProgram("kestrel"), all, scratch_.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return dumpOf(scratch_ / "dump.json");
  }
  // The slot's file as save-dump reads it, but for the animation clocks,
  // which run on between a load and the next save, and a party unit's
  // animation rate, which its restore draws afresh.
  std::string saveDump(int slot) {
    const auto file = saves_.path() / ("KSAVE_0" + std::to_string(slot) + ".KSV");
    const auto r = runProgram(builtProgram("kestrel-tool"), {"save-dump", file.string()}, scratch_.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string kept, line;
    while (std::getline(lines, line))
      if (line.find("Clock =") == std::string::npos && line.find("animSpeed =") == std::string::npos)
        kept += line + "\n";
    return kept;
  }
  TempFolder saves_, scratch_;
};

// The first line where two texts differ, for the failure's message.
std::string firstDifferentLine(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string l, m;
  while (std::getline(x, l) && std::getline(y, m))
    if (l != m) return l + "\n" + m;
  return {};
}

// What a load must give back: the units, the party's tables, the treasures,
// the camera, the world position.
Dump heldGame(const Dump& d) {
  Dump held;
  for (const char* unitList : {"party", "enemies", "allies"}) {
    Dump units = Dump::array();
    for (Dump u : d["battle"][unitList]) {
      u.erase("x");  // drawn places follow the cells
      u.erase("y");
      units.push_back(u);
    }
    held[unitList] = units;
  }
  held["partyTables"] = d["party"];
  held["treasures"] = d["treasures"];
  held["camera"] = d["battle"]["camera"];
  held["turn"] = d["battle"]["turn"];
  held["worldPosition"] = d["worldPosition"];
  held["options"] = d["options"];
  held["stage"] = d["stage"];
  return held;
}

TEST_F(SaveRun, ABattleSavedThenLoadedAndSavedAgainIsTheSameGame) {
  // New game, stage 1's world map and script into its battle, then saved to
  // slot 3. The battle's cursor stays where it starts: the clicks move nothing.
  Script first;
  first.wait(1).to(320 - 200, 240 + 20).click().wait(5).cursorStartsAt(300, 240);
  first.clickEvery(seconds(0.5), seconds(120));
  first.wait(seconds(1));
  openSaveScreen(first, 0);
  chooseSlot(first, 3).wait(seconds(1));
  const Dump saved = play({"--skip-opening"}, first);
  ASSERT_EQ(saved["story"]["runner"]["state"], 23) << "saved in the battle";
  EXPECT_EQ(saved["slots"][2]["stage"], 1) << saved["slots"];
  ASSERT_TRUE(std::filesystem::exists(saves_.path() / "KSAVE_03.KSV"));

  // The title's Load game, slot 3; then saved again to slot 5.
  Script second;
  second.wait(1).to(320 - 200, 240 + 80).click().wait(5);
  // The loaded battle waits at its player's banner.
  chooseSlot(second, 3).wait(seconds(2)).click().wait(seconds(1)).cursorStartsAt(300, 240);
  openSaveScreen(second, 0);
  chooseSlot(second, 5).wait(seconds(1));
  const Dump loaded = play({"--skip-opening"}, second);
  EXPECT_EQ(loaded["story"]["runner"]["state"], 23) << loaded["statesVisited"];
  EXPECT_EQ(heldGame(loaded), heldGame(saved));
  EXPECT_EQ(loaded["slots"][4], saved["slots"][2]);

  // The two files hold the same game, field by field.
  const std::string five = saveDump(5), three = saveDump(3);
  EXPECT_EQ(five, three) << firstDifferentLine(five, three);
}

// Stage 1 played into its battle and saved to `slot`.
Script savedInBattle(int slot) {
  Script s;
  s.clickEvery(seconds(0.5), seconds(120));
  s.wait(seconds(1)).cursorStartsAt(300, 240);
  openSaveScreen(s, 0);
  return chooseSlot(s, slot).wait(seconds(1));
}

// The two ways a running stage loads: the battle menu's load, and the
// game-over screen's second choice.
TEST_F(SaveRun, TheBattleMenuAndTheGameOverScreenLoadASavedBattle) {
  const Dump saved = play({"--play", "1"}, savedInBattle(2));
  ASSERT_EQ(saved["slots"][1]["stage"], 1);

  Script fromMenu;
  fromMenu.wait(seconds(5)).click().wait(seconds(3)).click().wait(seconds(1));
  openSaveScreen(fromMenu, 1);
  chooseSlot(fromMenu, 2).wait(seconds(2));
  testing::ScriptFolder data;
  data.script("script04", "map 4\nparty col=3 row=4 char=0 face=right\ntitle\nbattle 0\nvictory\nrun\nend\n");
  const Dump menuLoad = play({"--play", "4"}, fromMenu, data.path());
  const Dump& trail = menuLoad["statesVisited"];
  EXPECT_NE(std::find(trail.begin(), trail.end(), 4), trail.end()) << trail;
  EXPECT_EQ(menuLoad["stage"], 1);
  EXPECT_EQ(heldGame(menuLoad)["party"], heldGame(saved)["party"]);

  // No party: the first phase change loses the stage.
  data.script("script04", "map 4\ntitle\nbattle 0\nvictory\nrun\nend\n");
  Script fromGameOver;
  fromGameOver.wait(seconds(5)).click().wait(seconds(3)).click().wait(seconds(1));
  testing::endTurn(fromGameOver).wait(seconds(8)).clickAt(140, 105).wait(5);
  chooseSlot(fromGameOver, 2).wait(seconds(2));
  const Dump overLoad = play({"--play", "4"}, fromGameOver, data.path());
  EXPECT_EQ(overLoad["stage"], 1) << overLoad["statesVisited"];
  EXPECT_EQ(heldGame(overLoad)["party"], heldGame(saved)["party"]);
}

TEST_F(SaveRun, ADamagedSaveEndsWithItsMessage) {
  // A saved battle cut short: the load refuses it whole.
  play({"--play", "1"}, savedInBattle(1));
  const auto file = saves_.path() / "KSAVE_01.KSV";
  ASSERT_TRUE(std::filesystem::exists(file));
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);

  Script s;
  s.wait(1).to(320 - 200, 240 + 80).click().wait(5);
  chooseSlot(s, 1).wait(seconds(1));
  std::ofstream(scratch_ / "input.txt") << s.text();
  const auto r = runProgram(
      builtProgram("kestrel"),
      {"--headless", "--data", testing::buildDataFolder().string(), "--saves", saves_.path().string(), "--skip-opening",
       "--frames", std::to_string(s.frames()), "--input", (scratch_ / "input.txt").string()},
      scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("세이브화일이 훼손되었습니다."), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kestrel
