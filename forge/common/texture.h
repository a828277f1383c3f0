#pragma once

#include <cmath>
#include <cstdint>

#include "forge/common/canvas.h"

namespace kestrel::forge {

// Deterministic noise: the same seed gives the same picture on every run.
// The two at the bottom of every texture are inline: the maps call them
// tens of millions of times each.
namespace noise_detail {
inline uint32_t mixBits(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  return v;
}
inline float smooth(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
}  // namespace noise_detail

// A hash of a lattice point and a seed, 0 <= value < 1.
inline float latticeHash(int x, int y, uint32_t seed) {
  using noise_detail::mixBits;
  const uint32_t h =
      mixBits(static_cast<uint32_t>(x) * 0x9E3779B1u ^ mixBits(static_cast<uint32_t>(y) + seed * 0x85EBCA77u));
  return static_cast<float>(h >> 8) / 16777216.0f;
}

// Smooth value noise in 0..1 with features about one unit apart.
inline float valueNoise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = noise_detail::smooth(x - fx), ty = noise_detail::smooth(y - fy);
  const float a = latticeHash(ix, iy, seed), b = latticeHash(ix + 1, iy, seed);
  const float c = latticeHash(ix, iy + 1, seed), d = latticeHash(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}
// Octaves of value noise, each twice as fine and `gain` times as strong;
// 0..1.
float fractalNoise(float x, float y, int octaves, uint32_t seed, float gain = 0.5f);

// Cloudy noise between two colours; `scale` pixels is the size of the
// coarsest features.
Canvas noiseTexture(int width, int height, uint32_t seed, Colour dark, Colour light, float scale, int octaves = 5);
// Dressed stone blocks in mortar, in courses of `course` pixels.
Canvas stoneTexture(int width, int height, uint32_t seed, Colour stone, int course = 24);
// Old paper: a warm mottled sheet with fibres and darkened edges.
Canvas parchmentTexture(int width, int height, uint32_t seed);

}  // namespace kestrel::forge
