// The unit under the cursor, the clicks that select a unit and send it to a
// cell, and its walk cell by cell (the flyer's take-off and landing too).
#include <gtest/gtest.h>

#include "battle/map_ranges.h"
#include "battle/party_unit_rules.h"
#include "party_rig.h"

namespace kestrel {
namespace {

using PartyCursor = testing::PartyRig;

// Reach is 14 pixels across and 24 up or down. At y 217 both centres are 24 away and list order
// decides, although the upper unit was added second. At y 218 the lower one is 23 away and the
// upper one 25, out of reach.
TEST_F(PartyCursor, TheNearestUnitWithinReachIsFoundAndTheFirstListedWinsATie) {
  Unit* lower = party().addPartyUnit(3, 5, 5, 2);  // centre (196, 241)
  Unit* upper = party().addPartyUnit(3, 4, 1, 2);  // centre (196, 193), listed first
  struct Case {
    int x, y;
    Unit* found;
  };
  const Case cases[] = {
      {196, 217, upper},                       // 24 from both: the first in list order
      {196, 218, lower},   {210, 193, upper},  // 14 across
      {211, 193, nullptr}, {182, 193, upper}, {181, 193, nullptr}, {196, 168, nullptr},  // 25 above
  };
  for (const Case& c : cases) {
    scene->menu->cursorX = c.x;
    scene->menu->cursorY = c.y;
    EXPECT_EQ(party().unitAtCursor(0), c.found) << c.x << ", " << c.y;
  }
  // The camera's scroll counts.
  scene->map->scrollX = 100;
  // Units are placed in map pixels and the cursor in screen pixels: 96 + 100 of scroll is the
  // upper unit's centre at 196.
  scene->menu->cursorX = 96;
  scene->menu->cursorY = 193;
  EXPECT_EQ(party().unitAtCursor(0), upper);
}

TEST_F(PartyCursor, DoneUnitsAreSkippedAndAFrozenOneGivesNone) {
  Unit* lower = party().addPartyUnit(3, 5, 5, 2);
  Unit* upper = party().addPartyUnit(3, 4, 1, 2);
  scene->menu->cursorX = 196;
  scene->menu->cursorY = 217;  // in reach of both, the upper one listed first
  upper->done = 1;
  // With 0 a unit that has acted is passed over and the search goes on to the next one; with 1 it
  // counts like any other.
  EXPECT_EQ(party().unitAtCursor(0), lower);
  EXPECT_EQ(party().unitAtCursor(1), upper);
  upper->done = 0;
  // Unlike a done unit, a frozen or paralysed one still wins the search. The answer is then null,
  // not the lower unit that is also in reach.
  for (int status : {3, 4}) {
    upper->status = static_cast<int8_t>(status);
    EXPECT_EQ(party().unitAtCursor(0), nullptr) << status;
    EXPECT_EQ(party().unitAtCursor(1), upper) << status;
  }
}

class PartyClicks : public testing::PartyRig {
 protected:
  void SetUp() override {
    PartyRig::SetUp();
    unit = party().addPartyUnit(3, 3, 0, 2);  // move 6
  }
  // One whole click on a cell, with the right button when `left` is false. The update runs with a
  // frame time of 0, so the click is handled without time passing, and the release lets the next
  // call count as a new press.
  void clickCell(int c, int r, bool left = true) {
    pointAtCell(c, r);
    press(left, !left);
    scene->frameDeltaMs = 0;
    party().update();
    release();
  }
  // The table is indexed by row first, the arguments come column first.
  int8_t code(int c, int r) { return scene->ranges->directionTable[r][c]; }
  Unit* unit = nullptr;
};

TEST_F(PartyClicks, AClickSelectsAUnitAndShowsHowFarItWalks) {
  clickCell(3, 3);
  EXPECT_EQ(party().selected, unit);
  EXPECT_EQ(scene->ranges->showMoveRange, 1);
  EXPECT_EQ(code(3, 3), kOrigin);
  EXPECT_NE(code(9, 3), 0);  // six cells of grass
  // Seven cells away is one more than the unit's move of 6, so the cell has no direction.
  EXPECT_EQ(code(10, 3), 0);
  EXPECT_TRUE(battleClicks.consumed);
}

TEST_F(PartyClicks, AClickOnBlockedOccupiedOrFarCellsLeavesTheUnitSelected) {
  // Row first: this blocks cell (3, 1). Both obstacles stand before the selecting click, because
  // that click fills the range table. The two cells are only two steps from the unit, so distance
  // cannot be what refuses them; (12, 3) is nine steps away and fails on distance alone.
  scene->map->terrain[1][3] = 0;
  scene->map->occupy(4, 4, kOccupantEnemy);
  clickCell(3, 3);
  for (auto [c, r] : {std::pair{3, 1}, std::pair{4, 4}, std::pair{12, 3}}) {
    clickCell(c, r);
    EXPECT_EQ(party().selected, unit) << c << ", " << r;
    EXPECT_EQ(unit->state, unit_state::kIdle);
    EXPECT_EQ(scene->ranges->showMoveRange, 1);
  }
  // Its own cell ends the move where it stands (the command menu opens).
  clickCell(3, 3);
  EXPECT_EQ(party().selected, unit);
  EXPECT_EQ(unit->state, unit_state::kIdle);
  EXPECT_EQ(scene->ranges->showMoveRange, 0);
}

TEST_F(PartyClicks, ARightClickGivesUpTheSelection) {
  clickCell(3, 3);
  // The cell does not matter to a right click: (6, 6) lies away from the unit and the selection
  // still goes.
  clickCell(6, 6, false);
  EXPECT_EQ(party().selected, nullptr);
  EXPECT_EQ(scene->ranges->showMoveRange, 0);
}

TEST_F(PartyClicks, UnitsThatTakeNoOrdersAreNotKeptSelected) {
  unit->status = 2;  // confused: selected and at once released
  clickCell(3, 3);
  EXPECT_EQ(party().selected, nullptr);
  EXPECT_EQ(scene->ranges->showMoveRange, 0);
  // A frozen unit ends the same way as the confused one, with nothing selected.
  unit->status = 3;
  clickCell(3, 3);
  EXPECT_EQ(party().selected, nullptr);
}

TEST_F(PartyClicks, ClicksAreTakenOnlyInThePlayerPhaseWithTheMenuIdle) {
  struct Case {
    const char* when;
    int8_t phase;
    uint8_t menu;
    int accept;
    bool consumed;
  };
  // Each row breaks one condition and keeps the other three, with the cursor on a unit that could
  // otherwise be selected. That shows each condition is enough by itself to refuse the click.
  const Case cases[] = {{"enemy phase", kPhaseEnemy, menu_state::kIdle, 1, false},
                        {"command menu", kPhasePlayer, menu_state::kCommandMenu, 1, false},
                        {"waiting for a target", kPhasePlayer, menu_state::kIdle, 0, false},
                        {"click already taken", kPhasePlayer, menu_state::kIdle, 1, true}};
  for (const Case& c : cases) {
    scene->phase = c.phase;
    scene->menu->state = c.menu;
    party().acceptClicks = c.accept;
    pointAtCell(3, 3);
    press(true, false);
    // Set after the press, so the row's own value is the one the update sees.
    battleClicks.consumed = c.consumed;
    party().update();
    EXPECT_EQ(party().selected, nullptr) << c.when;
  }
}

TEST_F(PartyClicks, AWalkingUnitMovesTheOccupancyAsItEntersEachCell) {
  clickCell(3, 3);
  clickCell(5, 3);
  EXPECT_EQ(unit->state, unit_state::kWalking);
  EXPECT_EQ(unit->facing, 4);
  EXPECT_EQ(unit->vx, 0.15);
  EXPECT_EQ(unit->destCol, 5);
  // The cell where the turn began stays on record while the unit walks.
  EXPECT_EQ(unit->turnCol, 3);
  EXPECT_EQ(scene->ranges->showMoveRange, 0);
  int frames = 0;
  // The frame limit makes a unit that never leaves its cell fail the test instead of hanging it.
  while (unit->col == 3 && frames < 10) {
    updateFor(100);
    ++frames;
  }
  // Three frames give 45 pixels and the fourth 60, past the 56 of a cell. The unit is then put
  // exactly on the new cell's position, so the 4 pixels too many are dropped and errors cannot add
  // up along a path.
  EXPECT_EQ(frames, 4);  // 15 pixels a frame: the cell corner crosses at 56
  EXPECT_EQ(unit->x, 56 * 4 - 22);
  EXPECT_EQ(unit->centerX, 56 * 4 - 22 + 50);
  // A free grass cell reads 1 and one held by a party unit 21. The old cell must be given up in
  // the same frame in which the new one is taken.
  EXPECT_EQ(terrain(3, 3), 1);
  EXPECT_EQ(terrain(4, 3), 21);
  while (unit->state == unit_state::kWalking && frames < 20) {
    updateFor(100);
    ++frames;
  }
  EXPECT_EQ(unit->col, 5);
  EXPECT_EQ(unit->x, 56 * 5 - 22);
  EXPECT_EQ(unit->vx, 0);
  // Arrival clears the destination to 0 as well as the speed.
  EXPECT_EQ(unit->destCol, 0);
  EXPECT_EQ(terrain(4, 3), 1);
  EXPECT_EQ(terrain(5, 3), 21);
}

// Two columns and two rows make four steps, within the move of 6, with at least one turn on the
// way.
TEST_F(PartyClicks, ATurningPathIsWalkedStepByStep) {
  clickCell(3, 3);
  clickCell(5, 5);
  for (int i = 0; i < 100 && unit->state == unit_state::kWalking; ++i) updateFor(50);
  EXPECT_EQ(unit->state, unit_state::kIdle);
  EXPECT_EQ(unit->col, 5);
  EXPECT_EQ(unit->row, 5);
  EXPECT_EQ(unit->x, 56 * 5 - 22);
  EXPECT_EQ(unit->y, 48 * 5 - 35);
  int occupied = 0;
  // The whole board is counted, so a mark left behind on any cell of the path shows up, whichever
  // way round the unit went.
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 17; ++c) occupied += terrain(c, r) == 21;
  EXPECT_EQ(occupied, 1);
  EXPECT_EQ(terrain(5, 5), 21);
}

// Speeds are set by hand, so only the border test decides. At 400 ms, 0.14 gives 56 pixels and
// enters the cell, while 0.1399 gives 55.96 and does not. When both directions would cross, the
// column wins and the row has to wait for a later frame; a sideways move that falls short lets the
// row change.
TEST_F(PartyClicks, ACellIsEnteredWhenTheCellCornerCrossesItsBorderAndOnlyOnceAFrame) {
  struct Case {
    const char* way;
    double vx, vy;
    int col, row;
  };
  // 400 ms at 0.14 (0.12) pixels a millisecond is exactly a cell.
  const Case cases[] = {
      {"left", -0.14, 0, 4, 5},
      {"right", 0.14, 0, 6, 5},
      {"up", 0, -0.12, 5, 4},
      {"down", 0, 0.12, 5, 6},
      {"short of the left", -0.1399, 0, 5, 5},
      {"short of the right", 0.1399, 0, 5, 5},
      {"left before up", -0.14, -0.12, 4, 5},
      {"right before down", 0.14, 0.12, 6, 5},
      {"up when left falls short", -0.1, -0.12, 5, 4},
  };
  for (const Case& c : cases) {
    // Each row gets a new unit on a board whose cells all read 1, so marks from the row before
    // cannot be mistaken for this unit's.
    party().removeUnit(unit);
    scene->map->vacate(3, 3, kOccupantParty);
    for (int r = 0; r < 20; ++r)
      for (int col = 0; col < 17; ++col) scene->map->terrain[r][col] = 1;
    unit = party().addPartyUnit(5, 5, 0, 2);
    unit->state = unit_state::kWalking;
    unit->vx = c.vx;
    unit->vy = c.vy;
    updateFor(400);
    EXPECT_EQ(unit->col, c.col) << c.way;
    EXPECT_EQ(unit->row, c.row) << c.way;
    EXPECT_EQ(terrain(c.col, c.row), 21) << c.way;
    // Only the direction that changed cell is put on the grid; the other may keep the distance it
    // drifted, so it is not compared.
    if (c.col != 5) {
      EXPECT_EQ(unit->x, 56 * c.col - 22) << c.way;
    }
    if (c.row != 5) {
      EXPECT_EQ(unit->y, 48 * c.row - 35) << c.way;
    }
    if (c.col != 5 || c.row != 5) {
      EXPECT_EQ(terrain(5, 5), 1) << c.way;
    }
  }
}

TEST_F(PartyClicks, TheFlyerTakesOffFliesHighAndTakesOrdersOnlyOnceLanded) {
  Unit* flyer = party().addPartyUnit(3, 8, kFlyingCharacter, 2);
  // This is cell (4, 8), right between the flyer and its goal at (5, 8).
  scene->map->terrain[8][4] = 0;  // the flyer's reach ignores the ground between
  clickCell(3, 8);
  ASSERT_EQ(party().selected, flyer);
  EXPECT_NE(code(4, 8), 0);
  clickCell(5, 8);
  EXPECT_EQ(flyer->state, unit_state::kTakingOff);
  // The time runs on through take-off, flight and landing, so the limits of 1000, 3000 and 5000 ms
  // are totals and not limits for each part.
  int ms = 0;
  while (flyer->state == unit_state::kTakingOff && ms < 1000) {
    updateFor(50);
    ms += 50;
  }
  // Each frame lifts 5 pixels. Eight frames reach exactly 40, which does not end the take-off; the
  // ninth passes it, and the lift is set back to 40.
  EXPECT_EQ(ms, 450);  // 0.1 pixels a millisecond, past 40 on the ninth frame
  EXPECT_EQ(flyer->lift, 40);
  EXPECT_EQ(flyer->state, unit_state::kWalking);
  // Confused on the way: its blow (here none) comes only after landing,
  // when it is let go.
  flyer->status = 2;
  while (flyer->state == unit_state::kWalking && ms < 3000) {
    updateFor(50);
    ms += 50;
  }
  EXPECT_EQ(flyer->state, unit_state::kLanding);
  EXPECT_EQ(flyer->col, 5);
  EXPECT_EQ(party().selected, flyer);
  while (flyer->state == unit_state::kLanding && ms < 5000) {
    // Checked before each landing frame: the unit must stay selected until it touches down, even
    // though it is confused.
    EXPECT_EQ(party().selected, flyer);
    updateFor(50);
    ms += 50;
  }
  EXPECT_EQ(flyer->state, unit_state::kIdle);
  EXPECT_EQ(flyer->lift, 0);
  EXPECT_EQ(party().selected, nullptr);
}

}  // namespace
}  // namespace kestrel
