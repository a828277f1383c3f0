#pragma once

// The battle's short-lived animations: weapon slashes and impacts, flying
// arrows, damage and healing numbers, item sparkles and stat labels, status
// sparkles, snowflakes and the casting circle under a caster. Any part of the
// battle spawns an effect by kind at a map position; the layer runs each on
// its own clock, moves arrows and snow, drops finished effects and draws them,
// some straight onto the frame and some through the scene's draw list. Three
// flags tell the unit orders how the arrow, the item sparkle and the casting
// circle are getting on.

#include <cstdint>
#include <list>
#include <memory>

#include "media/sprite.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel {

class BattleScene;

// Effect kinds with a meaning the orders rely on.
namespace effect {
inline constexpr int kImpact = 1;
inline constexpr int kSpearMiddle = 3;
inline constexpr int kArrow = 12;
inline constexpr int kBowFlash = 18;
inline constexpr int kNumber = 19;  // param: the value; + 1000 colour 2 (HP), + 2000 colour 1 (MP)
inline constexpr int kSnow = 20;
inline constexpr int kBurst = 21;        // the death burst, with its sound
inline constexpr int kItemSparkle = 23;  // param: the follow-up
inline constexpr int kLevelUpLabel = 24;
inline constexpr int kCureSparkle = 34;
inline constexpr int kCastingCircle = 35;
inline constexpr int kKindCount = 37;  // kinds 37 and above are ignored
}  // namespace effect

// The arrow's phase (`arrowState`) and the casting circle's (`circleState`).
inline constexpr uint8_t kArrowIdle = 0;
inline constexpr uint8_t kArrowArrived = 1;
inline constexpr uint8_t kArrowFlying = 2;
inline constexpr uint8_t kCircleIdle = 0;
inline constexpr uint8_t kCirclePlaying = 1;
inline constexpr uint8_t kCircleEnded = 2;
inline constexpr uint8_t kCircleTakenOver = 3;

// One running effect.
struct Effect {
  int8_t kind = 0;
  double x = 0, y = 0;  // map pixels
  double rate = 0.015;  // frames per millisecond
  int param = 0;        // facing, digit colour, follow-up or circle row, by kind
  char digits[4] = {};  // kind 19: one to three decimal digits
  double clock = 0;     // frames
  double vx = 0, vy = 0;
  int height = 0, width = 0;  // the frame size
};

class EffectLayer {
 public:
  // Loads the four fixed pictures (a missing one draws nothing).
  explicit EffectLayer(BattleScene& scene);
  ~EffectLayer();
  EffectLayer(const EffectLayer&) = delete;
  EffectLayer& operator=(const EffectLayer&) = delete;

  // Adds an effect of `kind` at map point (x, y); kinds 37 and above, and
  // those that have no row, are ignored.
  void spawn(double x, double y, int param, int kind);
  // Loads the circle's picture and spawns the casting circle of row
  // `circle` (1..6) under (x, y); `circleState` becomes 1. A circle outside
  // 1..6 spawns nothing and ends at once (`circleState` 2).
  void castCircle(double x, double y, int circle);
  void update();
  void draw();

  Sprite slashPicture;
  Sprite numberPicture;
  Sprite snowPicture;
  Sprite starPicture;
  std::unique_ptr<Sprite> circlePicture;  // loaded per cast
  std::list<Effect> effects;              // oldest first
  uint8_t arrowState = kArrowIdle;
  uint8_t itemEffectRunning = 0;
  uint8_t circleState = kCircleIdle;
  int arrowTargetX = 0;
  int arrowTargetY = 0;

 private:
  // Spawning: the kinds with a set-up of their own.
  void aimArrow(Effect& arrow) const;
  // Updating: whether the effect is over once its clock and place have moved.
  bool finished(Effect& effect);
  bool arrowArrived(const Effect& arrow) const;
  void restartFlake(Effect& flake) const;
  void spawnFollowUp(const Effect& sparkle);
  bool circleEnded(const Effect& circle);
  // Drawing.
  void drawEffect(const Effect& effect);
  void drawPiece(const Effect& effect, Surface& sheet, Rect source, int screenX, int screenY);
  const Sprite* sheetOf(int kind) const;
  double viewX() const;
  double viewY() const;

  BattleScene& scene_;
};

}  // namespace kestrel
