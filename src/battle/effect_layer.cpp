// The effect layer's pictures and the spawning of effects: each kind takes
// its size and speed from its row, kinds 0 to 18 move to the side the
// spawner faces, and numbers, snow, arrows and circles set themselves up.
#include "battle/effect_layer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "battle/effect_tables.h"
#include "media/sound_bank.h"
#include "rules/random.h"

namespace kestrel {

namespace {

using namespace effect_tables;

constexpr int kBurstSound = 7;
constexpr int kHpColourFrom = 1000;  // a number above this is a healed amount
constexpr int kMpColourFrom = 2000;  // and above this an MP gain
constexpr int kHpColour = 2;
constexpr int kMpColour = 1;
constexpr int kLargestShown = 999;  // three digits
// How far a number moves left to stand centred: one, two, three digits.
constexpr int kNumberCentring[3] = {8, 13, 19};
constexpr double kArrowSpeed = 0.02;        // pixels per millisecond, before it speeds up
constexpr double kArrowSteepFrom = 0.8571;  // |dy| / |dx| from which it flies by its vertical

// The slash, spark or arrow appears on the side its spawner faces.
void offsetByFacing(Effect& effect) {
  if (effect.kind >= kFacedKinds || effect.param < 1 || effect.param > 4) return;
  const Offset offset =
      kFacingOffsets[static_cast<std::size_t>(effect.kind)][static_cast<std::size_t>(effect.param - 1)];
  effect.x += offset.dx;
  effect.y += offset.dy;
}

// A number's param carries its colour: above 2000 an MP gain, above 1000 a
// healed amount, else damage. Only three digits fit, so it shows 0 to 999;
// it is centred on the spawn point and the param keeps the colour.
void setUpNumber(Effect& number) {
  int value = number.param;
  int colour = 0;
  if (value > kMpColourFrom) {
    colour = kMpColour;
    value -= kMpColourFrom;
  } else if (value > kHpColourFrom) {
    colour = kHpColour;
    value -= kHpColourFrom;
  }
  value = std::clamp(value, 0, kLargestShown);
  std::to_chars(number.digits, number.digits + 3, value);
  const std::size_t count = std::strlen(number.digits);
  number.x -= kNumberCentring[count - 1];
  number.param = colour;
}

// A flake starts on one of its first two frames and drifts right and down
// at its own speed. The draws come in this order: frame, across, down.
void setUpFlake(Effect& flake) {
  flake.clock = rand() % 2;
  flake.vx = (rand() % 4 + 1) / 100.0;
  flake.vy = (rand() % 4 + 1) / 100.0;
}

// The casting circle takes its frame size from the circle's row; a circle
// without a row is not spawned.
bool setUpCircle(Effect& circle) {
  const CircleRow* row = circleRow(circle.param);
  if (!row) return false;
  circle.width = row->width;
  circle.height = row->height;
  return true;
}

std::string circlePictureName(int circle) {
  const char digits[3] = {static_cast<char>('0' + circle / 10), static_cast<char>('0' + circle % 10), 0};
  return std::string(".\\magic\\magicSp") + digits + ".pxr";
}

}  // namespace

EffectLayer::EffectLayer(BattleScene& scene)
    : slashPicture(".\\spr\\sp-attack.pxr", 0, 0, 988, 682, 0, 1),
      numberPicture(".\\spr\\number-spr.pxr", 0, 0, 396, 364, 0, 1),
      snowPicture(".\\spr\\snow.pxr", 0, 0, 20, 15, 1, 1),
      starPicture(".\\spr\\star.pxr", 0, 0, 2280, 678, 0, 1),
      scene_(scene) {}

EffectLayer::~EffectLayer() = default;

void EffectLayer::spawn(double x, double y, int param, int kind) {
  const KindRow* row = kindRow(kind);
  if (!row) return;
  Effect effect;
  effect.kind = static_cast<int8_t>(kind);
  effect.x = x;
  effect.y = y;
  effect.rate = row->rate;
  effect.param = param;
  effect.width = row->width;
  effect.height = row->height;
  offsetByFacing(effect);
  switch (kind) {
    case effect::kNumber: setUpNumber(effect); break;
    case effect::kSnow: setUpFlake(effect); break;
    case effect::kArrow: aimArrow(effect); break;
    case effect::kCastingCircle:
      if (!setUpCircle(effect)) return;
      break;
    case effect::kBurst: PlayEffect(kBurstSound); break;
    default: break;
  }
  effects.push_back(effect);
}

// The arrow flies straight at the aim from where it leaves the bow, by its
// steeper component at full speed. An arrow straight up or down (dx 0)
// flies vertically; one aimed at its own point stays put and arrives at the
// first update.
void EffectLayer::aimArrow(Effect& arrow) const {
  const double dx = arrowTargetX - arrow.x;
  const double dy = arrowTargetY - arrow.y;
  const double across = std::abs(dx);
  const double down = std::abs(dy);
  double vx = 0;
  double vy = 0;
  if (across == 0 && down == 0) {
    // Already there.
  } else if (across == 0 || down / across >= kArrowSteepFrom) {
    vy = 1;
    vx = across / down;
  } else {
    vx = 1;
    vy = down / across;
  }
  arrow.vx = std::copysign(vx, dx) * kArrowSpeed;
  arrow.vy = std::copysign(vy, dy) * kArrowSpeed;
}

// The circle of a spell under its caster. A circle number without a row (a
// special given as a spell) spawns nothing and reports the circle ended at
// once, so the caster does not wait for it.
void EffectLayer::castCircle(double x, double y, int circle) {
  const CircleRow* row = circleRow(circle);
  if (!row) {
    circleState = kCircleEnded;
    return;
  }
  circlePicture = std::make_unique<Sprite>(circlePictureName(circle), 0, 0, 0, 0, 0, 1);
  spawn(x + row->dx, y + row->dy, circle, effect::kCastingCircle);
  circleState = kCirclePlaying;
}

}  // namespace kestrel
