// Stage 23's choice: the script of the chosen side runs on; on the second
// side the stage becomes 59 and the allied units, the enemies and three of
// the party change sides where they stand.
#include <algorithm>
#include <vector>

#include "battle/ally_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_list.h"
#include "rules/random.h"
#include "rules/stat_block.h"
#include "story/defector_table.h"
#include "story/script_runner.h"
#include "story/story_globals.h"

namespace kestrel {

namespace {

constexpr int kSecondSideStage = 59;
constexpr int kSecondSideNext = 61;

// The first two spells a unit knows (0 for none).
template <typename Stats>
int knownSpell(const Stats& stats, int spellsAt, int countAt, int i) {
  return stats[static_cast<std::size_t>(countAt)] > i ? stats[static_cast<std::size_t>(spellsAt + i)] : 0;
}

// An allied unit's values as an enemy's, on its cell.
EnemyPlacement enemyFromAlly(const Unit& u) {
  const auto& s = u.stats;
  EnemyPlacement p;
  p.column = u.col;
  p.row = u.row;
  p.type = u.character;
  p.facing = u.facing;
  p.level = s[stat::kLevel];
  p.maxHp = s[stat::kMaxHp];
  p.maxMp = s[stat::kMaxMp];
  p.move = s[stat::kMove];
  p.attack = s[stat::kAttack];
  p.defence = s[stat::kDefence];
  p.intellect = s[stat::kIntellect];
  p.resistance = s[stat::kResistance];
  p.agility = s[stat::kAgility];
  p.drop = rand() % 10;
  p.goalColumn = u.turnCol;
  p.goalRow = u.turnRow;
  p.mode = u.mode;
  p.firstSpell = knownSpell(s, stat::kSpells, stat::kSpellCount, 0);
  p.secondSpell = knownSpell(s, stat::kSpells, stat::kSpellCount, 1);
  return p;
}

// An enemy's values as an allied unit's, on its cell.
EnemyPlacement allyFromEnemy(const EnemyUnit& e) {
  const auto& s = e.stats;
  EnemyPlacement p;
  p.column = e.cellX;
  p.row = e.cellY;
  p.type = e.type;
  p.facing = e.facing;
  p.level = s[enemy_stat::kLevel];
  p.maxHp = s[enemy_stat::kMaxHp];
  p.maxMp = s[enemy_stat::kMaxMp];
  p.move = s[enemy_stat::kMove];
  p.attack = s[enemy_stat::kAttack];
  p.defence = s[enemy_stat::kDefence];
  p.intellect = s[enemy_stat::kIntellect];
  p.resistance = s[enemy_stat::kResistance];
  p.agility = s[enemy_stat::kAgility];
  p.drop = 0;
  p.goalColumn = e.goalX;
  p.goalRow = e.goalY;
  p.mode = e.mode;
  p.firstSpell = knownSpell(s, enemy_stat::kSpells, enemy_stat::kSpellCount, 0);
  p.secondSpell = knownSpell(s, enemy_stat::kSpells, enemy_stat::kSpellCount, 1);
  return p;
}

// A party unit going over: its own values with its equipment's bonuses,
// and the fixed rest.
EnemyPlacement enemyFromDefector(const Unit& u, const DefectorValues& d) {
  const auto& s = u.stats;
  EnemyPlacement p;
  p.column = u.col;
  p.row = u.row;
  p.type = u.character;
  p.facing = u.facing;
  p.level = s[stat::kLevel];
  p.maxHp = s[stat::kMaxHp];
  p.maxMp = s[stat::kMaxMp];
  p.move = s[stat::kMove];
  p.attack = s[stat::kAttack] + s[stat::kAttackBonus];
  p.defence = s[stat::kDefence] + s[stat::kDefenceBonus];
  p.intellect = s[stat::kIntellect] + s[stat::kIntellectBonus];
  p.resistance = s[stat::kResistance] + s[stat::kResistanceBonus];
  p.agility = s[stat::kAgility] + s[stat::kAgilityBonus];
  p.drop = d.drop;
  p.goalColumn = d.goalColumn;
  p.goalRow = d.goalRow;
  p.mode = d.mode;
  p.firstSpell = d.firstSpell;
  p.secondSpell = d.secondSpell;
  return p;
}

const DefectorValues* defectorOf(int character) {
  for (const DefectorValues& d : kDefectors)
    if (d.character == character) return &d;
  return nullptr;
}

}  // namespace

void ScriptRunner::switchToChoiceScript(int choice) {
  if (choice != 1 && choice != 2) return;  // no answer: the script runs on as it is
  dropReader();
  reader = readScript(choiceScriptName(choice));
  blocked = 0;
  if (choice == 1) return;
  if (storyHost.changeStage) storyHost.changeStage(kSecondSideStage, kSecondSideNext);
  battleHost.stage = kSecondSideStage;
  changeSides();
}

void ScriptRunner::changeSides() {
  BattleScene& s = *scene_;
  StageMap& map = *s.map;
  // The enemies the allied units became are known by their records, so an
  // enemy that was there before and shares a character still turns.
  std::vector<EnemyUnit*> turned;
  while (Unit* ally = s.allies->first()) {
    map.vacate(ally->col, ally->row, kOccupantAlly);
    turned.push_back(s.enemies->createEnemy(enemyFromAlly(*ally)));
    s.allies->freeAlly(ally);
  }
  std::vector<EnemyUnit*> before;
  s.enemies->forEach([&](EnemyUnit& e) {
    if (std::find(turned.begin(), turned.end(), &e) == turned.end()) before.push_back(&e);
  });
  for (EnemyUnit* e : before) {
    map.vacate(e->cellX, e->cellY, kOccupantEnemy);
    s.allies->createAlly(allyFromEnemy(*e));
    s.enemies->freeEnemy(e);
  }
  std::vector<Unit*> leaving;
  s.party->forEach([&](Unit& u) {
    if (defectorOf(u.character)) leaving.push_back(&u);
  });
  for (Unit* u : leaving) {
    map.vacate(u->col, u->row, kOccupantParty);
    s.enemies->createEnemy(enemyFromDefector(*u, *defectorOf(u->character)));
    s.party->removeUnit(u);
  }
}

}  // namespace kestrel
