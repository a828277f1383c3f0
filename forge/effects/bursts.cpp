// The bursts of ".\spr\sp-attack.pxr", 76 x 76 from y 530: a puff of smoke
// (frames 0 to 4, drawn keyed, played out and back) and an explosion
// (frames 20 to 32, added to the screen, so light on black).
#include <algorithm>
#include <cmath>

#include "battle/battle_picture_layout.h"
#include "forge/common/texture.h"
#include "forge/effects/attack_sheet_parts.h"
#include "forge/effects/effect_paint.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;
constexpr float kTau = 6.2831853f;
constexpr int kPuffFrames = 5;
constexpr int kExplosionFirst = 20;
constexpr int kExplosionFrames = 13;

Rect burstRect(int frame) { return gridFrame(frame, kBurstSize, kBurstSize, kBurstsPerRow, kBurstTop); }

void puff(Canvas& sheet, int f) {
  // Lumps of smoke round the middle, spreading and thinning.
  const float t = phase(f, kPuffFrames), mid = kBurstSize / 2.0f;
  Mask m(kBurstSize, kBurstSize), lit(kBurstSize, kBurstSize);
  for (int k = 0; k < 7; ++k) {
    const float a = kTau * static_cast<float>(k) / 7 + 0.4f;
    const float d = 6 + 20 * t, radius = (8 + 4 * latticeHash(k, 1, 91)) * (1.1f - 0.5f * t) + 4 * t;
    const float x = mid + d * std::cos(a), y = mid + 0.8f * d * std::sin(a);
    fillDisc(m, x, y, radius);
    fillDisc(lit, x - radius * 0.3f, y - radius * 0.35f, radius * 0.55f);
  }
  if (f < 2) fillDisc(m, mid, mid, 12 - 4 * static_cast<float>(f));
  const Rect r = burstRect(f);
  const Colour smoke = mix(rgb(0xB8B0A8), rgb(0x6A6460), t);
  paintInked(sheet, m, r.left, r.top, solid(smoke), rgb(0x2A2624), 1.0f);
  sheet.paint(lit, r.left, r.top, solid(shade(smoke, 0.35f)));
}

void explosion(Canvas& sheet, int f) {
  // A white-hot flash that swells into a fireball, throws out embers and
  // a shock ring, and dies down to a red glow.
  const float t = phase(f, kExplosionFrames), mid = kBurstSize / 2.0f;
  Light light(kBurstSize, kBurstSize);
  const float heat = std::max(0.0f, 1 - 1.2f * t);
  const float radius = 10 + 26 * std::sqrt(t);
  light.glow(mid, mid, radius, mix(rgb(0xC02000), rgb(0xFFD060), heat));
  light.glow(mid, mid, radius * 0.55f, scaled(rgb(0xFFF4C0), heat));
  if (f >= 2 && f < 10) light.ring(mid, mid, 8 + 28 * t, 8 + 28 * t, 2.5f, scaled(rgb(0xFFB060), 1 - t));
  for (int k = 0; k < 10; ++k) {
    const float a = kTau * latticeHash(k, 7, 93), speed = 0.6f + 0.4f * latticeHash(k, 8, 93);
    const float d = 6 + 34 * t * speed;
    light.glow(mid + d * std::cos(a), mid + d * std::sin(a), 3.5f, scaled(rgb(0xFFC040), 1.2f * (1 - t)));
  }
  // Rolling flame: noise lifts the fireball's surface.
  for (int y = 0; y < kBurstSize; ++y)
    for (int x = 0; x < kBurstSize; ++x) {
      const float dx = static_cast<float>(x) - mid, dy = static_cast<float>(y) - mid;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      if (d >= 1) continue;
      const float n =
          fractalNoise(static_cast<float>(x) / 9 + static_cast<float>(f) * 0.4f, static_cast<float>(y) / 9, 3, 95);
      light.add(x, y, scaled(rgb(0xFF7020), (1 - d) * n * (0.3f + heat)));
    }
  const Rect r = burstRect(kExplosionFirst + f);
  light.putOn(sheet, r.left, r.top);
}
}  // namespace

void paintBursts(Canvas& sheet) {
  for (int f = 0; f < kPuffFrames; ++f) puff(sheet, f);
  for (int f = 0; f < kExplosionFrames; ++f) explosion(sheet, f);
}

}  // namespace kestrel::forge::effects
