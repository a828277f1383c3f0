#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pixel_format.h"
#include "platform/rect.h"

namespace kestrel {

// The result codes the game's drawing code looks at.
enum class BlitResult {
  Ok,
  InvalidRect,   // a rectangle does not lie wholly inside its surface: nothing drawn
  SurfaceLost,   // the surface's memory was lost (after a task switch); restore it
  Busy,          // the surface is locked
};

// Where a picture's surface lives. Both kinds are system memory here; the
// kind is kept because the game chooses it per picture.
enum class MemoryKind { System = 0, Video = 1, Any = 2 };

// Pixel access to a locked surface. `pitch` is in bytes.
struct LockedPixels {
  uint16_t* pixels = nullptr;
  int pitch = 0;
  uint16_t* row(int y) const {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
  }
};

// A 16-bit off-screen surface with the operations the game uses on its
// display surfaces and pictures: lock and unlock, a source colour key, the
// unclipped BltFast and the clipped, stretching Blt.
class Surface {
 public:
  Surface(int width, int height, Layout layout, MemoryKind memory = MemoryKind::System);

  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return pitch_; }  // bytes per row
  Layout layout() const { return layout_; }
  PixelFormat pixelFormat() const { return formatOf(layout_); }
  MemoryKind memory() const { return memory_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  // Lock for pixel access; fails (nullopt) while lost or already locked.
  std::optional<LockedPixels> lock();
  void unlock();
  bool locked() const { return locked_; }

  // Source colour key (low and high value equal). A key that no 16-bit pixel
  // can equal (such as 0xFFFFFFFF) keys nothing out.
  void setColorKey(uint32_t key) { colorKey_ = key; }
  void clearColorKey() { colorKey_.reset(); }
  std::optional<uint32_t> colorKey() const { return colorKey_; }

  // Copies `src` (or the rectangle `srcRect` of it) to (x, y) without
  // clipping: a source rectangle outside the source or a destination
  // rectangle not wholly inside this surface is refused and nothing drawn.
  // With `useColorKey` the source's colour key is left out.
  BlitResult bltFast(int x, int y, const Surface& src, const Rect* srcRect, bool useColorKey);

  // Stretches `srcRect` of `src` onto `dstRect` of this surface (null means
  // the whole surface), clipped to this surface as a blit through a clipper:
  // the source keeps its proportional mapping, so a cut destination trims the
  // source by the same fraction.
  BlitResult blt(const Rect* dstRect, const Surface& src, const Rect* srcRect, bool useColorKey);

  // Fills `dstRect` (null: the whole surface), clipped to the surface.
  BlitResult fill(const Rect* dstRect, uint16_t color);

  // Lost surfaces: the display backend marks them lost, restore brings the
  // memory back (its contents are then undefined; here they are kept).
  void markLost() { lost_ = true; }
  bool lost() const { return lost_; }
  void restore() { lost_ = false; }

  // Exchanges pixel memory with another surface of the same size and layout
  // (the flip of a flipping chain).
  void swapPixels(Surface& other);

  // Direct access for the platform layer and tests; game code locks.
  uint16_t* rowPtr(int y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  const uint16_t* rowPtr(int y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  uint16_t at(int x, int y) const { return rowPtr(y)[x]; }
  void set(int x, int y, uint16_t v) { rowPtr(y)[x] = v; }

 private:
  BlitResult usable() const;

  int width_;
  int height_;
  int stride_;  // pixels per row
  int pitch_;   // bytes per row
  Layout layout_;
  MemoryKind memory_;
  std::vector<uint16_t> pixels_;
  std::optional<uint32_t> colorKey_;
  bool locked_ = false;
  bool lost_ = false;
};

// Copies `count` pixels, leaving out those equal to `key`. The hot loop of
// every colour-keyed blit; exposed for the benchmarks.
void copyRowKeyed(uint16_t* dst, const uint16_t* src, int count, uint16_t key);

}  // namespace kestrel
