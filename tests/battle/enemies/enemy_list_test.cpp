// Placing, restoring, finding and freeing enemies, and their pictures.
#include <limits>
#include <random>
#include <string>

#include "battle/enemy_rules.h"
#include "enemy_rig.h"
#include "platform/fatal_error.h"
#include "rules/record_layout.h"
#include "rules/spell_table.h"

namespace kestrel::testing {
namespace {

// Created enemies go to the front of the list, so walking it gives c, b, a. With nothing to start,
// all three turns and the end of the phase fit into one frame.
TEST(EnemyList, TheNewestActsFirstAndAllPassInAFrameWhenNoneStartsAnything) {
  EnemyRig r;
  EnemyUnit& a = r.enemy(20, 1, 1);
  EnemyUnit& b = r.enemy(20, 3, 1);
  EnemyUnit& c = r.enemy(20, 5, 1);
  // A party unit keeps the battle going after the phase; a mode no enemy
  // knows keeps the enemies from going for it.
  r.addUnit(0, 11, 9);
  for (EnemyUnit* e : {&a, &b, &c}) e->mode = 11;
  std::vector<EnemyUnit*> order;
  r.list().forEach([&](EnemyUnit& e) { order.push_back(&e); });
  EXPECT_EQ(order, (std::vector<EnemyUnit*>{&c, &b, &a}));
  r.scene->phase = kPhaseEnemy;
  r.frame();
  EXPECT_EQ(r.list().acting, nullptr);
  EXPECT_EQ(r.scene->phase, kPhasePlayerBanner) << "every enemy gave up: the phase ended";
  EXPECT_EQ(a.acted + b.acted + c.acted, 0) << "the phase's end clears the flags";
}

// An enemy that has acted and is still stunned keeps the phase open.
EnemyUnit& phaseHolder(EnemyRig& r) {
  EnemyUnit& e = r.enemy(20, 9, 9);
  // With acted already set it takes no turn itself. It is there because a phase that ended within
  // the frame would clear the acted flags before a test could read them.
  e.acted = 1;
  e.state = 8;
  return e;
}

// Status 3 is frozen and 4 paralysed. Both use up their turn in a single frame; the frozen one
// must also keep its cell and its HP.
TEST(EnemyList, AFrozenOrParalysedEnemyLetsItsTurnPassWithoutMoving) {
  EnemyRig r;
  phaseHolder(r);
  EnemyUnit& frozen = r.enemy(20, 2, 2);
  frozen.status = 3;
  frozen.stats[enemy_stat::kHp] = 100;
  EnemyUnit& paralysed = r.enemy(20, 4, 2);
  paralysed.status = 4;
  r.scene->phase = kPhaseEnemy;
  r.frame();
  EXPECT_EQ(frozen.acted, 1);
  EXPECT_EQ(paralysed.acted, 1);
  EXPECT_EQ(frozen.cellX, 2);
  EXPECT_EQ(frozen.stats[enemy_stat::kHp], 100);
}

// Each obstacle is tried alone, on the same enemy, and the last update shows that nothing else was
// holding the turn back. The list is updated directly, so that no other part of a frame can change
// the two conditions in between.
TEST(EnemyList, NoTurnStartsWhileAUnitAnimatedOrTheSceneWaits) {
  EnemyRig r;
  phaseHolder(r);
  EnemyUnit& e = r.enemy(20, 2, 2);
  r.scene->phase = kPhaseEnemy;
  battleShared.unitsBusy = 1;
  r.list().update();
  EXPECT_EQ(e.acted, 0);
  // battleShared outlives the rig, so the flag must go back to 0 for the tests that follow as well
  // as for the next step here.
  battleShared.unitsBusy = 0;
  r.scene->state = kSceneWait;
  r.list().update();
  EXPECT_EQ(e.acted, 0);
  r.scene->state = kScenePlay;
  r.list().update();
  EXPECT_EQ(e.acted, 1);
}

TEST(EnemyList, CreationRaisesMaxHpAndMaxMpToOneAndSetsTheCommandsValues) {
  EnemyRig r;
  // In the command's order: cell (3, 4), type 20, facing 1, level 7, then HP and MP of 0, which
  // creation raises to 1 together with their maxima. Move is 5, agility 15, the drop 40, the goal
  // (8, 9), the mode 0, and the spells 30 and 31 come last.
  const std::array<int, 19> values{3, 4, 20, 1, 7, 0, 0, 5, 11, 12, 13, 14, 15, 40, 8, 9, 0, 30, 31};
  EnemyUnit* e = r.list().createEnemy(EnemyPlacement::fromValues(values));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->stats[enemy_stat::kHp], 1);
  EXPECT_EQ(e->stats[enemy_stat::kMaxHp], 1);
  EXPECT_EQ(e->stats[enemy_stat::kMp], 1);
  EXPECT_EQ(e->stats[enemy_stat::kMaxMp], 1);
  EXPECT_EQ(e->cellX, 3);
  EXPECT_EQ(e->cellY, 4);
  EXPECT_EQ(e->facing, 1);
  EXPECT_EQ(e->stats[enemy_stat::kLevel], 7);
  EXPECT_EQ(e->stats[enemy_stat::kMove], 5);
  EXPECT_EQ(e->stats[enemy_stat::kAgility], 15);
  EXPECT_EQ(e->drop, 40);
  EXPECT_EQ(e->goalX, 8);
  EXPECT_EQ(e->goalY, 9);
  EXPECT_EQ(e->mode, 1) << "mode 0 means 1";
  EXPECT_EQ(e->stats[enemy_stat::kSpellCount], 2);
  EXPECT_EQ(e->stats[1], 31);
  // Spells fill the stats from index 0, and the end mark follows the last one, here at index 2.
  EXPECT_EQ(e->stats[2], kSpellListEnd);
  EXPECT_EQ(e->posX, 3 * 56 - 22);
  EXPECT_EQ(e->centreY, 4 * 48 - 35 + 36);
  // The enemy's mark is added to the cell's own terrain value of 1, so the ground underneath can
  // still be told when the enemy leaves.
  EXPECT_EQ(r.terrain(3, 4), 1 + kOccupantEnemy);
}

// A first spell left unset ends the list at once: the 31 is dropped, not moved up into the first
// place.
TEST(EnemyList, ASecondSpellCountsOnlyAfterAFirst) {
  EnemyRig r;
  EnemyPlacement p;
  p.type = 20;
  p.secondSpell = 31;
  EnemyUnit* e = r.list().createEnemy(p);
  EXPECT_EQ(e->stats[enemy_stat::kSpellCount], 0);
  EXPECT_EQ(e->stats[0], kSpellListEnd);
}

// The message must contain the offending number, and the list must stay empty: the values are
// checked before an enemy is linked in.
TEST(EnemyList, AnUnknownTypeOrSpellFromTheScriptIsFatalNamingIt) {
  struct Case {
    int type, first, second;
    const char* named;
  } cases[] = {{91, 0, 0, "91"}, {20, 58, 0, "58"}, {20, 3, 60, "60"}, {-1, 0, 0, "-1"}};
  for (const Case& c : cases) {
    EnemyRig r;
    EnemyPlacement p;
    p.type = c.type;
    p.firstSpell = c.first;
    p.secondSpell = c.second;
    try {
      r.list().createEnemy(p);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.named << " was placed";
    } catch (const FatalErrorExit& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_TRUE(r.list().empty());
  }
}

// The late story gives types 0 and 9 their second sheet, whatever the stage. Types 2 and 11 go by
// the stage instead and change from 22 to 23; type 11 keeps its first sheet in the late story at
// stage 1. The other types shown have a single sheet.
TEST(EnemyList, SheetNamesFollowTheLateStoryAndTheStage) {
  struct Case {
    int type;
    bool late;
    int stage;
    const char* name;
  } cases[] = {
      {0, false, 1, ".\\char\\ch00.pxr"},   {0, true, 1, ".\\char\\ch00b.pxr"},   {7, true, 1, ".\\char\\ch07.pxr"},
      {9, true, 1, ".\\char\\ch09b.pxr"},   {12, true, 30, ".\\char\\ch12.pxr"},  {2, false, 22, ".\\char\\ch02.pxr"},
      {2, false, 23, ".\\char\\ch02b.pxr"}, {11, false, 22, ".\\char\\ch11.pxr"}, {11, false, 23, ".\\char\\ch11b.pxr"},
      {11, true, 1, ".\\char\\ch11.pxr"},   {60, true, 80, ".\\char\\ch60.pxr"},
  };
  for (const Case& c : cases) EXPECT_EQ(enemySheetName(c.type, c.late, c.stage), c.name) << c.type;
}

TEST(EnemyList, AMissingSheetOrBodyIsFatalNamingTheFile) {
  struct Case {
    int type;
    const char* file;
  } cases[] = {{33, "ch33.pxr"}, {40, "devil0.pxr"}, {41, "devil1.pxr"}};
  for (const Case& c : cases) {
    EnemyRig r;
    // Only the demons' bodies have to be taken away. Type 33 counts on the rig's folder holding no
    // sheet for it.
    if (c.type != 33) std::filesystem::remove(r.rig.files.path(c.type == 40 ? "spr/devil0.pxr" : "spr/devil1.pxr"));
    try {
      r.enemy(c.type, 5, 5);
      ADD_FAILURE() << c.file << " was not asked for";
    } catch (const FatalErrorExit& e) {
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
      EXPECT_NE(e.detail().find(c.file), std::string::npos) << e.detail();
    }
  }
}

// Type 40 uses body 0 and type 41 body 1, each with its own offsets from the cell. The great demon
// in column 8 starts at x = 448 - 83 = 365 and has its centre 131 further, at 496.
TEST(EnemyList, EachDemonTypeHasItsOwnBodyAndShape) {
  EnemyRig r;
  EnemyUnit& small = r.enemy(40, 3, 4);
  EnemyUnit& great = r.enemy(41, 8, 6);
  ASSERT_TRUE(r.list().bossPicture[0] && r.list().bossPicture[1]);
  EXPECT_EQ(r.list().bossPicture[0]->file.filename(), "devil0.pxr");
  EXPECT_EQ(r.list().bossPicture[1]->file.filename(), "devil1.pxr");
  EXPECT_EQ(small.width, 164);
  EXPECT_EQ(small.posY, 4 * 48 - 123);
  EXPECT_EQ(great.height, 285);
  EXPECT_EQ(great.posX, 8 * 56 - 83);
  EXPECT_EQ(great.centreX, 8 * 56 - 83 + 131);
  // Each draws from its own body.
  r.scene->drawList.clear();
  r.list().draw();
  std::vector<Surface*> surfaces;
  for (const DrawRequest& q : r.scene->drawList.takeInDrawingOrder()) surfaces.push_back(q.surface);
  EXPECT_NE(std::find(surfaces.begin(), surfaces.end(), r.list().bossPicture[0]->sp_surface.get()), surfaces.end());
  EXPECT_NE(std::find(surfaces.begin(), surfaces.end(), r.list().bossPicture[1]->sp_surface.get()), surfaces.end());
}

// Enemies of one type share a sheet, which is counted by its users. Freeing the first of two must
// not take the picture from the other.
TEST(EnemyList, TheSheetIsReleasedWithTheLastEnemyOfItsType) {
  EnemyRig r;
  EnemyUnit& a = r.enemy(20, 1, 1);
  EnemyUnit& b = r.enemy(20, 2, 1);
  EXPECT_EQ(r.list().pictures.users(20), 2);
  r.list().freeEnemy(&a);
  EXPECT_NE(r.list().pictures.get(20), nullptr);
  r.list().freeEnemy(&b);
  EXPECT_EQ(r.list().pictures.get(20), nullptr);
}

// The list, the party and the menu each hold plain pointers to enemies. One left behind would
// point at freed memory and be followed in a later frame.
TEST(EnemyList, FreeingAnEnemyClearsEveryReferenceToIt) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(20, 2, 2);
  EnemyUnit& other = r.enemy(20, 4, 2);
  r.list().acting = &e;
  r.list().fellowTarget = &e;
  r.party().enemyTarget = &e;
  r.scene->menu->hoverEnemy = &e;
  r.list().freeEnemy(&e);
  EXPECT_EQ(r.list().acting, nullptr);
  EXPECT_EQ(r.list().fellowTarget, nullptr);
  EXPECT_EQ(r.party().enemyTarget, nullptr);
  EXPECT_EQ(r.scene->menu->hoverEnemy, nullptr);
  EXPECT_EQ(r.list().first(), &other);
}

// The box reaches 14 pixels to the side and 24 up or down. The two centres are 56 pixels apart, so
// the point 15 to the right of a is outside both boxes and finds nobody.
TEST(EnemyList, EnemyAtTakesTheNearestCentreWithinItsBox) {
  EnemyRig r;
  EnemyUnit& a = r.enemy(20, 2, 2);
  EnemyUnit& b = r.enemy(20, 3, 2);
  EXPECT_EQ(r.list().enemyAt(a.centreX + 14, a.centreY - 24), &a);
  EXPECT_EQ(r.list().enemyAt(a.centreX + 15, a.centreY), nullptr);
  EXPECT_EQ(r.list().enemyAt(a.centreX, a.centreY + 25), nullptr);
  EXPECT_EQ(r.list().enemyAt(b.centreX - 10, b.centreY), &b);
}

// A record that the restore accepts, with a few values it must raise, drop or replace. The refusal
// cases each spoil one field of it, so it has to stay valid as a whole.
EnemyUnit savedRecord() {
  EnemyUnit s;
  s.type = 20;
  s.facing = 3;
  s.state = 0;
  s.animRate = 0.006;
  s.cellX = 6;
  s.cellY = 7;
  s.goalX = 1;
  s.goalY = 2;
  s.mode = 3;
  s.drop = 12;
  s.stats[0] = 30;
  s.stats[1] = 31;
  s.stats[2] = 99;  // past the count: not copied
  s.stats[enemy_stat::kSpellCount] = 2;
  s.stats[enemy_stat::kHp] = 0;
  s.stats[enemy_stat::kMaxHp] = 0;
  s.stats[enemy_stat::kMp] = 5;
  s.stats[enemy_stat::kMaxMp] = 9;
  s.stats[enemy_stat::kMove] = 6;
  s.stats[enemy_stat::kAttackBonus] = 50;  // bonuses are not restored
  // The links lead into no list; the restore has to give the enemy links of its own.
  s.next = s.prev = &s;
  return s;
}

// Creation puts an enemy at the front, but a restore puts it at the end, so records restored one
// after another keep their order.
TEST(EnemyList, ARestoredEnemyComesAfterTheOthersRaisedAndPlacedAsCreated) {
  EnemyRig r;
  EnemyUnit& placed = r.enemy(20, 1, 1);
  auto restored = r.list().restoreEnemy(savedRecord());
  ASSERT_TRUE(restored) << restored.error().reason;
  // The first star takes the pointer out of the result, the second the enemy behind it.
  EnemyUnit& e = **restored;
  EXPECT_EQ(r.list().first(), &placed);
  EXPECT_EQ(placed.next, &e);
  EXPECT_EQ(e.stats[enemy_stat::kHp], 1);
  EXPECT_EQ(e.stats[enemy_stat::kMaxHp], 1);
  EXPECT_EQ(e.stats[enemy_stat::kMp], 5);
  EXPECT_EQ(e.stats[1], 31);
  // The count of 2 decides what is copied: the 99 behind it gives way to the end mark.
  EXPECT_EQ(e.stats[2], kSpellListEnd);
  EXPECT_EQ(e.stats[enemy_stat::kAttackBonus], 0);
  EXPECT_EQ(e.knockDir, 1);
  EXPECT_EQ(e.posX, 6 * 56 - 22);
  EXPECT_EQ(r.terrain(6, 7), 1 + kOccupantEnemy);
  EXPECT_EQ(r.list().pictures.users(20), 2);
}

// Each case spoils a single field, so the reason must name that field and no other can be to
// blame. Most values lie just past an end of their range, such as facing 0 and 5 around 1 to 4.
// The NaN is there because every ordered comparison with it is false, so a check that only looks
// for too small or too large would let it through.
TEST(EnemyList, RestoresRefuseRecordsTheBattleCannotHold) {
  struct Case {
    const char* what;
    void (*spoil)(EnemyUnit&);
  } cases[] = {
      {"type", [](EnemyUnit& s) { s.type = 91; }},
      {"facing", [](EnemyUnit& s) { s.facing = 0; }},
      {"facing", [](EnemyUnit& s) { s.facing = 5; }},
      {"state", [](EnemyUnit& s) { s.state = 22; }},
      {"spell count", [](EnemyUnit& s) { s.stats[enemy_stat::kSpellCount] = 12; }},
      {"spell", [](EnemyUnit& s) { s.stats[1] = 58; }},
      {"animation clock", [](EnemyUnit& s) { s.animClock = 1e300; }},
      {"animation clock", [](EnemyUnit& s) { s.animClock = -1; }},
      {"animation rate", [](EnemyUnit& s) { s.animRate = std::numeric_limits<double>::quiet_NaN(); }},
      {"cell", [](EnemyUnit& s) { s.cellX = 12; }},
      {"cell", [](EnemyUnit& s) { s.cellY = -1; }},
  };
  for (const Case& c : cases) {
    // A fresh rig for each case, so that the empty list at the end proves that this refusal left
    // nothing half placed.
    EnemyRig r;
    EnemyUnit s = savedRecord();
    c.spoil(s);
    auto restored = r.list().restoreEnemy(s);
    ASSERT_FALSE(restored) << c.what;
    EXPECT_NE(restored.error().reason.find(c.what), std::string::npos) << restored.error().reason;
    EXPECT_TRUE(r.list().empty());
  }
}

// Whatever a save file's enemy record holds, the restore refuses it or
// places an enemy the battle can run and draw.
TEST(EnemyList, ArbitraryRecordsAreRefusedOrPlayable) {
  EnemyRig r;
  // The fixed seed gives the same 300 records on every run, so a failure can be repeated.
  std::mt19937 bytes(12);
  int placed = 0;
  for (int i = 0; i < 300; ++i) {
    std::vector<uint8_t> record(kEnemyRecordSize);
    for (uint8_t& b : record) b = static_cast<uint8_t>(bytes());
    // Half of them with plausible small fields, so that some are placed.
    if (i % 2 == 0) {
      EnemyUnit e = savedRecord();
      // States 0 to 21 are the ones a restore accepts; 22 is refused in the test above. HP takes
      // any 32-bit value, negative ones included.
      e.state = static_cast<int8_t>(bytes() % 22);
      e.status = static_cast<int8_t>(bytes() % 6);
      e.mode = static_cast<uint8_t>(bytes());
      e.stats[enemy_stat::kHp] = static_cast<int32_t>(bytes());
      // Written out and read back like the random half, so both kinds reach the restore through
      // the same reader.
      const auto written = writeEnemyRecord(e);
      record.assign(written.begin(), written.end());
    }
    auto saved = readEnemyRecord(record);
    if (!saved) continue;
    if (!r.list().restoreEnemy(*saved)) continue;
    ++placed;
    // Five frames of 40 ms let the placed enemy act and be drawn, whatever state, status and mode
    // it was given.
    for (int f = 0; f < 5; ++f) r.frame(40);
    r.list().forEach([&](EnemyUnit& e) {
      // The cell is given back while the enemy's coordinates can still be read. The plausible
      // records all stand at (6, 7), so each round has to leave that cell free for the next.
      r.scene->map->vacate(e.cellX, e.cellY, kOccupantEnemy);
      r.list().freeEnemy(&e);
    });
    r.list().acting = nullptr;
  }
  // Refusing everything would also get through the loop. Of the 150 plausible records well over
  // half must really have been placed and run.
  EXPECT_GT(placed, 100);
}

}  // namespace
}  // namespace kestrel::testing
