#include "media/blend_rows.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kestrel::blend {

// The vector loops, once in 16-byte vectors (SSE2 on x86-64, whatever vector
// unit elsewhere) and on x86-64 once more in 32-byte AVX2 and 64-byte
// AVX-512 vectors, chosen at run time by what the processor has.
namespace v16 {
#define KESTREL_VECTOR_BYTES 16
#include "media/blend_kernels.inl"
#undef KESTREL_VECTOR_BYTES
}  // namespace v16

// GCC only: clang builds (the fuzzing ones) keep to 16-byte vectors.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KESTREL_HAVE_WIDE 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace v32 {
#define KESTREL_VECTOR_BYTES 32
#include "media/blend_kernels.inl"
#undef KESTREL_VECTOR_BYTES
}  // namespace v32
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
namespace v64 {
#define KESTREL_VECTOR_BYTES 64
#include "media/blend_kernels.inl"
#undef KESTREL_VECTOR_BYTES
}  // namespace v64
#pragma GCC pop_options
#endif

namespace {

int widestOnThisMachine() {
#if defined(KESTREL_HAVE_WIDE)
  __builtin_cpu_init();  // this runs from a static initialiser
  if (__builtin_cpu_supports("avx512bw")) return 64;
  if (__builtin_cpu_supports("avx2")) return 32;
#endif
  return 16;
}

const int kWidest = widestOnThisMachine();
int vectorBytes = kWidest;

}  // namespace

std::vector<int> availableVectorBytes() {
  std::vector<int> widths;
  for (int w = 16; w <= kWidest; w *= 2) widths.push_back(w);
  return widths;
}

void limitVectorBytes(int bytes) { vectorBytes = bytes <= 0 ? kWidest : std::min(bytes, kWidest); }

#if defined(KESTREL_HAVE_WIDE)
#define KESTREL_VECTOR_CALL(name, ...)                             \
  (vectorBytes >= 64   ? v64::name(__VA_ARGS__)                    \
   : vectorBytes >= 32 ? v32::name(__VA_ARGS__)                    \
                       : v16::name(__VA_ARGS__))
#else
#define KESTREL_VECTOR_CALL(name, ...) v16::name(__VA_ARGS__)
#endif

// Each row: the vector loop first, then the pixels left over by the plain rule.

void addRow(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  for (int i = KESTREL_VECTOR_CALL(add, t, s, n, c); i < n; ++i) t[i] = addPixel(t[i], s[i], c);
}

void seeThroughRow(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const Channels& c) {
  for (int i = KESTREL_VECTOR_CALL(seeThrough, t, s, mask, n, opacity, c); i < n; ++i)
    t[i] = seeThroughPixel(t[i], s[i], mask[i], opacity, c);
}

void shadowRow(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask) {
  for (int i = KESTREL_VECTOR_CALL(shadow, t, s, n, halfMask); i < n; ++i) t[i] = shadowPixel(t[i], s[i], halfMask);
}

void brightenRow(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  for (int i = KESTREL_VECTOR_CALL(brighten, t, s, n, c); i < n; ++i) t[i] = brightenPixel(t[i], s[i], c);
}

void scaleRow(uint16_t* t, const uint16_t* s, int n, int level, const std::array<uint8_t, 64>& table,
              const Channels& c) {
  int i = KESTREL_VECTOR_CALL(scale, t, s, n, level, c);
  if (i >= n) return;
  // Runs of equal pixels (flat colour, black borders) are looked up once.
  uint16_t last = s[i];
  uint16_t lastOut = scalePixel(last, table, c);
  for (; i < n; ++i) {
    if (s[i] != last) {
      last = s[i];
      lastOut = scalePixel(last, table, c);
    }
    t[i] = lastOut;
  }
}

void crossRow(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const Channels& c) {
  if (alpha == 255 || alpha == 0) {
    std::memmove(t, alpha == 255 ? a : b, static_cast<size_t>(n) * sizeof(uint16_t));
    return;
  }
  for (int i = KESTREL_VECTOR_CALL(cross, t, a, b, n, alpha, c); i < n; ++i) t[i] = crossPixel(a[i], b[i], alpha, c);
}

void filterRow(uint16_t* t, const uint16_t* s, int n, int type, int parity, const Channels& c) {
  if (type == 0) {
    std::memmove(t, s, static_cast<size_t>(n) * sizeof(uint16_t));
    return;
  }
  for (int i = KESTREL_VECTOR_CALL(filter, t, s, n, type, parity & 1, c); i < n; ++i)
    t[i] = filterPixel(s[i], type, ((i + parity) & 1) != 0, c);
}

}  // namespace kestrel::blend
