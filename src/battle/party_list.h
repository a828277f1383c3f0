#pragma once

// The player's units on the battle map: one Unit per party character
// present, kept in ascending character order. The list places units for the
// stage script or from a saved battle, lets the player select a unit with a
// click and send it to a cell, walks it along its path cell by cell, runs
// every unit's clocks and states each frame, draws bodies, shadows, status
// icons, has-acted markers, bars and facing arrows, picks up hidden
// treasures, and ends the player phase once no unit can act.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "media/sprite.h"
#include "platform/result.h"
#include "rules/battle_stock.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

// Unit states (`Unit::state`).
namespace unit_state {
inline constexpr int8_t kIdle = 0;
inline constexpr int8_t kWalking = 1;
inline constexpr int8_t kAttack = 2;
inline constexpr int8_t kStruck = 3;
inline constexpr int8_t kTakingOff = 4;
inline constexpr int8_t kLanding = 5;
inline constexpr int8_t kDodged = 6;
inline constexpr int8_t kCasting = 7;
inline constexpr int8_t kPause = 8;
inline constexpr int8_t kDying = 9;
inline constexpr int8_t kStruckThenCounter = 10;
inline constexpr int8_t kCounter = 11;
inline constexpr int8_t kSpecialSmall = 12;
inline constexpr int8_t kSpecialZoom = 14;
inline constexpr int8_t kConfusedAttack = 15;
inline constexpr int8_t kSpecialLarge = 16;
inline constexpr int8_t kUsingItem = 17;
inline constexpr int8_t kChoosingFacing = 18;
inline constexpr int8_t kChoosingItemTarget = 19;
inline constexpr int8_t kChoosingAttackTarget = 20;
inline constexpr int8_t kChoosingSpellTarget = 21;
}  // namespace unit_state

// The flying party character: takes off, walks at a height and lands.
inline constexpr int kFlyingCharacter = 7;

class PartyList {
 public:
  // Loads the shadow (a missing one is fatal: "shadow Surface creat faild")
  // and the facing arrows, and copies the party's stock for the battle.
  explicit PartyList(BattleScene& scene);
  // Releases the pictures and every unit still present.
  ~PartyList();
  PartyList(const PartyList&) = delete;
  PartyList& operator=(const PartyList&) = delete;

  // Places party character `character` on cell (column, row) facing `facing`
  // at full strength, with its equipment worn; returns the unit. A character
  // outside 0..9, a facing outside 1..4 or a cell off the map places nobody
  // (none is returned): the tables and the sheet have no row for them.
  Unit* addPartyUnit(int column, int row, int character, int facing);
  // Re-creates a unit of a saved battle; a record that names a character,
  // facing, status, cell or item outside its range is refused with the cause.
  Result<Unit*> restorePartyUnit(const Unit& saved);
  // Releases the unit's picture, unlinks and frees it; every reference to it
  // held by the battle is cleared.
  void removeUnit(Unit* unit);
  // The player phase ended: every unit's turn cell is where it stands and
  // no unit has acted.
  void newTurn();
  // The unit nearest the cursor (within 15 x 25 pixels of its centre);
  // includeDone 0 skips units that acted and yields none for a frozen or
  // paralysed unit.
  Unit* unitAtCursor(int includeDone);
  // The party unit standing on a cell, or none.
  Unit* unitOnCell(int column, int row);
  void update();
  void draw();
  // Takes the hidden treasures of the unit's cell.
  void pickUpTreasure(Unit* unit);
  // No unit can act any more (or the player ended the turn): confused
  // units move on their own, then the phase ends.
  void finishPhase();

  // The units in list order; `visit` may remove the unit it is given.
  void forEach(const std::function<void(Unit&)>& visit);
  Unit* first() { return units.next == &units ? nullptr : units.next; }
  bool empty() const { return units.next == &units; }

  Sprite shadowPicture;
  Sprite arrowPicture;
  std::unique_ptr<Sprite> specialPicture;  // the running special attack's picture
  int specialNumber = 0;
  int specialDamage = 0;
  Unit units;  // the sentinel of the circular list
  Unit* selected = nullptr;
  EnemyUnit* enemyTarget = nullptr;
  Unit* unitTarget = nullptr;
  int acceptClicks = 1;
  int8_t chosenSpell = 0;
  BattleStock stock{};

 private:
  // A walk over the units that survives the removal of the unit it is about
  // to visit next: removeUnit moves every open walk past the removed unit.
  class Walk {
   public:
    Walk(PartyList& list);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    // The next unit, or none at the end.
    Unit* next();

   private:
    PartyList& list_;
    Unit* next_;
  };
  friend class Walk;

  // Links a new unit after the last one whose character is below its own.
  void insertInOrder(Unit* unit);
  // The new unit's picture and texts, which addPartyUnit and
  // restorePartyUnit look up alike.
  void dressUnit(Unit& unit);
  bool holds(const Unit* unit) const;
  void clearReferencesTo(const Unit* unit);

  // --- update ---
  void mapClicks();
  void selectAtCursor();
  void orderSelected();
  // One unit's frame; true when it can still act this turn.
  bool updateUnit(Unit& unit);
  // Moves a walking unit; true when it entered a cell this frame.
  bool walk(Unit& unit);
  void stateWork(Unit& unit);
  void recoil(Unit& unit);
  void dyingWork(Unit& unit);
  void advanceStatusClocks(Unit& unit);
  // The cell entered is settled: occupancy, then the next step or arrival.
  void enteredCell(Unit& unit, int oldColumn, int oldRow);
  // On the destination (or landed there): the command menu, or the
  // confused unit's blow.
  void arrived(Unit& unit);
  void automaticPhaseEnd(int ableToAct);

  // --- draw ---
  void drawUnit(Unit& unit);
  void drawBody(Unit& unit, int sx, int sy);
  void drawZoomCircle(const Unit& unit, int sx, int sy);
  void drawHoldBars(const Unit& unit, int sx, int sy);
  void drawShadow(const Unit& unit, int sx, int sy);
  void drawStatusIcon(const Unit& unit);
  void drawDoneMarker(const Unit& unit);
  void chooseFacing(Unit& unit);
  void completeStay(Unit& unit);
  // The cell's see-through value (0 off the map).
  int transeAt(int column, int row) const;

  BattleScene& scene_;
  std::vector<Unit**> openWalks_;  // the next-unit slot of every walk under way
};

}  // namespace kestrel
