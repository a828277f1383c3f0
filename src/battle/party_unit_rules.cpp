/*
 * Turns a unit's state, clocks and numbers into what is drawn: velocity, frame column, sheet name,
 * facing and bar widths. Results depend on the arguments and constant tables alone, so calls need
 * no order. A step or state outside its table gives standing still or frame 0.
 */
#include "battle/party_unit_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "battle/battle_picture_layout.h"

namespace kestrel {

namespace {
constexpr int kFlyingCharacterNumber = 7;
constexpr int kPartySize = 10;
constexpr int kLateLeaderStage = 22;  // character 2 changes his looks after it
constexpr int kLateLeader = 2;
}  // namespace

Velocity velocityOf(int step) {
  if (step < 0 || step >= static_cast<int>(kStepVelocity.size())) return kStepVelocity[0];
  return kStepVelocity[static_cast<std::size_t>(step)];
}

int bodyFrame(int state, double animClock, int status, bool spellPlaying) {
  if (state < 0 || state >= kUnitStates) return 0;
  const StateFrame& row = kStateFrames[static_cast<std::size_t>(state)];
  // Status counts only while idle: a frozen unit that is struck still shows frame 5.
  if (state == 0 && status == kStatusFrozen) return kFrameFrozen;
  if (state == 0 && status == kStatusParalysed) return 0;
  // State 7 is not clocked, so the next test alone would never show frame 13.
  if (state == 7) return spellPlaying ? row.last : row.base;
  if (!row.clocked) return row.base;
  // A clock below 0 never comes from the rules; it shows the first frame.
  const int offset = animClock > 0 ? static_cast<int>(animClock) : 0;
  // The fraction is dropped: in state 2 a clock of 2.7 gives 7 + 2 = 9.
  return std::min<int>(row.base + std::min(offset, battle_layout::kFramesPerRow), row.last);
}

bool fixedRateClock(int state) { return state == 2 || state == 11 || state == 12 || state == 15 || state == 16; }

bool lateLook(int character, bool lateStory, int stage) {
  // Characters from 10 up keep the plain sheet even in the late story.
  return (lateStory && character < kPartySize && character != kFlyingCharacterNumber) ||
         (stage > kLateLeaderStage && character == kLateLeader);
}

std::string unitPictureName(int character, bool lateStory, int stage) {
  char name[32];
  std::snprintf(name, sizeof name, ".\\char\\ch%02d%s.pxr", character,
                lateLook(character, lateStory, stage) ? "b" : "");
  return name;
}

int8_t facingToCursor(int8_t facing, int dx, int dy) {
  // Straight above or below: the slope is infinite, so the facing is
  // vertical; on the centre itself there is no direction to take.
  if (dx == 0 && dy == 0) return facing;
  // Testing dx first avoids dividing by zero. (4, 3) gives 0.75, so down; (10, 7) gives 0.7, so
  // right.
  const bool vertical = dx == 0 || static_cast<double>(std::abs(dy)) / std::abs(dx) > kFacingSlope;
  if (vertical) return dy > 0 ? 2 : 1;
  return dx > 0 ? 4 : 3;
}

int holdBarWidth(int value, int max) {
  if (max <= 0) return 0;
  // Rounds down twice: 50 of 120 is 41 percent, then 9 pixels, where one division would give 10.
  const long long percent = static_cast<long long>(value) * 100 / max;
  return static_cast<int>(std::clamp<long long>(percent * battle_layout::kBarWidth / 100, 0, battle_layout::kBarWidth));
}

int expBarWidth(int exp) {
  // The wide product cannot overflow, and the quotient fits an int before the clamp.
  return std::clamp(static_cast<int>(static_cast<long long>(exp) * battle_layout::kBarWidth / 100), 0,
                    battle_layout::kBarWidth);
}

}  // namespace kestrel
