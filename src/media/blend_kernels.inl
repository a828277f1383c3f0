// The row loops of the software blends in one vector width. Included by
// blend_rows.cpp inside a namespace of its own once per width (16 bytes:
// SSE2 or any vector unit; 32 bytes: AVX2), with KESTREL_VECTOR_BYTES set.
// The loops are written once over a layout type: the three display layouts
// get their shifts as constants (shifts by an immediate), any other layout
// reads them at run time. Pixels are held as signed 16-bit lanes; every
// channel value and product stays below 2^15.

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

template <class L>
struct Split {
  V r, g, b;
};
template <class L>
inline Split<L> split(V p, const L& l) {
  return {(p >> l.rs) & l.rm, (p >> l.gs) & l.gm, (p >> l.bs) & l.bm};
}
template <class L>
inline V join(V r, V g, V b, const L& l) {
  return (r << l.rs) | (g << l.gs) | (b << l.bs);
}
// t + (s - t) * o / 256, rounded down by the arithmetic shift.
inline V mix(V t, V s, V o) { return t + (((s - t) * o) >> 8); }

template <class L>
int addLoop(uint16_t* t, const uint16_t* s, int n, const L& l) {
  const V rm = splat(l.rm), gm = splat(l.gm), bm = splat(l.bm);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    const Split<L> a = split(tv, l), b = split(sv, l);
    const V out = join(vmin(a.r + b.r, rm), vmin(a.g + b.g, gm), vmin(a.b + b.b, bm), l);
    storeV(t + i, select(sv == V{}, tv, out));
  }
  return i;
}

template <class L>
int seeThroughLoop(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const L& l) {
  const V o = splat(opacity);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    VBytes bytes;
    std::memcpy(&bytes, mask + i, sizeof bytes);
    const V open = __builtin_convertvector(bytes, V) == V{};
    const Split<L> a = split(tv, l), b = split(sv, l);
    const V blended = join(mix(a.r, b.r, o), mix(a.g, b.g, o), mix(a.b, b.b, o), l);
    storeV(t + i, select(sv == V{}, tv, select(open, sv, blended)));
  }
  return i;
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
  const V rm = splat(l.rm), gm = splat(l.gm), bm = splat(l.bm);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V sv = loadV(s + i), tv = loadV(t + i);
    const Split<L> c = split(sv, l);
    const V out = join(vmin(c.r + c.r, rm), vmin(c.g + c.g, gm), vmin(c.b + c.b, bm), l);
    storeV(t + i, select(sv == V{}, tv, out));
  }
  return i;
}

// round(c * level / 255) = the scale table's entry, for c * level up to
// 63 * 255: x = c * level + 128, then (x + x / 256) / 256.
inline V scaleChannel(V c, V level) {
  const V x = c * level + 128;
  return (x + (x >> 8)) >> 8;
}

template <class L>
int scaleLoop(uint16_t* t, const uint16_t* s, int n, int level, const L& l) {
  const V lv = splat(level);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const Split<L> c = split(loadV(s + i), l);
    storeV(t + i, join(scaleChannel(c.r, lv), scaleChannel(c.g, lv), scaleChannel(c.b, lv), l));
  }
  return i;
}

template <class L>
int crossLoop(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const L& l) {
  const V al = splat(alpha);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const V av = loadV(a + i), bv = loadV(b + i);
    const Split<L> x = split(av, l), y = split(bv, l);
    const V out = join(mix(y.r, x.r, al), mix(y.g, x.g, al), mix(y.b, x.b, al), l);
    storeV(t + i, select(av == V{}, bv, out));
  }
  return i;
}

template <ChannelOp Op>
inline V channelOp(V c, V max) {
  if constexpr (Op == ChannelOp::Keep) return c;
  else if constexpr (Op == ChannelOp::Half) return c >> 1;
  else if constexpr (Op == ChannelOp::Quarter) return c >> 2;
  // trunc(c * 0.8) for c <= 63: 205 / 256 is close enough to 0.8 that no
  // truncation changes.
  else if constexpr (Op == ChannelOp::TimesPoint8) return (c * 205) >> 8;
  else return vmin(c * 3, max);
}

// One channel of a filter type: first and second pixels of a pair alternate
// in the lanes; `firstLanes` marks the first ones.
template <int Type, int Channel>
inline V filterChannel(V c, V max, V firstLanes) {
  constexpr ChannelOp first = kFilterRules[Type].first[Channel];
  constexpr ChannelOp second = kFilterRules[Type].second[Channel];
  if constexpr (first == second) return channelOp<first>(c, max);
  else return select(firstLanes, channelOp<first>(c, max), channelOp<second>(c, max));
}

template <int Type, class L>
int filterLoop(uint16_t* t, const uint16_t* s, int n, int parity, const L& l) {
  const V rm = splat(l.rm), gm = splat(l.gm), bm = splat(l.bm);
  V firstLanes{};
  for (int lane = 0; lane < kLanes; ++lane) firstLanes[lane] = ((lane + parity) & 1) == 0 ? -1 : 0;
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    const Split<L> c = split(loadV(s + i), l);
    storeV(t + i, join(filterChannel<Type, 0>(c.r, rm, firstLanes), filterChannel<Type, 1>(c.g, gm, firstLanes),
                       filterChannel<Type, 2>(c.b, bm, firstLanes), l));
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
