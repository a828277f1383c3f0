#pragma once

// Allied units on the actions' small field (stage 34's open 12 x 10 grass):
// party units linked by hand, enemies and allied units placed by their
// lists, and the allied list's frames run by themselves (update, then
// draw, as the scene runs them).

#include <gtest/gtest.h>

#include <functional>

#include "battle/actions/action_rig.h"
#include "battle/ally_list.h"
#include "battle/scene_states.h"
#include "rules/stat_block.h"

namespace kestrel::testing {

inline constexpr int kSoldier = 60;   // walks, strikes with a sword
inline constexpr int kVillager = 65;  // no weapon; leaves by its exit cell
inline constexpr int kFoe = 15;       // an enemy with a sword

class AllyRig : public ActionRig {
 public:
  AllyRig() {
    for (int type : {kSoldier, kVillager, 66, kFoe}) rig.writeUnitSheet(type);
    grass = scene->map->terrain[0][0];
  }

  AllyList& allies() { return *scene->allies; }

  EnemyPlacement placement(int type, int c, int r, int mode = 1) const {
    EnemyPlacement p;
    p.column = c;
    p.row = r;
    p.type = type;
    p.facing = 4;
    p.maxHp = 100;
    p.maxMp = 0;
    p.move = 4;
    p.attack = 30;
    p.defence = 5;
    p.agility = 10;
    p.mode = mode;
    return p;
  }
  Unit& ally(int type, int c, int r, int mode = 1, int exitC = 0, int exitR = 0) {
    EnemyPlacement p = placement(type, c, r, mode);
    p.goalColumn = exitC;
    p.goalRow = exitR;
    return *allies().createAlly(p);
  }
  EnemyUnit& foe(int c, int r, int hp = 200) {
    EnemyPlacement p = placement(kFoe, c, r);
    p.maxHp = hp;
    return *scene->enemies->createEnemy(p);
  }

  // One frame of the allied list: its update, the spells and effects, then
  // its draw, the draw list emptied after.
  void frame(int dtMs = 16) {
    scene->frameDeltaMs = dtMs;
    battleShared.unitsBusy = 0;
    allies().update();
    scene->spells->update();
    scene->effects->update();
    allies().draw();
    scene->drawList.clear();
  }
  void framesUntil(const std::function<bool()>& done, int frames = 2000, int dtMs = 16) {
    for (int i = 0; i < frames && !done(); ++i) frame(dtMs);
  }

  int terrain(int c, int r) const { return scene->map->terrain[r][c]; }
  int grass = 0;
};

}  // namespace kestrel::testing
