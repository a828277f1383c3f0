#pragma once

// The pieces of the stage-end test: what it counts on the field, and the
// stage rules that turn those counts into a victory or a defeat.

#include <array>
#include <cstdint>

#include "battle/stage_end_rules.h"

namespace kestrel {

class BattleScene;

// The field as the rules see it, counted once per test from the three
// unit lists and the battle menu.
struct FieldCounts {
  static constexpr int kTypes = 256;  // a unit type or party character is a byte
  static constexpr int kRows = 256;   // cell rows the row test can name

  int ableParty = 0;                      // party units neither dying nor paralysed, confused or frozen
  int idleParty = 0;                      // party units in state 0
  int livingEnemies = 0;                  // enemies not dying
  int standingAllies = 0;                 // allied units not dying
  int idleAllies = 0;                     // allied units in state 0
  int villagers = 0;                      // allied units of the villagers' types
  int escaped = 0;                        // villagers that left by their exit cell
  int turn = 0;                           // the battle menu's turn counter
  std::array<int, kTypes> partyOf{};      // party units of each character
  std::array<int, kTypes> idlePartyOf{};  // ... of them in state 0
  std::array<int, kTypes> enemiesOf{};    // enemies of each type
  std::array<int, kTypes> alliesOf{};     // allied units of each type
  std::array<int, kRows> partyOnRow{};    // party units standing on each cell row
};

FieldCounts countField(BattleScene& scene);

// What the stage's rules made of the field.
struct StageDecision {
  bool decided = false;
  bool victory = false;
};

// The stage's rule for a field with no enemy left: it may grant the bonus,
// choose the other continuation or name the next stage.
void applyClearedRule(int stage, const FieldCounts& field);

// The stage's running rules in their order; a victory's continuation is
// written to the story values.
StageDecision applyRunningRules(int stage, const FieldCounts& field);

}  // namespace kestrel
