#pragma once

// The pixel rules of the software blends, one plain function per rule, as
// the rules read: one pixel at a time, channels taken apart and put back.
// The fast rows (blend_rows.h) must give exactly these results; the tests
// hold the two together over random pixels, and the benchmarks time the
// fast rows against these.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "media/pixel_layout.h"

namespace kestrel::blend {

// Where a layout keeps its channels: the shift of each and its largest value
// shifted down to 0 (31 or 63), with the half mask.
struct Channels {
  int redShift = 0, greenShift = 0, blueShift = 0;
  uint16_t redMax = 0, greenMax = 0, blueMax = 0;
  uint16_t halfMask = 0;
};

inline Channels channelsOf(const PixelLayout& p) {
  return {p.redShift, p.greenShift, p.blueShift, static_cast<uint16_t>(p.redLevels - 1),
          static_cast<uint16_t>(p.greenLevels - 1), static_cast<uint16_t>(p.blueLevels - 1),
          static_cast<uint16_t>(p.halfMask)};
}

// The filters and the brighten limit red and blue to 31 and green to the
// layout's green maximum.
inline Channels channelsOf(const FilterLayout& f) {
  return {f.redShift, f.greenShift, f.blueShift, 31, static_cast<uint16_t>(f.greenMax), 31,
          static_cast<uint16_t>(f.halfMask)};
}

// A pixel taken apart: each channel shifted down to 0.
struct Rgb {
  int r, g, b;
};

inline Rgb split(uint16_t p, const Channels& c) {
  return {(p >> c.redShift) & c.redMax, (p >> c.greenShift) & c.greenMax, (p >> c.blueShift) & c.blueMax};
}

inline uint16_t join(Rgb v, const Channels& c) {
  return static_cast<uint16_t>((v.r << c.redShift) | (v.g << c.greenShift) | (v.b << c.blueShift));
}

// t + (s - t) * o / 256, rounded down (towards minus infinity).
inline int mix256(int t, int s, int o) { return t + static_cast<int>(std::floor((s - t) * o / 256.0)); }

// Colour 0 is transparent in every rule that takes a source picture: the
// target keeps its pixel.

inline uint16_t addPixel(uint16_t t, uint16_t s, const Channels& c) {
  if (s == 0) return t;
  const Rgb a = split(t, c), b = split(s, c);
  return join({std::min(a.r + b.r, int{c.redMax}), std::min(a.g + b.g, int{c.greenMax}),
               std::min(a.b + b.b, int{c.blueMax})},
              c);
}

// `maskByte` is the back-map byte under the pixel; `opacity` 0..256.
inline uint16_t seeThroughPixel(uint16_t t, uint16_t s, uint8_t maskByte, int opacity, const Channels& c) {
  if (s == 0) return t;
  if (maskByte == 0) return s;
  const Rgb a = split(t, c), b = split(s, c);
  return join({mix256(a.r, b.r, opacity), mix256(a.g, b.g, opacity), mix256(a.b, b.b, opacity)}, c);
}

inline uint16_t shadowPixel(uint16_t t, uint16_t s, uint16_t halfMask) {
  if (s == 0) return t;
  return static_cast<uint16_t>((t & halfMask) >> 1);
}

inline uint16_t brightenPixel(uint16_t t, uint16_t s, const Channels& c) {
  if (s == 0) return t;
  const Rgb v = split(s, c);
  return join({std::min(v.r * 2, int{c.redMax}), std::min(v.g * 2, int{c.greenMax}), std::min(v.b * 2, int{c.blueMax})}, c);
}

// Every pixel is written, 0 included (0 scales to 0).
inline uint16_t scalePixel(uint16_t s, const std::array<uint8_t, 64>& scaleRow, const Channels& c) {
  const Rgb v = split(s, c);
  return join({scaleRow[v.r], scaleRow[v.g], scaleRow[v.b]}, c);
}

// Alpha 255 copies a, alpha 0 copies b (0 pixels included); in between a 0
// pixel of a leaves b.
inline uint16_t crossPixel(uint16_t a, uint16_t b, int alpha, const Channels& c) {
  if (alpha == 255) return a;
  if (alpha == 0 || a == 0) return b;
  const Rgb x = split(a, c), y = split(b, c);
  return join({mix256(y.r, x.r, alpha), mix256(y.g, x.g, alpha), mix256(y.b, x.b, alpha)}, c);
}

// What a colour filter does to one channel.
enum class ChannelOp : uint8_t { Keep, Half, Quarter, TimesPoint8, Triple };

// The filter of a pixel pair: channel operations (red, green, blue) for the
// first pixel, at an even offset from the rectangle's left edge, and for the
// second.
struct FilterRule {
  std::array<ChannelOp, 3> first, second;
};

namespace filter_ops {
inline constexpr ChannelOp K = ChannelOp::Keep, H = ChannelOp::Half, Q = ChannelOp::Quarter,
                           P = ChannelOp::TimesPoint8, T = ChannelOp::Triple;
}  // namespace filter_ops

inline constexpr int kFilterTypes = 11;

inline constexpr std::array<FilterRule, kFilterTypes> kFilterRules = [] {
  using namespace filter_ops;
  return std::array<FilterRule, kFilterTypes>{{
      {{K, K, K}, {K, K, K}},  // 0 unchanged
      {{K, Q, Q}, {K, H, H}},  // 1 red kept
      {{Q, K, Q}, {H, K, H}},  // 2 green kept
      {{Q, Q, K}, {H, H, K}},  // 3 blue kept
      {{K, K, K}, {H, H, H}},  // 4 every second pixel halved
      {{K, P, P}, {K, P, P}},  // 5 red kept, the others dimmed
      {{P, K, P}, {P, K, P}},  // 6 green kept
      {{P, P, K}, {P, P, K}},  // 7 blue kept
      {{P, P, P}, {P, P, P}},  // 8 all dimmed
      {{H, H, H}, {H, H, H}},  // 9 all halved
      {{T, T, T}, {T, T, T}},  // 10 all tripled, limited
  }};
}();

inline int applyChannelOp(ChannelOp op, int v, int max) {
  switch (op) {
    case ChannelOp::Keep: return v;
    case ChannelOp::Half: return v >> 1;
    case ChannelOp::Quarter: return v >> 2;
    case ChannelOp::TimesPoint8: return static_cast<int>(v * 0.8);
    case ChannelOp::Triple: return std::min(v * 3, max);
  }
  return v;
}

// `second` is true for the second pixel of a pair.
inline uint16_t filterPixel(uint16_t s, int type, bool second, const Channels& c) {
  const FilterRule& rule = kFilterRules[type];
  const std::array<ChannelOp, 3>& ops = second ? rule.second : rule.first;
  const Rgb v = split(s, c);
  if (type == 0) return s;
  return join({applyChannelOp(ops[0], v.r, c.redMax), applyChannelOp(ops[1], v.g, c.greenMax),
               applyChannelOp(ops[2], v.b, c.blueMax)},
              c);
}

// The rules over a row, pixel by pixel: the reference the fast rows are held to.
namespace reference {
void addRow(uint16_t* t, const uint16_t* s, int n, const Channels& c);
void seeThroughRow(uint16_t* t, const uint16_t* s, const uint8_t* mask, int n, int opacity, const Channels& c);
void shadowRow(uint16_t* t, const uint16_t* s, int n, uint16_t halfMask);
void brightenRow(uint16_t* t, const uint16_t* s, int n, const Channels& c);
void scaleRow(uint16_t* t, const uint16_t* s, int n, const std::array<uint8_t, 64>& scaleRow, const Channels& c);
void crossRow(uint16_t* t, const uint16_t* a, const uint16_t* b, int n, int alpha, const Channels& c);
// `parity` 0: the row's first pixel is the first of a pair; 1: the second.
void filterRow(uint16_t* t, const uint16_t* s, int n, int type, int parity, const Channels& c);
}  // namespace reference

}  // namespace kestrel::blend
