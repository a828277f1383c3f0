#pragma once

// What the software blends share: cutting a drawing down to the part that
// lies inside both its source and its target, and holding a surface locked
// for the length of a pixel loop.

#include <optional>

#include "platform/rect.h"
#include "platform/surface.h"

namespace kestrel::blend {

// A drawing cut to both surfaces: `width` x `height` pixels from (srcX, srcY)
// of the source to (dstX, dstY) of the target.
struct Span {
  int dstX = 0, dstY = 0;
  int srcX = 0, srcY = 0;
  int width = 0, height = 0;
  constexpr bool operator==(const Span&) const = default;
};

// Cuts the target rectangle `dst`, fed from the source corner (srcX, srcY),
// to the target's real size and to the source's, moving the source corner
// with every cut edge. Nothing is left (nullopt) when the rectangle lies
// wholly outside either surface. The sizes are the surfaces' own: a
// 660 x 500 capture is kept whole.
std::optional<Span> clipSpan(const Rect& dst, int srcX, int srcY, int srcWidth, int srcHeight, int dstWidth,
                             int dstHeight);

// A surface locked while this lives; `ok()` false when the lock failed.
class SurfaceLock {
 public:
  explicit SurfaceLock(Surface& surface) : surface_(surface), pixels_(surface.lock()) {}
  ~SurfaceLock() {
    if (pixels_) surface_.unlock();
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

  bool ok() const { return pixels_.has_value(); }
  // Unlocks early, before a fatal error takes the display down.
  void release() {
    if (pixels_) surface_.unlock();
    pixels_.reset();
  }
  uint16_t* row(int y) const { return pixels_->row(y); }

 private:
  Surface& surface_;
  std::optional<LockedPixels> pixels_;
};

}  // namespace kestrel::blend
