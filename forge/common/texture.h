#pragma once

#include <cstdint>

#include "forge/common/canvas.h"

namespace kestrel::forge {

// Deterministic noise: the same seed gives the same picture on every run.
// A hash of a lattice point and a seed, 0 <= value < 1.
float latticeHash(int x, int y, uint32_t seed);
// Smooth value noise in 0..1 with features about one unit apart.
float valueNoise(float x, float y, uint32_t seed);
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
