// The weapon blows: the sword's damage as the rules reckon it, the bow's
// arrow, the spear's pierce, blows that have lost their target, and the end
// every order shares.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actions/action_rig.h"
#include "battle/party_actions.h"
#include "rules/combat.h"

namespace kestrel {
namespace {

using testing::ActionRig;

// Plays weapon blows frame by frame on a rig and reads back hit points, spawned effects and the
// party's pointers. strikeAt leaves the party as a finished aim would, with the unit selected and
// the enemy chosen; a.tick or runUntilIdle then carries the unit through its blow. The target has
// to be in place before the frame of the hit, because the blow drops the pointer once it has
// struck. The sword and spear hit by their own clock, while the bow waits on the effect layer's
// arrow state. The BlowRules tests build a new rig for each case, so no damage or status carries
// over.
class BlowTest : public ::testing::Test {
 protected:
  // A unit in its blow at an enemy it has already chosen.
  void strikeAt(Unit& u, EnemyUnit& e, int8_t state = unit_state::kAttack) {
    a.party().selected = &u;
    a.party().enemyTarget = &e;
    u.state = state;
    u.done = 1;
  }
  int hpOf(const EnemyUnit& e) const { return e.stats[enemy_stat::kHp]; }

  ActionRig a;
};

TEST(BlowRules, ASwordBlowTakesWhatTheRulesReckonUnderTheSeed) {
  struct Case {
    int8_t state;
    uint32_t seed;
  };
  // Struck from behind (both face right): no miss, the direction factor 1.4.
  for (const Case c : {Case{unit_state::kAttack, 3}, Case{unit_state::kAttack, 11}, Case{unit_state::kCounter, 5}}) {
    ActionRig rig;
    Unit& u = rig.addUnit(0, 3, 3, 4);
    EnemyUnit& e = rig.addEnemy(4, 3, 4, 300);
    rig.party().enemyTarget = &e;
    u.state = c.state;
    seedRandom(c.seed);
    // The copy is taken after seeding and before the first frame, so it gives the same draws as
    // the blow without advancing the game's own generator. Taken any later, it could be out of
    // step.
    RandomGenerator copy = gameRandom;
    // The first draw of a blow is its multiplier's d10; a counter has none.
    const double m = c.state == unit_state::kCounter ? 0.35 : (copy.next() % 10 == 9 ? 1.8 : 0.9);
    const int base = 20 - 5;
    // With a base of 15, a usual draw gives 15 x 0.9 x 1.4 = 18.9, cut to 18; a draw ending in 9
    // gives 37.8, cut to 37; the counter gives 7.35, cut to 7. The cast drops the fraction after
    // the whole product, so rounding between the factors would change the result.
    const int expected = std::max(1, static_cast<int>(base * m * 1.0 * 1 * 1.4));
    rig.runUntilIdle(u);
    EXPECT_EQ(e.stats[enemy_stat::kHp], 300 - expected) << int(c.state) << " seed " << c.seed;
    EXPECT_EQ(rig.scene->menu->hoverEnemy, &e) << "the struck enemy shows in the small box";
  }
}

TEST_F(BlowTest, TheSwordStrikesOnceWhenItsClockPassesFourAndEndsAtEight) {
  Unit& u = a.addUnit(0, 3, 3, 4);
  EnemyUnit& e = a.addEnemy(4, 3, 4);
  strikeAt(u, e);
  // The hit points are checked before each tick, so the enemy must be whole as long as the clock
  // reads 4 or less. The tick that carries the clock past 4 ends the loop and has already struck.
  while (u.animClock <= 4) {
    EXPECT_EQ(hpOf(e), 200);
    a.tick(u);
  }
  // No seed is set here, so the damage itself is unknown; it is kept to compare with the value at
  // the end of the animation.
  const int after = hpOf(e);
  EXPECT_LT(after, 200);
  const auto slash = a.spawnsOf(0);  // character 0's hit effect
  ASSERT_EQ(slash.size(), 1u);
  EXPECT_EQ(slash[0].x, u.centerX);
  EXPECT_EQ(slash[0].param, 4);
  ASSERT_EQ(a.spawnsOf(effect::kImpact).size(), 1u);
  EXPECT_EQ(a.spawnsOf(effect::kImpact)[0].x, e.centreX);
  EXPECT_EQ(a.party().enemyTarget, nullptr);
  a.runUntilIdle(u);
  EXPECT_EQ(hpOf(e), after) << "one blow only";
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.party().selected, nullptr);
}

TEST_F(BlowTest, TheSpearPiercesToTheEnemyBehindOnTheNextFrame) {
  Unit& u = a.addUnit(7, 3, 3, 4);
  EnemyUnit& first = a.addEnemy(4, 3, 4);
  EnemyUnit& second = a.addEnemy(5, 3, 4);
  // Effect 3 is also the spear's slash; the far hit's one marks the cell between.
  auto middles = [&] {
    int n = 0;
    // The unit stands in column 3 and its enemies in columns 4 and 5, so an effect centred on
    // column 4, row 3 marks the cell the spear passes through. The comparison adds 1 for a match
    // and 0 otherwise.
    for (const auto& s : a.spawnsOf(effect::kSpearMiddle))
      n += s.x == actions::cellCentreX(4) && s.y == actions::cellCentreY(3);
    return n;
  };
  strikeAt(u, first);
  while (hpOf(first) == 200) a.tick(u);
  EXPECT_EQ(hpOf(second), 200) << "not in the same frame";
  // The first hit hands the target pointer on to the second enemy instead of clearing it. That
  // pointer carries the pierce into the next frame.
  EXPECT_EQ(a.party().enemyTarget, &second);
  EXPECT_EQ(middles(), 0);
  a.tick(u);
  EXPECT_LT(hpOf(second), 200);
  EXPECT_EQ(middles(), 1);
  EXPECT_EQ(a.spawnsOf(effect::kImpact).size(), 2u);
  EXPECT_EQ(a.party().enemyTarget, nullptr) << "the pierce goes no farther";
  a.runUntilIdle(u);
  EXPECT_EQ(a.spawnsOf(effect::kImpact).size(), 2u);
}

TEST_F(BlowTest, TheSpearWithNobodyBehindStrikesOnce) {
  Unit& u = a.addUnit(7, 3, 3, 1);
  // The unit looks up from (3, 3) at an enemy on (3, 2), so the pierce would go to (3, 1), which
  // is empty.
  EnemyUnit& e = a.addEnemy(3, 2, 1);
  strikeAt(u, e);
  a.runUntilIdle(u);
  EXPECT_EQ(a.spawnsOf(effect::kImpact).size(), 1u);
}

TEST_F(BlowTest, TheBowHoldsItsFrameUntilTheArrowArrives) {
  Unit& archer = a.addUnit(6, 2, 3, 4);
  EnemyUnit& e = a.addEnemy(5, 3, 4);
  strikeAt(archer, e);
  EffectLayer& fx = *a.scene->effects;
  while (fx.arrowState == kArrowIdle) {
    // This bounds the wait: if no arrow has left by clock 3.2, the assertion leaves the test
    // instead of looping for ever.
    ASSERT_LE(archer.animClock, 3.2);
    a.tick(archer);
  }
  EXPECT_EQ(fx.arrowState, kArrowFlying);
  EXPECT_EQ(fx.arrowTargetX, e.centreX);
  EXPECT_EQ(fx.arrowTargetY, e.centreY);
  ASSERT_EQ(a.spawnsOf(effect::kArrow).size(), 1u);
  EXPECT_EQ(a.spawnsOf(effect::kBowFlash).size(), 1u);
  EXPECT_EQ(a.spawnsOf(effect::kArrow)[0].param, 4);
  // Thirty seconds pass in steps of 150 ms, yet the clock stands at exactly 4 and no damage falls,
  // so time alone cannot finish a bow shot.
  for (int i = 0; i < 200; ++i) a.tick(archer, 150);
  EXPECT_EQ(archer.state, unit_state::kAttack);
  EXPECT_EQ(archer.animClock, 4);
  EXPECT_EQ(hpOf(e), 200);
  // The arrival is set by hand. The single tick after it deals the damage, frees the arrow and
  // ends the order, with no remaining animation to play.
  fx.arrowState = kArrowArrived;
  a.tick(archer);
  EXPECT_LT(hpOf(e), 200);
  EXPECT_EQ(fx.arrowState, kArrowIdle);
  EXPECT_EQ(archer.state, unit_state::kIdle);
  EXPECT_EQ(a.party().enemyTarget, nullptr);
  EXPECT_EQ(a.scene->menu->hoverEnemy, &e);
  EXPECT_EQ(a.spawnsOf(effect::kImpact).size(), 1u);
}

TEST_F(BlowTest, ABowWithoutATargetEndsAtOnce) {
  Unit& archer = a.addUnit(6, 2, 3, 4);
  a.party().selected = &archer;
  archer.state = unit_state::kAttack;
  a.tick(archer);
  EXPECT_EQ(archer.state, unit_state::kIdle);
  EXPECT_EQ(a.party().selected, nullptr);
  EXPECT_TRUE(a.scene->spawned.empty());
}

TEST_F(BlowTest, ABlowWhoseTargetIsGoneShowsNothingAndStillEnds) {
  Unit& u = a.addUnit(0, 3, 3, 4);
  u.state = unit_state::kAttack;
  a.party().selected = &u;
  a.runUntilIdle(u);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_TRUE(a.scene->spawned.empty());
}

TEST(BlowRules, AnOrderEndsWithThePoisonStepButAConfusedBlowDoesNot) {
  for (const int8_t state : {unit_state::kAttack, unit_state::kConfusedAttack}) {
    ActionRig rig;
    Unit& u = rig.addUnit(0, 3, 3, 4);
    u.status = 1;  // poisoned
    u.state = state;
    rig.party().selected = &u;
    rig.runUntilIdle(u);
    EXPECT_EQ(u.state, unit_state::kIdle);
    EXPECT_EQ(rig.party().selected, nullptr);
    // One poison step takes 10 of the 100 hit points. The confused blow also returns to idle and
    // clears the selection, but leaves the full 100.
    EXPECT_EQ(u.stats[stat::kHp], state == unit_state::kAttack ? 90 : 100) << int(state);
  }
}

TEST_F(BlowTest, AConfusedUnitStrikesAFriendWithTheFellowRule) {
  Unit& u = a.addUnit(0, 3, 3, 4);
  Unit& friendUnit = a.addUnit(1, 4, 3, 4);
  // A confused blow at a friend finds its victim through unitTarget; enemyTarget stays unset here.
  a.party().unitTarget = &friendUnit;
  u.state = unit_state::kConfusedAttack;
  a.runUntilIdle(u);
  EXPECT_LT(friendUnit.stats[stat::kHp], 100);
  EXPECT_EQ(friendUnit.state, reaction::kStruck);
  EXPECT_EQ(a.scene->menu->hoverUnit, &friendUnit);
  EXPECT_EQ(a.party().unitTarget, nullptr);
}

}  // namespace
}  // namespace kestrel
