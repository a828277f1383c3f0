// The battle scene's draw list: queueing the sprites of a frame and drawing
// them by depth.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/scene_states.h"
#include "media/blend_ops.h"
#include "media/fade_clocks.h"
#include "shell/display.h"
#include "shell/game_state.h"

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
void advanceSeeThroughPulse() {
  double& alpha = fadeClocks.SeeThroughAlpha;
  alpha += game.frameDeltaMs * battleShared.seeThroughRate;
  if (alpha > kSeeThroughHigh) {
    battleShared.seeThroughRate = -kSeeThroughRate;
    alpha = kSeeThroughHigh;
  } else if (alpha < kSeeThroughLow) {
    battleShared.seeThroughRate = kSeeThroughRate;
    alpha = kSeeThroughLow;
  }
}

}  // namespace

void BattleScene::queueDraw(int kind, int depth, const Rect& source, const Rect& dest, Surface* surface) {
  ++drawCount;
  DrawRequest request;
  request.depth = static_cast<uint32_t>(depth + kDepthOffset);
  request.kind = static_cast<int16_t>(kind);
  request.id = drawCount;
  request.source = source;
  request.dest = dest;
  request.surface = surface;
  // A stretch is cut by the stretching blit, which trims the source by the
  // same fraction as the destination; cutting both by the same pixels here
  // would change its scale.
  if (kind != kDrawScaled) clipRequestToScreen(request.source, request.dest);
  drawList.push(request);
}

void BattleScene::flushDraws() {
  advanceBlink();
  advanceSeeThroughPulse();
  // Over a frozen screen only the spell's own kinds are drawn; the others
  // queued this frame go unseen.
  for (const DrawRequest& request : drawList.takeInDrawingOrder()) {
    if (state != kSceneFrozen || request.kind == kDrawOverFrozen || request.kind == kDrawBlinking) {
      drawRequest(request);
    }
  }
  drawCount = 0;
}

void BattleScene::drawRequest(const DrawRequest& r) {
  Surface* target = display.drawTarget;
  if (!target || !r.surface) return;
  switch (r.kind) {
    case kDrawKeyed: target->bltFast(r.dest.left, r.dest.top, *r.surface, &r.source, true); break;
    case kDrawAdditive:
    case kDrawOverFrozen: BlendAdd(r.dest, r.source.left, r.source.top, *r.surface); break;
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
      BlendSeeThrough(r.dest, r.source.left, r.source.top, *r.surface, mask);
      break;
    }
    default: break;
  }
}

}  // namespace kestrel
