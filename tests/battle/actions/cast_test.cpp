// A party unit's spell from the casting state: the start of the cast, the
// hand-over to the spell player when the circle has played, and the end
// once the spell is over.
#include <gtest/gtest.h>

#include "battle/action_parts.h"
#include "battle/actions/action_rig.h"
#include "battle/party_actions.h"
#include "rules/spell_table.h"

namespace kestrel {
namespace {

using testing::ActionRig;

class CastTest : public ::testing::Test {
 protected:
  Unit& caster() {
    Unit& u = a.addUnit(3, 3, 3, 2);
    a.party().selected = &u;
    u.state = unit_state::kCasting;
    u.done = 1;
    return u;
  }
  ActionRig a;
};

TEST_F(CastTest, TheCircleHandsTheSpellOverThenTheCastEnds) {
  Unit& u = caster();
  EffectLayer& fx = *a.scene->effects;
  fx.circleState = kCirclePlaying;
  a.scene->spells->idle = 0;
  for (int i = 0; i < 50; ++i) a.tick(u, 100);
  EXPECT_EQ(u.state, unit_state::kCasting) << "the circle still plays";
  fx.circleState = kCircleEnded;
  a.tick(u);
  EXPECT_EQ(fx.circleState, kCircleTakenOver);
  EXPECT_EQ(u.state, unit_state::kCasting) << "the spell plays";
  a.scene->spells->idle = 1;
  a.tick(u);
  EXPECT_EQ(fx.circleState, kCircleIdle);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.party().selected, nullptr);
}

TEST_F(CastTest, ACastOfAnUnselectedUnitLeavesTheSelectionAlone) {
  Unit& u = caster();
  Unit& other = a.addUnit(0, 5, 5);
  a.addEnemy(9, 9);  // the battle goes on after the cast
  a.party().selected = &other;
  a.scene->effects->circleState = kCircleEnded;
  a.tick(u);
  // Nothing was prepared: the spell ends in the player's next frame.
  a.scene->spells->update();
  a.tick(u);
  EXPECT_EQ(u.state, unit_state::kIdle);
  EXPECT_EQ(a.party().selected, &other);
}

TEST(CastStart, ACasterWithItsOwnPictureStartsTheLargeSpecial) {
  struct Case {
    int character, spell;
    int8_t state;
    int special;
  };
  // Spell 1 shows special 9 on its caster; spell 27 none.
  const Case cases[] = {{3, 1, unit_state::kSpecialLarge, 9}, {3, 27, unit_state::kCasting, 0}};
  for (const Case& c : cases) {
    ActionRig rig;
    Unit& u = rig.addUnit(c.character, 3, 3, 2);
    rig.scene->spells->spellId = c.spell;
    u.state = unit_state::kCasting;
    actions::beginCast(u);
    EXPECT_EQ(u.state, c.state) << c.spell;
    EXPECT_EQ(rig.party().specialNumber, c.special) << c.spell;
    EXPECT_EQ(rig.scene->captureRequest, SpellTable[static_cast<std::size_t>(c.spell)].freezeTint != 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace kestrel
