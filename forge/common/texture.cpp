/*
 * Paints procedural surfaces by computing each pixel from its position and the seed, with no state
 * carried from one pixel to the next. Clouds, stone and parchment all draw on fractalNoise, and
 * the latter two add latticeHash for per-pixel grain. Each use offsets the seed differently, so
 * that stains, grain and edges do not repeat one another's pattern.
 */
#include "forge/common/texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrel::forge {

float fractalNoise(float x, float y, int octaves, uint32_t seed, float gain) {
  float sum = 0, weight = 1, total = 0, freq = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(x * freq, y * freq, seed + static_cast<uint32_t>(i) * 1013u) * weight;
    total += weight;
    weight *= gain;
    freq *= 2;
  }
  // Dividing by the summed weights keeps the result in 0..1: three octaves at gain 0.5 weigh 1 +
  // 0.5 + 0.25 = 1.75. No octaves gives 0.
  return total > 0 ? sum / total : 0;
}

Canvas noiseTexture(int width, int height, uint32_t seed, Colour dark, Colour light, float scale, int octaves) {
  Canvas c(width, height, dark);
  c.adjust([&](int x, int y, Colour) {
    const float n = fractalNoise(static_cast<float>(x) / scale, static_cast<float>(y) / scale, octaves, seed);
    // Stretches the contrast about the middle, since summed octaves tend to bunch there: 0.3
    // becomes 0.14, and anything below about 0.22 is fully dark.
    return mix(dark, light, std::clamp((n - 0.5f) * 1.8f + 0.5f, 0.0f, 1.0f));
  });
  return c;
}

Canvas stoneTexture(int width, int height, uint32_t seed, Colour stone, int course) {
  const Colour mortar = shade(stone, -0.55f);
  // The course height must be positive, as it divides here and moves the joints along below.
  const int courses = height / course + 2;
  // Block edges of each course: lengths of one to three courses, each row
  // starting at its own offset so joints do not line up.
  std::vector<std::vector<int>> joints(static_cast<size_t>(courses));
  for (int r = 0; r < courses; ++r) {
    auto& j = joints[static_cast<size_t>(r)];
    // Starting at or left of 0 means that the first pixel of a row already lies in a block.
    int x = -static_cast<int>(latticeHash(r, 7, seed) * static_cast<float>(course) * 2);
    int k = 0;
    // Running well past the right edge ensures that each visible x has a joint after it, which the
    // pixel loop reads as j[k + 1].
    while (x < width + course * 3) {
      j.push_back(x);
      x += course + static_cast<int>(latticeHash(r, k++, seed + 1) * static_cast<float>(course) * 2);
    }
    j.push_back(x);
  }
  Canvas c(width, height, stone);
  c.adjust([&](int x, int y, Colour) {
    const int r = y / course;
    const auto& j = joints[static_cast<size_t>(r)];
    size_t k = 0;
    while (k + 1 < j.size() && j[k + 1] <= x) ++k;
    const float left = static_cast<float>(x - j[k]), right = static_cast<float>(j[k + 1] - 1 - x);
    const float top = static_cast<float>(y - r * course), bottom = static_cast<float>((r + 1) * course - 1 - y);
    // Ragged joints: the mortar line wanders with the noise.
    const float wobble = fractalNoise(static_cast<float>(x) / 5, static_cast<float>(y) / 5, 2, seed + 9) * 1.6f;
    // Distance to the nearest side of the block, less 0 to 1.6 of wobble. Under the limit of 0.8,
    // each block gives up one to three pixels to the mortar.
    const float edge = std::min({left, right, top, bottom}) - wobble;
    if (edge < 0.8f) {
      const float grit = fractalNoise(static_cast<float>(x) / 2, static_cast<float>(y) / 2, 2, seed + 3);
      return shade(mortar, (grit - 0.5f) * 0.3f);
    }
    // Each block has its own tone; grain and pits come from the noise.
    const float tone = (latticeHash(static_cast<int>(k), r, seed + 5) - 0.5f) * 0.22f;
    const float grain = fractalNoise(static_cast<float>(x) / 9, static_cast<float>(y) / 9, 4, seed + 11) - 0.5f;
    const float fine = latticeHash(x, y, seed + 13) - 0.5f;
    Colour s = shade(stone, tone + grain * 0.35f + fine * 0.06f);
    const float pit = fractalNoise(static_cast<float>(x) / 3, static_cast<float>(y) / 3, 3, seed + 17);
    // Pits deepen with the excess over the limit: noise of 0.82 darkens by 0.15.
    if (pit > 0.72f) s = shade(s, -(pit - 0.72f) * 1.5f);
    // Worn bevels: the top and left faces of a block catch the light.
    if (top - wobble < 3 || left - wobble < 3) s = shade(s, 0.12f);
    // Applied after the light, so corners where a lit and a shaded side meet get both.
    if (bottom - wobble < 3 || right - wobble < 3) s = shade(s, -0.2f);
    return s;
  });
  return c;
}

Canvas parchmentTexture(int width, int height, uint32_t seed) {
  const Colour paper = rgb(0xE8D5A6), stain = rgb(0xB98D55), burn = rgb(0x5A3A1A);
  Canvas c(width, height, paper);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  c.adjust([&](int x, int y, Colour) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float blot = fractalNoise(fx / 60, fy / 60, 5, seed);
    // Stretched 14 pixels across but only 2.5 down, which draws the noise out into horizontal
    // fibres.
    const float fibre = fractalNoise(fx / 14, fy / 2.5f, 3, seed + 1);
    Colour p = mix(paper, stain, std::clamp((blot - 0.45f) * 1.6f, 0.0f, 0.7f));
    p = shade(p, (fibre - 0.5f) * 0.12f + (latticeHash(x, y, seed + 2) - 0.5f) * 0.04f);
    // Edges darken as old paper does, raggedly.
    const float edge =
        std::min({fx, fy, w - 1 - fx, h - 1 - fy}) + (fractalNoise(fx / 12, fy / 12, 3, seed + 3) - 0.5f) * 14;
    // The burn fades out 22 pixels in, and the noise moves that limit by up to 7 either way.
    // Halfway, at 11, scorch is 0.5 and the mix about 0.21, as squaring keeps the dark close to
    // the edge.
    const float scorch = std::clamp(1.0f - edge / 22.0f, 0.0f, 1.0f);
    return mix(p, burn, scorch * scorch * 0.85f);
  });
  return c;
}

}  // namespace kestrel::forge
