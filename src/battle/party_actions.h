#pragma once

// What a party unit does once the command menu has given it an order: the
// target chosen on the map, the timed states of the attack, the bow's arrow,
// the spear's pierce, the multi-hit special attacks with their zoom, items,
// the hand-over of a cast to the spell player, and the automatic move and
// attack of a confused unit. Every finished action ends the same way.

#include <cstdint>

#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

// Weapon reach in cells by the unit type's `reach` (melee, bow, spear).
int weaponReach(int reachKind);

// The facing from cell (c, r) towards (tc, tr): vertical when the rows
// differ by more than 0.8511 of the columns (a same column counts as
// vertical), else horizontal.
int8_t facingTowards(int c, int r, int tc, int tr);

// --- The four orders of the command menu ---
void orderStay(Unit& unit);
void orderAttack(Unit& unit);
// A spell or special chosen from the magic list; false (the menu refuses it
// with its sound) when the unit's MP is too low.
bool orderMagic(Unit& unit, int spell);
void orderItem(Unit& unit, int item);

// A click while the unit waits for an attack target (state 20; the cancel
// also in 18). 0 when the order was cancelled (the caller reopens the command
// menu), else 1.
int chooseAttackTarget(Unit& unit, int nextState);
// A click while the unit waits for an item target (state 19); 0 cancelled.
int useItem(Unit& unit);
// Loads the special attack's picture (the character's forced number) and
// starts state 12 (specials 0..8) or 16 (9, 10).
void loadSpecial(Unit& unit, int special);
// The automatic orders of a confused unit; 1 when an order started.
int confusedMove(Unit& unit);
int confusedAttack(Unit& unit);

// The work of the action states (2, 7, 11, 12, 14 to 21) in the party
// list's update, after the unit's clocks have advanced.
void actionStateWork(Unit& unit);
// Draws the special attack's picture instead of the body (states 12, 16).
void drawSpecial(Unit& unit);

// The common end of every completed action: idle, clocks and timers 0,
// deselected, treasures picked up, the stage-end check, the poison step.
void finishAction(Unit& unit);

}  // namespace kestrel
