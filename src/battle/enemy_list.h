#pragma once

// The enemy side of a battle: the stage's enemies, newest first, each with
// its picture of the type's sheet. This list places enemies, plays the
// knock-back of a blow, lets a dying enemy fall and leave, and hands the
// enemy phase back to the menu. The enemies' own decisions, walks, blows and
// spells, and the two demons, join it with the opponents' rules.

#include <array>
#include <cstdint>
#include <memory>

#include "media/sprite.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

// What the stage script gives for one enemy, in its command's order.
struct EnemyPlacement {
  int column = 0, row = 0;
  int type = 0;
  int facing = 2;
  int level = 1;
  int maxHp = 1, maxMp = 0;
  int move = 4;
  int attack = 0, defence = 0, intellect = 0, resistance = 0, agility = 0;
  int drop = 0;
  int goalColumn = 0, goalRow = 0;
  int mode = 1;
  int firstSpell = 0, secondSpell = 0;
};

// Unit type pictures ".\char\chNN[b].pxr" shared by the enemy and allied
// units: loaded when the first unit of a type comes, released when its last
// one goes.
class UnitPictureCache {
 public:
  Sprite* acquire(int type);
  void release(int type);
  // The type's picture while a unit of it is present, else none.
  const Sprite* get(int type) const { return entries_[static_cast<std::size_t>(type)].picture.get(); }
  int users(int type) const { return entries_[static_cast<std::size_t>(type)].users; }

 private:
  struct Entry {
    int users = 0;
    std::unique_ptr<Sprite> picture;
  };
  std::array<Entry, 100> entries_{};
};

class EnemyList {
 public:
  explicit EnemyList(BattleScene& scene);
  ~EnemyList();
  EnemyList(const EnemyList&) = delete;
  EnemyList& operator=(const EnemyList&) = delete;

  // Places an enemy (the newest acts first). The demons (types 40, 41) and
  // types outside the table are refused: none is returned.
  EnemyUnit* createEnemy(const EnemyPlacement& placement);
  // The enemy whose centre lies within 15 x 25 pixels of map point (x, y),
  // the nearest; none when there is none.
  EnemyUnit* enemyAt(int x, int y);
  // The enemy standing on a cell, or none.
  EnemyUnit* enemyOnCell(int column, int row);
  // Unlinks and deletes an enemy; every reference the battle holds to it is
  // cleared.
  void freeEnemy(EnemyUnit* enemy);
  void update();
  void draw();

  EnemyUnit* first() { return sentinel.next == &sentinel ? nullptr : sentinel.next; }
  bool empty() const { return sentinel.next == &sentinel; }
  template <typename F>
  void forEach(F&& visit) {
    for (EnemyUnit* e = sentinel.next; e != &sentinel;) {
      EnemyUnit* next = e->next;
      visit(*e);
      e = next;
    }
  }

  EnemyUnit sentinel;
  EnemyUnit* acting = nullptr;
  EnemyUnit* fellowTarget = nullptr;
  Unit* target = nullptr;
  int spell = 0;
  int endCheckPending = 0;
  int specialIndex = 0;
  int forecast = 0;
  UnitPictureCache pictures;

 private:
  void knockBack(EnemyUnit& enemy);
  void dyingStep(EnemyUnit& enemy);
  BattleScene& scene_;
};

}  // namespace kestrel
