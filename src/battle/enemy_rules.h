#pragma once

// The enemies' fixed rules: their shapes by type, the names of their
// sheets, which column of the sheet each state shows, how they are drawn,
// and the rows of the demons' body pictures. The knock-back of a struck
// enemy is the party's recoil table (party_unit_rules.h): one table for
// both sides.

#include <array>
#include <cstdint>
#include <string>

namespace kestrel {

inline constexpr int kSmallDemon = 40;
inline constexpr int kGreatDemon = 41;
constexpr bool isDemon(int type) { return type == kSmallDemon || type == kGreatDemon; }

// The frame size and where the frame lies over the cell's corner.
struct EnemyShape {
  int width, height;
  int offsetX, offsetY;
};
inline constexpr EnemyShape kEnemyShape{100, 72, 22, 35};
inline constexpr EnemyShape kSmallDemonShape{164, 154, 54, 123};
inline constexpr EnemyShape kGreatDemonShape{263, 285, 83, 223};
constexpr const EnemyShape& shapeOf(int type) {
  if (type == kSmallDemon) return kSmallDemonShape;
  if (type == kGreatDemon) return kGreatDemonShape;
  return kEnemyShape;
}

// ".\char\chNN.pxr", or the late look ".\char\chNNb.pxr": the characters'
// types but the flyer once the late story began, and types 2 and 11 after
// stage 22.
bool enemyLateLook(int type, bool lateStory, int stage);
std::string enemySheetName(int type, bool lateStory, int stage);
// ".\spr\devil0.pxr" (type 40) and ".\spr\devil1.pxr" (type 41).
const char* demonBodyName(int type);
// ".\magic\sm\superNN[b]_F.pxr" of a special and the facing.
std::string enemySpecialName(int special, int facing, bool lateStory);

// The sheet column a state shows (before the facing's row of 20): a fixed
// column, plus the animation clock where the state animates, either held
// at `last` or looping over the `loop` columns from the first.
struct EnemyFrame {
  int8_t first;
  int8_t last;  // the clock stops here (first == last: a still frame)
  int8_t loop;  // > 0: the clock runs round this many columns instead
};
inline constexpr int kEnemyStates = 22;
// clang-format off
inline constexpr std::array<EnemyFrame, kEnemyStates> kEnemyFrames = {{
    {0, 1, 2},    // 0 idle (frozen 6, paralysed 0)
    {2, 3, 2},    // 1 walking
    {7, 11, 0},   // 2 blow
    {5, 5, 0},    // 3 struck
    {2, 3, 2},    // 4 taking off: the walking pair
    {2, 3, 2},    // 5 landing: the walking pair
    {4, 4, 0},    // 6 dodged
    {12, 13, 2},  // 7 casting (7 to 13 without a weapon)
    {5, 5, 0},    // 8 stunned
    {5, 5, 0},    // 9 dying
    {5, 5, 0},    // 10 struck, then the counter
    {7, 11, 0},   // 11 counter-attack
    {0, 0, 0},    // 12 special: its own picture
    {0, 0, 0},    // 13 not used
    {0, 1, 2},    // 14 waiting for the zoom: the idle pair
    {7, 11, 0},   // 15 confused blow
    {0, 0, 0},    // 16 special with a spell: its own picture
    {0, 0, 0},    // 17..20 the demons' own states: the body picture
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},    // 21 special with a circle: its own picture
}};
// clang-format on
inline constexpr EnemyFrame kCastingWithoutWeapon{7, 13, 7};
inline constexpr int kFrameFrozenEnemy = 6;
inline constexpr int kFramesPerFacing = 20;

// The column of the sheet: by state, clock, status and whether the type
// fights without a weapon.
int enemySheetColumn(int state, double animClock, int status, bool noWeapon);

// States whose picture is the special's instead of the sheet.
constexpr bool specialState(int state) { return state == 12 || state == 16 || state == 21; }
// States whose clock runs at the blow's fixed rate.
constexpr bool fixedRateState(int state) {
  return state == 2 || state == 11 || state == 12 || state == 15 || state == 16 || state == 21;
}
// States whose clock loops the idle or walking pair.
constexpr bool pairLoopState(int state) { return state == 0 || state == 1 || state == 4 || state == 5 || state == 14; }

// The draw kind: blinking while casting, see-through behind scenery (cell
// transe value 3 or more, or above 1 while walking), else keyed.
int enemyDrawKind(int state, int transe);

// The demons' body pictures: five rows of eight frames.
inline constexpr int kBodyFrames = 8;
inline constexpr int kBodyRows = 5;
// The row of a state: 1 body blow, 2 casting, 3 struck, 4 dying, else 0.
constexpr int bodyRowOf(int state) {
  switch (state) {
    case 17: return 1;
    case 18: return 2;
    case 19: return 3;
    case 20: return 4;
    default: return 0;
  }
}
// The column of the body picture: the blow and the fall hold their last
// frame, the others loop their row.
int bodyColumn(int state, double animClock);

}  // namespace kestrel
