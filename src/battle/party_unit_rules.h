#pragma once

// The party units' fixed rules: the walking velocities, the recoil's steps,
// the body frame each unit state shows, which states run their clock at the
// blow's fixed rate, the late-story looks of the characters' sheets, the
// facing a unit choosing where to look takes from the cursor, and the width
// of a hold-to-see bar.

#include <array>
#include <cstdint>
#include <string>

namespace kestrel {

// Walking velocity in pixels per millisecond by step code 1 up, 2 down,
// 3 left, 4 right (0: standing).
struct Velocity {
  double x;
  double y;
};
inline constexpr std::array<Velocity, 5> kStepVelocity = {{{0, 0}, {0, -0.15}, {0, 0.15}, {-0.15, 0}, {0.15, 0}}};
Velocity velocityOf(int step);

// The recoil after a blow, for party, allied and enemy units alike (an
// enemy's knock-back): at each time (ms since the blow) the unit moves
// the distance along its push direction. The distances add up to 0, so the
// unit ends where it stood; a time of 0 ends the list.
struct RecoilStep {
  int time;
  int distance;
};
inline constexpr std::array<RecoilStep, 12> kRecoilSteps = {{{20, -10},
                                                             {40, 19},
                                                             {60, -17},
                                                             {80, 15},
                                                             {100, -13},
                                                             {120, 11},
                                                             {140, -9},
                                                             {160, 7},
                                                             {180, -5},
                                                             {200, 3},
                                                             {220, -1},
                                                             {0, 0}}};
// The pair on which the struck unit cries out (the third).
inline constexpr int kRecoilSoundStep = 2;
// The dodge's sound (state 6); a struck unit plays its type's hurt sound.
inline constexpr int kDodgeSound = 18;

// The body frame of each unit state: a fixed column, plus the body clock
// where the state animates, never past `last`.
struct StateFrame {
  int8_t base;
  bool clocked;
  int8_t last;
};
inline constexpr int kUnitStates = 22;
// clang-format off
inline constexpr std::array<StateFrame, kUnitStates> kStateFrames = {{
    {0, true, 1},    // 0 idle (frozen 6, paralysed 0)
    {2, true, 3},    // 1 walking
    {7, true, 11},   // 2 attack
    {5, false, 5},   // 3 struck
    {2, true, 3},    // 4 taking off
    {2, true, 3},    // 5 landing
    {4, false, 4},   // 6 dodged
    {12, false, 13}, // 7 casting: 13 while the spell plays
    {5, false, 5},   // 8 pause
    {5, false, 5},   // 9 dying
    {5, false, 5},   // 10 struck, then the counter
    {7, true, 11},   // 11 counter-attack
    {0, false, 0},   // 12 special (its own picture)
    {0, false, 0},   // 13 not used
    {0, true, 19},   // 14 special, waiting for the zoom
    {7, true, 11},   // 15 confused attack
    {0, false, 0},   // 16 special (its own picture)
    {0, true, 19},   // 17 using an item
    {0, true, 19},   // 18 choosing a facing
    {0, true, 19},   // 19 choosing an item target
    {0, true, 19},   // 20 choosing an attack target
    {0, true, 19},   // 21 choosing a spell target
}};
// clang-format on
inline constexpr int kFrameFrozen = 6;
inline constexpr int kStatusFrozen = 3;
inline constexpr int kStatusParalysed = 4;

// The column of the body frame (before the facing's row): by the state's
// row, the body clock, the status and whether the cast's spell plays.
int bodyFrame(int state, double animClock, int status, bool spellPlaying);

// States whose body clock runs at the blow's fixed 0.008 frames a
// millisecond (blows and specials) rather than the unit's own pace.
bool fixedRateClock(int state);
inline constexpr double kFixedClockRate = 0.008;
// A frame longer than this moves a blow's clock by at most 0.8 frames.
inline constexpr int kLongFrameMs = 100;
inline constexpr double kLongFrameStep = 0.8;

// Whether a party character's sheet is its late look "chNNb.pxr": every
// character but the flyer once the late story began, and character 2 from
// stage 23 on.
bool lateLook(int character, bool lateStory, int stage);
// ".\char\chNN.pxr" or ".\char\chNNb.pxr".
std::string unitPictureName(int character, bool lateStory, int stage);

// The facing a unit choosing where to look takes, the cursor lying (dx, dy)
// from the centre of its arrows: vertical where the cursor is steeper than
// 0.7317 (and straight above or below the centre), else horizontal; on the
// centre itself the facing is kept.
int8_t facingToCursor(int8_t facing, int dx, int dy);
inline constexpr double kFacingSlope = 0.7317;

// A hold-to-see bar's width in pixels: the share of value in max, in whole
// percent, over the 24-pixel strip, kept inside the strip (poison can leave
// HP below 0, an item can raise EXP past the bar).
int holdBarWidth(int value, int max);
// The EXP bar: exp of 100 fills the strip.
int expBarWidth(int exp);

}  // namespace kestrel
