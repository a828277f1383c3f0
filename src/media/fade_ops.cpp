#include "media/fade_ops.h"

#include <algorithm>

#include "media/blend_clip.h"
#include "media/blend_rows.h"
#include "media/fade_clocks.h"
#include "media/pixel_layout.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

void ScaleCopy(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source, int level) {
  if (!pixelLayout.valid) return;
  const auto span = blend::clipSpan(dst, srcX, srcY, source.width(), source.height(), target.width(), target.height());
  if (!span) return;
  blend::SurfaceLock t(target);
  if (!t.ok()) return;
  blend::SurfaceLock s(source);
  if (!s.ok()) return;
  level = std::clamp(level, 0, 255);
  const blend::Channels c = blend::channelsOf(pixelLayout);
  const auto& table = pixelLayout.ScaleTable[static_cast<size_t>(level)];
  for (int y = 0; y < span->height; ++y)
    blend::scaleRow(t.row(span->dstY + y) + span->dstX, s.row(span->srcY + y) + span->srcX, span->width, level, table, c);
}

void ScaleCopy(const Rect& dst, int srcX, int srcY, Surface& source, int level) {
  if (display.drawTarget) ScaleCopy(*display.drawTarget, dst, srcX, srcY, source, level);
}

bool FadeScreen(Surface& source) {
  return FadeRect({0, 0, 640, 480}, 0, 0, source, fadeClocks.FadeLevel, fadeClocks.FadeSpeed);
}

bool FadeRect(const Rect& dst, int srcX, int srcY, Surface& source, double& level, double& speed) {
  const bool ended = StepFadeClock(level, speed, game.frameDeltaMs);
  ScaleCopy(dst, srcX, srcY, source, static_cast<int>(level));
  return ended;
}

bool CrossFade(int dstX, int dstY, Surface& a, Surface& b, const Rect& srcRect, int fixedAlpha) {
  const bool ended = StepCrossClock(fadeClocks.CrossLevel, fadeClocks.CrossSpeed, game.frameDeltaMs);
  const int alpha = std::clamp(fixedAlpha != 0 ? fixedAlpha : static_cast<int>(fadeClocks.CrossLevel), 0, 255);
  Surface* target = display.backBuffer.get();
  if (!target || !pixelLayout.valid) return ended;
  const Rect dst{dstX, dstY, dstX + srcRect.width(), dstY + srcRect.height()};
  const auto span = blend::clipSpan(dst, srcRect.left, srcRect.top, std::min(a.width(), b.width()),
                                    std::min(a.height(), b.height()), target->width(), target->height());
  if (!span) return ended;
  blend::SurfaceLock t(*target);
  if (!t.ok()) return ended;
  blend::SurfaceLock la(a);
  if (!la.ok()) return ended;
  blend::SurfaceLock lb(b);
  if (!lb.ok()) return ended;
  const blend::Channels c = blend::channelsOf(pixelLayout);
  for (int y = 0; y < span->height; ++y) {
    blend::crossRow(t.row(span->dstY + y) + span->dstX, la.row(span->srcY + y) + span->srcX,
                    lb.row(span->srcY + y) + span->srcX, span->width, alpha, c);
  }
  return ended;
}

}  // namespace kestrel
