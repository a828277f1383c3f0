#pragma once

// The record of one party or allied unit on the battle map. The party and
// allied lists own their units; this is the plain record they link.

#include <array>
#include <cstdint>

#include "rules/stat_block.h"

namespace kestrel {

class Sprite;

// A timed raise of one statistic: the turn at which it ends (0 = not
// active) and the amount that was added.
struct TimedRaise {
  int32_t endTurn = 0;
  int32_t amount = 0;
};

// The order of the five timed raises.
namespace raise {
inline constexpr int kAttack = 0;
inline constexpr int kDefence = 1;
inline constexpr int kResistance = 2;
inline constexpr int kMove = 3;
inline constexpr int kAgility = 4;
}  // namespace raise

struct Unit {
  Unit* next = nullptr;  // links of the circular list (each list has a sentinel)
  Unit* prev = nullptr;
  Sprite* picture = nullptr;  // the character's frames
  uint8_t character = 0;      // party character 0..9 (its unit type), or an allied unit's type
  const char* name = nullptr;  // Johab texts of the character
  const char* className = nullptr;
  const char* race = nullptr;
  const char* description = nullptr;
  double x = 0, y = 0;    // map pixel of the picture's top-left corner
  double vx = 0, vy = 0;  // walking velocity, pixels per millisecond
  double animClock = 0;   // body animation clock; the frame offset is its integer part
  double animSpeed = 0;   // frames per millisecond when idle or walking
  double lift = 0;        // height above the ground (the flying character: 0..40)
  int8_t state = 0;
  int8_t facing = 1;
  int8_t restFacing = 1;  // restored when an order is cancelled
  int8_t status = 0;
  double statusClock = 0;
  double doneClock = 0;  // the has-acted marker
  int32_t col = 0, row = 0;
  int32_t destCol = 0, destRow = 0;  // both 0 when none
  int32_t turnCol = 0, turnRow = 0;  // the cell at the start of the turn
  int32_t frameWidth = 100, frameHeight = 72;
  int32_t anchorY = 35, anchorX = 22;
  int32_t centerX = 0, centerY = 0;  // trunc(x) + 50, trunc(y) + 36
  int32_t done = 0;                  // 1 when the unit has acted this turn
  int32_t step = 0;                  // index into the step tables of timed motions
  int32_t pushDir = 1;               // direction of the hit recoil, 1..4
  int32_t stateTime = 0;             // milliseconds spent in a timed state
  int32_t statusEndTurn = 0;
  StatBlock stats{};
  uint8_t acted = 0;  // allied units only
  uint8_t mode = 0;
  int32_t moveUsed = 0;
  int32_t plan = 0;
  std::array<TimedRaise, 5> raises{};  // attack, defence, resistance, move, agility
};

}  // namespace kestrel
