// An enemy's special attack, which its decision starts with the scene's
// zoom: the wait for the zoom (state 14), then the hits of the special's
// picture (12), or the picture that plays with a spell (16, and 21 after a
// casting circle). The sequence is the party's (SpecialTable), played on
// the party or allied unit the enemy chose.
#include <cmath>

#include "battle/battle_menu.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/effect_layer.h"
#include "battle/enemy_list.h"
#include "battle/enemy_rules.h"
#include "battle/scene_zoom.h"
#include "battle/script_link.h"
#include "media/sound_bank.h"
#include "rules/combat.h"
#include "rules/super_attack_table.h"

namespace kestrel {

namespace {

constexpr int kLastSmallSpecial = 8;  // 8 plays with a spell, above it after a circle
constexpr double kSpecialEnds = 18;   // the clock at which the picture is over
constexpr double kSpellStarts = 17;   // the clock at which a special's spell starts
constexpr double kLargeHeld = 18;     // the picture with a spell loops below this clock
constexpr double kLargeLoop = 2;
constexpr int kHitSound = 8;
constexpr int kNumberAbove = 35;
constexpr int kSpecialWaitMs = 1000;

int8_t opposite(int facing) {
  static constexpr int8_t kOpposite[5] = {0, 2, 1, 4, 3};
  return kOpposite[facing >= 1 && facing <= 4 ? facing : 0];
}

bool knownSpecial(int index) { return index >= 0 && index < kSpecialCount; }

void holdBelowEnd(EnemyUnit& e) {
  if (e.animClock >= kLargeHeld)
    e.animClock = kLargeHeld - kLargeLoop + std::fmod(e.animClock - kLargeHeld, kLargeLoop);
}

}  // namespace

void EnemyList::zoomWaitStep(EnemyUnit& e) {
  if (scene_.zoomStage < kZoomIn) return;
  specialPicture =
      std::make_unique<Sprite>(enemySpecialName(specialIndex, e.facing, story.lateStory), 0, 0, 0, 0, 0, 1);
  e.animClock = 0;
  e.shakeStep = 0;
  if (specialIndex < kLastSmallSpecial) {
    forecast = strikeUnit(&e, target, attack_kind::kForecast);
    e.state = 12;
  } else {
    e.state = specialIndex == kLastSmallSpecial ? 16 : 21;
  }
}

// Every hit whose time the clock has passed shows, in the row's order;
// `shakeStep` counts the hits shown.
void EnemyList::specialHitsStep(EnemyUnit& e) {
  if (knownSpecial(specialIndex)) {
    const SpecialInfo& row = SpecialTable[static_cast<std::size_t>(specialIndex)];
    while (e.shakeStep < static_cast<int>(row.hits.size())) {
      const SpecialHit& hit = row.hits[static_cast<std::size_t>(e.shakeStep)];
      if (hit.time == kHitListEnd || e.animClock < hit.time) break;
      if (Unit* t = target) {
        scene_.spawnEffect(e.centreX, e.centreY, e.facing, hit.effect);
        scene_.spawnEffect(t->centerX, t->centerY, e.facing, effect::kImpact);
        scene_.spawnEffect(t->centerX, t->centerY - kNumberAbove, forecast / row.hitCount, effect::kNumber);
        t->state = reaction::kStruck;
        t->facing = opposite(e.facing);
        t->pushDir = e.facing;
        if (scene_.menu) scene_.menu->hoverUnit = t;
        PlayEffect(kHitSound);
      }
      ++e.shakeStep;
    }
  }
  if (e.animClock < kSpecialEnds) return;
  scene_.zoomStage = kZoomOut;
  strikeUnit(&e, target, attack_kind::kSpecial);
  endSpecial(e, kSpecialWaitMs);
}

// Spell 57's picture: at its seventeenth frame the spell plays and the zoom
// closes; the turn ends with the spell.
void EnemyList::largeSpecialStep(EnemyUnit& e) {
  holdBelowEnd(e);
  if (e.shakeStep == 0 && e.animClock >= kSpellStarts) {
    e.shakeStep = 1;
    scene_.zoomStage = kZoomOut;
    scene_.spells->castSpell();
  }
  if (e.shakeStep == 1 && scene_.spells->idle) endSpecial(e, 0);
}

void EnemyList::circleSpecialStep(EnemyUnit& e) {
  EffectLayer& fx = *scene_.effects;
  holdBelowEnd(e);
  if (e.animClock > kSpellStarts && fx.circleState == kCircleEnded) {
    fx.circleState = kCircleTakenOver;
    scene_.spells->castSpell();
  }
  if (fx.circleState == kCircleTakenOver && scene_.spells->idle) {
    fx.circleState = kCircleIdle;
    endSpecial(e, 0);
  }
}

void EnemyList::endSpecial(EnemyUnit& e, int waitMs) {
  specialPicture.reset();
  target = nullptr;
  e.state = 0;
  e.animClock = 0;
  e.shakeStep = 0;
  if (waitMs > 0) scene_.wait(waitMs);
  endTurn(e);
}

}  // namespace kestrel
