// The effect layer's update: every clock runs by the frame (at most 30 ms of
// it, so a stalled frame does not skip an animation), arrows and snow move
// by the whole frame, and each kind decides when it is over.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/battle_scene.h"
#include "battle/effect_layer.h"
#include "battle/effect_tables.h"
#include "media/sound_bank.h"
#include "rules/random.h"

namespace kestrel {

namespace {

using namespace effect_tables;

constexpr int32_t kLongestClockStep = 30;  // milliseconds
constexpr double kArrowSpeedUp = 1.11;     // per frame
constexpr double kArrowNearX = 10;
constexpr double kArrowNearY = 15;
constexpr double kViewWidth = 640;
constexpr double kViewHeight = 480;
constexpr double kFlakeLife = 4;
constexpr int kFlakePlacesX = 630;  // a flake restarts wholly inside the view
constexpr int kFlakePlacesY = 470;
constexpr int kLevelUpSound = 60;

void advance(Effect& effect, int32_t frameMs) {
  effect.clock += std::min(frameMs, kLongestClockStep) * effect.rate;
  effect.x += frameMs * effect.vx;
  effect.y += frameMs * effect.vy;
}

}  // namespace

double EffectLayer::viewX() const { return scene_.map ? scene_.map->scrollX : 0; }
double EffectLayer::viewY() const { return scene_.map ? scene_.map->scrollY : 0; }

void EffectLayer::update() {
  const int32_t frameMs = scene_.frameDeltaMs;
  // The follow-ups spawned on the way start with the next update.
  std::size_t count = effects.size();
  for (auto it = effects.begin(); count > 0; --count) {
    advance(*it, frameMs);
    it = finished(*it) ? effects.erase(it) : std::next(it);
  }
}

bool EffectLayer::finished(Effect& effect) {
  const KindRow* row = kindRow(effect.kind);
  if (!row) return true;  // only an effect put in by hand can lack its row
  switch (effect.kind) {
    case effect::kArrow:
      effect.vx *= kArrowSpeedUp;
      effect.vy *= kArrowSpeedUp;
      effect.clock = std::fmod(effect.clock, row->cycle);
      if (!arrowArrived(effect)) return false;
      arrowState = kArrowArrived;
      return true;
    case effect::kSnow:
      if (effect.clock >= kFlakeLife) restartFlake(effect);
      return false;
    case effect::kItemSparkle:
      if (effect.clock < row->lifetime) return false;
      itemEffectRunning = 0;
      spawnFollowUp(effect);
      return true;
    case effect::kCastingCircle: return circleEnded(effect);
    default: return effect.clock >= row->lifetime;
  }
}

// Near the aim, or out of the view (an aim off screen, or one it missed).
bool EffectLayer::arrowArrived(const Effect& arrow) const {
  const double left = viewX();
  const double top = viewY();
  if (arrow.x < left || arrow.y < top || arrow.x > left + kViewWidth || arrow.y > top + kViewHeight) return true;
  return std::abs(std::trunc(arrow.x) - arrowTargetX) < kArrowNearX &&
         std::abs(std::trunc(arrow.y) - arrowTargetY) < kArrowNearY;
}

// A flake that has played its four frames starts again somewhere in the
// current view; the draws come in this order: frame, across, down.
void EffectLayer::restartFlake(Effect& flake) const {
  flake.clock = rand() % 2;
  flake.x = viewX() + rand() % kFlakePlacesX;
  flake.y = viewY() + rand() % kFlakePlacesY;
}

// What the item sparkle leaves behind: the cure sparkle, the gain as a
// number, or a label (the level-up one with its fanfare).
void EffectLayer::spawnFollowUp(const Effect& sparkle) {
  const int followUp = sparkle.param;
  if (followUp == effect::kCureSparkle) {
    spawn(sparkle.x + 35, sparkle.y + 33, 0, effect::kCureSparkle);
  } else if (followUp > 999) {
    spawn(sparkle.x + 58, sparkle.y + 37, followUp, effect::kNumber);
  } else {
    spawn(sparkle.x - 2, sparkle.y, 0, followUp);
    if (followUp == effect::kLevelUpLabel) PlayEffect(kLevelUpSound);
  }
}

// The circle plays its row's frames, then tells the caster it has ended.
bool EffectLayer::circleEnded(const Effect& circle) {
  const CircleRow* row = circleRow(circle.param);
  if (row && circle.clock < row->frames) {
    circleState = kCirclePlaying;
    return false;
  }
  circleState = kCircleEnded;
  return true;
}

}  // namespace kestrel
