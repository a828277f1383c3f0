#pragma once

// The allied side of a battle: soldiers, villagers to be escorted and
// guests that fight beside the party on their own. The list places and
// restores them, gives each its turn in the allied phase and hands it to
// its decisions (ally_decisions.h), walks it, plays its blows, its cast,
// its knock-back, its fall and a villager's leaving by its exit cell, and
// draws it from the unit type's sheet the enemies share.

#include <cstdint>

#include "battle/enemy_list.h"
#include "platform/result.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

class AllyList {
 public:
  explicit AllyList(BattleScene& scene);
  ~AllyList();
  AllyList(const AllyList&) = delete;
  AllyList& operator=(const AllyList&) = delete;

  // Places an allied unit from the script's command (the enemy command's
  // values, the drop's place unused, the goal its exit cell) at the head of
  // the list. A type above 90 or a spell above 57 is fatal, naming it.
  Unit* createAlly(const EnemyPlacement& placement);
  // Places a saved allied unit again, after those already restored. A
  // record the battle cannot hold is refused, saying why.
  Result<Unit*> restoreAlly(const Unit& saved);
  // The allied unit whose centre lies within 15 x 25 pixels of map point
  // (x, y), the nearest; none when there is none.
  Unit* allyAt(int x, int y);
  Unit* allyOnCell(int column, int row);
  // Unlinks and deletes an allied unit; every reference the battle holds to
  // it is cleared and its sheet is let go.
  void freeAlly(Unit* ally);
  void update();
  void draw();
  // The acting unit's turn is over: the acting slot is freed and, as it
  // acted, its poison bites.
  void endTurn(Unit& ally);

  Unit* first() { return sentinel.next == &sentinel ? nullptr : sentinel.next; }
  bool empty() const { return sentinel.next == &sentinel; }
  template <typename F>
  void forEach(F&& visit) {
    for (Unit* u = sentinel.next; u != &sentinel;) {
      Unit* next = u->next;
      visit(*u);
      u = next;
    }
  }

  Unit sentinel;
  Unit* acting = nullptr;
  Unit* fellowTarget = nullptr;  // the party or allied unit a confused one strikes
  EnemyUnit* target = nullptr;   // the enemy the acting unit strikes; the counter's target
  int escaped = 0;               // villagers that left by their exit cell

 private:
  Unit* place(Unit* ally, bool newestFirst);
  void updateAlly(Unit& ally);
  void stateStep(Unit& ally);
  void schedule();
  void startTurn(Unit& ally);
  bool allDone();
  // Walking (ally_walk.cpp).
  void walk(Unit& ally);
  void enteredCell(Unit& ally, int oldColumn, int oldRow);
  void walkEnded(Unit& ally);
  void afterWalk(Unit& ally);
  bool leavesByExit(Unit& ally);
  void keepInView(const Unit& ally);
  // The states' work (ally_states.cpp).
  void knockBack(Unit& ally);
  void dyingStep(Unit& ally);
  void castStep(Unit& ally);
  void blowStep(Unit& ally);
  void meleeHit(Unit& ally, bool confused, int column, int row, int x, int y);
  void strikeTarget(Unit& ally, bool confused);
  void endBlow(Unit& ally);
  void drawAlly(Unit& ally);
  BattleScene& scene_;
};

}  // namespace kestrel
