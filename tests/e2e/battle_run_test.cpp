// The battle field on the real binary: `kestrel --stage 9` with units placed
// by --party and --enemy, played by input scripts through the menus and
// clicks a player uses, the dump and the screenshots asserted. Stage 9's
// forged map is free ground on rows 0, 1, 4 and 9.
#include <gtest/gtest.h>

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
#include "support/run_program.h"

namespace kestrel {
namespace {

using testing::builtProgram;
using testing::Dump;
using testing::dumpOf;
using testing::ProgramResult;
using testing::runProgram;
using testing::TempFolder;

// The build's own free data set, complete.
std::filesystem::path buildData() { return std::filesystem::path(KESTREL_BIN_DIR) / "data"; }

// An input script written as a player plays: the cursor moved to screen
// points (the game moves it twice the mouse's motion) and clicks, each a
// frame apart, with waits between.
class Script {
 public:
  Script& wait(int frames) {
    frame_ += frames;
    return *this;
  }
  Script& to(int x, int y) {
    const int dx = (x - x_) / 2, dy = (y - y_) / 2;
    line("mouse " + std::to_string(dx) + " " + std::to_string(dy));
    x_ += 2 * dx;
    y_ += 2 * dy;
    return wait(2);
  }
  Script& click(bool left = true) {
    line(std::string("down ") + (left ? "left" : "right"));
    ++frame_;
    line(std::string("up ") + (left ? "left" : "right"));
    return wait(2);
  }
  Script& clickAt(int x, int y) { return to(x, y).click(); }
  Script& shot(const std::string& name) {
    line("shot " + name);
    return wait(1);
  }
  // The player-phase banner of turn 1 takes clicks after half a second.
  Script& endBanner() { return wait(40).click().wait(3); }
  int frames() const { return frame_ + 2; }
  const std::string& text() const { return text_; }

 private:
  void line(const std::string& event) { text_ += std::to_string(frame_) + " " + event + "\n"; }
  std::string text_;
  int frame_ = 1;
  int x_ = 300, y_ = 240;
};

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
                          const std::filesystem::path& data = buildData()) {
  auto run = std::make_unique<Run>();
  std::ofstream(run->folder / "input.txt") << script.text();
  std::vector<std::string> args = {"--headless", "--data", data.string(), "--stage", "9", "--seed", "7",
                                   "--frames", std::to_string(script.frames()),
                                   "--input", (run->folder / "input.txt").string(), "--shot", run->folder.path().string(),
                                   "--dump", (run->folder / "dump.json").string()};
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

}  // namespace
}  // namespace kestrel
