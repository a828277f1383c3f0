// The player's aim of a prepared spell: which cells a click takes for each
// kind of spell, the cost and the caster's casting state, and the cancel.
#include <gtest/gtest.h>

#include "battle/action_parts.h"
#include "battle/magic/magic_rig.h"
#include "battle/party_actions.h"

namespace kestrel {
namespace {

using testing::MagicRig;

// A small fixed field for aiming: the caster at (2, 2), an enemy at (4, 2) and a friend at (2, 4)
// in range, and an enemy at (9, 8) out of it. Tests choose a spell with orderMagic and then click
// through pickTarget, which returns 1 while the order stands and 0 once it has ended.
class SpellAim : public ::testing::Test {
 protected:
  SpellAim() {
    caster = &m.addUnit(3, 2, 2, 2);
    m.addEnemy(4, 2);
    m.addUnit(0, 2, 4);
    m.addEnemy(9, 8);  // beyond every range here
    // Indexed row first: this is the cell at column 2, row 3, directly between the caster and the
    // friend.
    m.scene->map->terrain[3][2] = 0;  // rock in range
  }
  // The spell chosen in the command menu, then a click on a cell.
  int clickWith(int spell, int c, int r) {
    EXPECT_TRUE(orderMagic(*caster, spell));
    return click(c, r);
  }
  int click(int c, int r) {
    // The middle of the cell, as cells are 56 x 48 pixels: column 4 gives x 252. This holds only
    // while the map is not scrolled.
    m.scene->menu->cursorX = 56 * c + 28;
    m.scene->menu->cursorY = 48 * r + 24;
    battleClicks.consumed = false;
    // A click is a button down now that was up before, so the previous states are cleared;
    // otherwise a second click in the same test would look like a held button.
    m.input.prevLeftButton = m.input.prevRightButton = 0;
    m.input.leftButton = 1;
    return m.spells().pickTarget(*caster);
  }
  MagicRig m;
  Unit* caster = nullptr;
};

TEST_F(SpellAim, EachKindOfSpellTakesOnlyTheCellsItCanWorkOn) {
  struct Case {
    int spell, c, r;
    bool taken;
    const char* what;
  };
  const Case cases[] = {
      {8, 4, 2, true, "a harmful spell on an enemy"},
      {8, 3, 3, false, "a harmful spell on an empty cell"},
      {8, 2, 4, false, "a harmful spell on a friend"},
      {8, 9, 8, false, "an enemy beyond the range"},
      {8, 2, 3, false, "rock"},
      {27, 2, 4, true, "a heal on a friend"},
      {27, 2, 2, true, "a heal on the caster itself"},
      {27, 4, 2, false, "a heal on an enemy"},
      {10, 4, 3, true, "an area whose ring holds an enemy"},
      {10, 1, 4, false, "an area with no enemy in it"},
      {28, 1, 4, true, "an area heal whose ring holds a friend"},
      {6, 3, 3, true, "the whole screen on any cell in range"},
  };
  // All cases share one battle, so what a taken cast changes (state, done, facing and MP) is put
  // back before each.
  for (const Case& c : cases) {
    caster->state = unit_state::kIdle;
    caster->done = 0;
    caster->facing = caster->restFacing = 2;
    caster->stats[stat::kMp] = 100;
    // A refused cell also returns 1: the caster goes on choosing, and the clicked cell is still
    // stored as the target.
    EXPECT_EQ(clickWith(c.spell, c.c, c.r), 1) << c.what;
    EXPECT_EQ(caster->state, c.taken ? unit_state::kCasting : unit_state::kChoosingSpellTarget) << c.what;
    EXPECT_EQ(m.spells().targetX, c.c) << c.what;
    EXPECT_EQ(m.spells().targetY, c.r) << c.what;
    if (!c.taken) continue;
    EXPECT_EQ(caster->stats[stat::kMp], 100 - SpellTable[static_cast<std::size_t>(c.spell)].mpCost) << c.what;
    EXPECT_EQ(caster->done, 1);
    EXPECT_EQ(caster->animClock, 0);
    EXPECT_TRUE(battleClicks.consumed);
    EXPECT_EQ(m.scene->ranges->showAttackRange, 0);
    EXPECT_EQ(m.scene->party->acceptClicks, 1);
    // The facing taken while aiming becomes the resting one, so the caster does not turn back
    // after the cast.
    EXPECT_EQ(caster->restFacing, caster->facing);
  }
}

TEST_F(SpellAim, TheCasterTurnsToTheCellUnlessItIsItsOwn) {
  EXPECT_EQ(clickWith(8, 4, 2), 1);
  EXPECT_EQ(caster->facing, 4);
  // The first cast left the caster casting, so it is made idle by hand before it can take a second
  // order.
  caster->state = unit_state::kIdle;
  caster->facing = caster->restFacing = 1;
  EXPECT_EQ(clickWith(27, 2, 2), 1);
  EXPECT_EQ(caster->facing, 1);
}

TEST_F(SpellAim, TooLittleMpEndsTheOrderAsACancelDoes) {
  ASSERT_TRUE(orderMagic(*caster, 8));
  // Lowered only after the order was accepted, so it is the click that finds the MP one point
  // short. Nothing is paid and the turn is not used.
  caster->stats[stat::kMp] = 17;  // the spell costs 18
  EXPECT_EQ(click(4, 2), 0);
  EXPECT_EQ(caster->state, unit_state::kIdle);
  EXPECT_EQ(caster->facing, 2) << "back to its facing";
  EXPECT_EQ(caster->stats[stat::kMp], 17);
  EXPECT_EQ(caster->done, 0);
}

TEST_F(SpellAim, ARightClickCancelsAndTheCommandMenuOpensAgainOnce) {
  ASSERT_TRUE(orderMagic(*caster, 8));
  // Only the current facing changes; restFacing stays 2, and the cancel restores from it.
  caster->facing = 3;  // turned while aiming
  // The cursor lies on the enemy at (4, 2), a cell the spell would accept, so only the right
  // button can be what ends the aim.
  m.scene->menu->cursorX = 56 * 4 + 28;
  m.scene->menu->cursorY = 48 * 2 + 24;
  battleClicks.consumed = false;
  m.input.prevRightButton = 0;
  m.input.rightButton = 1;
  actions::waitingWork(*caster);
  EXPECT_EQ(caster->state, unit_state::kIdle);
  EXPECT_EQ(caster->facing, 2);
  EXPECT_TRUE(battleClicks.consumed) << "the right click is used up";
  EXPECT_EQ(m.scene->menu->state, menu_state::kCommandMenu);
  EXPECT_EQ(m.scene->menu->orderUnit, caster);
  EXPECT_EQ(m.spells().targetX, 0) << "no target stays aimed for the next cast";
  EXPECT_EQ(m.spells().targetY, 0);
  EXPECT_EQ(m.spells().idle, 1);
}

TEST_F(SpellAim, WithoutAClickTheAimGoesOn) {
  ASSERT_TRUE(orderMagic(*caster, 8));
  battleClicks.consumed = false;
  m.input.leftButton = m.input.rightButton = 0;
  EXPECT_EQ(m.spells().pickTarget(*caster), 1);
  EXPECT_EQ(caster->state, unit_state::kChoosingSpellTarget);
}

}  // namespace
}  // namespace kestrel
