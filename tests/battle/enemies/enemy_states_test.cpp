// What each enemy state shows and does: the sheet's column, the draw kind
// and depth, the knock-back, the fall, the cast and the special attack.
#include "battle/enemy_rules.h"
#include "battle/scene_zoom.h"
#include "battle/transitions.h"
#include "enemy_rig.h"
#include "map/draw_list.h"
#include "rules/super_attack_table.h"

namespace kestrel::testing {
namespace {

// The function is called directly, with no battle behind it. Status changes the column only in the
// state 0 rows: at clock 1.5, status 3 gives column 6 and status 4 gives column 0, while state 2
// with status 3 still follows its clock.
TEST(EnemyStates, EachStateShowsItsColumnOfTheSheet) {
  struct Case {
    int state;
    double clock;
    int status;
    // Set only in state 7 rows. Without the flag a clock of 40.0 is back on column 12; with it the
    // columns run 13, 9 and then 7, which still holds at 700.0.
    bool noWeapon;
    int column;
  } cases[] = {
      {0, 1.5, 0, false, 1},  {0, 1.5, 3, false, 6},  {0, 1.5, 4, false, 0},  {1, 3.2, 0, false, 3},
      {4, 1.2, 0, false, 3},  {5, 0.4, 0, false, 2},  {14, 1.7, 0, false, 1}, {14, 5.0, 0, false, 1},
      {2, 2.5, 0, false, 9},  {2, 9.0, 0, false, 11}, {11, 0.0, 0, false, 7}, {15, 4.9, 0, false, 11},
      {3, 2.0, 0, false, 5},  {6, 2.0, 0, false, 4},  {8, 1.0, 0, false, 5},  {9, 2.9, 0, false, 5},
      {10, 1.0, 0, false, 5}, {7, 0.5, 0, false, 12}, {7, 5.0, 0, false, 13}, {7, 40.0, 0, false, 12},
      {7, 6.0, 0, true, 13},  {7, 9.0, 0, true, 9},   {7, 700.0, 0, true, 7}, {2, 3.0, 3, false, 10},
  };
  // A clock past a state's last frame must not run into a neighbouring column: state 2 gives 9 at
  // 2.5 and 10 at 3.0, and at 9.0 it stays on 11.
  for (const Case& c : cases)
    EXPECT_EQ(enemySheetColumn(c.state, c.clock, c.status, c.noWeapon), c.column)
        << "state " << c.state << " clock " << c.clock << " status " << c.status;
}

// The kind depends on state and cell together. A transe value of 2 turns a walking enemy
// see-through but not a standing one or one at altitude 25, and state 7 blinks even on a cell of
// 3, where state 0 is see-through.
TEST(EnemyStates, TheDrawnFrameKindAndDepthFollowTheStateAndTheCell) {
  struct Case {
    int state;
    int transe;
    double altitude;
    int kind;
  } cases[] = {
      {0, 1, 0, kDrawKeyed},    {0, 2, 0, kDrawKeyed},  {1, 2, 0, kDrawSeeThrough}, {0, 3, 0, kDrawSeeThrough},
      {7, 3, 0, kDrawBlinking}, {1, 1, 40, kDrawKeyed}, {5, 2, 25, kDrawKeyed},
  };
  for (const Case& c : cases) {
    EnemyRig r;
    EnemyUnit& e = r.enemy(20, 3, 4, 3);
    e.state = static_cast<int8_t>(c.state);
    e.altitude = c.altitude;
    e.animClock = 1.2;
    // The grid is indexed row first, so [4][3] is the cell at column 3, row 4 where the enemy was
    // placed.
    r.scene->map->transeInfo[4][3] = static_cast<uint8_t>(c.transe);
    r.scene->drawList.clear();
    r.list().draw();
    auto requests = r.scene->drawList.takeInDrawingOrder();
    ASSERT_EQ(requests.size(), 1u);
    const DrawRequest& q = requests[0];
    // The column comes from the same function the drawing relies on, so this test covers where the
    // frame is cut and placed; the mapping itself is covered by the test above.
    const int column = enemySheetColumn(c.state, 1.2, 0, false);
    // The cell's top less the altitude. Row 4 gives 192 - 35 = 157, and an altitude of 40 lifts
    // the picture to 117.
    const int sy = 4 * 48 - 35 - static_cast<int>(c.altitude);
    EXPECT_EQ(q.kind, c.kind) << c.state << "/" << c.transe;
    EXPECT_EQ(q.source.left, 100 * column);
    EXPECT_EQ(q.source.top, 72 * 2) << "facing 3 is the third row";
    EXPECT_EQ(q.dest.top, sy);
    // Adding twice the altitude undoes the lift and then goes as far below the ground line: at
    // altitude 40 the depth is 117 + 80 = 197 plus the offset, against 157 for the same enemy on
    // the ground.
    EXPECT_EQ(static_cast<int>(q.depth), sy + static_cast<int>(2 * c.altitude) + kDepthOffset);
    EXPECT_EQ(battleShared.unitsBusy, c.state != 0 ? 1 : 0);
    // The counter is shared by all battles and only frame() zeroes it. This test calls draw()
    // directly, so it clears the counter by hand to keep one case from counting into the next.
    battleShared.unitsBusy = 0;
  }
}

TEST(EnemyStates, ADemonDrawsEachStateFromItsRowOfTheBody) {
  struct Case {
    int state;
    double clock;
    int row, column;
  } cases[] = {{0, 3.5, 0, 3},  {0, 9.2, 0, 1},  {17, 5.5, 1, 5}, {17, 8.4, 1, 7}, {18, 10.0, 2, 2},
               {19, 1.0, 3, 1}, {20, 2.5, 4, 2}, {3, 2.0, 0, 2},  {7, 1.0, 0, 1}};
  // Idle wraps over eight frames, so 9.2 shows column 1, and state 18 wraps too, 10.0 showing
  // column 2. State 17 holds its last frame instead: 8.4 shows column 7. States 3 and 7 have no
  // row of their own and use row 0.
  for (const Case& c : cases) {
    EXPECT_EQ(bodyRowOf(c.state), c.row) << c.state;
    EXPECT_EQ(bodyColumn(c.state, c.clock), c.column) << c.state << " at " << c.clock;
  }
  EnemyRig r;
  // Type 41 draws from bossPicture[1]. The rig writes devil1 as 2104 x 1425, which is eight
  // columns of 263 by five rows of 285.
  EnemyUnit& demon = r.enemy(41, 5, 6);
  demon.state = 19;
  demon.animClock = 2.5;
  r.scene->drawList.clear();
  r.list().draw();
  auto requests = r.scene->drawList.takeInDrawingOrder();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].surface, r.list().bossPicture[1]->sp_surface.get());
  // Clock 2.5 selects column 2 and state 19 selects row 3, so the cut starts at 526, 855.
  EXPECT_EQ(requests[0].source.left, 2 * 263);
  EXPECT_EQ(requests[0].source.top, 3 * 285);
  EXPECT_EQ(requests[0].source.bottom, 4 * 285);
}

TEST(EnemyStates, ASpecialDrawsItsPictureInsteadOfTheSheet) {
  struct Case {
    int state;
    int capture;
    int kind;  // -1: nothing drawn
  } cases[] = {{12, 0, kDrawKeyed}, {16, 0, kDrawBlinking}, {12, 1, -1}};
  for (const Case& c : cases) {
    EnemyRig r;
    // The file has to exist before the Sprite below is built from the name for special 6 and
    // facing 4; the assertion on its surface catches a mismatch between the two names.
    writePicture(r.rig.files.path("magic/sm/super06_4.pxr"), stripedPicture(130 * 18, 96));
    EnemyUnit& e = r.enemy(15, 4, 4, 4);
    r.list().specialIndex = 6;
    r.list().specialPicture = std::make_unique<Sprite>(enemySpecialName(6, 4, false), 0, 0, 0, 0, 0, 1);
    ASSERT_TRUE(r.list().specialPicture->sp_surface);
    e.state = static_cast<int8_t>(c.state);
    e.animClock = 3.4;
    // With a capture requested, the special is left out of the draw list altogether, so the case
    // with kind -1 ends at the empty list.
    r.scene->captureRequest = c.capture;
    r.scene->drawList.clear();
    r.list().draw();
    auto requests = r.scene->drawList.takeInDrawingOrder();
    if (c.kind < 0) {
      EXPECT_TRUE(requests.empty()) << "not drawn into the captured screen";
      continue;
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, c.kind);
    EXPECT_EQ(requests[0].surface, r.list().specialPicture->sp_surface.get());
    EXPECT_EQ(requests[0].source.left, 3 * 130);
    // The picture starts 15 pixels left of the unit's own x: 4 * 56 - 22 = 202, so 187. Its depth
    // is that of the cell's top, 157, plus 20.
    EXPECT_EQ(requests[0].dest.left, 4 * 56 - 22 - 15);
    EXPECT_EQ(static_cast<int>(requests[0].depth), 4 * 48 - 35 + 20 + kDepthOffset);
  }
}

TEST(EnemyStates, TheClocksRunAtTheirRatesAndWrap) {
  struct Case {
    int type, state, status, dt;
    double clock, statusClock;
    double expectClock, expectStatusClock;
  } cases[] = {
      {15, 2, 0, 50, 1.0, 0, 1.4, 0.35},  // a blow's fixed 0.008 a millisecond
      {15, 2, 0, 200, 1.0, 0, 1.8, 1.4},  // at most 0.8 in a long frame
      {15, 0, 0, 100, 1.9, 0, 0.4, 0.7},  // the idle pair at the enemy's own 0.005
      {40, 0, 0, 100, 7.9, 0, 0.4, 0.7},  // a demon idles through eight frames
      {15, 1, 0, 100, 1.9, 0, 0.4, 0.7},  // the walking pair too
      {15, 0, 2, 100, 0, 3.8, 0.5, 0.5},  // confusion's mark wraps at 4
      {15, 0, 5, 100, 0, 1.8, 0.5, 0.5},  // weakness's at 2
      {15, 0, 1, 100, 0, 5.8, 0.5, 0.5},  // the others' at 6
  };
  // The status clock gains 0.007 a millisecond whatever the status is; only its wrap differs. For
  // confusion, 3.8 + 0.7 = 4.5 wraps at 4 to 0.5.
  for (const Case& c : cases) {
    EnemyRig r;
    EnemyUnit& e = r.enemy(c.type, 5, 5);
    e.animRate = 0.005;
    e.state = static_cast<int8_t>(c.state);
    e.status = static_cast<int8_t>(c.status);
    e.animClock = c.clock;
    e.statusClock = c.statusClock;
    // 10 of 200 HP is 5 percent. With more than 30 percent the weakness would be cleared and its
    // row would no longer test the wrap at 2.
    e.stats[enemy_stat::kHp] = 10;  // weak and still low
    r.scene->frameDeltaMs = c.dt;
    r.list().update();
    EXPECT_NEAR(e.animClock, c.expectClock, 1e-9) << c.state << " " << c.dt;
    EXPECT_NEAR(e.statusClock, c.expectStatusClock, 1e-9) << c.status;
  }
}

// In whole percents, as every share of HP the rules test.
TEST(EnemyStates, WeaknessEndsOnceHpIsBackAboveThirtyPercent) {
  // Of 200 HP, 61 is 30.5 percent and counts as 30, which is not above the limit; 62 is 31 percent
  // and ends the weakness.
  for (const int hp : {61, 62}) {
    EnemyRig r;
    EnemyUnit& e = r.enemy(15, 5, 5, 4, 200);
    e.status = 5;
    e.stats[enemy_stat::kHp] = hp;
    r.frame();
    EXPECT_EQ(e.status, hp > 61 ? 0 : 5) << hp;
  }
}

TEST(EnemyStates, TheKnockBackStepsPastEachTimeAndEndsWhereItBegan) {
  struct Case {
    int type, state, after;
  } cases[] = {{15, 3, 0}, {15, 6, 0}, {15, 10, 11}, {41, 3, 19}};
  for (const Case& c : cases) {
    EnemyRig r;
    EnemyUnit& e = r.enemy(c.type, 5, 5);
    // The offsets are applied to the drawn position only for a time, so the starting x is kept to
    // check that the enemy returns to it exactly.
    const double x = e.posX;
    e.state = static_cast<int8_t>(c.state);
    e.knockDir = 4;  // pushed to the left
    if (c.type == 41) {
      // The demon's states run in the draw, so a whole frame is needed, not just the list's
      // update.
      r.frame(20);
      EXPECT_EQ(e.state, 19) << "a demon shows its struck row instead";
      EXPECT_EQ(e.posX, x);
      continue;
    }
    // A step is taken only once the timer is greater than its time: nothing moves at 20 ms, and 21
    // ms gives the first offset of 10.
    r.frame(20);
    EXPECT_EQ(e.posX, x) << "at 20 ms the first step is not yet past";
    r.frame(1);
    EXPECT_EQ(e.posX, x + 10);
    while (e.timer < 220) r.frame(1);
    // At 220 ms the last offset, -1, still holds. One millisecond more restores x, zeroes the
    // timer and sets the next state, which is 11 for state 10 and 0 for states 3 and 6.
    EXPECT_EQ(e.posX, x - 1);
    EXPECT_EQ(e.state, c.state);
    r.frame(1);
    EXPECT_EQ(e.posX, x);
    EXPECT_EQ(e.state, c.after);
    EXPECT_EQ(e.timer, 0);
  }
}

TEST(EnemyStates, AFallenEnemyLeavesAndTheStageEndWaitsForAPlayingSpell) {
  for (const int idle : {1, 0}) {
    SCOPED_TRACE(idle);
    EnemyRig r;
    r.addUnit(0, 0, 0);
    EnemyUnit& e = r.enemy(15, 5, 5);
    e.state = 9;
    e.animClock = 2.9;
    r.scene->spells->idle = idle;
    r.frame(1);
    ASSERT_FALSE(r.list().empty()) << "not before its clock reaches 3";
    r.scene->spells->idle = idle;  // a player without layers goes idle in its update
    r.scene->frameDeltaMs = 100;
    // The list is updated alone here. A whole frame() would also update the spell player, and the
    // pending end check could then never be seen.
    r.list().update();
    EXPECT_TRUE(r.list().empty());
    // Back to plain grass: the enemy's occupant mark has to leave the cell with it, or the cell
    // would stay blocked.
    EXPECT_EQ(r.terrain(5, 5), 1);
    EXPECT_EQ(r.list().endCheckPending, idle ? 0 : 1);
    // The last enemy has fallen: the victory comes at once, or at the end of
    // the spell that still played.
    EXPECT_EQ(r.scene->state, idle ? kSceneTransition : kSceneWait);
    // The player has no layers, so this update makes it idle and runs the check that was put off.
    // In the idle case the check is already done and nothing changes.
    r.scene->spells->update();
    EXPECT_EQ(r.list().endCheckPending, 0);
    EXPECT_EQ(r.scene->state, kSceneTransition);
    EXPECT_EQ(transition.transitionMode, transition_mode::kVictory);
  }
}

TEST(EnemyStates, ADemonFallsFromItsDyingRow) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(40, 5, 5);
  e.state = 9;
  // State 9 is turned into the demon's own dying state, 20, within a single frame.
  r.frame(16);
  EXPECT_EQ(e.state, 20);
  // framesUntil also stops after its limit of 2000 frames, so the emptiness is checked again
  // afterwards to tell a finished fall from a timeout.
  r.framesUntil([&] { return r.list().empty(); });
  EXPECT_TRUE(r.list().empty());
  EXPECT_EQ(r.terrain(5, 5), 1);
}

TEST(EnemyStates, AStruckDemonRestsASecond) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(41, 5, 5);
  e.state = 19;
  // The limit is strict: at exactly 1000 ms the demon is still in state 19, and the next
  // millisecond frees it.
  r.frame(1000);
  EXPECT_EQ(e.state, 19);
  r.frame(1);
  EXPECT_EQ(e.state, 0);
}

TEST(EnemyStates, ACastPlaysTheCircleThenTheSpellAndEndsTheTurn) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(14, 4, 4);
  // No decision runs in this test, so the acting enemy and the spell are set by hand; the end of
  // the cast must clear the former and start the 1000 ms wait.
  r.list().acting = &e;
  r.scene->spells->spellId = 1;  // circle 3, a freezing tint
  r.rig.writeSpellPictures(1);
  e.state = 7;
  r.frame();
  EXPECT_EQ(r.scene->captureRequest, 1) << "a tinted spell asks for the frozen screen";
  EXPECT_EQ(r.scene->effects->circleState, kCirclePlaying);
  r.framesUntil([&] { return e.state == 0; });
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(r.list().acting, nullptr);
  EXPECT_EQ(r.scene->map->waitTime, 1000);
}

TEST(EnemyStates, TheSpecialWaitsForTheZoomThenHitsItsShareOfTheForecast) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(15, 4, 4, 4);
  Unit& victim = r.addUnit(0, 5, 4, 3);
  r.list().acting = &e;
  r.list().target = &victim;
  r.list().specialIndex = 6;
  e.state = 14;
  // While the zoom is still waiting for the pan, the enemy must stay in state 14. Only the zoom-in
  // stage lets it go on to state 12, where the forecast is made.
  r.scene->zoomStage = kZoomWaitForPan;
  r.frame();
  EXPECT_EQ(e.state, 14);
  r.scene->zoomStage = kZoomIn;
  r.frame();
  ASSERT_EQ(e.state, 12);
  EXPECT_GT(r.list().forecast, 0);
  EXPECT_EQ(victim.stats[stat::kHp], 100) << "the forecast changes nothing";
  r.framesUntil([&] { return e.state == 0; });
  const int hits = SpecialTable[6].hitCount;
  const auto numbers = r.spawnsOf(effect::kNumber);
  ASSERT_GE(static_cast<int>(numbers.size()), hits);
  // Each hit shows the forecast divided by the hit count, in whole numbers, so a remainder is
  // dropped.
  EXPECT_EQ(numbers.front().param, r.list().forecast / hits);
  EXPECT_EQ(r.scene->zoomStage, kZoomOut);
  EXPECT_EQ(r.list().specialPicture, nullptr);
  EXPECT_EQ(r.list().acting, nullptr);
  // The victim is pushed the way the enemy faces, 4, not the way it faces itself, 3.
  EXPECT_EQ(victim.pushDir, 4);
}

}  // namespace
}  // namespace kestrel::testing
