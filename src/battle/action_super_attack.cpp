// The characters' special attacks: the wait for the zoom (state 14), the
// multi-hit picture (12), the large picture that plays with a spell (16),
// the loading of the picture and its drawing in place of the body.
#include <cmath>
#include <cstdio>
#include <memory>

#include "battle/action_parts.h"
#include "battle/party_actions.h"
#include "battle/scene_zoom.h"
#include "battle/script_link.h"
#include "media/sound_bank.h"
#include "rules/combat.h"
#include "rules/super_attack_table.h"

namespace kestrel {

namespace {

using namespace actions;

constexpr int kLastSmallSpecial = 8;  // specials above it play with a spell (16)
constexpr double kSpecialEnds = 18;   // the body clock at which the picture is over
constexpr double kLargeHeld = 18;     // state 16 loops below this clock
constexpr double kLargeLoop = 2;
constexpr int kHitSound = 8;
constexpr int kNumberAbove = 35;  // the hit's number shows this far above the target

bool lateLook(int special) { return story.lateStory && SpecialTable[static_cast<std::size_t>(special)].lateLook == 1; }

// ".\magic\sm\superNN[b]_F.pxr": the special's number, the late look, the facing.
std::string specialPictureName(int special, int facing) {
  char name[40];
  std::snprintf(name, sizeof name, ".\\magic\\sm\\super%02d%s_%d.pxr", special, lateLook(special) ? "b" : "", facing);
  return name;
}

void releaseSpecial() { scene().party->specialPicture.reset(); }

// One hit of the walk: the row's effect on the attacker, the impact and the
// hit's share of the damage on the target, which reels back.
void showHit(const Unit& unit, EnemyUnit& target, int effectKind) {
  BattleScene& s = scene();
  const PartyList& party = *s.party;
  const int hits = SpecialTable[static_cast<std::size_t>(party.specialNumber)].hitCount;
  s.spawnEffect(unit.centerX, unit.centerY, unit.facing, effectKind);
  s.spawnEffect(target.centreX, target.centreY, unit.facing, effect::kImpact);
  s.spawnEffect(target.centreX, target.centreY - kNumberAbove, party.specialDamage / hits, effect::kNumber);
  target.state = reaction::kStruck;
  target.facing = oppositeFacing(unit.facing);
  target.knockDir = unit.facing;
  s.menu->hoverEnemy = &target;
  PlayEffect(kHitSound);
}

// Every hit whose time the body clock has passed shows, in list order.
void walkHits(Unit& unit) {
  const SpecialInfo& row = SpecialTable[static_cast<std::size_t>(scene().party->specialNumber)];
  while (unit.step < static_cast<int>(row.hits.size())) {
    const SpecialHit& hit = row.hits[static_cast<std::size_t>(unit.step)];
    if (hit.time == kHitListEnd || unit.animClock < hit.time) return;
    // Without a target the hits pass unseen and the sequence still ends.
    if (EnemyUnit* target = scene().party->enemyTarget) showHit(unit, *target, hit.effect);
    ++unit.step;
  }
}

void endSmallSpecial(Unit& unit) {
  PartyList& party = *scene().party;
  scene().zoomStage = kZoomOut;
  EnemyUnit* target = party.enemyTarget;
  strikeEnemy(&unit, target, attack_kind::kSpecial);
  // The struck enemy shows in the small box, opened after the strike's
  // reward box (which closes every box).
  if (target) scene().menu->hoverEnemy = target;
  party.enemyTarget = nullptr;
  party.chosenSpell = 0;
  releaseSpecial();
  finishAction(unit);
}

}  // namespace

void loadSpecial(Unit& unit, int special) {
  PartyList& party = *scene().party;
  // 0 keeps the number the special's order set.
  if (special != 0) party.specialNumber = special;
  party.specialNumber = forcedSpecial(unit.character, party.specialNumber);
  if (party.specialNumber < 0 || party.specialNumber >= kSpecialCount) party.specialNumber = 0;
  party.specialPicture =
      std::make_unique<Sprite>(specialPictureName(party.specialNumber, unit.facing), 0, 0, 0, 0, 0, 1);
  unit.step = 0;
  unit.state = party.specialNumber > kLastSmallSpecial ? unit_state::kSpecialLarge : unit_state::kSpecialSmall;
}

void drawSpecial(Unit& unit) {
  BattleScene& s = scene();
  const PartyList& party = *s.party;
  const Sprite* picture = party.specialPicture.get();
  if (s.captureRequest || !picture || !picture->sp_surface) return;
  const SpecialFrame& f = specialFrame(party.specialNumber, story.lateStory);
  const int n = static_cast<int>(unit.animClock);
  // A frame beyond the picture is not drawn, as the blitter refuses it.
  if (n < 0 || (n + 1) * f.width > picture->sp_surface->width() || f.height > picture->sp_surface->height()) return;
  const int sx = f.dx + static_cast<int>(unit.x - s.map->scrollX);
  const int sy = f.dy + static_cast<int>(unit.y - s.map->scrollY);
  const int kind = unit.state == unit_state::kSpecialLarge ? 4 : 0;
  const int depth = static_cast<int>(unit.y - unit.lift - s.map->scrollY) + 20;
  s.queueDraw(kind, depth, Rect{n * f.width, 0, (n + 1) * f.width, f.height}, Rect{sx, sy, sx + f.width, sy + f.height},
              picture->sp_surface.get());
}

namespace actions {

void zoomWaitWork(Unit& unit) {
  unit.animClock = 0;
  if (scene().zoomStage < kZoomIn) return;
  PartyList& party = *scene().party;
  loadSpecial(unit, 0);
  party.specialDamage = strikeEnemy(&unit, party.enemyTarget, attack_kind::kForecast);
}

void specialHitsWork(Unit& unit) {
  walkHits(unit);
  if (unit.animClock >= kSpecialEnds) endSmallSpecial(unit);
}

void largeSpecialWork(Unit& unit) {
  BattleScene& s = scene();
  EffectLayer& fx = *s.effects;
  if (unit.animClock >= kLargeHeld)
    unit.animClock = kLargeHeld - kLargeLoop + std::fmod(unit.animClock - kLargeHeld, kLargeLoop);
  if (unit.animClock > kLargeHeld - 1 && fx.circleState == kCircleEnded) {
    fx.circleState = kCircleTakenOver;
    s.spells->castSpell();
  }
  if (fx.circleState == kCircleTakenOver && s.spells->idle) {
    fx.circleState = kCircleIdle;
    releaseSpecial();
    finishAction(unit);
  }
}

}  // namespace actions

}  // namespace kestrel
