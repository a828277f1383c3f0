// An enemy's blows: the spear through two units, the bow's arrow, the
// confused blow on a fellow, and the demons' body blow on every unit
// beside the body.
#include "enemy_rig.h"
#include "rules/combat.h"

namespace kestrel::testing {
namespace {

// Counts exact matches of kind and place, so that a blow landing twice on one unit shows as 2 and
// one landing beside it as 0.
int spawnsAt(const EnemyRig& r, int kind, int x, int y) {
  int n = 0;
  for (const Spawn& s : r.scene->spawned)
    if (s.kind == kind && s.x == x && s.y == y) ++n;
  return n;
}

// How many draws took the generator from one state to another.
int drawsBetween(uint32_t from, uint32_t to) {
  // Replays the generator from the first state until it meets the second. Equal states give 0; -1
  // means that 10000 draws did not lead there, which also fails the comparisons made with the
  // result.
  RandomGenerator g;
  g.seed(from);
  for (int n = 0; n < 10000; ++n) {
    if (g.state == to) return n;
    g.next();
  }
  return -1;
}

// The draws of one spear blow on the unit at (3, 2), with a second unit
// behind it or not.
int spearDraws(bool second) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(13, 2, 2, 4);
  Unit& first = r.addUnit(0, 3, 2, 3);
  if (second) r.addUnit(1, 4, 2, 3);
  r.list().acting = &e;
  r.list().target = &first;
  e.state = 2;
  // Noted only after the units are placed, so that draws made by the set-up are not counted.
  const uint32_t before = gameRandom.state;
  r.framesUntil([&] { return e.state == 0; });
  return drawsBetween(before, gameRandom.state);
}

// Several states count, because the tests ask only whether a blow reached the unit, not how the
// unit took it.
bool struck(const Unit& u) { return u.state == 3 || u.state == 6 || u.state == 9 || u.state == 10; }

// The enemy stands at (2, 2) facing 4, towards higher columns, with both units in line before it.
// Setting the acting enemy, the target and state 2 by hand skips the choice of a target and goes
// straight to the blow.
TEST(EnemyBlow, ASpearStrikesTheUnitBehindItsTargetWithARollOfItsOwn) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(13, 2, 2, 4);
  Unit& first = r.addUnit(0, 3, 2, 3);
  Unit& second = r.addUnit(1, 4, 2, 3);
  r.list().acting = &e;
  r.list().target = &first;
  e.state = 2;
  r.framesUntil([&] { return e.state == 0; });
  EXPECT_TRUE(struck(first));
  EXPECT_TRUE(struck(second));
  EXPECT_EQ(spawnsAt(r, effect::kImpact, first.centerX, first.centerY), 1);
  EXPECT_EQ(spawnsAt(r, effect::kImpact, second.centerX, second.centerY), 1);
  // The thrust is shown at (196, 97), in the middle of column 3 across: cells are 56 pixels wide
  // and 48 high.
  EXPECT_EQ(spawnsAt(r, effect::kSpearMiddle, 3 * 56 + 28, 2 * 48 + 1), 1)
      << "the second, two cells away, shows the middle thrust";
  EXPECT_EQ(r.list().target, nullptr);
  EXPECT_EQ(r.list().acting, nullptr);
  EXPECT_EQ(r.scene->map->waitTime, 500);
}

TEST(EnemyBlow, TheUnitBehindHasRollsOfItsOwn) {
  const int one = spearDraws(false);
  // Rules out both a blow without a roll and the -1 of a failed replay, so that the next
  // comparison means something.
  EXPECT_GT(one, 0);
  EXPECT_GT(spearDraws(true), one);
}

// The same line-up as for the spear, but with an enemy of type 15: the unit at (4, 2) must come
// through untouched.
TEST(EnemyBlow, ABlowWithNobodyBehindStrikesOnce) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(15, 2, 2, 4);
  Unit& only = r.addUnit(0, 3, 2, 3);
  Unit& aside = r.addUnit(1, 4, 2, 3);
  r.list().acting = &e;
  r.list().target = &only;
  e.state = 2;
  r.frame(16);
  EXPECT_FALSE(struck(only)) << "not before the fourth frame";
  r.framesUntil([&] { return e.state == 0; });
  EXPECT_TRUE(struck(only));
  EXPECT_FALSE(struck(aside)) << "only a spear reaches behind";
  EXPECT_EQ(r.spawnsOf(effect::kImpact).size(), 1u);
}

TEST(EnemyBlow, TheArrowStrikesWhenItArrives) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(12, 2, 2, 4);
  Unit& victim = r.addUnit(0, 6, 2, 3);
  r.list().acting = &e;
  r.list().target = &victim;
  e.state = 2;
  // Stopping at the moment the arrow is in flight splits the blow in two: the release must leave
  // the victim alone, and only the rest of the run may strike it.
  r.framesUntil([&] { return r.scene->effects->arrowState == kArrowFlying; });
  EXPECT_EQ(r.spawnsOf(effect::kArrow).size(), 1u);
  EXPECT_EQ(r.spawnsOf(effect::kBowFlash).size(), 1u);
  EXPECT_FALSE(struck(victim));
  r.framesUntil([&] { return e.state == 0; });
  EXPECT_TRUE(struck(victim));
  EXPECT_EQ(spawnsAt(r, effect::kImpact, victim.centerX, victim.centerY), 1);
  EXPECT_EQ(r.scene->menu->hoverUnit, &victim);
  EXPECT_EQ(r.list().acting, nullptr);
}

// A blow on a fellow runs in state 15 and takes its victim from fellowTarget, not from target.
TEST(EnemyBlow, AConfusedEnemyStrikesItsFellow) {
  EnemyRig r;
  EnemyUnit& e = r.enemy(15, 2, 2, 4);
  EnemyUnit& fellow = r.enemy(15, 3, 2, 3);
  e.status = 2;
  r.list().acting = &e;
  r.list().fellowTarget = &fellow;
  e.state = 15;
  r.framesUntil([&] { return e.state == 0; });
  EXPECT_EQ(r.list().fellowTarget, nullptr);
  EXPECT_EQ(spawnsAt(r, effect::kImpact, fellow.centreX, fellow.centreY), 1);
  // The fellow faces 3 but is knocked towards 4, the way the striker faces, and so away from it.
  EXPECT_EQ(fellow.knockDir, 4);
  EXPECT_EQ(r.list().acting, nullptr);
}

// The striker is not the acting enemy here. When its counter in state 11 is over, the turn must
// still belong to the other one, and the poison of status 1 must not have cost it any HP.
TEST(EnemyBlow, ACounterAttackEndsNoTurn) {
  EnemyRig r;
  EnemyUnit& acting = r.enemy(15, 8, 8);
  EnemyUnit& e = r.enemy(15, 2, 2, 4);
  Unit& victim = r.addUnit(0, 3, 2, 3);
  r.list().acting = &acting;
  r.list().target = &victim;
  e.state = 11;
  e.status = 1;
  const int hp = e.stats[enemy_stat::kHp];
  r.framesUntil([&] { return e.state == 0; });
  EXPECT_TRUE(struck(victim));
  EXPECT_EQ(r.list().acting, &acting);
  EXPECT_EQ(e.stats[enemy_stat::kHp], hp) << "no poison tick: it was not its turn";
}

struct BodyCase {
  int type, column, row;
  std::vector<std::array<int, 3>> units;  // column, row, expected push direction (0: not struck)
};

// Directions 1 to 4 push up, down, left and right, away from the body. A unit on a diagonal goes
// up or down, not sideways: (4, 4) beside the demon at (5, 5) is pushed 1, and (6, 6) is pushed 2.
// Reach depends on the type: two columns away is struck by type 41 but not by type 40.
TEST(EnemyBlow, TheDemonsBodyBlowStrikesEachBodyCellOnceFacingIt) {
  const BodyCase cases[] = {
      {41, 5, 5, {{5, 3, 1}, {4, 4, 1}, {7, 5, 4}, {5, 7, 2}, {3, 5, 3}, {6, 6, 2}, {7, 7, 0}, {5, 8, 0}}},
      {40, 0, 0, {{1, 1, 2}, {1, 0, 4}, {0, 1, 2}, {2, 0, 0}}},  // the cells off the map hold nobody
  };
  for (const BodyCase& c : cases) {
    EnemyRig r;
    EnemyUnit& demon = r.enemy(c.type, c.column, c.row, 1, 5000);
    std::vector<Unit*> units;
    int character = 0;
    for (const auto& u : c.units) units.push_back(&r.addUnit(character++ % 10, u[0], u[1], 3));
    r.list().acting = &demon;
    demon.state = 17;
    demon.facing = 1;
    r.frame(16);
    EXPECT_TRUE(r.scene->spawned.empty()) << "not before its fourth frame";
    r.framesUntil([&] { return demon.state == 0; });
    // Exactly one impact is asked for on each struck unit, so a unit that touches the body on two
    // sides must not be hit twice.
    for (std::size_t i = 0; i < units.size(); ++i) {
      const auto& u = c.units[i];
      const int expected = u[2] != 0 ? 1 : 0;
      EXPECT_EQ(spawnsAt(r, effect::kImpact, units[i]->centerX, units[i]->centerY), expected)
          << c.type << " at (" << u[0] << ", " << u[1] << ")";
      if (expected) {
        EXPECT_EQ(units[i]->pushDir, u[2]) << c.type << " at (" << u[0] << ", " << u[1] << ")";
      }
    }
    // The units struck lie on different sides, yet the demon must end up facing the way it did
    // before the blow.
    EXPECT_EQ(demon.facing, 1);
    EXPECT_EQ(r.list().acting, nullptr);
    EXPECT_EQ(r.scene->map->waitTime, 500);
  }
}

TEST(EnemyBlow, TheDemonsCastPlaysTheCircleAndTheSpell) {
  EnemyRig r;
  EnemyUnit& demon = r.enemy(41, 5, 5, 1, 5000);
  r.list().acting = &demon;
  r.scene->spells->spellId = 30;
  // The pictures must be in the game folder before state 18 starts the cast.
  r.rig.writeSpellPictures(30);
  demon.state = 18;
  r.frame();
  EXPECT_EQ(r.scene->effects->circleState, kCirclePlaying);
  r.framesUntil([&] { return demon.state == 0; });
  EXPECT_EQ(demon.state, 0);
  EXPECT_EQ(r.list().acting, nullptr);
  EXPECT_EQ(r.scene->map->waitTime, 500);
}

}  // namespace
}  // namespace kestrel::testing
