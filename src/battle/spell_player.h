#pragma once

#include <cstdint>

#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

// The battle's spell player. A caster has a spell prepared (its range shown
// and the side it works for fixed), the player aims it, and the cast plays
// its animation layers over the struck cells. For now no spell plays: the
// player stays idle, aiming only cancels, and a cast resolves at once; the
// map view reads its colour filters and quake pattern.
class SpellPlayer {
 public:
  explicit SpellPlayer(BattleScene& scene) : scene_(scene) {}

  // Shows the range of `spell` from the caster's cell and fixes the side:
  // 4 (helpful) or 2 from a party or allied unit's cell, 3 or 1 from an
  // enemy's.
  void prepareSpell(int spell, int column, int row);
  // The player's aim, every frame while a unit waits for a spell target:
  // 0 when cancelled (a right click), 1 while aiming.
  int pickTarget(Unit& caster);
  // The caster has finished its casting animation: the spell plays.
  void castSpell() {}
  void update() {}
  void draw() {}

  int idle = 1;
  int spellId = 0;
  int side = 0;
  int targetX = 0, targetY = 0;
  int32_t freezeTint = 0;
  int32_t quakeTint = 0;
  int32_t quakePattern = 0;

 private:
  BattleScene& scene_;
};

}  // namespace kestrel
