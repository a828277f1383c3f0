// The map view: where the camera looks (edge scrolling, pans, the quake's
// shake, timed waits) and the map layer of every battle frame.
#include <algorithm>

#include "map/map_pictures.h"
#include "map/quake_patterns.h"
#include "map/stage_map.h"
#include "map/view_states.h"

namespace kestrel {

namespace {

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

void StageMap::update(int8_t& sceneState, int quakePattern, int32_t frameDeltaMs) {
  const double dt = frameDeltaMs;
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
    quake = {};
    endInto(sceneState, kScenePlay);
    frozen = 0;
    return;
  }
  const QuakePattern& steps = QuakePatterns[static_cast<std::size_t>(pattern)];
  quake.clockMs += dt;
  const QuakeStep& step = steps[static_cast<std::size_t>(quake.step)];
  // At most one step a frame, and only once its time has passed.
  if (step.timeMs < quake.clockMs) {
    scrollX += step.dx;
    shakeX += step.dx;
    scrollY += step.dy;
    shakeY += step.dy;
    frozen = step.freeze;
    quake.step += 1;
    if (steps[static_cast<std::size_t>(quake.step)].timeMs == 0) {
      quake = {};
      endInto(sceneState, kScenePlay);
      frozen = 0;
    }
  }
  clampCamera();
  // The shaken window stays inside the captured picture's margin.
  shakeX = std::clamp(shakeX, 0, kQuakeMargin * 2);
  shakeY = std::clamp(shakeY, 0, kQuakeMargin * 2);
}

void StageMap::draw(const MapFrame& frame, const std::function<void()>& overTheMap) {
  Surface* target = frame.screen.drawTarget;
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
    if (target->bltFast(0, 0, *background.sp_surface, &view, false) == BlitResult::SurfaceLost) {
      restoreSurfaces(frame.screen);
    }
  }
  if (animStage != 0) drawAnimation(frame);
  if (overTheMap) overTheMap();
}

void StageMap::restoreSurfaces(Screen& screen) {
  for (Surface* s : {screen.primary.get(), screen.drawTarget, background.sp_surface.get(), appendage.sp_surface.get(),
                     allSignal.sp_surface.get(), tempScreen.sp_surface.get()}) {
    if (s) s->restore();
  }
  // The battle menu's five pictures and the enemies' picture cache join this
  // list with the menu and the enemies.
  // The marker tiles are the one picture of the map kept in video memory:
  // they come back from their file.
  Sprite reloaded(kMarkerTilesFile, 0, 0, 0, 0, 1, 1);
  reloaded.requireAtLeast(map_pictures::kMarkerTilesWidth, map_pictures::kMarkerTilesHeight);
  if (reloaded.sp_surface) appendage = std::move(reloaded);
}

}  // namespace kestrel
