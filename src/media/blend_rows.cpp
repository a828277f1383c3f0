#include "media/blend_rows.h"

#include <cstring>
#include <utility>

namespace kestrel::blend {

// The vector loops, once in 16-byte vectors (SSE2 on x86-64, whatever vector
// unit elsewhere) and on x86-64 once more in 32-byte AVX2 vectors, chosen at
// run time by what the processor has.
namespace narrow {
#define KESTREL_VECTOR_BYTES 16
#include "media/blend_kernels.inl"
#undef KESTREL_VECTOR_BYTES
}  // namespace narrow

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KESTREL_HAVE_WIDE 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace wide {
#define KESTREL_VECTOR_BYTES 32
#include "media/blend_kernels.inl"
#undef KESTREL_VECTOR_BYTES
}  // namespace wide
#pragma GCC pop_options
#endif

namespace {

bool useWide() {
#if defined(KESTREL_HAVE_WIDE)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return false;
#endif
}

#if defined(KESTREL_HAVE_WIDE)
#define KESTREL_VECTOR_CALL(name, ...) (useWide() ? wide::name(__VA_ARGS__) : narrow::name(__VA_ARGS__))
#else
#define KESTREL_VECTOR_CALL(name, ...) narrow::name(__VA_ARGS__)
#endif

}  // namespace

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
