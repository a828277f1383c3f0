/*
 * Builds the ground textures of a theme on first request and hands out the cached set afterwards.
 * groundTextures fills one texture per kind by asking texel for each pixel; texel works out a
 * brightness from noise, hashes and block patterns, and tone turns it into a colour between the
 * palette's dark and light. The noise wraps at the texture's edges so that copies can lie side by
 * side.
 */
#include "forge/maps/ground_textures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "forge/common/texture.h"

namespace kestrel::forge::maps {

namespace {
using G = Ground;

// Flat at both ends, so noise shows no crease where lattice cells meet.
float smooth(float t) { return t * t * (3 - 2 * t); }

// Octaves of tileable noise over the texture, features `cell` pixels apart.
float fbm(int x, int y, int cell, int octaves, uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  // Stops before cells shrink below 2 pixels. A starting cell under 2 would leave total at zero,
  // so callers must pass at least 2.
  for (int o = 0; o < octaves && cell >= 2; ++o, cell /= 2) {
    sum += weight * tileNoise(static_cast<float>(x) / static_cast<float>(cell), static_cast<float>(y) / static_cast<float>(cell),
                              kTexW / cell, kTexH / cell, seed + static_cast<uint32_t>(o) * 101u);
    total += weight;
    weight *= 0.55f;
  }
  return sum / total;
}

float hash(int x, int y, uint32_t seed) { return latticeHash(x, y, seed); }

// Stone blocks in courses: returns the distance to the nearest joint in
// pixels and a value per block for its tint.
float blocks(int x, int y, int bw, int bh, uint32_t seed, float& tint) {
  const int row = y / bh;
  const int shift = (row % 2) * (bw / 2);
  // Wrapping at the texture width gives a block cut by the right edge the column, and so the tint,
  // of its other half on the left.
  const int col = ((x + shift) % kTexW) / bw;
  tint = hash(col, row, seed);
  const int lx = (x + shift) % bw, ly = y % bh;
  // Zero on a block's outermost pixels, so a joint is two pixels wide, one from each neighbour.
  // With 28 by 24 blocks, (20, 30) lies in the shifted second course at lx 6, ly 6: distance 6.
  return static_cast<float>(std::min({lx, bw - 1 - lx, ly, bh - 1 - ly}));
}

// Clamping lets texel's formulas overshoot: snow's 1.2 is simply the lightest colour.
Colour tone(const Palette& p, G g, float t) { return mix(p.dark[static_cast<int>(g)], p.light[static_cast<int>(g)], std::clamp(t, 0.0f, 1.0f)); }

Colour texel(const Palette& p, int kind, int x, int y, uint32_t seed) {
  const G g = kind == kBridgeAcross ? G::Bridge : static_cast<G>(kind);
  const float n = fbm(x, y, 32, 4, seed);
  const float fine = hash(x, y, seed + 7);
  switch (g) {
    case G::Grass:
    case G::Forest: {
      // Blades: short vertical streaks of lighter and darker green.
      const float blade = hash(x, y / 3, seed + 11);
      float t = n * 0.9f + (blade - 0.5f) * 0.35f;
      if (g == G::Forest && hash(x / 2, y / 2, seed + 12) > 0.93f) t -= 0.25f;  // fallen leaves in shade
      return tone(p, g, t);
    }
    case G::Snow: {
      float t = 0.55f + (n - 0.5f) * 0.9f;
      if (fine > 0.995f) t = 1.2f;
      return tone(p, g, t);
    }
    case G::Dirt:
    case G::Hills: {
      float t = n * 1.1f - 0.05f + (fine - 0.5f) * 0.12f;
      if (g == G::Hills) {
        // A mound in each cell, lit from the top left.
        const float dx = (static_cast<float>(x % 56) - 28) / 26, dy = (static_cast<float>(y % 48) - 26) / 22;
        const float r2 = dx * dx + dy * dy;
        // The last factor fades the light out at the rim. With dx and dy both -0.5, r2 is 0.5 and
        // t gains 0.11; the opposite side loses as much.
        if (r2 < 1) t += (-dx - dy) * 0.22f * (1 - r2);
        t -= std::max(0.0f, r2 - 0.8f) * 0.2f;
      } else if (hash(x / 2, y / 2, seed + 13) > 0.97f) {
        t += 0.35f;  // pebbles
      }
      return tone(p, g, t);
    }
    case G::Road: {
      if (p.carpet) {
        float t = 0.55f + (n - 0.5f) * 0.3f + (fine - 0.5f) * 0.06f;
        if (((x / 4 + y / 4) % 6) == 0) t += 0.12f;
        return tone(p, g, t);
      }
      if (p.cobbled) {
        float tint = 0;
        const float d = blocks(x, y, 14, 12, seed + 3, tint);
        float t = 0.35f + tint * 0.4f + (n - 0.5f) * 0.4f;
        if (d < 1) t = 0.02f;
        else if (d < 2) t -= 0.15f;
        return tone(p, g, t);
      }
      return tone(p, g, n * 1.1f + (fine - 0.5f) * 0.1f);
    }
    case G::Floor: {
      float tint = 0;
      const float d = blocks(x, y, 28, 24, seed + 5, tint);
      float t = 0.3f + tint * 0.45f + (n - 0.5f) * 0.5f + (fine - 0.5f) * 0.08f;
      if (d < 1) t = 0.0f;
      else if (d < 2.5f) t += 0.1f;
      return tone(p, g, t);
    }
    case G::Wall: {
      float tint = 0;
      const float d = blocks(x, y, 28, 16, seed + 9, tint);
      float t = 0.35f + tint * 0.4f + (n - 0.5f) * 0.5f;
      if (d < 1) t = 0.0f;
      return tone(p, g, t);
    }
    case G::Bridge:
    case G::Deck: {
      // Planks: along x for kBridgeAcross, along y otherwise.
      const bool across = kind == kBridgeAcross;
      // Here a counts across the planks, 8 pixels each, and b runs along their grain.
      const int a = across ? x : y, b = across ? y : x;
      const int plank = a / 8;
      // Steps of 7 keep planks on separate noise rows, since one plank spans less than 3.
      const float grain = tileNoise(static_cast<float>(b) / 32.0f, static_cast<float>(a % 8) / 3 + static_cast<float>(plank) * 7,
                                    across ? kTexH / 32 : kTexW / 32, 1000, seed + 17);
      float t = 0.3f + hash(plank, b / 56, seed + 19) * 0.35f + (grain - 0.5f) * 0.4f;
      if (a % 8 == 0) t = 0.0f;
      if (a % 8 == 1) t += 0.2f;
      return tone(p, g, t);
    }
    case G::Sand: {
      // The factors are 2 pi / 56 and 2 pi / 12.8. The texture must hold whole cycles both ways,
      // or the ripples break at its edges.
      const float ripple = std::sin(static_cast<float>(x) * 0.11220f + static_cast<float>(y) * 0.49087f + fbm(x, y, 32, 2, seed + 23) * 12);
      return tone(p, g, 0.5f + ripple * 0.12f + (n - 0.5f) * 0.6f + (fine - 0.5f) * 0.1f);
    }
    case G::Rubble: {
      float t = n * 0.8f;
      const float stones = fbm(x, y, 8, 2, seed + 29);
      // Stones are noise peaks, ringed by a dark band from 0.58 to 0.62.
      if (stones > 0.62f) t = 0.6f + (stones - 0.62f) * 2;
      else if (stones > 0.58f) t = 0.1f;
      return tone(p, g, t);
    }
    case G::Shallow:
    case G::Water: {
      const float wave = std::sin(static_cast<float>(x) * 0.08415f + fbm(x, y, 32, 3, seed + 31) * 9 + static_cast<float>(y) * 0.16362f);
      float t = 0.35f + (n - 0.5f) * 0.5f;
      // Only the crests, about an eighth of each cycle, are lightened.
      if (wave > 0.93f) t += 0.35f;
      return tone(p, g, t);
    }
    case G::Swamp: {
      float t = n;
      if (fbm(x, y, 16, 2, seed + 37) > 0.62f) t += 0.35f;  // duckweed
      return tone(p, g, t);
    }
    case G::Lava: {
      // Folding the noise makes bright veins where it crosses 0.5; cubing thins them. Noise of 0.3
      // gives r 0.6, or about 0.26 after scaling.
      const float r = 1 - std::abs(fbm(x, y, 32, 3, seed + 41) * 2 - 1);
      return tone(p, g, std::pow(r, 3.0f) * 1.2f + (n - 0.5f) * 0.2f);
    }
    case G::Cliff: {
      const float crack = 1 - std::abs(fbm(x, y, 32, 3, seed + 43) * 2 - 1);
      float t = 0.3f + (n - 0.5f) * 0.8f + (fine - 0.5f) * 0.1f;
      if (crack > 0.9f) t -= 0.3f;
      return tone(p, g, t);
    }
    case G::Count: break;
  }
  return {};
}
}  // namespace

float tileNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
  // A cell larger than the texture gives period 0, which would divide by zero below.
  periodX = std::max(1, periodX);
  periodY = std::max(1, periodY);
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = smooth(x - fx), ty = smooth(y - fy);
  // The second modulo brings negative indices into range: with period 7, -1 becomes 6, and 7
  // becomes 0, joining the far edge to the near one.
  auto at = [&](int i, int j) { return latticeHash(((i % periodX) + periodX) % periodX, ((j % periodY) + periodY) % periodY, seed); };
  const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

const GroundTextures& groundTextures(Theme theme) {
  static std::mutex lock;
  static std::map<Theme, GroundTextures> cache;
  // Held while building, so two threads cannot build the same theme twice. Returned references
  // stay valid because map entries do not move and none are erased.
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(theme);
  if (it != cache.end()) return it->second;
  GroundTextures t;
  const Palette& p = paletteOf(theme);
  const uint32_t seed = 1000u + static_cast<uint32_t>(theme) * 97u;
  for (int k = 0; k < kTextureCount; ++k) {
    auto& v = t.tex[static_cast<std::size_t>(k)];
    v.resize(static_cast<std::size_t>(kTexW * kTexH));
    for (int y = 0; y < kTexH; ++y)
      for (int x = 0; x < kTexW; ++x) v[static_cast<std::size_t>(y * kTexW + x)] = texel(p, k, x, y, seed + static_cast<uint32_t>(k) * 13u);
  }
  return cache.emplace(theme, std::move(t)).first->second;
}

}  // namespace kestrel::forge::maps
