// Playing a cast: the steps, the layers' clocks and frames, the landing of
// the first layer, the quake, the end of the spell and the drawing.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/magic/magic_rig.h"
#include "battle/scene_states.h"
#include "rules/combat.h"

namespace kestrel {
namespace {

using testing::MagicRig;

TEST(SpellPlay, AnEmptyCentredHealReachesItsRingUnitsOneStepAfterAnother) {
  MagicRig m;
  // The caster stands at (1, 1), outside the area around (5, 5), so the three ring units are the
  // ones in reach.
  Unit& caster = m.addUnit(3, 1, 1);
  // Area 1 around the empty (5, 5): ring cells 0, 2 and 3 hold units.
  Unit* ring[] = {&m.addUnit(0, 4, 5), &m.addUnit(1, 6, 5), &m.addUnit(2, 5, 6)};
  // Lowered before the cast so that a heal shows as HP above 100 at the end.
  for (Unit* u : ring) u->stats[stat::kHp] = 100;
  m.unitCasts(caster, 28, 5, 5);
  const auto layers = m.firstLayers();
  ASSERT_EQ(layers.size(), 3u) << "no layer on the empty centre";
  EXPECT_EQ(m.spells().stepsMade, 3);
  // The time at which each cell's layer starts.
  std::map<const Unit*, int> start;
  // One millisecond a turn makes t the spell's own time. The bound of 3000 ends the loop if the
  // spell never goes idle.
  for (int t = 1; t <= 3000 && !m.spells().idle; ++t) {
    m.play(1);
    // The layers are fetched anew each turn. A clock above 0 means the layer has begun, and the
    // count check keeps the first such time for its unit.
    for (const SpellNode* n : m.firstLayers())
      if (n->clock > 0 && !start.count(n->unit)) start[n->unit] = t;
  }
  // Must come before the reads below: operator[] would quietly add a start of 0 for a unit whose
  // layer never ran.
  ASSERT_EQ(start.size(), 3u);
  EXPECT_EQ(start[ring[0]], 1) << "the first struck cell plays at once";
  EXPECT_LE(start[ring[1]] - start[ring[0]], 51) << "the first step comes within 50 ms";
  const int later = start[ring[2]] - start[ring[1]];
  EXPECT_GE(later, 300);
  EXPECT_LE(later, 500);
  for (Unit* u : ring) EXPECT_GT(u->stats[stat::kHp], 100) << "healed";
  EXPECT_EQ(m.spawnsOf(effect_kind::kNumber).size(), 3u);
}

TEST(SpellPlay, LayersRunByTheirDelayAndTheFirstLandsWhenItsStripHasPlayed) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  EnemyUnit& e = m.addEnemy(4, 4);
  m.unitCasts(caster, 9, 4, 4);  // (15, 0) (100, 3): 21 frames each, the second 300 ms later
  // Read after the cast but before any play, so the loop can tell when the first layer lands.
  const int hp = e.stats[enemy_stat::kHp];
  EXPECT_EQ(m.scene->state, kSceneQuake) << "the cast shakes the screen";
  int t = 0, landed = 0;
  // Stays at -1 if no node matches at 280 ms, so the check for 0 also proves that the second layer
  // exists by then.
  double secondAt280 = -1;
  while (!m.spells().idle && t < 5000) {
    m.play(10);
    t += 10;
    if (t == 280) m.spells().forEachNode([&](const SpellNode& n) { if (n.layerIndex == 3) secondAt280 = n.frame; });
    // Landed keeps the first time the HP is seen lower; later turns leave it alone.
    if (!landed && e.stats[enemy_stat::kHp] < hp) landed = t;
  }
  EXPECT_EQ(secondAt280, 0) << "the second layer waits for its delay";
  // 21 frames at 0.015 a millisecond: the strip has played after 1400 ms.
  EXPECT_GE(landed, 1400);
  // Time moves in steps of 10 ms, so the landing may be seen one step after 1400.
  EXPECT_LE(landed, 1410);
  // The second layer starts at 300 ms and needs 1400 ms for its own 21 frames, which makes 1700.
  EXPECT_GE(t, 1700) << "the second layer plays on for its 300 ms";
  EXPECT_LE(t, 1720);
  // From here on, the end of the spell must have cleared what the cast had set.
  EXPECT_EQ(m.spells().targetX, 0);
  EXPECT_EQ(m.spells().targetY, 0);
  EXPECT_EQ(m.spells().freezeTint, 0);
  EXPECT_EQ(m.spells().layerPictures[0], nullptr) << "the pictures are released";
}

TEST(SpellPlay, TheLayersHoldTheQuakeForTheirFirstSecondAndAHalfButNotAboveTwenty) {
  struct Case {
    int8_t stateBefore;
    int playMs;
    int8_t stateAfter;
  };
  // Picture 18 of spell 15 plays 30 frames, two seconds; its clock reaches
  // 15 after 1500 ms. State 21 and above belong to the stage transitions.
  const Case cases[] = {{0, 100, kSceneQuake}, {0, 1600, 0}, {21, 100, 21}};
  for (const Case& c : cases) {
    MagicRig m;
    Unit& caster = m.addUnit(3, 1, 1);
    m.addEnemy(4, 4);
    m.unitCasts(caster, 15, 4, 4);
    // Plays all but the last 100 ms: no turn for 100, fifteen turns or 1500 ms for 1600.
    for (int t = 0; t + 100 < c.playMs; t += 100) m.play(100);
    // Set just before the last frame, so the state read afterwards shows what that one frame did
    // and not what the cast or earlier frames left.
    m.scene->state = c.stateBefore;
    m.play(100);
    EXPECT_EQ(m.scene->state, c.stateAfter) << c.playMs;
    // At 1600 ms the two-second strip still plays, so the state left at 0 comes from the clock
    // passing 15 and not from the spell's end.
    EXPECT_FALSE(m.spells().idle);
  }
}

TEST(SpellPlay, AFrameTimeAbove100MsCountsAs100) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  m.addEnemy(4, 4);
  m.unitCasts(caster, 8, 4, 4);
  m.play(5000);
  const SpellNode& n = *m.firstLayers()[0];
  // 100 ms give a clock of 1.0 and a frame of 1.5; the full 5000 ms would give 50 and 75.
  EXPECT_DOUBLE_EQ(n.clock, 1.0);
  EXPECT_DOUBLE_EQ(n.frame, 1.5);
}

TEST(SpellPlay, AForgottenUnitIsLandedOnByNobody) {
  // The run without forget is the control: it proves that this cast does land on the unit and
  // spawn a number.
  for (const bool forgotten : {false, true}) {
    MagicRig m;
    EnemyUnit& caster = m.addEnemy(10, 8);
    Unit& u = m.addUnit(0, 4, 4);
    m.enemyCasts(caster, 8, 4, 4);
    // Called between the cast and the first play, when nothing has landed yet.
    if (forgotten) m.spells().forget(&u);
    m.playToEnd();
    // Compares two truths: the HP is still 300 exactly when the unit was forgotten.
    EXPECT_EQ(u.stats[stat::kHp] == 300, forgotten);
    EXPECT_EQ(m.spawnsOf(effect_kind::kNumber).empty(), forgotten);
  }
}

TEST(SpellPlay, AForgottenEnemyIsLandedOnByNobody) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  EnemyUnit& e = m.addEnemy(4, 4);
  m.unitCasts(caster, 8, 4, 4);
  m.spells().forget(&e);
  m.playToEnd();
  EXPECT_EQ(e.stats[enemy_stat::kHp], 500);
  EXPECT_TRUE(m.spawnsOf(effect_kind::kNumber).empty());
}

// ---- drawing ----------------------------------------------------------------------

struct Drawn {
  Rect source, dest;
  int kind;
};

// Empties the draw list before drawing, so each call returns the requests of the current state
// alone and a test may call it repeatedly.
std::vector<Drawn> drawnRequests(MagicRig& m) {
  m.scene->drawList.clear();
  m.spells().draw();
  std::vector<Drawn> out;
  for (const DrawRequest& r : m.scene->drawList.takeInDrawingOrder()) out.push_back({r.source, r.dest, r.kind});
  return out;
}

TEST(SpellDraw, ALayerIsDrawnAdditivelyFromItsFrameAndClippedToTheScreen) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 5, 5);
  m.addEnemy(0, 0);
  m.unitCasts(caster, 8, 0, 0);  // picture 15: 162 x 290 at (-54, -200)
  EXPECT_TRUE(drawnRequests(m).empty()) << "frame 0 is not drawn";
  // Three calls, because one call counts for 100 ms at most: 300 ms at 0.015 give frame 4.5, drawn
  // as frame 4.
  m.play(100);
  m.play(100);
  m.play(100);  // frame 4.5
  const auto drawn = drawnRequests(m);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, kDrawAdditive);
  // The strip's frame 4 starts at 648; the screen cuts 54 on the left, 200 on top.
  EXPECT_EQ(drawn[0].source.left, 4 * 162 + 54);
  EXPECT_EQ(drawn[0].source.right, 5 * 162);
  EXPECT_EQ(drawn[0].source.top, 200);
  EXPECT_EQ(drawn[0].source.bottom, 290);
  EXPECT_EQ(drawn[0].dest.left, 0);
  EXPECT_EQ(drawn[0].dest.top, 0);
  // The same size as the source: 810 - 702 = 108 wide and 290 - 200 = 90 high, so clipping does
  // not stretch the picture.
  EXPECT_EQ(drawn[0].dest.right, 108);
  EXPECT_EQ(drawn[0].dest.bottom, 90);
}

TEST(SpellDraw, AFrameAtTheStripsEndIsNotDrawn) {
  MagicRig m;
  Unit& caster = m.addUnit(3, 1, 1);
  m.addEnemy(5, 5);
  m.unitCasts(caster, 8, 5, 5);
  m.play(10);
  SpellNode& n = const_cast<SpellNode&>(*m.firstLayers()[0]);
  // Written straight into the node to hit the border exactly; the fraction is dropped, so 20.99
  // still shows frame 20.
  n.frame = 20.99;
  ASSERT_EQ(drawnRequests(m).size(), 1u);
  EXPECT_EQ(drawnRequests(m)[0].source.left, 20 * 162);
  n.frame = 21;  // not beyond the 21 frames, so still playing, yet past the strip
  EXPECT_TRUE(drawnRequests(m).empty());
  // Zero milliseconds run the update without moving the frame from 21.
  m.play(0);
  EXPECT_FALSE(m.spells().idle) << "the layer stays until beyond its count";
}

}  // namespace
}  // namespace kestrel
