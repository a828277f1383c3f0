/*
 * Draws one picture onto another surface in software: the drawing is cut to both surfaces, both
 * are locked, and each remaining row goes to a row blend. Three of the four blends leave early
 * while the pixel layout is not valid and share one locking loop. The brightening one takes its
 * channels from the filter layout and locks for itself, because there a failed lock ends the game.
 * Cutting comes before locking, so a drawing wholly outside locks nothing.
 */
#include "media/blend_ops.h"

#include <algorithm>
#include <cmath>

#include "media/blend_clip.h"
#include "media/blend_rows.h"
#include "media/fade_clocks.h"
#include "media/pixel_layout.h"
#include "platform/fatal_error.h"

namespace kestrel {

namespace {

using blend::Span;
using blend::SurfaceLock;

std::optional<Span> clip(Surface& target, const Rect& dst, int srcX, int srcY, const Surface& source) {
  return blend::clipSpan(dst, srcX, srcY, source.width(), source.height(), target.width(), target.height());
}

// Runs `row(t, s, n, y)` over every row of the cut drawing with both surfaces
// locked; a failed lock draws nothing.
template <typename Row>
void eachRow(Surface& target, const Span& span, Surface& source, Row row) {
  // If the source lock fails, the early return still unlocks the target through this object's
  // destructor.
  SurfaceLock t(target);
  if (!t.ok()) return;
  SurfaceLock s(source);
  if (!s.ok()) return;
  for (int y = 0; y < span.height; ++y)
    row(t.row(span.dstY + y) + span.dstX, s.row(span.srcY + y) + span.srcX, span.width, span.dstY + y);
}

}  // namespace

void BlendAdd(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source) {
  if (!pixelLayout.valid) return;
  const auto span = clip(target, dst, srcX, srcY, source);
  if (!span) return;
  const blend::Channels c = blend::channelsOf(pixelLayout);
  eachRow(target, *span, source, [&](uint16_t* t, const uint16_t* s, int n, int) { blend::addRow(t, s, n, c); });
}

void BlendSeeThrough(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source,
                     const SeeThroughMask& mask) {
  if (!pixelLayout.valid) return;
  const auto span = clip(target, dst, srcX, srcY, source);
  if (!span) return;
  const blend::Channels c = blend::channelsOf(pixelLayout);
  // Truncated first, then limited, so the mix stays between target (0) and source (256).
  const int opacity = std::clamp(static_cast<int>(fadeClocks.SeeThroughAlpha), 0, 256);
  const int offsetX = static_cast<int>(mask.scrollX);
  const int offsetY = static_cast<int>(mask.scrollY);
  // The part of each row whose map positions lie inside the mask; the rest
  // of the row sees no scenery and is copied.
  const int first = std::clamp(-offsetX - span->dstX, 0, span->width);
  // With a mask 952 wide, scroll 400, dstX 500 and width 100, first is 0 and last is 952 - 400 -
  // 500 = 52: 52 pixels consult the mask and 48 are copied. The lower bound `first` keeps the
  // middle length from going negative.
  const int last = std::clamp(mask.width - offsetX - span->dstX, first, span->width);
  eachRow(target, *span, source, [&](uint16_t* t, const uint16_t* s, int n, int y) {
    const int mapY = y + offsetY;
    // Must come before the pointer arithmetic below, which needs a mask and a row inside it.
    if (!mask.bytes || mapY < 0 || mapY >= mask.height || first == last) {
      copyRowKeyed(t, s, n, 0);
      return;
    }
    const uint8_t* bytes = mask.bytes + static_cast<size_t>(mapY) * static_cast<size_t>(mask.width) +
                           (span->dstX + first + offsetX);
    copyRowKeyed(t, s, first, 0);
    blend::seeThroughRow(t + first, s + first, bytes, last - first, opacity, c);
    copyRowKeyed(t + last, s + last, n - last, 0);
  });
}

void DrawShadow(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source) {
  if (!pixelLayout.valid) return;
  const auto span = clip(target, dst, srcX, srcY, source);
  if (!span) return;
  const auto half = static_cast<uint16_t>(pixelLayout.halfMask);
  eachRow(target, *span, source, [&](uint16_t* t, const uint16_t* s, int n, int) { blend::shadowRow(t, s, n, half); });
}

void Brighten(Surface& target, const Rect& dst, int srcX, int srcY, Surface& source) {
  const auto span = clip(target, dst, srcX, srcY, source);
  if (!span) return;
  SurfaceLock t(target);
  if (!t.ok()) FatalError("offScreen->Lock() not failed");
  SurfaceLock s(source);
  if (!s.ok()) {
    // Unlocked by hand so that the fatal error does not meet a target still locked.
    t.release();
    FatalError("transimage->Lock() not failed");
  }
  // With these limits a red of 10 becomes 20, and 20 stops at 31.
  const blend::Channels c = blend::channelsOf(filterLayout);
  for (int y = 0; y < span->height; ++y)
    blend::brightenRow(t.row(span->dstY + y) + span->dstX, s.row(span->srcY + y) + span->srcX, span->width, c);
}

}  // namespace kestrel
