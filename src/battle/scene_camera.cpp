// The battle scene's camera and screen operations: pans, waits, the quake
// and the frozen screen, and the zoom of special attacks.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "battle/scene_zoom.h"
#include "media/filter_copy.h"

namespace kestrel {

namespace {

// States above 20 (the character screen excepted, the stage transitions)
// are not taken over by a quake or a freeze.
constexpr int8_t kLastTakeOverState = 20;

}  // namespace

void BattleScene::panCamera(int x, int y) {
  map->panTargetX = std::clamp(x, 0, std::max(0, map->pixelWidth - kScreenWidth));
  map->panTargetY = std::clamp(y, 0, std::max(0, map->pixelHeight - kScreenHeight));
  map->frozen = 0;
  // A pan asked for during a wait starts when the wait is over.
  state = state == kSceneWait ? kSceneWaitThenPan : kScenePan;
}

void BattleScene::wait(int ms) {
  map->waitTime = ms;
  map->frozen = 0;
  if (state < kSceneQuake) state = kSceneWait;
}

void BattleScene::startQuake() {
  if (state <= kLastTakeOverState) state = kSceneQuake;
  StageMap& m = *map;
  // The capture holds the view with a margin of 10 pixels on each side
  // where the map has one; the shaken window starts where the view is.
  m.shakeX = m.shakeY = kQuakeMargin;
  const int ax = static_cast<int>(m.scrollX);
  int bx = ax - kQuakeMargin;
  if (bx < 0) {
    m.shakeX = ax;
    bx = 0;
  }
  const int ay = static_cast<int>(m.scrollY);
  int by = ay - kQuakeMargin;
  if (by < 0) {
    m.shakeY = ay;
    by = 0;
  }
  if (!m.background.sp_surface || !m.tempScreen.sp_surface) return;
  const Rect capture{bx, by, std::min(m.pixelWidth, bx + kScreenWidth + 2 * kQuakeMargin),
                     std::min(m.pixelHeight, by + kScreenHeight + 2 * kQuakeMargin)};
  FilterCopy(*m.background.sp_surface, capture, *m.tempScreen.sp_surface, spells ? spells->quakeTint : 0);
}

void BattleScene::freezeScreen() {
  // A running pan is let finish; the capture waits for the next frame.
  if (state == kScenePan) return;
  if (state <= kLastTakeOverState) state = kSceneFrozen;
  captureRequest = 0;
  map->shakeX = map->shakeY = 0;
  if (!screen_.drawTarget || !map->tempScreen.sp_surface) return;
  FilterCopy(*screen_.drawTarget, screen_.screenRect, *map->tempScreen.sp_surface, spells ? spells->freezeTint : 0);
}

void BattleScene::startZoom(int x, int y) {
  panCamera(x - 300, y - 200);
  // Where the pan will leave the camera.
  const int cx = map->panTargetX;
  const int cy = map->panTargetY;
  if (map->pixelWidth < x + 250) {
    zoom.stepX = 30;
  } else if (x - 150 < 0) {
    zoom.stepX = 0;
  } else {
    zoom.stepX = (x - cx - 150) / 8;
  }
  if (map->pixelHeight < y + 186) {
    zoom.stepY = 22;
  } else if (y - 114 < 0) {
    zoom.stepY = 0;
  } else {
    zoom.stepY = (y - cy - 114) / 8;
  }
  zoom.index = 0;
  zoom.offsetX = zoom.offsetY = 0;
  zoomStage = kZoomWaitForPan;
  zoomClock = 0;
  if (battleSettings.directDrawing) screen_.drawTarget = screen_.backBuffer.get();
}

void BattleScene::zoomStep() {
  Surface* work = screen_.workSurface.get();
  Surface* back = screen_.backBuffer.get();
  if (!work || !back) return;
  const auto stretchWindow = [&](int w, int h) {
    const Rect window{zoom.offsetX, zoom.offsetY, zoom.offsetX + w, zoom.offsetY + h};
    back->blt(nullptr, *work, &window, false);
  };
  const auto i = static_cast<std::size_t>(zoom.index);
  switch (zoomStage) {
    case kZoomWaitForPan:
      zoomClock += frameDeltaMs * kZoomClockRate;
      if (zoomClock >= kZoomClockEnd) {
        zoomClock = kZoomClockEnd;
        zoomStage = kZoomIn;
        // From now on the frame is drawn off screen and stretched over.
        screen_.drawTarget = work;
      }
      break;
    case kZoomIn:
      zoom.offsetX += zoom.stepX;
      zoom.offsetY += zoom.stepY;
      stretchWindow(kZoomWidths[i], kZoomHeights[i]);
      if (zoom.index == static_cast<int>(kZoomWidths.size()) - 1) {
        zoomStage = kZoomHeld;
      } else {
        zoom.index += 1;
      }
      break;
    case kZoomHeld: stretchWindow(kZoomHeldWidth, kZoomHeldHeight); break;
    case kZoomOut:
      stretchWindow(kZoomWidths[i], kZoomHeights[i]);
      zoom.offsetX -= zoom.stepX;
      zoom.offsetY -= zoom.stepY;
      if (zoom.index == 0) {
        zoomStage = kZoomDone;
        if (battleSettings.directDrawing) screen_.drawTarget = back;
      } else {
        zoom.index -= 1;
      }
      break;
    case kZoomDone: zoomStage = kZoomNone; break;
    default: break;
  }
}

}  // namespace kestrel
