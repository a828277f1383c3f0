/*
 * Pure lookups from an enemy's type, state, status and clock to picture names, a picture column
 * and a draw kind. Nothing is kept between calls, so the caller passes in the story flag, stage
 * and clock each time.
 */
#include "battle/enemy_rules.h"

#include <algorithm>
#include <cstdio>

#include "map/draw_list.h"
#include "rules/super_attack_table.h"

namespace kestrel {

namespace {
constexpr int kFlyerType = 7;
constexpr int kCharacterTypes = 10;
constexpr int kLateStage = 22;  // types 2 and 11 change their looks after it
}  // namespace

// Type 11 changes by stage alone, type 2 by either test; stage 22 itself still gives the plain
// look.
bool enemyLateLook(int type, bool lateStory, int stage) {
  return (lateStory && type < kCharacterTypes && type != kFlyerType) ||
         (stage > kLateStage && (type == 2 || type == 11));
}

std::string enemySheetName(int type, bool lateStory, int stage) {
  char name[32];
  std::snprintf(name, sizeof name, ".\\char\\ch%02d%s.pxr", type, enemyLateLook(type, lateStory, stage) ? "b" : "");
  return name;
}

const char* demonBodyName(int type) { return type == kGreatDemon ? ".\\spr\\devil1.pxr" : ".\\spr\\devil0.pxr"; }

std::string enemySpecialName(int special, int facing, bool lateStory) {
  // The range test must precede the table read; an unknown special still gets a name, without the
  // "b".
  const bool late =
      lateStory && special >= 0 && special < kSpecialCount && SpecialTable[static_cast<std::size_t>(special)].lateLook;
  char name[40];
  std::snprintf(name, sizeof name, ".\\magic\\sm\\super%02d%s_%d.pxr", special, late ? "b" : "", facing);
  return name;
}

int enemySheetColumn(int state, double animClock, int status, bool noWeapon) {
  if (state < 0 || state >= kEnemyStates) return 0;
  // Status overrides only the idle state; a frozen enemy that is struck shows column 5.
  if (state == 0 && status == 3) return kFrameFrozenEnemy;
  if (state == 0 && status == 4) return 0;
  const EnemyFrame& f = state == 7 && noWeapon ? kCastingWithoutWeapon : kEnemyFrames[static_cast<std::size_t>(state)];
  const int t = animClock > 0 ? static_cast<int>(animClock) : 0;
  // A clock that grows for as long as the state lasts (a cast waits for its
  // spell) loops over the state's columns, never past its row.
  if (f.loop > 0) return f.first + t % f.loop;
  // A blow at clock 6.2 gives min(7 + 6, 11) = 11.
  return std::min(f.first + t, static_cast<int>(f.last));
}

int enemyDrawKind(int state, int transe) {
  // Tested first, so a caster behind scenery still blinks.
  if (state == 7) return kDrawBlinking;
  if (transe >= 3 || (state == 1 && transe > 1)) return kDrawSeeThrough;
  return kDrawKeyed;
}

int bodyColumn(int state, double animClock) {
  const int t = animClock > 0 ? static_cast<int>(animClock) : 0;
  // At clock 9 these two hold column 7, while other states wrap to 1.
  if (state == 17 || state == 20) return std::min(t, kBodyFrames - 1);
  return t % kBodyFrames;
}

}  // namespace kestrel
