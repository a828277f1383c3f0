// Stage 23's choice: the first side runs its script on as it is; the second
// makes the stage 59 and sends the allied units, the enemies that were
// there and three of the party over to the other side where they stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "rules/stat_block.h"
#include "story/runner_rig.h"
#include "story/script_codes.h"

namespace kestrel {
namespace {

namespace code = script_code;
using testing::RunnerRig;
using testing::ScriptBytes;

using Events = std::vector<std::string>;

EnemyPlacement placement(int column, int row, int type, int level, int firstSpell, int secondSpell) {
  EnemyPlacement p;
  p.column = column;
  p.row = row;
  p.type = type;
  p.facing = 3;
  p.level = level;
  p.maxHp = 20 + level;
  p.maxMp = 10 + level;
  p.move = 4;
  p.attack = 11;
  p.defence = 12;
  p.intellect = 13;
  p.resistance = 14;
  p.agility = 15;
  p.goalColumn = 6;
  p.goalRow = 7;
  p.mode = 4;
  p.firstSpell = firstSpell;
  p.secondSpell = secondSpell;
  return p;
}

// The scene of stage 23: an allied unit of type 60, an enemy of the same
// type and one of type 61, and party characters 0, 1, 4, 5 and 9.
class ChoiceBranch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const int type : {0, 1, 4, 5, 9, 60, 61}) rig.scene.writeUnitSheet(type);
    rig.writeScript("script23-1", ScriptBytes{}.op(code::kMusic).w(1));
    rig.writeScript("script23-2", ScriptBytes{}.op(code::kMusic).w(2));
    runner = rig.start(23, ScriptBytes{}.op(code::kRun));
    BattleScene& s = runner->scene();
    s.loadStage(23);
    s.allies->createAlly(placement(2, 2, 60, 3, 5, 6));
    s.enemies->createEnemy(placement(4, 4, 60, 7, 2, 0));
    s.enemies->createEnemy(placement(5, 5, 61, 8, 0, 0));
    for (const int character : {0, 1, 4, 5, 9}) s.party->addPartyUnit(character + 1, 10, character, 2);
    s.party->unitOnCell(5, 10)->stats[stat::kAttackBonus] = 7;
    runner->blocked = 1;
  }

  int terrainAt(int column, int row) { return runner->scene().map->terrain[row][column]; }

  RunnerRig rig;
  std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ChoiceBranch, TheFirstSideReadsItsScriptAndChangesNothingElse) {
  runner->switchToChoiceScript(1);
  EXPECT_NE(runner->reader->file.find("script23-1.sct"), std::string::npos);
  EXPECT_EQ(runner->reader->pos, 0);
  EXPECT_EQ(runner->blocked, 0);
  EXPECT_EQ(battleHost.stage, 23);
  EXPECT_TRUE(rig.events.empty());
  BattleScene& s = runner->scene();
  EXPECT_NE(s.allies->allyOnCell(2, 2), nullptr);
  EXPECT_NE(s.enemies->enemyOnCell(4, 4), nullptr);
  EXPECT_NE(s.party->unitOnCell(2, 10), nullptr);
}

TEST_F(ChoiceBranch, TheSecondSideSwapsTheSidesAndMakesTheStage59) {
  BattleScene& s = runner->scene();
  const Unit& four = *s.party->unitOnCell(5, 10);
  const int fourAttack = four.stats[stat::kAttack] + 7;
  const int fourDefence = four.stats[stat::kDefence] + four.stats[stat::kDefenceBonus];
  const int fourMaxHp = four.stats[stat::kMaxHp];
  runner->switchToChoiceScript(2);
  EXPECT_NE(runner->reader->file.find("script23-2.sct"), std::string::npos);
  EXPECT_EQ(runner->blocked, 0);
  EXPECT_EQ(rig.events, Events{"stage 59 next 61"});
  EXPECT_EQ(battleHost.stage, 59);

  // The allied unit is an enemy with its values, a drop below 10.
  const EnemyUnit* turned = s.enemies->enemyOnCell(2, 2);
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->type, 60);
  EXPECT_EQ(turned->facing, 3);
  EXPECT_EQ(turned->stats[enemy_stat::kLevel], 3);
  EXPECT_EQ(turned->stats[enemy_stat::kHp], 23);
  EXPECT_EQ(turned->stats[enemy_stat::kMaxMp], 13);
  EXPECT_EQ(turned->stats[enemy_stat::kResistance], 14);
  EXPECT_EQ(turned->goalX, 6);
  EXPECT_EQ(turned->goalY, 7);
  EXPECT_EQ(turned->mode, 4);
  EXPECT_EQ(turned->stats[enemy_stat::kSpellCount], 2);
  EXPECT_EQ(turned->stats[enemy_stat::kSpells + 1], 6);
  EXPECT_LT(turned->drop, 10);
  EXPECT_GE(turned->drop, 0);

  // Both enemies that were there are allied units now, the one of the
  // allied unit's type too.
  for (const auto& [cell, level] : std::vector<std::pair<int, int>>{{4, 7}, {5, 8}}) {
    const Unit* ally = s.allies->allyOnCell(cell, cell);
    ASSERT_NE(ally, nullptr) << cell;
    EXPECT_EQ(ally->stats[stat::kLevel], level);
    EXPECT_EQ(ally->stats[stat::kMaxHp], 20 + level);
    EXPECT_EQ(ally->mode, 4);
    EXPECT_EQ(ally->turnCol, 6);  // the exit cell
    EXPECT_EQ(s.enemies->enemyOnCell(cell, cell), nullptr);
  }
  EXPECT_EQ(s.allies->allyOnCell(4, 4)->stats[stat::kSpellCount], 1);
  EXPECT_EQ(s.allies->allyOnCell(2, 2), nullptr);

  // Characters 1, 4 and 5 went over with their fixed values; 0 and 9 stay.
  struct Defector {
    int character, drop, mode, firstSpell, secondSpell;
  };
  for (const Defector& d : {Defector{1, 40, 1, 0, 0}, Defector{4, 38, 7, 31, 30}, Defector{5, 33, 1, 0, 0}}) {
    SCOPED_TRACE(d.character);
    EXPECT_EQ(s.party->unitOnCell(d.character + 1, 10), nullptr);
    const EnemyUnit* e = s.enemies->enemyOnCell(d.character + 1, 10);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, d.character);
    EXPECT_EQ(e->drop, d.drop);
    EXPECT_EQ(e->mode, d.mode);
    EXPECT_EQ(e->stats[enemy_stat::kSpellCount], d.firstSpell != 0 ? 2 : 0);
    if (d.firstSpell != 0) {
      EXPECT_EQ(e->stats[enemy_stat::kSpells], d.firstSpell);
    }
  }
  const EnemyUnit& four2 = *s.enemies->enemyOnCell(5, 10);
  EXPECT_EQ(four2.stats[enemy_stat::kAttack], fourAttack);
  EXPECT_EQ(four2.stats[enemy_stat::kDefence], fourDefence);
  EXPECT_EQ(four2.stats[enemy_stat::kMaxHp], fourMaxHp);
  EXPECT_NE(s.party->unitOnCell(1, 10), nullptr);
  EXPECT_NE(s.party->unitOnCell(10, 10), nullptr);

  // Every cell holds the code of the side now on it, once.
  EXPECT_EQ(terrainAt(2, 2), 1 + kOccupantEnemy);
  EXPECT_EQ(terrainAt(4, 4), 1 + kOccupantAlly);
  EXPECT_EQ(terrainAt(5, 5), 1 + kOccupantAlly);
  for (const int column : {2, 5, 6}) EXPECT_EQ(terrainAt(column, 10), 1 + kOccupantEnemy) << column;
  for (const int column : {1, 10}) EXPECT_EQ(terrainAt(column, 10), 1 + kOccupantParty) << column;
}

}  // namespace
}  // namespace kestrel
