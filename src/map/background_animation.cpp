// The stage's background animation, painted over the background right after
// it: the map's animation clock, then every object at its frame.
#include "map/background_animation.h"

#include "map/stage_map.h"
#include "media/blend_ops.h"
#include "rules/random.h"

namespace kestrel {

BackgroundAnimationClocks backgroundAnimationClocks;

namespace {

constexpr int kGlowKind = 1;
constexpr int kGlowDepth = 500;

// A glow is drawn with the sprites, so that it lies over the units; the draw
// list cuts it to the screen.
void drawFrame(const MapFrame& frame, AnimMethod method, Surface& picture, const AnimPlacement& at) {
  Surface& target = *frame.screen.drawTarget;
  switch (method) {
    case AnimMethod::Opaque: target.blt(&at.screen, picture, &at.source, false); break;
    case AnimMethod::Keyed: target.blt(&at.screen, picture, &at.source, true); break;
    case AnimMethod::Additive: BlendAdd(target, at.screen, at.source.left, at.source.top, picture); break;
    case AnimMethod::Glow: frame.drawList.queue(kGlowKind, kGlowDepth, at.source, at.screen, &picture); break;
  }
}

// Advances a clock by the frame time; it starts again at 0 (not at the
// remainder) once it reaches the frame count, so a long frame may skip one.
bool advanceClock(double& clock, double rate, int frames, int32_t frameDeltaMs) {
  clock += frameDeltaMs * rate;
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

void StageMap::drawAnimation(const MapFrame& frame) {
  const BackgroundAnimation* animation = backgroundAnimation(animStage);
  if (!animation) return;
  switch (animation->routine) {
    case AnimRoutine::Common: drawCommonAnimation(frame, *animation); break;
    case AnimRoutine::Sparkles: drawSparkles(frame, *animation); break;
    case AnimRoutine::Resting: drawRestingAnimation(frame, *animation); break;
  }
}

void StageMap::drawAnimObject(const MapFrame& frame, const AnimObject& object, int frameNumber) {
  if (!animPicture || !animPicture->sp_surface || !frame.screen.drawTarget) return;
  const AnimPlacement at = placeAnimFrame(animFrameRect(object, frameNumber), object.mx, object.my,
                                          static_cast<int>(scrollX), static_cast<int>(scrollY),
                                          object.method == AnimMethod::Glow);
  if (at.visible) drawFrame(frame, object.method, *animPicture->sp_surface, at);
}

void StageMap::drawCommonAnimation(const MapFrame& frame, const BackgroundAnimation& animation) {
  advanceClock(animClock, animation.rate, animation.frames, frame.frameDeltaMs);
  for (const AnimObject& object : animation.objects) {
    drawAnimObject(frame, object, animObjectFrame(object, animClock, animation.frames));
  }
}

void StageMap::drawSparkles(const MapFrame& frame, const BackgroundAnimation& animation) {
  BackgroundAnimationClocks& c = backgroundAnimationClocks;
  for (const Sparkle& s : animation.sparkles) {
    const auto i = static_cast<std::size_t>(s.clock);
    double& clock = s.clock == 0 ? animClock : c.sparkleClock[i];
    // Each time its frames have played, the glint moves to a new place.
    if (advanceClock(clock, s.rate, kSparkleFrames, frame.frameDeltaMs)) {
      c.offsetX[i] = rand() % s.spanX;
      c.offsetY[i] = rand() % s.spanY;
    }
    const AnimObject glint = sparkleGlint(s, c.offsetX[i], c.offsetY[i]);
    drawAnimObject(frame, glint, static_cast<int>(clock));
  }
}

void StageMap::drawRestingAnimation(const MapFrame& frame, const BackgroundAnimation& animation) {
  BackgroundAnimationClocks& c = backgroundAnimationClocks;
  if (animClock < animation.frames) {
    animClock += frame.frameDeltaMs * animation.rate;
    if (animClock >= animation.frames) animClock = animation.frames;
  } else {
    c.restClock += frame.frameDeltaMs * kRestClockRate;
  }
  // The longer it has rested, the likelier the next play.
  if (rand() % kRestDraws < c.restClock) {
    animClock = 0;
    c.restClock = 0;
  }
  for (const AnimObject& object : animation.objects) drawAnimObject(frame, object, static_cast<int>(animClock));
}

}  // namespace kestrel
