// The developer's battle: a stage's battle scene with the units the command
// line places, handed to the player as the stage script hands it.
#include "shell/developer_battle.h"

#include <gtest/gtest.h>

#include "battle/battle_menu.h"
#include "battle/scene_states.h"
#include "media/input.h"
#include "platform/fatal_error.h"
#include "rules/growth_table.h"
#include "rules/initial_roster.h"
#include "rules/party.h"
#include "rules/stat_block.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "support/scene_rig.h"

namespace kestrel {
namespace {

using testing::SceneRig;

// Starts a battle from lists of placed units and checks either the scene that results or the
// reason for refusal. The helpers build the placements together with the option text that an error
// must quote. Setup puts stage 9 and unit sheet 60 in the rig's folder and starts a new party, so
// each test begins from the same roster even though the party and battle state are globals.
class DeveloperBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.writeStage(9);
    rig.writeUnitSheet(60);
    game.input = std::make_unique<Input>();
    newGameParty();
  }
  // Level and HP default to 0, which the tests use when they ask for no particular value; the last
  // field is the text a refusal begins with.
  static PartyPlacement unit(int character, int column, int row, int level = 0, int hp = 0) {
    return {character, column, row, 2, level, hp, "--party " + std::to_string(character)};
  }
  static EnemyOption enemy(int type, int column, int row) {
    EnemyPlacement e;
    e.type = type;
    e.column = column;
    e.row = row;
    e.maxHp = 30;
    return {e, "--enemy " + std::to_string(type)};
  }
  SceneRig rig{&display};
};

TEST_F(DeveloperBattleTest, TheBattleIsThePlayersWithTheUnitsPlaced) {
  auto battle = DeveloperBattle::start(9, {{unit(0, 3, 4), unit(6, 5, 4, 20, 7)}, {enemy(60, 8, 4)}, {}});
  ASSERT_TRUE(battle) << battle.error().reason;
  BattleScene& scene = (*battle)->scene();
  EXPECT_EQ(battleShared.scene, &scene);
  EXPECT_EQ(scene.menu->state, menu_state::kBanner) << "the player-phase banner comes first";
  EXPECT_EQ(scene.phase, kPhasePlayerBanner);
  EXPECT_EQ(scene.map->panSpeed, 0.75);
  EXPECT_EQ(scene.map->stname.file.filename(), "circle.pxr") << "the zoom's circle lies in the stage-name slot";
  // The terrain is indexed row first, so the unit at column 3, row 4 is found at [4][3]. The
  // occupant's constant is added to the cell's own value, here 1.
  EXPECT_EQ(scene.map->terrain[4][3], 1 + kOccupantParty);
  EXPECT_EQ(scene.map->terrain[4][5], 1 + kOccupantParty);
  EXPECT_EQ(scene.map->terrain[4][8], 1 + kOccupantEnemy);
  // The archer's record was raised from its level 15 to 20 by five growth
  // rows, and its HP is the one given.
  EXPECT_EQ(party.CharacterRoster[6][record::kLevel], 20);
  EXPECT_EQ(party.CharacterRoster[6][record::kAttack], InitialRoster[6][record::kAttack] + 5 * GrowthTable[6].attack);
  ASSERT_NE(scene.party->unitOnCell(5, 4), nullptr);
  EXPECT_EQ(scene.party->unitOnCell(5, 4)->stats[stat::kHp], 7);
  EXPECT_EQ(scene.enemies->enemyOnCell(8, 4)->type, 60);
}

TEST_F(DeveloperBattleTest, ACellOffTheMapOrNotFreeIsRefusedNamingTheOption) {
  // A clash is blamed on the later placement: with two units on (3, 4), the message names the
  // second.
  struct Case {
    BattlePlacements placements;
    const char* said;
  } cases[] = {
      {{{unit(0, 17, 4)}, {}, {}}, "--party 0: cell (17, 4) is off the map"},
      {{{unit(0, 3, 4), unit(1, 3, 4)}, {}, {}}, "--party 1: cell (3, 4) is not free"},
      {{{unit(0, 3, 4)}, {enemy(60, 3, 4)}, {}}, "--enemy 60: cell (3, 4) is not free"},
  };
  for (const Case& c : cases) {
    auto battle = DeveloperBattle::start(9, c.placements);
    // This must stop the test, because a started battle has no error to read below.
    ASSERT_FALSE(battle);
    EXPECT_EQ(battle.error().reason, c.said);
  }
}

TEST_F(DeveloperBattleTest, AStageWithoutAMapIsFatal) {
  // Setup writes only stage 9, so 57 has no map; this surfaces as a thrown fatal error, not as a
  // returned reason.
  EXPECT_THROW((void)DeveloperBattle::start(57, {}), FatalErrorExit);
}

}  // namespace
}  // namespace kestrel
