// The commands' operands and what they ask of the scene: the camera's jump,
// speed and pan, and the placements with the cells and characters the
// battle cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "battle/scene_states.h"
#include "story/runner_rig.h"
#include "story/script_codes.h"

namespace kestrel {
namespace {

namespace code = script_code;
using testing::RunnerRig;
using testing::ScriptBytes;

// Stage 1's map is 17 x 20 cells: 952 x 960 pixels, so the camera goes to
// 312 x 480 at most.
TEST(ScriptCamera, JumpsClampAndPansAsTheOperandsSay) {
  struct Case {
    int x, y, speed;
    double scrollX, scrollY;  // after the command (the test starts at 50, 60)
    double panSpeed;
    int panX, panY;
  };
  const std::vector<Case> cases = {
      {105, 104, 2, 0, 0, 0.45, 0, 0},          // (-20, -8) clamped to the map's corner
      {3, 200, 1, 50, 60, 0.15, 0, 480},        // no jump; the pan target is clamped
      {110, 112, 3, 260, 376, 0.8, 260, 376},   // inside the map
      {150, 150, 0, 312, 480, 0.75, 312, 480},  // far past the map's end
      {101, 100, 7, 50, 60, 0.75, 312, 480},    // one cell operand at the mark: no jump
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    RunnerRig rig;
    auto runner = rig.start(1, ScriptBytes{}
                                   .op(code::kCamera)
                                   .w(static_cast<uint16_t>(c.x))
                                   .w(static_cast<uint16_t>(c.y))
                                   .b(static_cast<uint8_t>(c.speed)));
    StageMap& map = *runner->scene().map;
    runner->scene().loadStage(1);
    map.scrollX = 50;
    map.scrollY = 60;
    rig.frames(*runner, 1);  // the setup state runs no scene frame: the pan has not moved
    EXPECT_DOUBLE_EQ(map.scrollX, c.scrollX);
    EXPECT_DOUBLE_EQ(map.scrollY, c.scrollY);
    EXPECT_DOUBLE_EQ(map.panSpeed, c.panSpeed);
    EXPECT_EQ(map.panTargetX, c.panX);
    EXPECT_EQ(map.panTargetY, c.panY);
    EXPECT_EQ(runner->scene().state, kScenePan);
  }
}

TEST(ScriptPlacements, UnitsArePlacedOnlyOnTheLoadedMap) {
  RunnerRig rig;
  rig.scene.writeUnitSheet(60);
  rig.scene.writeUnitSheet(61);
  const ScriptBytes placements = ScriptBytes{}
                                     .op(code::kPlaceParty)
                                     .w(2)
                                     .w(3)
                                     .b(0)
                                     .b(2)
                                     .place(code::kPlaceEnemy, 5, 6, 60, 3, {4, 30, 5, 4, 9, 8, 7, 6, 5, 2, 1, 1, 3})
                                     .place(code::kPlaceAlly, 7, 8, 61, 1, {2, 20})
                                     .op(code::kPlaceParty)
                                     .w(17)
                                     .w(3)
                                     .b(1)
                                     .b(2)
                                     .place(code::kPlaceEnemy, 3, 20, 60, 3, {1, 1})
                                     .place(code::kPlaceAlly, 0xFFFF, 0, 61, 1, {1, 1});
  ScriptBytes script;
  script.body = placements.body;  // before any map: nothing placed
  script.op(code::kLoadMap).w(1);
  script.body.insert(script.body.end(), placements.body.begin(), placements.body.end());
  auto runner = rig.start(1, script);
  rig.frames(*runner, 7);
  BattleScene& scene = runner->scene();
  EXPECT_TRUE(scene.party->empty());
  EXPECT_TRUE(scene.enemies->empty());
  EXPECT_TRUE(scene.allies->empty());
  rig.frames(*runner, 7);
  ASSERT_NE(scene.party->first(), nullptr);
  EXPECT_EQ(scene.party->first()->col, 2);
  EXPECT_EQ(scene.party->first()->next, &scene.party->units);
  const EnemyUnit* enemy = scene.enemies->first();
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->next, &scene.enemies->sentinel);
  EXPECT_EQ(enemy->type, 60);
  EXPECT_EQ(enemy->stats[enemy_stat::kLevel], 4);
  EXPECT_EQ(enemy->stats[enemy_stat::kHp], 30);
  EXPECT_EQ(enemy->stats[enemy_stat::kAgility], 5);
  EXPECT_EQ(enemy->drop, 2);
  EXPECT_EQ(enemy->goalX, 1);
  EXPECT_EQ(enemy->mode, 3);
  ASSERT_NE(scene.allies->first(), nullptr);
  EXPECT_EQ(scene.allies->first()->row, 8);
  EXPECT_EQ(scene.allies->first()->next, &scene.allies->sentinel);
  EXPECT_EQ(scene.map->terrain[6][5], 1 + kOccupantEnemy);
  EXPECT_EQ(scene.map->terrain[8][7], 1 + kOccupantAlly);
}

TEST(ScriptPlacements, ACharacterOrTypeTheTablesDoNotHoldEndsTheGame) {
  const std::vector<std::pair<const char*, ScriptBytes>> cases = {
      {"party character 10", ScriptBytes{}.op(code::kPlaceParty).w(2).w(2).b(10).b(2)},
      {"enemy type 91", ScriptBytes{}.place(code::kPlaceEnemy, 2, 2, 91, 2, {1, 1})},
      {"allied type 200", ScriptBytes{}.place(code::kPlaceAlly, 2, 2, 200, 2, {1, 1})},
  };
  for (const auto& [what, script] : cases) {
    SCOPED_TRACE(what);
    RunnerRig rig;
    auto runner = rig.start(1, ScriptBytes{script}.op(code::kRun));
    runner->scene().loadStage(1);
    testing::expectReadingError([&] { rig.frames(*runner, 1); }, "script01.sct");
  }
}

}  // namespace
}  // namespace kestrel
