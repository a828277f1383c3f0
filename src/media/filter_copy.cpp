#include "media/filter_copy.h"

#include "media/blend_clip.h"
#include "media/blend_rows.h"
#include "media/pixel_layout.h"
#include "platform/fatal_error.h"

namespace kestrel {

void FilterCopy(Surface& source, const Rect& srcRect, Surface& target, int type) {
  if (type < 0 || type >= blend::kFilterTypes) return;
  const Rect dst{0, 0, srcRect.width(), srcRect.height()};
  const auto span = blend::clipSpan(dst, srcRect.left, srcRect.top, source.width(), source.height(), target.width(),
                                    target.height());
  if (!span) return;
  blend::SurfaceLock s(source);
  if (!s.ok()) FatalError("lpBuffer->Lock() failed");
  blend::SurfaceLock t(target);
  if (!t.ok()) {
    s.release();
    FatalError("tempScreen->sp_surface->Lock() failed");
  }
  const blend::Channels c = blend::channelsOf(filterLayout);
  // The target's x equals the offset from the rectangle's left edge, so its
  // parity tells first and second pixels apart even after a cut left edge.
  const int parity = span->dstX & 1;
  for (int y = 0; y < span->height; ++y)
    blend::filterRow(t.row(span->dstY + y) + span->dstX, s.row(span->srcY + y) + span->srcX, span->width, type, parity, c);
}

}  // namespace kestrel
