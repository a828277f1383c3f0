// The whole-screen spells reach the allied units as they reach the party's:
// the drain and the requiem from an enemy, holy light from a friend.
#include "battle/ally_list.h"
#include "battle/magic/magic_rig.h"

namespace kestrel::testing {
namespace {

constexpr int kSoldierType = 60;

Unit& alliedUnit(MagicRig& m, int c, int r) {
  m.rig.writeUnitSheet(kSoldierType);
  EnemyPlacement p;
  p.column = c;
  p.row = r;
  p.type = kSoldierType;
  p.maxHp = 300;
  p.maxMp = 50;
  return *m.scene->allies->createAlly(p);
}

TEST(AllySpells, TheWholeScreenSpellsReachAlliedUnitsOutOfView) {
  struct Case {
    int spell;
    bool byEnemy;
  };
  for (const Case c : {Case{6, true}, Case{14, true}, Case{2, false}}) {
    SCOPED_TRACE(c.spell);
    MagicRig m(12);                      // 17 x 15: the view shows columns 0..11 and rows 0..10
    Unit& ally = alliedUnit(m, 15, 13);  // out of view
    ally.stats[stat::kHp] = 250;
    if (c.byEnemy) {
      EnemyUnit& caster = m.addEnemy(3, 3);
      m.enemyCasts(caster, c.spell, 2, 2);
    } else {
      Unit& caster = m.addUnit(3, 5, 5);
      m.addEnemy(6, 6);
      m.unitCasts(caster, c.spell, 8, 8);
    }
    switch (c.spell) {
      case 6: EXPECT_EQ(ally.stats[stat::kMp], 0); break;
      case 14: EXPECT_LT(ally.stats[stat::kHp], 250 - 99); break;
      default: EXPECT_EQ(ally.stats[stat::kHp], 300); break;
    }
  }
}

}  // namespace
}  // namespace kestrel::testing
