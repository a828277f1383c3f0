// The row loops of the software blends in one vector width. Included by
// blend_rows.cpp inside a namespace of its own once per width (16 bytes:
// SSE2 or any vector unit; 32 bytes: AVX2; 64 bytes: AVX-512), with
// KESTREL_VECTOR_BYTES set.
// The loops are written once over a layout type: the three display layouts
// get their shifts as constants (shifts by an immediate), any other layout
// reads them at run time. Pixels are held as 16-bit lanes, signed for the
// comparisons; each channel is worked on where it stands in the pixel
// wherever the arithmetic allows (masks, and the high halves of unsigned
// products), rather than shifted down and back.

using V = int16_t __attribute__((vector_size(KESTREL_VECTOR_BYTES)));
using VBytes = uint8_t __attribute__((vector_size(KESTREL_VECTOR_BYTES / 2)));
constexpr int kLanes = KESTREL_VECTOR_BYTES / 2;

template <int RS, int GS, int BS, int RM, int GM, int BM>
struct FixedLayout {
  static constexpr int rs = RS, gs = GS, bs = BS;
  static constexpr int16_t rm = RM, gm = GM, bm = BM;
};
struct AnyLayout {
  int rs, gs, bs;
  int16_t rm, gm, bm;
};

inline V loadV(const uint16_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void storeV(uint16_t* p, V v) { std::memcpy(p, &v, sizeof v); }
inline V splat(int x) {
  V v{};
  return v + static_cast<int16_t>(x);
}
// Lanes where `m` is all ones take `a`, the others `b`; written as the
// vector conditional so that it becomes one blend (and the minimum one
// pminsw) rather than three logic operations.
inline V select(V m, V a, V b) { return m ? a : b; }
inline V vmin(V a, V b) { return a < b ? a : b; }

// The high halves of the unsigned 32-bit products, lane by lane: one
// multiply instruction on x86-64 at every width. (__builtin_bit_cast rather
// than std::bit_cast: a library function would be built outside this
// width's instruction set.)
inline V mulHigh(V a, V b) {
#if defined(__x86_64__) && KESTREL_VECTOR_BYTES == 64
  return __builtin_bit_cast(V, _mm512_mulhi_epu16(__builtin_bit_cast(__m512i, a), __builtin_bit_cast(__m512i, b)));
#elif defined(__x86_64__) && KESTREL_VECTOR_BYTES == 32
  return __builtin_bit_cast(V, _mm256_mulhi_epu16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
#elif defined(__x86_64__) && KESTREL_VECTOR_BYTES == 16
  return __builtin_bit_cast(V, _mm_mulhi_epu16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
#else
  using VU = uint16_t __attribute__((vector_size(KESTREL_VECTOR_BYTES)));
  using W = uint32_t __attribute__((vector_size(KESTREL_VECTOR_BYTES * 2)));
  const W p =
      __builtin_convertvector(__builtin_bit_cast(VU, a), W) * __builtin_convertvector(__builtin_bit_cast(VU, b), W);
  return __builtin_bit_cast(V, __builtin_convertvector(p >> 16, VU));
#endif
}

// Unsigned 16-bit sums held at 65535, and differences held at 0.
inline V addHeld(V a, V b) {
#if defined(__x86_64__) && KESTREL_VECTOR_BYTES == 64
  return __builtin_bit_cast(V, _mm512_adds_epu16(__builtin_bit_cast(__m512i, a), __builtin_bit_cast(__m512i, b)));
#elif defined(__x86_64__) && KESTREL_VECTOR_BYTES == 32
  return __builtin_bit_cast(V, _mm256_adds_epu16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
#elif defined(__x86_64__) && KESTREL_VECTOR_BYTES == 16
  return __builtin_bit_cast(V, _mm_adds_epu16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
#else
  using VU = uint16_t __attribute__((vector_size(KESTREL_VECTOR_BYTES)));
  const VU x = __builtin_bit_cast(VU, a), sum = x + __builtin_bit_cast(VU, b);
  return __builtin_bit_cast(V, sum < x ? VU{} - 1 : sum);
#endif
}
inline V subtractHeld(V a, V b) {
#if defined(__x86_64__) && KESTREL_VECTOR_BYTES == 64
  return __builtin_bit_cast(V, _mm512_subs_epu16(__builtin_bit_cast(__m512i, a), __builtin_bit_cast(__m512i, b)));
#elif defined(__x86_64__) && KESTREL_VECTOR_BYTES == 32
  return __builtin_bit_cast(V, _mm256_subs_epu16(__builtin_bit_cast(__m256i, a), __builtin_bit_cast(__m256i, b)));
#elif defined(__x86_64__) && KESTREL_VECTOR_BYTES == 16
  return __builtin_bit_cast(V, _mm_subs_epu16(__builtin_bit_cast(__m128i, a), __builtin_bit_cast(__m128i, b)));
#else
  using VU = uint16_t __attribute__((vector_size(KESTREL_VECTOR_BYTES)));
  const VU x = __builtin_bit_cast(VU, a), y = __builtin_bit_cast(VU, b);
  return __builtin_bit_cast(V, x > y ? x - y : VU{});
#endif
}

// One channel's place in the pixel: its shift and its largest value.
struct Place {
  int k;
  int16_t m;
  int16_t mask() const { return static_cast<int16_t>(m << k); }
};
template <class L>
inline std::array<Place, 3> placesOf(const L& l) {
  return {{{l.rs, l.rm}, {l.gs, l.gm}, {l.bs, l.bm}}};
}

// A weight w up to 256 ready for `times` at one place: w itself, and
// w << (16 - k) for a channel high enough to be multiplied where it stands.
struct Weight {
  V w, high;
};
inline Weight weightFor(int w, const Place& c) { return {splat(w), splat(c.k >= 9 ? w << (16 - c.k) : 0)}; }

// c * w for the channel at place `c` of each pixel. A channel at shift 9 or
// more is multiplied where it stands: (c << k) * (w << (16 - k)) has c * w
// as its high half, exactly.
inline V times(V p, const Place& c, const Weight& w) {
  if (c.k == 0) return (p & c.m) * w.w;
  if (c.k >= 9) return mulHigh(p & c.mask(), w.high);
  return ((p >> c.k) & c.m) * w.w;
}

// floor((a * wa + b * wb) / 256) for one channel, put back at its place;
// wa + wb = 256, each at most 255, and here each weight's `high` is w << 8.
// A channel at shift 8 or more is multiplied where it stands by w << 8: the
// high halves hold the sum times 2^(k - 8), exactly and below 2^16, so the
// wanted value is that sum with the channel's mask. Lower channels are
// shifted down, multiplied and added, and the sum shifted to the place.
inline V weighChannel(V a, V b, const Place& c, const Weight& wa, const Weight& wb) {
  if (c.k >= 8) {
    const V mask = splat(c.mask());
    return (mulHigh(a & mask, wa.high) + mulHigh(b & mask, wb.high)) & mask;
  }
  const V x = times(a, c, wa) + times(b, c, wb);
  return c.k == 0 ? x >> 8 : (x >> (8 - c.k)) & c.mask();
}

// The mix of two pixels, a * (256 - o) + b * o over 256 in each channel,
// for o from 1 to 255: t + (s - t) * o / 256 rounded down is the same.
template <class L>
struct Mixer {
  std::array<Place, 3> c;
  Weight wa, wb;
  Mixer(int o, const L& l)
      : c(placesOf(l)), wa{splat(256 - o), splat((256 - o) << 8)}, wb{splat(o), splat(o << 8)} {}
  V operator()(V a, V b) const {
    return weighChannel(a, b, c[0], wa, wb) | weighChannel(a, b, c[1], wa, wb) | weighChannel(a, b, c[2], wa, wb);
  }
};

// a + b for one channel standing at its place, limited to its largest
// value. A channel low enough has room for the sum; the top channel (bit 15
// in its mask) is summed held at 65535, which the mask brings to the
// channel's largest value; one just below the top is limited by unsigned
// subtraction, the signed minimum not reaching its values.
inline V sumChannel(V a, V b, const Place& c) {
  const int16_t mask = c.mask();
  const int bits = static_cast<uint16_t>(mask);
  if (bits * 2 < 0x8000) return vmin((a & mask) + (b & mask), splat(mask));
  if (bits & 0x8000) return addHeld(a & mask, b & mask) & mask;
  const V x = (a & mask) + (b & mask);
  return x - subtractHeld(x, splat(mask));
}

template <class L>
int addLoop(uint16_t* t, const uint16_t* s, int n, const L& l) {
  const auto c = placesOf(l);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    const V out = sumChannel(tv, sv, c[0]) | sumChannel(tv, sv, c[1]) | sumChannel(tv, sv, c[2]);
    storeV(t + i, select(sv == V{}, tv, out));
  }
  return i;
}

// Whether every byte is 0, tested a machine word at a time.
inline bool allZero(const VBytes& bytes) {
  uint64_t words[sizeof bytes / 8];
  std::memcpy(words, &bytes, sizeof bytes);
  uint64_t any = 0;
  for (const uint64_t w : words) any |= w;
  return any == 0;
}

// Opacity 0 keeps the target and 256 takes the source (`Whole`); between
// them the weights fit the mixer.
template <bool Whole, class L>
int seeThroughLoop(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const L& l) {
  const Mixer<L> mix(Whole ? 128 : opacity, l);
  const V channelBits = splat(l.rm << l.rs | l.gm << l.gs | l.bm << l.bs);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    VBytes bytes;
    std::memcpy(&bytes, mask + i, sizeof bytes);
    // Scenery covers whole runs of the map: where none of it is over these
    // pixels, the picture is simply copied over the target.
    if (allZero(bytes)) {
      storeV(t + i, select(sv == V{}, tv, sv));
      continue;
    }
    const V open = __builtin_convertvector(bytes, V) == V{};
    V blended;
    if constexpr (Whole) blended = (opacity > 0 ? sv : tv) & channelBits;
    else blended = mix(tv, sv);
    storeV(t + i, select(sv == V{}, tv, select(open, sv, blended)));
  }
  return i;
}
template <class L>
int seeThroughLoop(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const L& l) {
  if (opacity <= 0 || opacity >= 256) return seeThroughLoop<true>(t, s, mask, n, opacity, l);
  return seeThroughLoop<false>(t, s, mask, n, opacity, l);
}

inline int shadowLoop(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask) {
  const V half = splat(static_cast<int16_t>(halfMask));
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    // The shift is arithmetic: clear the copied sign bit.
    storeV(t + i, select(sv == V{}, tv, ((tv & half) >> 1) & 0x7FFF));
  }
  return i;
}

template <class L>
int brightenLoop(uint16_t* t, const uint16_t* s, int n, const L& l) {
  const auto c = placesOf(l);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    const V out = sumChannel(sv, sv, c[0]) | sumChannel(sv, sv, c[1]) | sumChannel(sv, sv, c[2]);
    storeV(t + i, select(sv == V{}, tv, out));
  }
  return i;
}

// round(c * level / 255) = the scale table's entry, for c * level up to
// 63 * 255: x = c * level + 128, then x * 257 / 65536 rounded down, the
// high half of the product. Put back at the channel's place.
inline V scaleChannel(V p, const Place& c, const Weight& level) {
  const V v = mulHigh(times(p, c, level) + 128, splat(257));
  return c.k == 0 ? v : v << c.k;
}

template <class L>
int scaleLoop(uint16_t* t, const uint16_t* s, int n, int level, const L& l) {
  const auto c = placesOf(l);
  const Weight wr = weightFor(level, c[0]), wg = weightFor(level, c[1]), wb = weightFor(level, c[2]);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V p = loadV(s + i);
    storeV(t + i, scaleChannel(p, c[0], wr) | scaleChannel(p, c[1], wg) | scaleChannel(p, c[2], wb));
  }
  return i;
}

template <class L>
int crossLoop(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const L& l) {
  const Mixer<L> mix(alpha, l);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V av = loadV(a + i), bv = loadV(b + i);
    storeV(t + i, select(av == V{}, bv, mix(bv, av)));
  }
  return i;
}

// A filter's operation on one channel, done where the channel stands in the
// pixel: the result is at the same place, every other bit clear.
template <ChannelOp Op>
inline V channelOp(V p, const Place& c) {
  const int16_t mask = c.mask();
  if constexpr (Op == ChannelOp::Keep) return p & mask;
  // The shifts drag in the bits of the channel above (or copies of the sign
  // bit) only where the mask of the shifted-down channel is clear.
  else if constexpr (Op == ChannelOp::Half) return (p >> 1) & splat((c.m >> 1) << c.k);
  else if constexpr (Op == ChannelOp::Quarter) return (p >> 2) & splat((c.m >> 2) << c.k);
  // trunc(c * 0.8) for c <= 63: 205 / 256 is close enough to 0.8 that no
  // truncation changes. (c << k) * (205 << 8) has c * 205 * 2^k / 256 as its
  // high half; the mask drops the fraction below the channel's place.
  else if constexpr (Op == ChannelOp::TimesPoint8) return mulHigh(p & mask, splat(205 << 8)) & mask;
  // Three times the channel, limited to its largest value: where the
  // channel stands when that fits in 15 bits, else (the top channel) taken
  // down by the multiply.
  else if (int{static_cast<uint16_t>(mask)} * 3 < 0x8000) return vmin((p & mask) * 3, splat(mask));
  else return vmin(mulHigh(p & mask, splat(3 << (16 - c.k))), splat(c.m)) << c.k;
}

// The pixels of a filter type, first and second of a pair as the type says.
template <int Type, bool Second>
inline V filterPixels(V p, const std::array<Place, 3>& c) {
  constexpr const auto& ops = Second ? kFilterRules[Type].second : kFilterRules[Type].first;
  return channelOp<ops[0]>(p, c[0]) | channelOp<ops[1]>(p, c[1]) | channelOp<ops[2]>(p, c[2]);
}

// First and second pixels of a pair alternate in the lanes; `firstLanes`
// marks the first ones.
template <int Type, class L>
int filterLoop(uint16_t* t, const uint16_t* s, int n, int parity, const L& l) {
  constexpr bool pairsDiffer = kFilterRules[Type].first != kFilterRules[Type].second;
  const auto c = placesOf(l);
  V firstLanes{};
  for (int lane = 0; lane < kLanes; ++lane) firstLanes[lane] = ((lane + parity) & 1) == 0 ? -1 : 0;
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V p = loadV(s + i);
    if constexpr (pairsDiffer)
      storeV(t + i, select(firstLanes, filterPixels<Type, false>(p, c), filterPixels<Type, true>(p, c)));
    else
      storeV(t + i, filterPixels<Type, false>(p, c));
  }
  return i;
}

template <class L, size_t... Types>
int filterAnyType(uint16_t* t, const uint16_t* s, int n, int type, int parity, const L& l,
                  std::index_sequence<Types...>) {
  int done = 0;
  ((type == static_cast<int>(Types) ? (done = filterLoop<static_cast<int>(Types)>(t, s, n, parity, l), 0) : 0), ...);
  return done;
}

// Calls `f` with the layout type that fits `c`.
template <class F>
int withLayout(const Channels& c, F f) {
  const auto is = [&](int rs, int gs, int bs, int rm, int gm, int bm) {
    return c.redShift == rs && c.greenShift == gs && c.blueShift == bs && c.redMax == rm && c.greenMax == gm &&
           c.blueMax == bm;
  };
  if (is(11, 5, 0, 31, 63, 31)) return f(FixedLayout<11, 5, 0, 31, 63, 31>{});
  if (is(10, 5, 0, 31, 31, 31)) return f(FixedLayout<10, 5, 0, 31, 31, 31>{});
  if (is(0, 5, 11, 31, 63, 31)) return f(FixedLayout<0, 5, 11, 31, 63, 31>{});
  return f(AnyLayout{c.redShift, c.greenShift, c.blueShift, static_cast<int16_t>(c.redMax),
                     static_cast<int16_t>(c.greenMax), static_cast<int16_t>(c.blueMax)});
}

// The entry points: each runs its vector loop over as many whole vectors as
// the row holds and returns how many pixels it did.
inline int add(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  return withLayout(c, [&](const auto& l) { return addLoop(t, s, n, l); });
}
inline int seeThrough(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const Channels& c) {
  return withLayout(c, [&](const auto& l) { return seeThroughLoop(t, s, mask, n, opacity, l); });
}
inline int shadow(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask) { return shadowLoop(t, s, n, halfMask); }
inline int brighten(uint16_t* t, const uint16_t* s, int n, const Channels& c) {
  return withLayout(c, [&](const auto& l) { return brightenLoop(t, s, n, l); });
}
inline int scale(uint16_t* t, const uint16_t* s, int n, int level, const Channels& c) {
  return withLayout(c, [&](const auto& l) { return scaleLoop(t, s, n, level, l); });
}
inline int cross(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const Channels& c) {
  return withLayout(c, [&](const auto& l) { return crossLoop(t, a, b, n, alpha, l); });
}
inline int filter(uint16_t* t, const uint16_t* s, int n, int type, int parity, const Channels& c) {
  return withLayout(c, [&](const auto& l) {
    return filterAnyType(t, s, n, type, parity, l, std::make_index_sequence<kFilterTypes>{});
  });
}
