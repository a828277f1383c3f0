#pragma once

// The enemy side of a battle: the stage's enemies, newest first, each with
// its picture of the type's sheet. The list places and restores enemies,
// gives each its turn in the enemy phase and hands it to its decisions,
// walks it, plays its blows, casts and special attacks, its knock-back, its
// fall and its leaving, draws it, and plays the two demons (types 40, 41)
// from their own body pictures.

#include <array>
#include <cstdint>
#include <memory>

#include "media/sprite.h"
#include "platform/result.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

// What the stage script's enemy command gives, its 19 values in their
// order.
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

  static constexpr int kValueCount = 19;
  // The placement of the command's values, in the command's order.
  static EnemyPlacement fromValues(const std::array<int, kValueCount>& v);
};

// Unit type pictures ".\char\chNN[b].pxr" shared by the enemy and allied
// units: loaded when the first unit of a type comes, released when its last
// one goes. A sheet that cannot be loaded is fatal, naming the file.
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

  // Places an enemy (the newest acts first). A type above 90 or a spell
  // above 57 is fatal, naming it.
  EnemyUnit* createEnemy(const EnemyPlacement& placement);
  // Places a saved enemy again, after the enemies already restored (so a
  // battle restored in its saved order keeps it). A record the battle
  // cannot hold (an unknown type or spell, a spell count past the list, a
  // facing outside 1..4, a cell off the map) is refused, saying why.
  Result<EnemyUnit*> restoreEnemy(const EnemyUnit& saved);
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

  // The acting enemy's turn is over: the acting slot is freed and, as it
  // acted, its poison bites.
  void endTurn(EnemyUnit& enemy);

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
  // The demons' body pictures, one slot per demon type (40, 41).
  std::array<std::unique_ptr<Sprite>, 2> bossPicture;
  int specialIndex = 0;
  int forecast = 0;
  std::unique_ptr<Sprite> specialPicture;  // the running special attack's picture
  UnitPictureCache pictures;

 private:
  EnemyUnit* place(std::unique_ptr<EnemyUnit> enemy, bool newestFirst);
  void loadBody(int type);
  // One frame of an enemy: its clocks, its state's work, its walk.
  void updateEnemy(EnemyUnit& enemy);
  void stateStep(EnemyUnit& enemy);
  void schedule();
  void startTurn(EnemyUnit& enemy);
  bool allDone();
  // Walking (enemy_walk.cpp).
  void walk(EnemyUnit& enemy);
  void enteredCell(EnemyUnit& enemy, int oldColumn, int oldRow);
  void walkEnded(EnemyUnit& enemy);
  void afterWalk(EnemyUnit& enemy);
  void keepInView(const EnemyUnit& enemy);
  // The states' work (enemy_states.cpp, enemy_blows.cpp, enemy_super_attacks.cpp).
  void knockBack(EnemyUnit& enemy);
  void dyingStep(EnemyUnit& enemy);
  // A fallen enemy leaves the field; the stage-end test runs, or waits
  // for the spell still playing.
  void leaveField(EnemyUnit& enemy);
  // The cast: the circle, the spell, then the turn's end after `waitMs`.
  void castStep(EnemyUnit& enemy, int waitMs);
  void blowStep(EnemyUnit& enemy);
  void bowStep(EnemyUnit& enemy, bool confused);
  void meleeStep(EnemyUnit& enemy, bool confused);
  void strikeTarget(EnemyUnit& enemy, bool confused);
  void endBlow(EnemyUnit& enemy);
  void zoomWaitStep(EnemyUnit& enemy);
  void specialHitsStep(EnemyUnit& enemy);
  void largeSpecialStep(EnemyUnit& enemy);
  void circleSpecialStep(EnemyUnit& enemy);
  void endSpecial(EnemyUnit& enemy, int waitMs);
  // The demons' states, run from draw (enemy_demons.cpp).
  void demonStep(EnemyUnit& enemy);
  void bodyBlow(EnemyUnit& enemy);
  // Drawing (enemy_draw.cpp).
  void drawEnemy(EnemyUnit& enemy);
  void drawDemon(EnemyUnit& enemy);
  void drawSpecial(EnemyUnit& enemy);
  BattleScene& scene_;
};

}  // namespace kestrel
