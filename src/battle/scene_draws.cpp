// The battle scene's draw list: queueing the sprites of a frame and drawing
// them by depth.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "media/blend_ops.h"
#include "media/fade_clocks.h"

namespace kestrel {

namespace {

constexpr int kBlinkCounterTop = 10;
constexpr int kBlinkBrightFrom = 7;  // counter values 7..10 draw the flash
constexpr double kSeeThroughHigh = 130.0;
constexpr double kSeeThroughLow = 20.0;
constexpr double kSeeThroughRate = 0.1;

void advanceBlink() {
  battleShared.blinkCounter += 1;
  if (battleShared.blinkCounter > kBlinkCounterTop) battleShared.blinkCounter = 0;
}

// The opacity of units seen through scenery breathes between 20 and 130.
void advanceSeeThroughPulse(int32_t frameDeltaMs) {
  double& alpha = fadeClocks.SeeThroughAlpha;
  alpha += frameDeltaMs * battleShared.seeThroughRate;
  if (alpha > kSeeThroughHigh) {
    battleShared.seeThroughRate = -kSeeThroughRate;
    alpha = kSeeThroughHigh;
  } else if (alpha < kSeeThroughLow) {
    battleShared.seeThroughRate = kSeeThroughRate;
    alpha = kSeeThroughLow;
  }
}

}  // namespace

void BattleScene::flushDraws() {
  advanceBlink();
  advanceSeeThroughPulse(frameDeltaMs);
  // Over a frozen screen only the spell's own kinds are drawn; the others
  // queued this frame go unseen.
  for (const DrawRequest& request : drawList.takeInDrawingOrder()) {
    if (state != kSceneFrozen || request.kind == kDrawOverFrozen || request.kind == kDrawBlinking) {
      drawRequest(request);
    }
  }
  drawList.drawCount = 0;
}

void BattleScene::drawRequest(const DrawRequest& r) {
  Surface* target = screen_.drawTarget;
  if (!target || !r.surface) return;
  // A source that leaves its picture is refused whatever the kind, as the
  // plain copy refuses it: the blends would otherwise read past the picture.
  const Rect& s = r.source;
  if (s.empty() || s.left < 0 || s.top < 0 || s.right > r.surface->width() || s.bottom > r.surface->height()) return;
  switch (r.kind) {
    case kDrawKeyed: target->bltFast(r.dest.left, r.dest.top, *r.surface, &r.source, true); break;
    case kDrawAdditive:
    case kDrawOverFrozen: BlendAdd(*target, r.dest, r.source.left, r.source.top, *r.surface); break;
    case kDrawScaled: target->blt(&r.dest, *r.surface, &r.source, true); break;
    case kDrawBlinking:
      if (battleShared.blinkCounter < kBlinkBrightFrom) {
        target->bltFast(r.dest.left, r.dest.top, *r.surface, &r.source, true);
      } else {
        Brighten(*target, r.dest, r.source.left, r.source.top, *r.surface);
      }
      break;
    case kDrawSeeThrough: {
      SeeThroughMask mask;
      if (map && !map->backMap.empty()) {
        mask.bytes = map->backMap[0];
        mask.width = map->backMap.rowLength();
        mask.height = map->backMap.rows();
      }
      if (map) {
        mask.scrollX = map->scrollX;
        mask.scrollY = map->scrollY;
      }
      BlendSeeThrough(*target, r.dest, r.source.left, r.source.top, *r.surface, mask);
      break;
    }
    default: break;
  }
}

}  // namespace kestrel
