#pragma once

// A field for the stage-end test: one battle scene on a tall open map
// (stage 32's 16 x 28, so cell row 14 lies on it), with party, enemy and
// allied units placed and taken away by the lists' own operations, and the
// stage whose rules apply named apart from the map. Between cases the field
// is emptied and the outcome values put back.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/script_link.h"
#include "battle/stage_end.h"
#include "battle/transitions.h"
#include "media/input.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

inline constexpr int kFieldStage = 32;
inline constexpr int kFoe = 20;  // an enemy type no stage rule names
inline constexpr int kFirstRow = 0;
inline constexpr int kOnRowFourteen = 14;

// What the rules are asked about: who stands on the field and the turn.
struct Field {
  std::vector<int> party = {0};       // party characters, idle and able: the hero
  std::vector<int> enemies = {kFoe};  // enemy types, living
  std::vector<int> allies = {};       // allied unit types, idle
  int escaped = 0;
  int turn = 1;
};

// What the test left behind.
struct Outcome {
  bool decided = false;
  bool victory = false;
  int outcomeCode = 30;
  int bonus = 0;
  int stageOverride = 0;

  bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << (o.decided ? (o.victory ? "victory" : "defeat") : "undecided") << " outcome " << o.outcomeCode
            << " bonus " << o.bonus << " override " << o.stageOverride;
}

inline Outcome undecided() { return {}; }
inline Outcome victory(int outcome = 30, int bonus = 0, int stageOverride = 0) {
  return {true, true, outcome, bonus, stageOverride};
}
inline Outcome defeat() { return {true, false, 30, 0, 0}; }

class StageEndRig {
 public:
  StageEndRig() {
    battleHost.input = &input;
    rig.frameMs = 16;
    scene = rig.scene(kFieldStage);
    writeSheet(kFoe);
  }
  ~StageEndRig() { clear(); }
  StageEndRig(const StageEndRig&) = delete;
  StageEndRig& operator=(const StageEndRig&) = delete;

  // The field of a case on `stage`, the outcome values as a stage starts.
  void set(int stage, const Field& f) {
    clear();
    battleHost.stage = stage;
    for (int c : f.party) party(c);
    for (int t : f.enemies) enemy(t);
    for (int t : f.allies) ally(t);
    scene->allies->escaped = f.escaped;
    scene->menu->turn = f.turn;
  }

  Unit& party(int character, int row = -1) {
    const Cell at = nextCell(row);
    Unit* u = scene->party->addPartyUnit(at.column, at.row, character, 2);
    EXPECT_NE(u, nullptr) << "character " << character;
    return *u;
  }
  EnemyUnit& enemy(int type) {
    writeSheet(type);
    const Cell at = nextCell(-1);
    return *scene->enemies->createEnemy(placement(type, at));
  }
  // An allied unit; one given an exit cell walks to it (decision mode 0).
  Unit& ally(int type, int exitColumn = 0, int exitRow = 0) {
    writeSheet(type);
    EnemyPlacement p = placement(type, nextCell(-1));
    p.goalColumn = exitColumn;
    p.goalRow = exitRow;
    if (exitColumn != 0 || exitRow != 0) p.mode = 0;
    return *scene->allies->createAlly(p);
  }

  // The test, and what it left in the outcome values.
  Outcome check() {
    Outcome o;
    o.decided = checkStageEnd();
    o.victory = o.decided && transition.transitionMode == transition_mode::kVictory;
    o.outcomeCode = story.outcomeCode;
    o.bonus = story.stageBonus;
    o.stageOverride = story.stageOverride;
    return o;
  }

  // Every unit taken away by its list, the outcome values and the scene as
  // a stage starts.
  void clear() {
    scene->party->forEach([this](Unit& u) {
      scene->map->vacate(u.col, u.row, kOccupantParty);
      scene->party->removeUnit(&u);
    });
    scene->enemies->forEach([this](EnemyUnit& e) {
      scene->map->vacate(e.cellX, e.cellY, kOccupantEnemy);
      scene->enemies->freeEnemy(&e);
    });
    scene->allies->forEach([this](Unit& u) {
      scene->map->vacate(u.col, u.row, kOccupantAlly);
      scene->allies->freeAlly(&u);
    });
    scene->allies->escaped = 0;
    next_ = 0;
    story.reset();
    resetStageRules();
    scene->state = kScenePlay;
    scene->phase = kPhaseAllied;
  }

  SceneRig rig;
  Input input;
  std::unique_ptr<BattleScene> scene;

 private:
  struct Cell {
    int column, row;
  };
  // The cells in reading order from the top-left corner, in the rows above
  // row 14; `row` names a row of its own.
  Cell nextCell(int row) {
    constexpr int kColumns = 16;
    const int n = next_++;
    return {n % kColumns, row >= 0 ? row : n / kColumns};
  }
  EnemyPlacement placement(int type, Cell at) const {
    EnemyPlacement p;
    p.move = 4;
    p.agility = 10;
    p.column = at.column;
    p.row = at.row;
    p.type = type;
    p.maxHp = 100;
    p.attack = 10;
    p.defence = 5;
    return p;
  }
  void writeSheet(int type) {
    if (!written_.insert(type).second) return;
    rig.writeUnitSheet(type);
    // The demons' bodies, at the sizes the game cuts them by.
    if (type == 40) writePicture(rig.files.path("spr/devil0.pxr"), stripedPicture(1312, 770));
    if (type == 41) writePicture(rig.files.path("spr/devil1.pxr"), stripedPicture(2104, 1425));
  }

  int next_ = 0;
  std::set<int> written_;
};

}  // namespace kestrel::testing
