// The special attacks: the number a character really performs and the
// picture it loads, the wait for the zoom, the hits split over the damage,
// and the large special that ends with the spell it plays beside.
#include <gtest/gtest.h>

#include "battle/actions/action_rig.h"
#include "battle/party_actions.h"
#include "battle/scene_zoom.h"
#include "battle/script_link.h"
#include "rules/combat.h"
#include "rules/super_attack_table.h"

namespace kestrel {
namespace {

using testing::ActionRig;

// Takes special attacks from loading to their end. loadSpecial settles the number a character may
// perform, its picture and the small or large state; when reached through the zoom state, it waits
// until the scene's zoom has moved on, and the expected damage is worked out as well. A small
// special shows that damage in parts and then strikes one real blow, while a large one waits for
// the magic circle and then for the spell player. The party holds the number, picture, damage and
// target between these steps, so they must be set before the frame that reads them.
TEST(ForcedSpecial, EachCharacterPerformsItsOwn) {
  struct Case {
    int character, asked, performed;
    int8_t state;
  };
  // A number outside the character's own set is replaced: character 0 asking for 4 performs 0, and
  // character 1 asking for 5 performs 2. The state follows the number performed, not the one asked
  // for: 9 and 10 are large here, the rest small.
  const Case cases[] = {
      {0, 1, 1, unit_state::kSpecialSmall},   {0, 0, 0, unit_state::kSpecialSmall},
      {0, 4, 0, unit_state::kSpecialSmall},   {1, 3, 3, unit_state::kSpecialSmall},
      {1, 5, 2, unit_state::kSpecialSmall},   {2, 1, 6, unit_state::kSpecialSmall},
      {3, 1, 9, unit_state::kSpecialLarge},   {4, 9, 10, unit_state::kSpecialLarge},
      {5, 0, 5, unit_state::kSpecialSmall},   {8, 7, 7, unit_state::kSpecialSmall},
      {9, 10, 10, unit_state::kSpecialLarge},
  };
  for (const Case& c : cases) {
    ActionRig a;
    Unit& u = a.addUnit(c.character, 3, 3, 2);
    a.party().specialNumber = c.asked;
    loadSpecial(u, 0);  // 0 keeps the number already set
    EXPECT_EQ(a.party().specialNumber, c.performed) << c.character << " asked " << c.asked;
    EXPECT_EQ(u.state, c.state) << c.character << " asked " << c.asked;
    ASSERT_NE(a.party().specialPicture, nullptr);
  }
}

TEST(SpecialPicture, TheLateLookAddsBOnlyWhereTheRowHasOne) {
  struct Case {
    int character, special, facing;
    bool late;
    const char* file;
  };
  // The name is built from the two-digit special, a b for the late look, and the facing: special
  // 2, late, facing 4 gives super02b_4.
  const Case cases[] = {
      {1, 2, 4, true, "super02b_4.pxr"},
      {1, 3, 1, true, "super03_1.pxr"},  // no late look in the row
      {1, 2, 3, false, "super02_3.pxr"},
      {8, 10, 2, true, "super10b_2.pxr"},
  };
  for (const Case& c : cases) {
    ActionRig a;
    // The story is global, so every case sets the flag, including to false, before loadSpecial
    // reads it.
    story.lateStory = c.late;
    // The file is written under the expected name before loading, so a surface that is not null
    // shows that the loader asked for that very name.
    testing::writePicture(a.rig.files.path(std::string("magic/sm/") + c.file), testing::stripedPicture(64, 32));
    Unit& u = a.addUnit(c.character, 3, 3, c.facing);
    loadSpecial(u, c.special);
    ASSERT_NE(a.party().specialPicture, nullptr);
    EXPECT_NE(a.party().specialPicture->sp_surface, nullptr) << c.file;
    EXPECT_EQ(a.party().specialPicture->file.filename().string(), c.file);
  }
}

class SpecialTest : public ::testing::Test {
 protected:
  // A special under way against an enemy, as state 14 leaves it.
  Unit& specialAgainst(int character, int spell, EnemyUnit* target) {
    Unit& u = a.addUnit(character, 3, 3, 4);
    a.party().selected = &u;
    a.party().chosenSpell = static_cast<int8_t>(spell);
    // Specials are numbered from the first special spell, so spell 51 becomes special 2. Tests
    // that call loadSpecial with 0 afterwards rely on this number being set.
    a.party().specialNumber = spell - kFirstSpecialSpell;
    a.party().enemyTarget = target;
    u.state = unit_state::kSpecialZoom;
    return u;
  }

  ActionRig a;
};

TEST_F(SpecialTest, TheZoomWaitHoldsTheClockThenLoadsAndForecasts) {
  EnemyUnit& e = a.addEnemy(4, 3, 4, 999);
  Unit& u = specialAgainst(1, 51, &e);
  // While the zoom waits for the pan, 50 ms pass without moving the clock, so the picture will
  // start at its first frame.
  a.scene->zoomStage = kZoomWaitForPan;
  a.tick(u, 50);
  EXPECT_EQ(u.state, unit_state::kSpecialZoom);
  EXPECT_EQ(u.animClock, 0);
  a.scene->zoomStage = kZoomIn;
  seedRandom(1);
  a.tick(u);
  EXPECT_EQ(u.state, unit_state::kSpecialSmall);
  // The forecast: power 2.8 on a base of 15, from behind.
  EXPECT_EQ(a.party().specialDamage, static_cast<int>(15 * 2.8 * 1.4));
  EXPECT_EQ(e.stats[enemy_stat::kHp], 999) << "the forecast changes nothing";
}

TEST_F(SpecialTest, FiveHitsOf103DamageShowFiveTwenties) {
  EnemyUnit& e = a.addEnemy(4, 3, 4, 999);
  Unit& u = specialAgainst(1, 51, &e);
  loadSpecial(u, 0);
  // This replaces any forecast: 103 over five hits is 20 each, and the remainder of 3 is not
  // shown. The numbers are for display; the closing blow reckons its own damage.
  a.party().specialDamage = 103;
  a.scene->zoomStage = kZoomHeld;
  std::vector<double> hitClocks;
  while (u.state == unit_state::kSpecialSmall) {
    const size_t before = a.spawnsOf(effect::kNumber).size();
    a.tick(u);
    // The clock is noted after the tick and just while the special still runs. In its last frame
    // the unit is already idle, so the fifth hit adds a number but no clock.
    if (a.spawnsOf(effect::kNumber).size() > before && u.state == unit_state::kSpecialSmall)
      hitClocks.push_back(u.animClock);
  }
  const auto numbers = a.spawnsOf(effect::kNumber);
  ASSERT_EQ(numbers.size(), 6u) << "five hits, then the blow's own number";
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(numbers[i].param, 20);
    EXPECT_EQ(numbers[i].y, e.centreY - 35);
  }
  ASSERT_EQ(hitClocks.size(), 4u) << "the fifth hit shows in the frame the picture ends";
  const int times[] = {4, 6, 9, 12};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_GE(hitClocks[i], times[i]);
    // A hit comes in the first frame whose clock reaches its mark, so the reading may overshoot by
    // part of a frame; 0.2 is the room allowed.
    EXPECT_LT(hitClocks[i], times[i] + 0.2);
  }
  EXPECT_EQ(a.spawnsOf(4).size(), 5u) << "special 2's effect on the attacker";
  EXPECT_EQ(e.knockDir, 4);
  // The enemy began facing 4, its back to the attacker. Turned to 3 it loses the 1.4 for a blow
  // from behind, so it takes 42 and not the 58 of a forecast made before the hits.
  EXPECT_EQ(e.facing, 3);
  EXPECT_EQ(a.scene->zoomStage, kZoomOut);
  // The hits turned the enemy to its attacker: the blow lands from the front.
  EXPECT_EQ(e.stats[enemy_stat::kHp], 999 - static_cast<int>(15 * 2.8));
  EXPECT_EQ(a.party().chosenSpell, 0);
  EXPECT_EQ(a.party().specialPicture, nullptr);
  EXPECT_EQ(a.party().enemyTarget, nullptr);
  EXPECT_EQ(a.party().selected, nullptr);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.scene->menu->hoverEnemy, &e);
}

TEST_F(SpecialTest, HitsWithoutATargetShowNothingAndTheSequenceEnds) {
  Unit& u = specialAgainst(0, 49, nullptr);
  loadSpecial(u, 0);
  a.party().specialDamage = 50;
  a.runUntilIdle(u);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_TRUE(a.scene->spawned.empty());
  // Even with nobody to hit, the end of the sequence must send the zoom out, or the view would
  // stay on an attack that is over.
  EXPECT_EQ(a.scene->zoomStage, kZoomOut);
}

TEST_F(SpecialTest, TheLargeSpecialLoopsUntilTheCircleEndsThenWaitsForTheSpell) {
  Unit& u = a.addUnit(3, 3, 3, 2);
  a.party().selected = &u;
  loadSpecial(u, 9);
  ASSERT_EQ(u.state, unit_state::kSpecialLarge);
  EffectLayer& fx = *a.scene->effects;
  fx.circleState = kCirclePlaying;
  // Twelve seconds go by in steps of 40 ms and the clock stays below 18, so the frames repeat for
  // as long as the circle plays.
  for (int i = 0; i < 300; ++i) {
    a.tick(u, 40);
    ASSERT_LT(u.animClock, 18);
  }
  fx.circleState = kCircleEnded;
  // The spell player must look busy before the hand-over; otherwise the special could end as soon
  // as it passes the spell on.
  a.scene->spells->idle = 0;  // the spell plays once it is handed over
  u.animClock = 10;
  do {
    a.tick(u);
    // The circle has ended already, but it is taken over in the tick that carries the clock past
    // 17. Up to then the picture keeps playing its round.
    ASSERT_EQ(fx.circleState, u.animClock > 17 ? kCircleTakenOver : kCircleEnded) << u.animClock;
  } while (u.animClock <= 17);
  a.tick(u);
  EXPECT_EQ(fx.circleState, kCircleTakenOver);
  EXPECT_EQ(u.state, unit_state::kSpecialLarge);
  // The spell player falling idle releases everything in one tick: the circle, the picture, the
  // selection and the unit's state.
  a.scene->spells->idle = 1;
  a.tick(u);
  EXPECT_EQ(fx.circleState, kCircleIdle);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.party().specialPicture, nullptr);
  EXPECT_EQ(a.party().selected, nullptr);
}

TEST_F(SpecialTest, ThePictureDrawsItsFrameInPlaceOfTheBody) {
  // The sheet holds 18 frames side by side, each 130 wide and 96 high.
  testing::writePicture(a.rig.files.path("magic/sm/super01_4.pxr"), testing::stripedPicture(130 * 18, 96));
  Unit& u = a.addUnit(0, 3, 3, 4);
  loadSpecial(u, 1);
  u.animClock = 5.7;
  drawSpecial(u);
  auto order = a.scene->drawList.takeInDrawingOrder();
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0].kind, 0);
  // Clock 5.7 is cut to frame 5, which starts at 5 x 130 = 650 and ends at 780.
  EXPECT_EQ(order[0].source, (Rect{650, 0, 780, 96}));
  EXPECT_EQ(order[0].dest.left, static_cast<int>(u.x) - 15);
  EXPECT_EQ(order[0].dest.top, static_cast<int>(u.y) - 12);
  // Past the picture's last frame, and while the frame is captured, nothing.
  u.animClock = 18.2;
  drawSpecial(u);
  u.animClock = 2;
  a.scene->captureRequest = 1;
  drawSpecial(u);
  EXPECT_TRUE(a.scene->drawList.takeInDrawingOrder().empty());
}

}  // namespace
}  // namespace kestrel
