#pragma once

// The allied side of a battle: units of the story that fight beside the
// party on their own. The stages place none until the allied units' rules
// join; the allied phase of every turn ends at once.

#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

class AllyList {
 public:
  explicit AllyList(BattleScene& scene) : scene_(scene) {}
  // In the allied phase, once no unit animates, the phase ends.
  void update();
  void draw() {}
  // The allied unit standing on a cell, or whose centre is near a map
  // point: none while the list is empty.
  Unit* allyOnCell(int, int) { return nullptr; }
  Unit* allyAt(int, int) { return nullptr; }
  bool empty() const { return true; }
  Unit* fellowTarget = nullptr;

 private:
  BattleScene& scene_;
};

}  // namespace kestrel
