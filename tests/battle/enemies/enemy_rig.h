#pragma once

// The enemies on the actions' small field (stage 34's open 12 x 10 grass):
// party units linked by hand, enemies placed by the list, the sheets and
// demon bodies written, and the enemy list's frames run by themselves
// (update, then draw, as the scene runs them) with every spawned effect
// recorded.

#include <gtest/gtest.h>

#include <functional>

#include "battle/actions/action_rig.h"
#include "battle/enemy_list.h"
#include "battle/enemy_rules.h"
#include "battle/scene_states.h"
#include "rules/stat_block.h"

namespace kestrel::testing {

class EnemyRig : public ActionRig {
 public:
  EnemyRig() {
    for (int type : {12, 13, 14, 15, 20, 40, 41}) rig.writeUnitSheet(type);
    writePicture(rig.files.path("spr/devil0.pxr"), stripedPicture(1312, 770));
    writePicture(rig.files.path("spr/devil1.pxr"), stripedPicture(2104, 1425));
  }

  EnemyList& list() { return *scene->enemies; }

  EnemyUnit& enemy(int type, int c, int r, int facing = 4, int hp = 200) {
    EnemyPlacement p;
    p.column = c;
    p.row = r;
    p.type = type;
    p.facing = facing;
    p.maxHp = hp;
    p.attack = 30;
    p.defence = 5;
    p.agility = 10;
    return *list().createEnemy(p);
  }

  // One frame of the enemy list: its update, then its draw (where the
  // demons' states run), the draw list emptied after.
  void frame(int dtMs = 16) {
    scene->frameDeltaMs = dtMs;
    battleShared.unitsBusy = 0;
    list().update();
    scene->spells->update();
    scene->effects->update();
    list().draw();
    scene->drawList.clear();
  }
  void framesUntil(const std::function<bool()>& done, int frames = 2000, int dtMs = 16) {
    for (int i = 0; i < frames && !done(); ++i) frame(dtMs);
  }

  int terrain(int c, int r) const { return scene->map->terrain[r][c]; }
};

}  // namespace kestrel::testing
