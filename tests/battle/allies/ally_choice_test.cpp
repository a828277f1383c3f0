// Whom an allied unit strikes: the nearest enemy in reach by squared cells,
// whatever its health; confused, whoever stands nearest, enemies before the
// party and the allied units.
#include <algorithm>

#include "battle/allies/ally_rig.h"
#include "battle/ally_decisions.h"
#include "battle/effect_layer.h"
#include "battle/party_unit_rules.h"
#include "battle/spell_player.h"

namespace kestrel::testing {
namespace {

constexpr int kSpearman = 64;  // reaches two cells along its row or column

TEST(AllyChoice, TheStrikeTakesTheNearestEnemyInReachNotTheWeakest) {
  AllyRig r;
  r.rig.writeUnitSheet(kSpearman);
  Unit& u = r.ally(kSpearman, 5, 5);
  EnemyUnit& weak = r.foe(5, 7);  // two cells off, in the spear's line
  weak.stats[enemy_stat::kHp] = 1;
  EnemyUnit& healthy = r.foe(6, 5);
  r.foe(7, 7);  // out of the spear's line
  ASSERT_TRUE(allyStrikeInReach(u, 2, 1));
  EXPECT_EQ(r.allies().target, &healthy);
  EXPECT_EQ(u.state, 2);
  EXPECT_EQ(u.facing, 4) << "turned towards it";

  // Looking only (act 0): turned, nobody aimed at, nothing started.
  u.state = 0;
  r.scene->enemies->freeEnemy(&healthy);
  ASSERT_TRUE(allyStrikeInReach(u, 0, 1));
  EXPECT_EQ(r.allies().target, nullptr);
  EXPECT_EQ(u.state, 0);
  EXPECT_EQ(u.facing, 2);

  // The enemy's counter-attack is the allied list's to play.
  r.scene->unitCounters(&u, &weak);
  EXPECT_EQ(r.allies().target, &weak);
  EXPECT_EQ(r.party().enemyTarget, nullptr);
}

TEST(AllyChoice, AConfusedAllyStrikesTheNearestOfAnySideEnemiesFirst) {
  struct Case {
    const char* what;
    bool withEnemy, withParty, withAlly;
    int expect;  // 0 the enemy, 1 the party unit, 2 the other allied unit
  };
  const Case cases[] = {
      {"an enemy and a party unit as near", true, true, true, 0},
      {"a party unit and an allied unit as near", false, true, true, 1},
      {"an allied unit alone", false, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AllyRig r;
    Unit& u = r.ally(kSoldier, 5, 5);
    u.status = 2;
    EnemyUnit* enemy = c.withEnemy ? &r.foe(6, 5) : nullptr;
    Unit* partyUnit = c.withParty ? &r.addUnit(0, 4, 5) : nullptr;
    Unit* other = c.withAlly ? &r.ally(kSoldier, 5, 4) : nullptr;
    ASSERT_TRUE(allyConfusedStrike(u));
    EXPECT_EQ(u.state, 15);
    EXPECT_EQ(r.allies().target, c.expect == 0 ? enemy : nullptr);
    EXPECT_EQ(r.allies().fellowTarget, c.expect == 1 ? partyUnit : c.expect == 2 ? other : nullptr);
  }
}

}  // namespace
}  // namespace kestrel::testing

namespace kestrel::testing {
namespace {

TEST(AllyBlow, ASpearStrikesTheEnemyBehindTheFirstWithARollOfItsOwn) {
  for (const bool behindStands : {true, false}) {
    SCOPED_TRACE(behindStands);
    AllyRig r;
    r.rig.writeUnitSheet(kSpearman);
    Unit& u = r.ally(kSpearman, 2, 5);
    EnemyUnit& first = r.foe(3, 5);
    EnemyUnit* behind = behindStands ? &r.foe(4, 5) : nullptr;
    const int firstHp = first.stats[enemy_stat::kHp];
    ASSERT_TRUE(allyStrikeInReach(u, 2, 1));
    ASSERT_EQ(r.allies().target, &first);
    r.allies().acting = &u;
    for (int i = 0; i < 200 && u.state == 2; ++i) r.frame();
    EXPECT_EQ(u.state, 0);
    EXPECT_TRUE(first.stats[enemy_stat::kHp] < firstHp || first.state == 6);
    if (behind) {
      EXPECT_TRUE(behind->stats[enemy_stat::kHp] < 200 || behind->state == 6) << "the one behind is struck too";
    }
    const auto middles = std::count_if(r.scene->spawned.begin(), r.scene->spawned.end(), [](const Spawn& s) {
      return s.kind == effect::kSpearMiddle && s.x == 3 * kCellWidth + 28 && s.y == 5 * kCellHeight + 1;
    });
    EXPECT_EQ(middles, behindStands ? 1 : 0) << "the second thrust shows the spear through the middle cell";
    EXPECT_EQ(r.allies().acting, nullptr) << "the blow ended the turn";
    EXPECT_EQ(r.allies().target, nullptr);
  }
}

}  // namespace
}  // namespace kestrel::testing

namespace kestrel::testing {
namespace {

// The allied cast: harmful spells at the enemy in range nearest by pixels,
// past frozen ones; helpful ones at the nearest badly hurt friend; and with
// nobody to aim at, even a whole-screen spell is given up.
TEST(AllyCast, TheCastAimsByTheAlliedRulesOrIsGivenUp) {
  struct Case {
    const char* what;
    int spell;
    int expectColumn;  // -1: given up
  };
  const Case cases[] = {
      {"whole screen, no enemy in range", 6, -1},
      {"harmful, past the frozen enemy", 1, 5},
      {"helpful, the badly hurt party unit", 27, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AllyRig r;
    EnemyPlacement p = r.placement(kSoldier, 3, 3, 3);
    p.maxMp = 500;
    p.firstSpell = c.spell;
    Unit& u = *r.allies().createAlly(p);
    if (c.spell == 6) {
      r.foe(11, 9);  // eight and six cells off: past the range of 6
    } else {
      r.foe(4, 3).status = kStatusFrozen;
      r.foe(5, 3);
    }
    Unit& hurt = r.addUnit(0, 1, 3);
    hurt.stats[stat::kHp] = 32;                // 32% of 100: badly hurt
    r.addUnit(1, 3, 4).stats[stat::kHp] = 33;  // nearer but not hurt enough
    const bool cast = allyCastAt(u, 0);
    EXPECT_EQ(cast, c.expectColumn >= 0);
    if (c.expectColumn < 0) {
      EXPECT_EQ(u.stats[stat::kMp], 500) << "nothing paid";
      EXPECT_EQ(u.state, 0);
      continue;
    }
    EXPECT_EQ(r.scene->spells->targetX, c.expectColumn);
    EXPECT_EQ(r.scene->spells->targetY, 3);
    EXPECT_EQ(u.state, 7);
    EXPECT_EQ(u.stats[stat::kMp], 500 - SpellTable[static_cast<std::size_t>(c.spell)].mpCost);
  }
}

}  // namespace
}  // namespace kestrel::testing
