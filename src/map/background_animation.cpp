// The stage's background animation, painted over the background right after
// it: the map's animation clock, then every object at its frame.
#include "map/background_animation.h"

#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "map/stage_map.h"
#include "media/blend_ops.h"
#include "rules/random.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

BackgroundAnimationClocks backgroundAnimationClocks;

namespace {

constexpr int kGlowKind = 1;
constexpr int kGlowDepth = 500;

void drawOpaque(Surface& picture, const AnimPlacement& at) {
  display.drawTarget->blt(&at.screen, picture, &at.source, false);
}

void drawKeyed(Surface& picture, const AnimPlacement& at) {
  display.drawTarget->blt(&at.screen, picture, &at.source, true);
}

void drawAdditive(Surface& picture, const AnimPlacement& at) {
  BlendAdd(at.screen, at.source.left, at.source.top, picture);
}

// A glow is drawn with the sprites, so that it lies over the units; the draw
// list cuts it to the screen.
void queueGlow(Surface& picture, const AnimPlacement& at) {
  BattleScene* scene = battleShared.scene;
  if (!scene) return;
  scene->queueDraw(kGlowKind, kGlowDepth, at.source, at.screen, &picture);
}

void drawFrame(AnimMethod method, Surface& picture, const AnimPlacement& at) {
  switch (method) {
    case AnimMethod::Opaque: drawOpaque(picture, at); break;
    case AnimMethod::Keyed: drawKeyed(picture, at); break;
    case AnimMethod::Additive: drawAdditive(picture, at); break;
    case AnimMethod::Glow: queueGlow(picture, at); break;
  }
}

// Advances a clock by the frame time; it starts again at 0 (not at the
// remainder) once it reaches the frame count, so a long frame may skip one.
bool advanceClock(double& clock, double rate, int frames) {
  clock += game.frameDeltaMs * rate;
  if (clock >= frames) {
    clock = 0;
    return true;
  }
  return false;
}

}  // namespace

int animObjectFrame(const AnimObject& object, double clock, int frames) {
  const int wrap = object.wrap != 0 ? object.wrap : frames;
  double at = clock + object.phase;
  if (at >= wrap) at -= wrap;
  return static_cast<int>(at);
}

AnimPlacement placeAnimFrame(const Rect& frame, int mapX, int mapY, int scrollX, int scrollY, bool unclipped) {
  AnimPlacement at;
  at.source = frame;
  const int x = mapX - scrollX;
  const int y = mapY - scrollY;
  at.screen = {x, y, x + frame.width(), y + frame.height()};
  if (at.screen.left >= kScreenWidth || at.screen.right <= 0 || at.screen.top >= kScreenHeight ||
      at.screen.bottom <= 0) {
    return at;
  }
  at.visible = true;
  if (unclipped) return at;
  if (at.screen.left < 0) {
    at.source.left -= at.screen.left;
    at.screen.left = 0;
  }
  if (at.screen.right > kScreenWidth) {
    at.source.right -= at.screen.right - kScreenWidth;
    at.screen.right = kScreenWidth;
  }
  if (at.screen.top < 0) {
    at.source.top -= at.screen.top;
    at.screen.top = 0;
  }
  if (at.screen.bottom > kScreenHeight) {
    at.source.bottom -= at.screen.bottom - kScreenHeight;
    at.screen.bottom = kScreenHeight;
  }
  return at;
}

void StageMap::drawAnimation() {
  const BackgroundAnimation* animation = backgroundAnimation(animStage);
  if (!animation) return;
  switch (animation->routine) {
    case AnimRoutine::Common: drawCommonAnimation(*animation); break;
    case AnimRoutine::Sparkles: drawSparkles(*animation); break;
    case AnimRoutine::Resting: drawRestingAnimation(*animation); break;
  }
}

void StageMap::drawAnimObject(const AnimObject& object, int frame) {
  if (!animPicture || !animPicture->sp_surface || !display.drawTarget) return;
  const AnimPlacement at = placeAnimFrame(animFrameRect(object, frame), object.mx, object.my,
                                          static_cast<int>(scrollX), static_cast<int>(scrollY),
                                          object.method == AnimMethod::Glow);
  if (at.visible) drawFrame(object.method, *animPicture->sp_surface, at);
}

void StageMap::drawCommonAnimation(const BackgroundAnimation& animation) {
  advanceClock(animClock, animation.rate, animation.frames);
  for (const AnimObject& object : animation.objects) {
    drawAnimObject(object, animObjectFrame(object, animClock, animation.frames));
  }
}

void StageMap::drawSparkles(const BackgroundAnimation& animation) {
  BackgroundAnimationClocks& c = backgroundAnimationClocks;
  for (const Sparkle& s : animation.sparkles) {
    const auto i = static_cast<std::size_t>(s.clock);
    double& clock = s.clock == 0 ? animClock : c.sparkleClock[i];
    // Each time its frames have played, the glint moves to a new place.
    if (advanceClock(clock, s.rate, kSparkleFrames)) {
      c.offsetX[i] = rand() % s.spanX;
      c.offsetY[i] = rand() % s.spanY;
    }
    const AnimObject glint = sparkleGlint(s, c.offsetX[i], c.offsetY[i]);
    drawAnimObject(glint, static_cast<int>(clock));
  }
}

void StageMap::drawRestingAnimation(const BackgroundAnimation& animation) {
  BackgroundAnimationClocks& c = backgroundAnimationClocks;
  if (animClock < animation.frames) {
    animClock += game.frameDeltaMs * animation.rate;
    if (animClock >= animation.frames) animClock = animation.frames;
  } else {
    c.restClock += game.frameDeltaMs * kRestClockRate;
  }
  // The longer it has rested, the likelier the next play.
  if (rand() % kRestDraws < c.restClock) {
    animClock = 0;
    c.restClock = 0;
  }
  for (const AnimObject& object : animation.objects) drawAnimObject(object, static_cast<int>(animClock));
}

}  // namespace kestrel
