#include "media/blend_clip.h"

#include <algorithm>

namespace kestrel::blend {

std::optional<Span> clipSpan(const Rect& dst, int srcX, int srcY, int srcWidth, int srcHeight, int dstWidth,
                             int dstHeight) {
  int left = dst.left, top = dst.top;
  // Cut to the target: an edge moved inward moves the source corner with it.
  if (left < 0) {
    srcX -= left;
    left = 0;
  }
  if (top < 0) {
    srcY -= top;
    top = 0;
  }
  const int right = std::min(dst.right, dstWidth);
  const int bottom = std::min(dst.bottom, dstHeight);
  // Cut to the source in the same way.
  if (srcX < 0) {
    left -= srcX;
    srcX = 0;
  }
  if (srcY < 0) {
    top -= srcY;
    srcY = 0;
  }
  const int width = std::min(right - left, srcWidth - srcX);
  const int height = std::min(bottom - top, srcHeight - srcY);
  if (width <= 0 || height <= 0) return std::nullopt;
  return Span{left, top, srcX, srcY, width, height};
}

}  // namespace kestrel::blend
