#pragma once

// The record of one enemy on the battle map, linked by the enemy list.

#include <cstdint>

#include "rules/stat_block.h"

namespace kestrel {

struct EnemyUnit {
  EnemyUnit* next = nullptr;
  EnemyUnit* prev = nullptr;
  uint8_t type = 0;  // unit type row
  double posX = 0, posY = 0;  // map pixel of the sprite's top-left corner
  double velX = 0, velY = 0;  // pixels per millisecond
  double animClock = 0;
  double animRate = 0;  // frames per millisecond of the idle and walk animations
  double altitude = 0;  // height of a flying enemy above its cell
  int8_t state = 0;
  int8_t facing = 1;
  int8_t status = 0;
  double statusClock = 0;
  int32_t cellX = 0, cellY = 0;
  int32_t destX = 0, destY = 0;
  int32_t goalX = 0, goalY = 0;      // goal cell given by the script
  int32_t centreX = 0, centreY = 0;  // map pixel of the sprite's centre
  int32_t width = 100, height = 72;
  int32_t offsetY = 35, offsetX = 22;
  uint8_t acted = 0;  // 1 once the enemy has had its turn in this enemy phase
  int32_t shakeStep = 0;
  int32_t knockDir = 0;  // the striker's facing of the last blow received
  int32_t timer = 0;
  int32_t statusEnd = 0;
  EnemyStatBlock stats{};
  uint8_t mode = 0;  // decision mode 1..10
  int32_t moveUsed = 0;
  int32_t plan = 0;
  int32_t drop = 0;  // item id given as the reward
};

}  // namespace kestrel
