// The battle field on the real binary: `kestrel --stage 9` with units placed
// by --party and --enemy, played by input scripts through the menus and
// clicks a player uses, the dump and the screenshots asserted. Stage 9's
// forged map is free ground on rows 0, 1, 4 and 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/png_image.h"
#include "rules/combat.h"
#include "rules/random.h"
#include "rules/stat_block.h"
#include "support/dump_file.h"
#include "support/headless_rig.h"
#include "support/player_script.h"
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::Dump;
using testing::dumpOf;
using testing::kMenuX;
using testing::kSubmenuX;
using testing::menuY;
using testing::openMainMenu;
using testing::ProgramResult;
using testing::runProgram;
using testing::Script;
using testing::submenuY;
using testing::TempFolder;

// Screen points of a stage-9 cell at camera (0, 0): a unit is picked near
// its body, a cell is clicked at its middle.
int cellX(int column) { return 56 * column + 28; }
int unitY(int row) { return 48 * row + 10; }
int cellY(int row) { return 48 * row + 24; }
// The command menu of a unit standing on (column, row): beside its body;
// entry n (0 stay, 1 attack, 2 magic, 3 item) at its middle.
int commandX(int column) { return 56 * column - 22 + 75 + 30; }
int commandY(int row, int entry) { return 48 * row - 35 + 11 + 21 * entry + 10; }

struct Run {
  ProgramResult result;
  Dump dump;
  TempFolder folder;
};

std::unique_ptr<Run> play(const std::vector<std::string>& units, const Script& script,
                          const std::filesystem::path& data = testing::buildDataFolder(),
                          const std::string& stage = "9") {
  auto run = std::make_unique<Run>();
  std::ofstream(run->folder / "input.txt") << script.text();
  std::vector<std::string> args = {"--headless",
                                   "--data",
                                   data.string(),
                                   "--stage",
                                   stage,
                                   "--seed",
                                   "7",
                                   "--frames",
                                   std::to_string(script.frames()),
                                   "--input",
                                   (run->folder / "input.txt").string(),
                                   "--shot",
                                   run->folder.path().string(),
                                   "--dump",
                                   (run->folder / "dump.json").string(),
                                   "--ai-log",
                                   (run->folder / "ai.txt").string()};
  args.insert(args.end(), units.begin(), units.end());
  run->result = runProgram(builtProgram("kestrel"), args, run->folder.path());
  if (run->result.exitCode == 0) run->dump = dumpOf(run->folder / "dump.json");
  return run;
}

const Dump& partyUnit(const Dump& d, int character) {
  for (const Dump& u : d["battle"]["party"])
    if (u["character"] == character) return u;
  static const Dump none;
  ADD_FAILURE() << "no party unit of character " << character;
  return none;
}

// The damage the rules' formula gives a blow of the dumped attacker on the
// dumped enemy with the facings they had: the rules strike a copy here until
// a draw lets the blow land (the damage draws nothing; only the dodge does).
int formulaDamage(const Dump& attacker, int attackerFacing, const Dump& enemy, int enemyFacing) {
  Unit u;
  for (std::size_t i = 0; i < u.stats.size(); ++i) u.stats[i] = attacker["stats"][i];
  u.character = attacker["character"];
  u.facing = static_cast<int8_t>(attackerFacing);
  u.col = attacker["cell"][0];
  u.row = attacker["cell"][1];
  EnemyUnit e;
  for (std::size_t i = 0; i < e.stats.size(); ++i) e.stats[i] = enemy["stats"][i];
  e.type = enemy["type"];
  e.facing = static_cast<int8_t>(enemyFacing);
  e.cellX = enemy["cell"][0];
  e.cellY = enemy["cell"][1];
  e.stats[enemy_stat::kHp] = e.stats[enemy_stat::kMaxHp];
  for (uint32_t seed = 1; seed < 100; ++seed) {
    seedRandom(seed);
    EnemyUnit struck = e;
    Unit striker = u;
    strikeEnemy(&striker, &struck, attack_kind::kBlow);
    if (struck.state != reaction::kDodged) return e.stats[enemy_stat::kHp] - struck.stats[enemy_stat::kHp];
  }
  return 0;
}

TEST(BattleRun, AUnitWalksStaysAndFacesTheCursor) {
  Script s;
  s.endBanner().to(cellX(3), unitY(4)).click().shot("selected.png").clickAt(cellX(6), cellY(4)).wait(10);
  s.shot("walking.png").wait(80).shot("arrived.png");
  s.clickAt(commandX(6), commandY(4, 0)).wait(3).to(cellX(6), cellY(4) + 90).click().wait(3);
  // A second unit keeps the player phase going once the first has acted.
  auto r = play({"--party", "0,3,4,4", "--party", "6,1,4,4"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& u = partyUnit(r->dump, 0);
  EXPECT_EQ(u["cell"], Dump::parse("[6, 4]"));
  EXPECT_EQ(u["facing"], 2) << "the cursor below the unit turns it down";
  EXPECT_EQ(u["done"], 1);
  EXPECT_EQ(u["state"], 0);
  EXPECT_EQ(r->dump["battle"]["menuState"], 1);
  EXPECT_EQ(r->dump["battle"]["selected"], nullptr);
  auto selected = readPng(r->folder / "selected.png");
  auto walking = readPng(r->folder / "walking.png");
  auto arrived = readPng(r->folder / "arrived.png");
  ASSERT_TRUE(selected && walking && arrived);
  EXPECT_NE(selected->rgb, walking->rgb) << "the range shows, then the unit walks";
  EXPECT_NE(walking->rgb, arrived->rgb) << "the command menu opens on arrival";
}

// A unit on (column, 4) attacks the enemy on (target, 4) through the
// command menu: picked, its own cell clicked, "attack", the enemy's cell.
Script attackScript(int column, int target) {
  Script s;
  s.endBanner().to(cellX(column), unitY(4)).click().clickAt(cellX(column), cellY(4)).wait(10);
  s.clickAt(commandX(column), commandY(4, 1)).wait(3).clickAt(cellX(target), cellY(4)).wait(8).shot("blow.png");
  return s.wait(150);
}

// The enemy's HP after the blows: the formula's damage for each, unless the
// blow missed (the run's seed decides; the dump says it dodged).
void expectStruck(const Dump& d, int character, int enemyIndex) {
  const Dump& unit = partyUnit(d, character);
  ASSERT_GT(d["battle"]["enemies"].size(), static_cast<std::size_t>(enemyIndex)) << "the enemy is still there";
  const Dump& enemy = d["battle"]["enemies"][static_cast<std::size_t>(enemyIndex)];
  const int damage = formulaDamage(unit, 4, enemy, 3);
  EXPECT_GT(damage, 0);
  EXPECT_EQ(enemy["stats"][enemy_stat::kHp], enemy["stats"][enemy_stat::kMaxHp].get<int>() - damage)
      << "enemy " << enemyIndex;
  EXPECT_EQ(unit["done"], 1);
  EXPECT_EQ(unit["state"], 0);
}

TEST(BattleRun, ASwordBlowTakesTheFormulasDamage) {
  auto r = play({"--party", "0,6,4,4", "--party", "6,1,4,4", "--enemy", "60,7,4,3,3,300,25,10,8"}, attackScript(6, 7));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  expectStruck(r->dump, 0, 0);
}

TEST(BattleRun, AnArrowFliesThreeCellsAndStrikes) {
  auto r = play({"--party", "6,2,4,4", "--party", "0,0,4,4", "--enemy", "60,5,4,3,3,300,25,10,8"}, attackScript(2, 5));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  expectStruck(r->dump, 6, 0);
  EXPECT_EQ(r->dump["battle"]["arrowState"], 0) << "the arrow's flight is over";
}

TEST(BattleRun, ASpearPiercesTheEnemyBehindItsTarget) {
  // The newest enemy comes first in the list: the one behind is index 0.
  auto r = play({"--party", "7,2,4,4", "--party", "0,0,4,4", "--enemy", "60,3,4,3,3,2000,25,10,8", "--enemy",
                 "60,4,4,3,3,2000,25,10,8"},
                attackScript(2, 3));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  expectStruck(r->dump, 7, 1);
  expectStruck(r->dump, 7, 0);
}

TEST(BattleRun, ASpecialAttackZoomsInStrikesAndZoomsOut) {
  // At level 12 the swordsman knows his first special (spell 49).
  Script s;
  s.endBanner().to(cellX(6), unitY(4)).click().clickAt(cellX(6), cellY(4)).wait(10);
  s.to(commandX(6), commandY(4, 2)).to(56 * 6 - 22 + 75 + 66 + 6 + 50, 48 * 4 - 35 + 32 + 21 + 10).click().wait(3);
  s.clickAt(cellX(7), cellY(4)).wait(20).shot("zoom.png").wait(250);
  auto r = play({"--party", "0,6,4,4,12", "--party", "6,1,4,4", "--enemy", "60,7,4,3,3,2000,25,10,8"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& u = partyUnit(r->dump, 0);
  EXPECT_EQ(u["stats"][stat::kMp], u["stats"][stat::kMaxMp].get<int>() - 55) << "the special's MP is spent";
  EXPECT_EQ(u["done"], 1);
  EXPECT_EQ(u["state"], 0);
  const Dump& enemy = r->dump["battle"]["enemies"][0];
  EXPECT_LT(enemy["stats"][enemy_stat::kHp], 2000) << "the special struck";
  EXPECT_EQ(r->dump["battle"]["zoomStage"], 0) << "and the zoom is over";
  auto zoom = readPng(r->folder / "zoom.png");
  ASSERT_TRUE(zoom);
}

TEST(BattleRun, ASpellIsAimedCastAndLandsOnTheEnemy) {
  // The archer knows her first spell, a leaf cutter (15 MP, 6 cells), from level 5.
  Script s;
  s.endBanner().to(cellX(2), unitY(4)).click().clickAt(cellX(2), cellY(4)).wait(10);
  s.to(commandX(2), commandY(4, 2)).to(56 * 2 - 22 + 75 + 66 + 6 + 50, 48 * 4 - 35 + 32 + 21 + 10).click().wait(3);
  s.clickAt(cellX(5), cellY(4)).wait(60).shot("cast.png").wait(200);
  auto r = play({"--party", "6,2,4,4", "--party", "0,0,4,4", "--enemy", "60,5,4,3,3,2000,25,10,8"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& u = partyUnit(r->dump, 6);
  EXPECT_EQ(u["stats"][stat::kMp], u["stats"][stat::kMaxMp].get<int>() - 15);
  EXPECT_EQ(u["done"], 1);
  EXPECT_EQ(u["state"], 0);
  EXPECT_EQ(r->dump["battle"]["spellIdle"], 1) << "the spell has played";
  EXPECT_LT(r->dump["battle"]["enemies"][0]["hp"], 2000) << "and landed";
}

TEST(BattleRun, APotionHealsTheUnitAndLeavesTheStock) {
  Script s;
  s.endBanner().to(cellX(6), unitY(4)).click().clickAt(cellX(6), cellY(4)).wait(10);
  s.to(commandX(6), commandY(4, 3)).to(56 * 6 - 22 + 75 + 66 + 6 + 50, 48 * 4 - 35 + 53 + 21 + 10).click().wait(3);
  s.clickAt(cellX(6), cellY(4)).wait(120);
  auto r = play({"--party", "0,6,4,4,1,20", "--party", "6,1,4,4"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& u = partyUnit(r->dump, 0);
  EXPECT_EQ(u["stats"][stat::kHp], std::min(20 + 50, u["stats"][stat::kMaxHp].get<int>()))
      << "the first stocked item, a potion of 50, up to the maximum";
  EXPECT_EQ(u["done"], 1);
  const Dump& stock = r->dump["battle"]["stock"];
  EXPECT_EQ(stock[0], 2) << "one of the new game's three potions is gone: " << stock;
}

TEST(BattleRun, EndingTheTurnRunsBothBannersIntoTurnTwo) {
  Script s;
  s.endBanner();
  // The enemy's turn (a walk towards the party, then its second decision)
  // comes between the banners.
  openMainMenu(s)
      .clickAt(kMenuX, menuY(0))
      .wait(80)
      .shot("enemy_banner.png")
      .click()
      .wait(300)
      .shot("player_banner.png");
  s.click().wait(5);
  auto r = play({"--party", "0,6,4,4", "--enemy", "60,12,1,3,3,200,25,10,8"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& b = r->dump["battle"];
  EXPECT_EQ(b["turn"], 2);
  EXPECT_EQ(b["phase"], 0);
  EXPECT_EQ(b["menuState"], 1);
  auto enemyBanner = readPng(r->folder / "enemy_banner.png");
  auto playerBanner = readPng(r->folder / "player_banner.png");
  ASSERT_TRUE(enemyBanner && playerBanner);
  EXPECT_NE(enemyBanner->rgb, playerBanner->rgb);
}

bool differ(const TempFolder& folder, const char* a, const char* b) {
  auto first = readPng(folder / a);
  auto second = readPng(folder / b);
  EXPECT_TRUE(first && second) << a << " " << b;
  return first && second && first->rgb != second->rgb;
}

TEST(BattleRun, EveryWindowOfTheMainMenuOpensAndCloses) {
  Script s;
  s.endBanner().shot("map.png");
  openMainMenu(s).shot("menu.png").clickAt(kMenuX, menuY(1)).wait(3).shot("conditions.png").click(false).wait(3);
  openMainMenu(s).clickAt(kMenuX, menuY(4)).wait(3).shot("roster.png").click(false).wait(3);
  openMainMenu(s).to(kMenuX, menuY(5)).clickAt(kSubmenuX, submenuY(2)).wait(3).shot("settings.png").click(false);
  openMainMenu(s).clickAt(kMenuX, menuY(3)).wait(3).shot("overview.png").clickAt(600, 440).wait(3).shot("after.png");
  auto r = play({"--party", "0,6,4,4", "--enemy", "60,12,1,3,3,200,25,10,8"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  for (const char* window : {"menu.png", "conditions.png", "roster.png", "settings.png", "overview.png"})
    EXPECT_TRUE(differ(r->folder, "map.png", window)) << window << " shows over the map";
  const Dump& b = r->dump["battle"];
  EXPECT_EQ(b["menuState"], 1) << "every window closed";
  EXPECT_NE(b["camera"], Dump::parse("[0.0, 0.0]")) << "a click on the overview moves the camera there";
}

TEST(BattleRun, RestingOnAnEnemyShowsTheSmallBoxAndAClickTheLargeOne) {
  auto boxes = [](bool click) {
    Script s;
    s.endBanner().to(cellX(9), unitY(1)).wait(45);
    if (click) s.click();
    auto r = play({"--party", "0,6,4,4", "--enemy", "60,9,1,3,3,200,25,10,8"}, s);
    EXPECT_EQ(r->result.exitCode, 0) << r->result.err;
    return std::pair{r->dump["battle"]["smallBox"], r->dump["battle"]["largeBox"]};
  };
  const auto [restSmall, restLarge] = boxes(false);
  EXPECT_EQ(restSmall, "enemy");
  EXPECT_EQ(restLarge, nullptr);
  const auto [clickSmall, clickLarge] = boxes(true);
  EXPECT_EQ(clickLarge, "enemy");
}

TEST(BattleRun, FastScrollingMovesTheCameraThreeTimesAsFar) {
  auto scrolled = [](bool fast) {
    Script s;
    s.endBanner();
    if (fast)
      openMainMenu(s).to(kMenuX, menuY(5)).clickAt(kSubmenuX, submenuY(2)).wait(3).clickAt(328, 249).click(false);
    s.to(700, 240).wait(10).to(300, 240);  // the cursor stops at the right edge
    auto r = play({"--party", "0,6,4,4"}, s);
    EXPECT_EQ(r->result.exitCode, 0) << r->result.err;
    return std::pair{r->dump["battle"]["camera"][0].get<double>(), r->dump["battle"]["scrollSpeed"].get<double>()};
  };
  const auto [slowX, slowSpeed] = scrolled(false);
  const auto [fastX, fastSpeed] = scrolled(true);
  EXPECT_EQ(slowSpeed, 0.5);
  EXPECT_EQ(fastSpeed, 1.5);
  EXPECT_GT(slowX, 0);
  EXPECT_NEAR(fastX, 3 * slowX, 1.0);
}

TEST(BattleRun, TheQuitDialogEndsTheBattleAtTheTitle) {
  Script s;
  s.endBanner();
  openMainMenu(s).to(kMenuX, menuY(5)).clickAt(kSubmenuX, submenuY(3)).wait(3).shot("quit.png").clickAt(305, 255);
  s.wait(10);
  auto r = play({"--party", "0,6,4,4"}, s);
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  EXPECT_EQ(r->dump["state"], 2) << "the title";
  EXPECT_FALSE(r->dump.contains("battle"));
}

TEST(BattleRun, AMissingCursorIsFatalAndABadPlacementIsRefused) {
  // A copy of the data set without the cursor: every other folder linked.
  TempFolder data;
  for (const auto& entry : std::filesystem::directory_iterator(testing::buildDataFolder())) {
    if (entry.path().filename() != "spr")
      std::filesystem::create_directory_symlink(entry.path(), data / entry.path().filename().string());
  }
  std::filesystem::create_directory(data / "spr");
  for (const auto& entry : std::filesystem::directory_iterator(testing::buildDataFolder() / "spr"))
    if (entry.path().filename() != "cursor.pxr")
      std::filesystem::copy_file(entry.path(), data / "spr" / entry.path().filename());
  auto r = play({"--party", "0,6,4,4"}, Script{}, data.path());
  EXPECT_EQ(r->result.exitCode, 1);
  EXPECT_NE(r->result.err.find("cursor Surface creat failed"), std::string::npos) << r->result.err;
  EXPECT_NE(r->result.err.find("cursor.pxr"), std::string::npos) << "the detail names the file";

  for (const char* bad : {"10,3,4,2", "0,3,4,5", "0,3", "0,3,4,2,1,1,1", "0,x,4,2"}) {
    auto refused = play({"--party", bad}, Script{});
    EXPECT_EQ(refused->result.exitCode, 2) << bad;
    EXPECT_NE(refused->result.err.find(std::string("--party ") + bad), std::string::npos) << refused->result.err;
  }
  auto twice = play({"--party", "0,3,4,2", "--party", "0,5,4,2"}, Script{});
  EXPECT_EQ(twice.get()->result.exitCode, 2);
  auto occupied = play({"--party", "0,5,2,2"}, Script{});
  EXPECT_EQ(occupied->result.exitCode, 2) << "cell (5, 2) is a wall";
  EXPECT_NE(occupied->result.err.find("is not free"), std::string::npos) << occupied->result.err;
}

// The enemy phase after the player ends the turn at once.
Script enemyTurn(int frames) {
  Script s;
  s.endBanner();
  openMainMenu(s).clickAt(kMenuX, menuY(0)).wait(80).click().wait(frames);
  return s;
}

// A great demon (type 41, decision mode 10, the firestorm as its first
// spell) on (8, 4) beside the swordsman on (7, 4), raised to level 40 to
// live through it and turned away from the demon (a blow from behind is
// never dodged), with MP enough to cast or not.
std::vector<std::string> demonBattle(int mp) {
  return {"--party", "0,7,4,3,40", "--party",
          "6,1,4,4", "--enemy",    "41,8,4,3,10,3000," + std::to_string(mp) + ",0,80,10,50,10,10,0,0,0,10,35,0"};
}

TEST(BattleRun, AGreatDemonStrikesItsNeighboursWithItsBody) {
  auto r = play(demonBattle(100), enemyTurn(200));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& u = partyUnit(r->dump, 0);
  EXPECT_LT(u["stats"][stat::kHp], u["stats"][stat::kMaxHp]) << "the body blow struck the unit beside it";
  EXPECT_EQ(partyUnit(r->dump, 6)["stats"][stat::kHp], partyUnit(r->dump, 6)["stats"][stat::kMaxHp])
      << "the archer far away was not struck";
  EXPECT_NE(testing::slurp(r->folder / "ai.txt").find("demon"), std::string::npos)
      << testing::slurp(r->folder / "ai.txt");
}

TEST(BattleRun, AGreatDemonWithMpCastsItsSpellAroundItself) {
  // The firestorm's 24 ring cells come a step each 300 to 499 ms.
  auto r = play(demonBattle(300), enemyTurn(1000));
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& u = partyUnit(r->dump, 0);
  EXPECT_LT(u["stats"][stat::kHp], u["stats"][stat::kMaxHp]) << "the firestorm landed beside the demon";
  EXPECT_EQ(r->dump["battle"]["spellIdle"], 1) << "and has played";
}

// Three turns in which the party only ends its turn, on stage 28's map: a
// charger (mode 1), a caster of fire (mode 3), an ambusher (mode 6) and a
// healer (mode 8) against the swordsman, the mage and the archer, and a
// villager making for its exit on (0, 3).
TEST(BattleRun, ASkirmishOfFourModesOverThreeTurns) {
  Script s;
  s.endBanner();
  // Each turn: the allied phase (the villager's walk) before the enemy
  // banner, the enemies' turns before the player's.
  for (int turn = 0; turn < 3; ++turn)
    openMainMenu(s).clickAt(kMenuX, menuY(0)).wait(200).click().wait(700).click().wait(60);
  std::vector<std::string> args = {"--party", "0,1,7,4", "--party", "3,2,8,4,20",
                                   "--party", "6,1,8,4", "--ally",  "65,3,3,3,1,20,0,4,1,1,1,1,5,0,0,3,0,0,0"};
  for (const char* enemy :
       {"60,9,1,3,3,80,0,4,30,10,10,10,8,0,0,0,1,0,0", "49,10,4,3,5,60,100,4,10,5,40,10,8,0,0,0,3,30,0",
        "60,10,2,3,3,80,0,4,30,10,10,10,8,0,0,0,6,0,0", "51,9,5,3,5,60,100,4,5,5,30,10,8,0,0,0,8,27,0"}) {
    args.push_back("--enemy");
    args.push_back(enemy);
  }
  auto r = play(args, s, testing::buildDataFolder(), "28");
  ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
  const Dump& b = r->dump["battle"];
  EXPECT_EQ(b["turn"], 4);
  EXPECT_EQ(b["phase"], 0);
  // The newest enemy comes first: healer, ambusher, caster, charger.
  ASSERT_EQ(b["enemies"].size(), 4u);
  EXPECT_EQ(b["enemies"][1]["cell"], Dump::parse("[10, 2]")) << "with nobody within 4 cells the ambusher waits";
  EXPECT_LT(b["enemies"][2]["mp"], 100) << "the caster spent MP on its fire";
  EXPECT_NE(b["enemies"][3]["cell"], Dump::parse("[9, 1]")) << "the charger came on";
  int hurt = 0;
  for (const Dump& u : b["party"]) hurt += u["stats"][stat::kHp] < u["stats"][stat::kMaxHp] ? 1 : 0;
  EXPECT_GT(hurt, 0) << "HP fell";
  EXPECT_EQ(b["escaped"], 1) << "the villager left by its exit";
  EXPECT_TRUE(b["allies"].empty());
  const std::string log = testing::slurp(r->folder / "ai.txt");
  EXPECT_NE(log.find("castAt"), std::string::npos) << log;
}

TEST(BattleRun, OneSeedGivesOneBattle) {
  const std::vector<std::string> units = {"--party", "0,6,4,4",
                                          "--party", "6,2,4,4",
                                          "--enemy", "60,12,1,3,3,200,25,10,8",
                                          "--enemy", "47,14,4,3,3,80,20,5,9"};
  auto first = play(units, enemyTurn(400));
  auto second = play(units, enemyTurn(400));
  ASSERT_EQ(first->result.exitCode, 0) << first->result.err;
  ASSERT_EQ(second->result.exitCode, 0) << second->result.err;
  EXPECT_EQ(first->dump, second->dump);
  const std::string log = testing::slurp(first->folder / "ai.txt");
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(log, testing::slurp(second->folder / "ai.txt"));
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The character screen from the main menu: the overview, the outfit page,
// a double click that puts character 0's weapon into the bag, and back.
// With direct drawing on (the start) and off (the settings' last pair).
TEST(BattleRun, TheCharacterScreenMovesAWeaponToTheBag) {
  for (const bool direct : {true, false}) {
    Script s;
    s.endBanner();
    if (!direct)
      openMainMenu(s).to(kMenuX, menuY(5)).clickAt(kSubmenuX, submenuY(2)).wait(3).clickAt(394, 268).click(false);
    openMainMenu(s).clickAt(kMenuX, menuY(2)).wait(3).shot("charinfo.png");
    s.clickAt(10, 276 + 39 * 2 + 5).wait(2).shot("outfit.png");
    s.clickAt(331 + 10, 68 + 10).click().wait(3).shot("moved.png");
    s.clickAt(600, 440).wait(3).shot("back.png");
    auto r = play({"--party", "0,6,4,4", "--enemy", "60,12,1,3,3,200,25,10,8"}, s);
    ASSERT_EQ(r->result.exitCode, 0) << r->result.err;
    EXPECT_TRUE(differ(r->folder, "charinfo.png", "outfit.png")) << direct;
    EXPECT_TRUE(differ(r->folder, "outfit.png", "moved.png")) << direct;
    EXPECT_TRUE(differ(r->folder, "moved.png", "back.png")) << direct;
    const Dump& u = partyUnit(r->dump, 0);
    EXPECT_EQ(u["stats"][stat::kWeapon], 0) << "the weapon left its slot";
    bool inBag = false;
    for (int i = 0; i < stat::kBagSlots; ++i) inBag |= u["stats"][stat::kBag + i] != 0;
    EXPECT_TRUE(inBag) << direct;
  }
}

}  // namespace
}  // namespace kestrel
