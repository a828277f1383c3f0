// A party unit's spell: the start of the cast once the spell player has its
// target, and the casting state (7), which hands the spell to the player
// when the casting circle has played and ends when the spell is over.
#include "battle/action_parts.h"
#include "battle/party_actions.h"
#include "media/sound_bank.h"
#include "rules/spell_table.h"

namespace kestrel {

namespace {
constexpr int kCastSound = 44;
}  // namespace

namespace actions {

void beginCast(Unit& unit) {
  BattleScene& s = scene();
  const int id = s.spells->spellId;
  if (id < 0 || id >= kSpellCount) return;
  const SpellInfo& spell = SpellTable[static_cast<std::size_t>(id)];
  // A tinted spell plays over a frozen picture of this frame.
  if (spell.freezeTint != 0) s.captureRequest = 1;
  PlayEffect(kCastSound);
  // The circle lies on the caster's cell; one outside the table ends at
  // once, so the cast below never waits for it in vain.
  s.effects->castCircle(unit.col * kCellWidth, unit.row * kCellHeight, spell.circle);
  if (spell.casterEffect != 0) loadSpecial(unit, spell.casterEffect);
}

void castWork(Unit& unit) {
  BattleScene& s = scene();
  EffectLayer& fx = *s.effects;
  if (fx.circleState == kCircleEnded) {
    fx.circleState = kCircleTakenOver;
    s.spells->castSpell();
  }
  if (fx.circleState == kCircleTakenOver && s.spells->idle) {
    fx.circleState = kCircleIdle;
    finishAction(unit);
  }
}

}  // namespace actions

}  // namespace kestrel
