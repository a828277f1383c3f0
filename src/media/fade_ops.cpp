/*
 * Draws fades by stepping a clock, turning its level into a whole number and handing clipped rows
 * to the row blenders. The full-screen fade is the rectangle fade run on the shared clock, and
 * that one draws through the scaled copy. The clock steps before any drawing check, so a fade
 * keeps its timing and reports its end even when nothing could be drawn.
 */
#include "media/fade_ops.h"

#include <algorithm>

#include "media/blend_clip.h"
#include "media/blend_rows.h"
#include "media/fade_clocks.h"
#include "media/pixel_layout.h"

namespace kestrel {

void ScaleCopy(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source, int level) {
  if (!pixelLayout.valid) return;
  const auto span = blend::clipSpan(dst, srcX, srcY, source.width(), source.height(), target.width(), target.height());
  if (!span) return;
  blend::SurfaceLock t(target);
  if (!t.ok()) return;
  blend::SurfaceLock s(source);
  if (!s.ok()) return;
  // The level picks a row of the scale table, so it must be within 0..255 before the lookup.
  level = std::clamp(level, 0, 255);
  const blend::Channels c = blend::channelsOf(pixelLayout);
  const auto& table = pixelLayout.ScaleTable[static_cast<size_t>(level)];
  for (int y = 0; y < span->height; ++y)
    blend::scaleRow(t.row(span->dstY + y) + span->dstX, s.row(span->srcY + y) + span->srcX, span->width, level, table, c);
}

bool FadeScreen(Surface& target, Surface& source, int32_t frameDeltaMs) {
  return FadeRect(target, {0, 0, 640, 480}, 0, 0, source, fadeClocks.FadeLevel, fadeClocks.FadeSpeed, frameDeltaMs);
}

bool FadeRect(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source, double& level, double& speed,
              int32_t frameDeltaMs) {
  const bool ended = StepFadeClock(level, speed, frameDeltaMs);
  ScaleCopy(target, dst, srcX, srcY, source, static_cast<int>(level));
  return ended;
}

bool CrossFade(Surface& target, int dstX, int dstY, Surface& a, Surface& b, const Rect& srcRect, int fixedAlpha,
               int32_t frameDeltaMs) {
  const bool ended = StepCrossClock(fadeClocks.CrossLevel, fadeClocks.CrossSpeed, frameDeltaMs);
  // The clock has already stepped, so it runs on under a fixed alpha too. The cast drops the
  // fraction: 127.9 gives 127.
  const int alpha = std::clamp(fixedAlpha != 0 ? fixedAlpha : static_cast<int>(fadeClocks.CrossLevel), 0, 255);
  if (!pixelLayout.valid) return ended;
  const Rect dst{dstX, dstY, dstX + srcRect.width(), dstY + srcRect.height()};
  // The smaller width and height of the two pictures bound the span, so one set of source offsets
  // fits both.
  const auto span = blend::clipSpan(dst, srcRect.left, srcRect.top, std::min(a.width(), b.width()),
                                    std::min(a.height(), b.height()), target.width(), target.height());
  if (!span) return ended;
  blend::SurfaceLock t(target);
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
