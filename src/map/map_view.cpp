// The map view: where the camera looks (edge scrolling, pans, the quake's
// shake, timed waits) and the map layer of every battle frame.
#include <algorithm>

#include "battle/scene_states.h"
#include "map/quake_patterns.h"
#include "map/quake_progress.h"
#include "map/stage_map.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

namespace {

// States from 21 on belong to the stage transitions: no ending pan, wait or
// quake may hand the scene back to play under them.
constexpr int8_t kFirstTransitionState = 21;

void endInto(int8_t& sceneState, int8_t next) {
  if (sceneState < kFirstTransitionState) sceneState = next;
}

// One coordinate of a pan: towards the target by `step`, landing on it
// rather than passing it.
void panTowards(double& value, int target, double step) {
  if (value < target) {
    value += step;
    if (!(value < target)) value = target;
  } else if (value > target) {
    value -= step;
    if (!(value > target)) value = target;
  }
}

}  // namespace

void StageMap::clampCamera() {
  scrollX = std::clamp(scrollX, 0.0, static_cast<double>(std::max(0, pixelWidth - kScreenWidth)));
  scrollY = std::clamp(scrollY, 0.0, static_cast<double>(std::max(0, pixelHeight - kScreenHeight)));
}

void StageMap::update(int8_t& sceneState, int quakePattern) {
  const double dt = game.frameDeltaMs;
  switch (sceneState) {
    case kSceneScrollRight:
      scrollX = std::min(scrollX + dt * scrollSpeed, static_cast<double>(pixelWidth - kScreenWidth));
      break;
    case kSceneScrollLeft: scrollX = std::max(scrollX - dt * scrollSpeed, 0.0); break;
    case kSceneScrollDown:
      scrollY = std::min(scrollY + dt * scrollSpeed, static_cast<double>(pixelHeight - kScreenHeight));
      break;
    case kSceneScrollUp: scrollY = std::max(scrollY - dt * scrollSpeed, 0.0); break;
    case kScenePan: panStep(sceneState, dt); break;
    case kSceneQuake: quakeStep(sceneState, quakePattern, dt); break;
    case kSceneFrozen: frozen = 1; break;
    case kSceneWait: waitStep(sceneState, kScenePlay, dt); break;
    case kSceneWaitThenPan: waitStep(sceneState, kScenePan, dt); break;
    default: break;
  }
}

void StageMap::panStep(int8_t& sceneState, double dt) {
  panTowards(scrollY, panTargetY, dt * panSpeed);
  panTowards(scrollX, panTargetX, dt * panSpeed);
  if (scrollX == panTargetX && scrollY == panTargetY) endInto(sceneState, kScenePlay);
}

void StageMap::waitStep(int8_t& sceneState, int8_t next, double dt) {
  waitTime -= static_cast<int>(dt);
  // The wait ends only once the time has gone below nothing: a 500 ms wait
  // at 500 ms frames lasts two frames.
  if (waitTime < 0) {
    waitTime = 0;
    endInto(sceneState, next);
  }
}

void StageMap::quakeStep(int8_t& sceneState, int pattern, double dt) {
  // A pattern the table does not have shakes nothing: the quake ends at once.
  if (pattern < 0 || pattern >= static_cast<int>(QuakePatterns.size())) {
    quakeProgress = {};
    endInto(sceneState, kScenePlay);
    frozen = 0;
    return;
  }
  const QuakePattern& steps = QuakePatterns[static_cast<std::size_t>(pattern)];
  quakeProgress.clockMs += dt;
  const QuakeStep& step = steps[static_cast<std::size_t>(quakeProgress.step)];
  // At most one step a frame, and only once its time has passed.
  if (step.timeMs < quakeProgress.clockMs) {
    scrollX += step.dx;
    shakeX += step.dx;
    scrollY += step.dy;
    shakeY += step.dy;
    frozen = step.freeze;
    quakeProgress.step += 1;
    if (steps[static_cast<std::size_t>(quakeProgress.step)].timeMs == 0) {
      quakeProgress = {};
      endInto(sceneState, kScenePlay);
      frozen = 0;
    }
  }
  clampCamera();
  // The shaken window stays inside the captured picture's margin.
  shakeX = std::clamp(shakeX, 0, kQuakeMargin * 2);
  shakeY = std::clamp(shakeY, 0, kQuakeMargin * 2);
}

void StageMap::draw() {
  Surface* target = display.drawTarget;
  if (!target) return;
  // While a spell plays, the captured (and tinted) screen stands in for the
  // map, and nothing animates over it.
  if (frozen) {
    if (tempScreen.sp_surface) {
      const Rect window{shakeX, shakeY, shakeX + kScreenWidth, shakeY + kScreenHeight};
      target->bltFast(0, 0, *tempScreen.sp_surface, &window, false);
    }
    return;
  }
  if (background.sp_surface) {
    const int x = static_cast<int>(scrollX);
    const int y = static_cast<int>(scrollY);
    const Rect view{x, y, x + kScreenWidth, y + kScreenHeight};
    // A lost surface shows what the copy left this frame; the next one is
    // whole again.
    if (target->bltFast(0, 0, *background.sp_surface, &view, false) == BlitResult::SurfaceLost) restoreSurfaces();
  }
  if (animStage != 0) drawAnimation();
  if (showMoveRange) {
    drawRangeOverlay(0);
  } else if (showAttackRange) {
    drawRangeOverlay(1);
  }
}

void StageMap::restoreSurfaces() {
  for (Surface* s : {display.primary.get(), display.drawTarget, background.sp_surface.get(), appendage.sp_surface.get(),
                     allSignal.sp_surface.get(), tempScreen.sp_surface.get()}) {
    if (s) s->restore();
  }
  // The battle menu's five pictures and the enemies' picture cache join this
  // list with the menu and the enemies.
  // The marker tiles are the one picture of the map kept in video memory:
  // they come back from their file.
  Sprite reloaded(kMarkerTilesFile, 0, 0, 0, 0, 1, 1);
  if (reloaded.sp_surface) appendage = std::move(reloaded);
}

}  // namespace kestrel
