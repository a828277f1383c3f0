#include "media/blend_rows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrel::blend {

namespace {

#if defined(__SSE2__)

// The channel positions in register form: shift counts and the channel
// maxima in every lane. A channel is worked on shifted down to 0..63, where
// 16-bit lanes never overflow and the signed minimum is exact.
struct Lanes {
  __m128i redShift, greenShift, blueShift;
  __m128i redMax, greenMax, blueMax;
};

Lanes lanesOf(const Channels& c) {
  return {_mm_cvtsi32_si128(c.redShift),   _mm_cvtsi32_si128(c.greenShift),
          _mm_cvtsi32_si128(c.blueShift),  _mm_set1_epi16(static_cast<short>(c.redMax)),
          _mm_set1_epi16(static_cast<short>(c.greenMax)), _mm_set1_epi16(static_cast<short>(c.blueMax))};
}

inline __m128i load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i take(__m128i p, __m128i shift, __m128i max) { return _mm_and_si128(_mm_srl_epi16(p, shift), max); }
inline __m128i join3(__m128i r, __m128i g, __m128i b, const Lanes& l) {
  return _mm_or_si128(_mm_or_si128(_mm_sll_epi16(r, l.redShift), _mm_sll_epi16(g, l.greenShift)),
                      _mm_sll_epi16(b, l.blueShift));
}
// Lanes where `m` is set take `a`, the others `b`.
inline __m128i select(__m128i m, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
}
inline __m128i isZero(__m128i v) { return _mm_cmpeq_epi16(v, _mm_setzero_si128()); }

// t + (s - t) * o / 256 rounded down: |s - t| <= 63 and o <= 256 keep the
// product inside a signed lane, and the arithmetic shift rounds down.
inline __m128i mix(__m128i t, __m128i s, __m128i o) {
  return _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(s, t), o), 8));
}

// round(c * level / 255) for c * level <= 255 * 255, the scale table's
// entry, without a division: x = c * level + 128, then (x + x / 256) / 256.
inline __m128i scale(__m128i c, __m128i level) {
  const __m128i x = _mm_add_epi16(_mm_mullo_epi16(c, level), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// A filter's channel operation as a multiplier of 1/256: (c * m) >> 8 is
// c, c / 2, c / 4, trunc(c * 0.8) and c * 3 for c <= 63 (205 / 256 stays
// close enough to 0.8 that no truncation changes).
constexpr uint16_t multiplierOf(ChannelOp op) {
  switch (op) {
    case ChannelOp::Keep: return 256;
    case ChannelOp::Half: return 128;
    case ChannelOp::Quarter: return 64;
    case ChannelOp::TimesPoint8: return 205;
    case ChannelOp::Triple: return 768;
  }
  return 256;
}

// The multipliers of one channel for the eight lanes: first and second
// pixels of pairs alternate, starting with the second when `parity` is 1.
__m128i pairMultipliers(const FilterRule& rule, int channel, int parity) {
  alignas(16) uint16_t m[8];
  for (int lane = 0; lane < 8; ++lane) {
    const bool second = ((lane + parity) & 1) != 0;
    m[lane] = multiplierOf(second ? rule.second[channel] : rule.first[channel]);
  }
  return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

inline __m128i filterChannel(__m128i c, __m128i m, __m128i max) {
  return _mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(c, m), 8), max);
}

#endif

}  // namespace

void addRow(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  int i = 0;
#if defined(__SSE2__)
  const Lanes l = lanesOf(c);
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = load(s + i), tv = load(t + i);
    const __m128i r = _mm_min_epi16(_mm_add_epi16(take(tv, l.redShift, l.redMax), take(sv, l.redShift, l.redMax)), l.redMax);
    const __m128i g = _mm_min_epi16(
        _mm_add_epi16(take(tv, l.greenShift, l.greenMax), take(sv, l.greenShift, l.greenMax)), l.greenMax);
    const __m128i b = _mm_min_epi16(
        _mm_add_epi16(take(tv, l.blueShift, l.blueMax), take(sv, l.blueShift, l.blueMax)), l.blueMax);
    store(t + i, select(isZero(sv), tv, join3(r, g, b, l)));
  }
#endif
  for (; i < n; ++i) t[i] = addPixel(t[i], s[i], c);
}

void seeThroughRow(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const Channels& c) {
  int i = 0;
#if defined(__SSE2__)
  const Lanes l = lanesOf(c);
  const __m128i o = _mm_set1_epi16(static_cast<short>(opacity));
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = load(s + i), tv = load(t + i);
    const __m128i r = mix(take(tv, l.redShift, l.redMax), take(sv, l.redShift, l.redMax), o);
    const __m128i g = mix(take(tv, l.greenShift, l.greenMax), take(sv, l.greenShift, l.greenMax), o);
    const __m128i b = mix(take(tv, l.blueShift, l.blueMax), take(sv, l.blueShift, l.blueMax), o);
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask + i));
    const __m128i open = isZero(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    const __m128i drawn = select(open, sv, join3(r, g, b, l));
    store(t + i, select(isZero(sv), tv, drawn));
  }
#endif
  for (; i < n; ++i) t[i] = seeThroughPixel(t[i], s[i], mask[i], opacity, c);
}

void shadowRow(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i half = _mm_set1_epi16(static_cast<short>(halfMask));
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = load(s + i), tv = load(t + i);
    store(t + i, select(isZero(sv), tv, _mm_srli_epi16(_mm_and_si128(tv, half), 1)));
  }
#endif
  for (; i < n; ++i) t[i] = shadowPixel(t[i], s[i], halfMask);
}

void brightenRow(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  int i = 0;
#if defined(__SSE2__)
  const Lanes l = lanesOf(c);
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = load(s + i), tv = load(t + i);
    const __m128i r = take(sv, l.redShift, l.redMax);
    const __m128i g = take(sv, l.greenShift, l.greenMax);
    const __m128i b = take(sv, l.blueShift, l.blueMax);
    const __m128i out = join3(_mm_min_epi16(_mm_add_epi16(r, r), l.redMax), _mm_min_epi16(_mm_add_epi16(g, g), l.greenMax),
                              _mm_min_epi16(_mm_add_epi16(b, b), l.blueMax), l);
    store(t + i, select(isZero(sv), tv, out));
  }
#endif
  for (; i < n; ++i) t[i] = brightenPixel(t[i], s[i], c);
}

void scaleRow(uint16_t* t, const uint16_t* s, int n, int level, const std::array<uint8_t, 64>& table,
              const Channels& c) {
  int i = 0;
#if defined(__SSE2__)
  const Lanes l = lanesOf(c);
  const __m128i lv = _mm_set1_epi16(static_cast<short>(level));
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = load(s + i);
    store(t + i, join3(scale(take(sv, l.redShift, l.redMax), lv), scale(take(sv, l.greenShift, l.greenMax), lv),
                       scale(take(sv, l.blueShift, l.blueMax), lv), l));
  }
#endif
  // Runs of equal pixels (flat colour, black borders) are looked up once.
  if (i >= n) return;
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
  int i = 0;
#if defined(__SSE2__)
  const Lanes l = lanesOf(c);
  const __m128i al = _mm_set1_epi16(static_cast<short>(alpha));
  for (; i + 8 <= n; i += 8) {
    const __m128i av = load(a + i), bv = load(b + i);
    const __m128i r = mix(take(bv, l.redShift, l.redMax), take(av, l.redShift, l.redMax), al);
    const __m128i g = mix(take(bv, l.greenShift, l.greenMax), take(av, l.greenShift, l.greenMax), al);
    const __m128i bl = mix(take(bv, l.blueShift, l.blueMax), take(av, l.blueShift, l.blueMax), al);
    store(t + i, select(isZero(av), bv, join3(r, g, bl, l)));
  }
#endif
  for (; i < n; ++i) t[i] = crossPixel(a[i], b[i], alpha, c);
}

void filterRow(uint16_t* t, const uint16_t* s, int n, int type, int parity, const Channels& c) {
  if (type == 0) {
    std::memmove(t, s, static_cast<size_t>(n) * sizeof(uint16_t));
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const Lanes l = lanesOf(c);
  const FilterRule& rule = kFilterRules[type];
  const __m128i mr = pairMultipliers(rule, 0, parity & 1);
  const __m128i mg = pairMultipliers(rule, 1, parity & 1);
  const __m128i mb = pairMultipliers(rule, 2, parity & 1);
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = load(s + i);
    store(t + i, join3(filterChannel(take(sv, l.redShift, l.redMax), mr, l.redMax),
                       filterChannel(take(sv, l.greenShift, l.greenMax), mg, l.greenMax),
                       filterChannel(take(sv, l.blueShift, l.blueMax), mb, l.blueMax), l));
  }
#endif
  for (; i < n; ++i) t[i] = filterPixel(s[i], type, ((i + parity) & 1) != 0, c);
}

}  // namespace kestrel::blend
