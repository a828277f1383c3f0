// ".\magic\magicSp01.pxr" to "magicSp06.pxr": the circle of light that
// opens under a caster and the pillar that rises from it, one look per
// circle row, added to the screen (light on black).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/common/texture.h"
#include "forge/effects/effect_paint.h"
#include "forge/effects/effect_pictures.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
constexpr float kTau = 6.2831853f;

struct CircleLook {
  Colour ring;
  Colour pillar;
  float ringShare;    // the ring's width over the frame's
  float pillarShare;  // how wide the pillar is over the ring
  int runes;          // marks round the ring
};
// Rows 1 to 6: gold, frost blue, leaf green, fire red, violet, white.
constexpr std::array<CircleLook, 6> kLooks{{
    {rgb(0xFFD060), rgb(0xFFF0A0), 0.84f, 0.55f, 8},
    {rgb(0x60B0FF), rgb(0xC0E8FF), 0.9f, 0.7f, 6},
    {rgb(0x60F080), rgb(0xC0FFB0), 0.86f, 0.5f, 10},
    {rgb(0xFF6030), rgb(0xFFC060), 0.86f, 0.6f, 12},
    {rgb(0xC070FF), rgb(0xF0C0FF), 0.86f, 0.6f, 5},
    {rgb(0xD0F0FF), rgb(0xFFFFFF), 0.9f, 0.65f, 7},
}};

void circleFrame(Canvas& sheet, const CircleLook& look, int width, int height, int f, int frames, int row) {
  const float t = phase(f, frames);
  // Opens quickly, holds, dies away over the last third.
  const float strength = std::min({1.0f, t * 4, (1 - t) * 3}) * 0.9f + 0.1f;
  const float open = std::min(1.0f, t * 3);
  const float cx = static_cast<float>(width) / 2;
  const float rx = 0.5f * look.ringShare * static_cast<float>(width) * (0.45f + 0.55f * open), ry = rx * 0.36f;
  const float cy = static_cast<float>(height) - ry - 3;
  Light light(width, height);
  light.ring(cx, cy, rx, ry, 2.2f, scaled(look.ring, strength));
  light.ring(cx, cy, rx * 0.78f, ry * 0.78f, 1.4f, scaled(look.ring, 0.7f * strength));
  for (int k = 0; k < look.runes; ++k) {
    const float a = kTau * static_cast<float>(k) / static_cast<float>(look.runes) + 1.5f * t;
    light.glow(cx + rx * 0.89f * std::cos(a), cy + ry * 0.89f * std::sin(a), 2.6f, scaled(look.ring, 1.2f * strength));
  }
  // The pillar: columns of light rising from the ring, brightest in the
  // middle, streaked by noise that climbs from frame to frame.
  const float half = rx * look.pillarShare, top = cy - (cy - 2) * std::min(1.0f, t * 2.2f);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - cx) / half;
      const float fy = static_cast<float>(y);
      if (std::abs(u) >= 1 || fy < top || fy > cy) continue;
      const float across = 1 - u * u;
      const float up = std::clamp((fy - top) / 12, 0.0f, 1.0f) * (0.4f + 0.6f * (fy - top) / std::max(1.0f, cy - top));
      const float streak = fractalNoise(static_cast<float>(x) / 3, (fy + 6 * static_cast<float>(f)) / 14, 2,
                                        140u + static_cast<uint32_t>(row));
      light.add(x, y, scaled(look.pillar, 0.7f * strength * across * up * (0.35f + 0.65f * streak)));
    }
  // Motes drifting up through it.
  for (int m = 0; m < 6; ++m) {
    const float rise = std::fmod(t * 1.5f + latticeHash(m, row, 141), 1.0f);
    light.glow(cx + half * (2 * latticeHash(m, row, 142) - 1), cy - (cy - 4) * rise, 2.4f,
               scaled(look.pillar, strength * (1 - rise)));
  }
  light.putOn(sheet, width * f, 0);
}
}  // namespace

std::string castingCircleFileName(int row) {
  char name[32];
  std::snprintf(name, sizeof name, ".\\magic\\magicSp%02d.pxr", row);
  return name;
}

PxrPicture castingCircleSheet(int row) {
  const CircleSheet& size = kCircleSheets[row - 1];
  const int frames = kCircleFrameCounts[row - 1], width = size.width / frames;
  Canvas sheet = Canvas::transparent(size.width, size.height);
  for (int f = 0; f < frames; ++f)
    circleFrame(sheet, kLooks[static_cast<size_t>(row - 1)], width, size.height, f, frames, row);
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
