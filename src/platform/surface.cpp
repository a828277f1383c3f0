#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kestrel {

namespace {

// Rows are padded to 16 bytes, so a pitch is rarely width x 2: code that
// forgets the pitch shows it at once.
int strideFor(int width) { return ((width * 2 + 15) & ~15) / 2; }

bool inside(const Rect& r, const Rect& bounds) {
  return r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right && r.bottom <= bounds.bottom &&
         r.left <= r.right && r.top <= r.bottom;
}

Rect intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

namespace {

// The plain rule, pixel by pixel: the key colour leaves the target as it was.
void copyPixelsKeyed(uint16_t* dst, const uint16_t* src, int from, int count, uint16_t key) {
  for (int i = from; i < count; ++i) {
    if (src[i] != key) dst[i] = src[i];
  }
}

// A row's last pixels, when the row is at least one vector long and the two
// rows do not overlap, are done by one more vector ending at the row's end:
// the pixels it covers twice come out the same the second time (a keyed
// pixel keeps the target's, which is still the old one; any other is the
// source's again), and a sprite's short rows no longer pay for a branch a
// pixel.
bool tailByVector(const uint16_t* dst, const uint16_t* src, int count, int lanes) {
  return count >= lanes && (dst + count <= src || src + count <= dst);
}

#if defined(__SSE2__)
inline void keyedVector8(uint16_t* dst, const uint16_t* src, __m128i key) {
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const __m128i transparent = _mm_cmpeq_epi16(s, key);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_or_si128(_mm_and_si128(transparent, d), _mm_andnot_si128(transparent, s)));
}

void copyRowKeyedSse2(uint16_t* dst, const uint16_t* src, int count, uint16_t key) {
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  int i = 0;
  for (; i + 8 <= count; i += 8) keyedVector8(dst + i, src + i, k);
  if (i == count) return;
  if (tailByVector(dst, src, count, 8)) {
    keyedVector8(dst + count - 8, src + count - 8, k);
  } else {
    copyPixelsKeyed(dst, src, i, count, key);
  }
}
#endif

#if defined(__x86_64__)
__attribute__((target("avx2"))) inline void keyedVector16(uint16_t* dst, const uint16_t* src, __m256i key) {
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  const __m256i transparent = _mm256_cmpeq_epi16(s, key);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_blendv_epi8(s, d, transparent));
}

__attribute__((target("avx2"))) void copyRowKeyedAvx2(uint16_t* dst, const uint16_t* src, int count, uint16_t key) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  int i = 0;
  for (; i + 16 <= count; i += 16) keyedVector16(dst + i, src + i, k);
  if (i == count) return;
  if (tailByVector(dst, src, count, 16)) {
    keyedVector16(dst + count - 16, src + count - 16, k);
  } else {
    copyRowKeyedSse2(dst + i, src + i, count - i, key);
  }
}
#endif

using KeyedRow = void (*)(uint16_t*, const uint16_t*, int, uint16_t);

// The widest rows this processor runs, chosen once.
KeyedRow chooseKeyedRow() {
#if defined(__x86_64__)
  __builtin_cpu_init();  // this may run among the static initialisers
  if (__builtin_cpu_supports("avx2")) return copyRowKeyedAvx2;
#endif
#if defined(__SSE2__)
  return copyRowKeyedSse2;
#else
  return [](uint16_t* dst, const uint16_t* src, int count, uint16_t key) { copyPixelsKeyed(dst, src, 0, count, key); };
#endif
}

// Chosen once at start-up, so a blit's rows pay no check for it.
const KeyedRow keyedRow = chooseKeyedRow();

}  // namespace

void copyRowKeyed(uint16_t* dst, const uint16_t* src, int count, uint16_t key) {
  if (count > 0) keyedRow(dst, src, count, key);
}

Surface::Surface(int width, int height, Layout layout, MemoryKind memory)
    : width_(width), height_(height), stride_(strideFor(width)), pitch_(stride_ * 2), layout_(layout), memory_(memory) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("surface size must be positive");
  pixels_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height), 0);
}

std::optional<LockedPixels> Surface::lock() {
  if (lost_ || locked_) return std::nullopt;
  locked_ = true;
  return LockedPixels{pixels_.data(), pitch_};
}

void Surface::unlock() { locked_ = false; }

BlitResult Surface::usable() const {
  if (lost_) return BlitResult::SurfaceLost;
  if (locked_) return BlitResult::Busy;
  return BlitResult::Ok;
}

BlitResult Surface::bltFast(int x, int y, const Surface& src, const Rect* srcRect, bool useColorKey) {
  if (auto r = usable(); r != BlitResult::Ok) return r;
  if (auto r = src.usable(); r != BlitResult::Ok) return r;
  const Rect s = srcRect ? *srcRect : src.bounds();
  if (!inside(s, src.bounds())) return BlitResult::InvalidRect;
  const Rect d{x, y, x + s.width(), y + s.height()};
  if (!inside(d, bounds())) return BlitResult::InvalidRect;
  if (s.empty()) return BlitResult::Ok;

  const bool keyed = useColorKey && src.colorKey_.has_value();
  const uint32_t key = keyed ? *src.colorKey_ : 0;
  if (keyed && key > 0xFFFF) {
    // A key no 16-bit pixel can equal: every pixel is drawn.
    return bltFast(x, y, src, &s, false);
  }

  const int w = s.width();
  const bool sameSurface = &src == this;
  if (!keyed && s.left == 0 && d.left == 0 && w == width_ && w == src.width_ && pitch_ == src.pitch_) {
    // Whole rows of the same pitch lie end to end: the full-screen copies of
    // every frame are one copy of the block, the padding between rows with it.
    const size_t bytes = static_cast<size_t>(s.height() - 1) * static_cast<size_t>(pitch_) + static_cast<size_t>(w) * 2;
    if (sameSurface) {
      std::memmove(rowPtr(d.top), src.rowPtr(s.top), bytes);
    } else {
      std::memcpy(rowPtr(d.top), src.rowPtr(s.top), bytes);
    }
    return BlitResult::Ok;
  }
  // Narrow keyed pictures (snowflakes, digits, markers) are copied here
  // pixel by pixel: a call a row would cost more than the row.
  if (keyed && !sameSurface && w < 8) {
    for (int row = 0; row < s.height(); ++row) {
      const uint16_t* from = src.rowPtr(s.top + row) + s.left;
      uint16_t* to = rowPtr(d.top + row) + d.left;
      for (int i = 0; i < w; ++i)
        if (from[i] != key) to[i] = from[i];
    }
    return BlitResult::Ok;
  }
  // Within one surface the rows may overlap: walk them in the safe order.
  const bool bottomUp = sameSurface && d.top > s.top;
  for (int i = 0; i < s.height(); ++i) {
    const int row = bottomUp ? s.height() - 1 - i : i;
    const uint16_t* from = src.rowPtr(s.top + row) + s.left;
    uint16_t* to = rowPtr(d.top + row) + d.left;
    if (keyed) {
      if (w > 0) keyedRow(to, from, w, static_cast<uint16_t>(key));
    } else if (sameSurface) {
      std::memmove(to, from, static_cast<size_t>(w) * 2);
    } else {
      std::memcpy(to, from, static_cast<size_t>(w) * 2);
    }
  }
  return BlitResult::Ok;
}

BlitResult Surface::blt(const Rect* dstRect, const Surface& src, const Rect* srcRect, bool useColorKey) {
  if (auto r = usable(); r != BlitResult::Ok) return r;
  if (auto r = src.usable(); r != BlitResult::Ok) return r;
  const Rect s = srcRect ? *srcRect : src.bounds();
  const Rect d = dstRect ? *dstRect : bounds();
  // Only the destination may stick out: the source must fit, and neither may be empty, which also
  // keeps the divisions by dw and dh from dividing by zero.
  if (!inside(s, src.bounds()) || s.empty() || d.empty()) return BlitResult::InvalidRect;
  const Rect c = intersect(d, bounds());
  if (c.empty()) return BlitResult::Ok;

  const bool keyed = useColorKey && src.colorKey_.has_value() && *src.colorKey_ <= 0xFFFF;
  const uint16_t key = keyed ? static_cast<uint16_t>(*src.colorKey_) : 0;
  const int64_t sw = s.width(), sh = s.height(), dw = d.width(), dh = d.height();

  // One row of source column indices, shared by every destination row.
  std::vector<int> columns(static_cast<size_t>(c.width()));
  // Offsets count from the unclipped d.left. Stretching 4 columns to 8 reads 0,0,1,1,2,2,3,3; if
  // d.left is -4, the first visible x has offset 4 and reads column 2. The quotient stays below
  // sw, so no column lies outside the source.
  for (int x = c.left; x < c.right; ++x) {
    columns[static_cast<size_t>(x - c.left)] = s.left + static_cast<int>((x - d.left) * sw / dw);
  }
  // Stretching within one surface reads a copy of the source.
  std::optional<Surface> copy;
  const Surface* from = &src;
  if (&src == this) {
    // Otherwise rows already written could be read again as source.
    copy.emplace(src);
    from = &*copy;
  }
  for (int y = c.top; y < c.bottom; ++y) {
    const uint16_t* srow = from->rowPtr(s.top + static_cast<int>((y - d.top) * sh / dh));
    uint16_t* drow = rowPtr(y);
    for (int x = c.left; x < c.right; ++x) {
      const uint16_t p = srow[columns[static_cast<size_t>(x - c.left)]];
      if (!keyed || p != key) drow[x] = p;
    }
  }
  return BlitResult::Ok;
}

BlitResult Surface::fill(const Rect* dstRect, uint16_t color) {
  if (auto r = usable(); r != BlitResult::Ok) return r;
  const Rect c = intersect(dstRect ? *dstRect : bounds(), bounds());
  if (c.empty()) return BlitResult::Ok;
  for (int y = c.top; y < c.bottom; ++y) std::fill_n(rowPtr(y) + c.left, c.width(), color);
  return BlitResult::Ok;
}

void Surface::swapPixels(Surface& other) {
  // Only the pixel buffers change hands, not the sizes or strides, so the shapes must agree. A row
  // pointer taken before the swap follows its memory into the other surface.
  if (other.width_ != width_ || other.height_ != height_ || other.layout_ != layout_) {
    throw std::logic_error("flip between surfaces of different shape");
  }
  std::swap(pixels_, other.pixels_);
}

}  // namespace kestrel
