#include "forge/menu/landscape.h"

#include <algorithm>
#include <cmath>

#include "forge/common/shapes.h"
#include "forge/common/texture.h"

namespace kestrel::forge::menu {

namespace {
Colour skyAt(const std::vector<SkyStop>& stops, float y) {
  if (y <= stops.front().y) return stops.front().colour;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    if (y <= stops[i + 1].y) {
      const float t = (y - stops[i].y) / (stops[i + 1].y - stops[i].y);
      // Smooth steps between stops hide the corners of a linear ramp.
      return mix(stops[i].colour, stops[i + 1].colour, t * t * (3 - 2 * t));
    }
  }
  return stops.back().colour;
}

Colour screen(Colour a, Colour b, float k) {
  const Colour s{1 - (1 - a.r) * (1 - b.r), 1 - (1 - a.g) * (1 - b.g), 1 - (1 - a.b) * (1 - b.b)};
  return mix(a, s, k);
}

// Cloud cover at a point: long thin banks, thicker towards their middle.
float cloudDensity(const Landscape& land, float x, float y) {
  const float band = (y - land.cloudTop) / (land.cloudBottom - land.cloudTop);
  if (band <= 0 || band >= 1) return 0;
  const float envelope = std::sin(band * 3.14159265f);
  const float n = fractalNoise(x / 150.0f, y / 22.0f, 5, land.seed + 40);
  return std::clamp((n * envelope - 0.38f) * 3.2f, 0.0f, 1.0f);
}
}  // namespace

void paintSky(Canvas& canvas, const Landscape& land) {
  canvas.adjust([&](int x, int y, Colour) {
    const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
    Colour c = skyAt(land.sky, fy);
    // The sun's glow brightens the sky around it.
    const float dx = fx - land.sunX, dy = (fy - land.sunY) * 1.6f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float glow = std::exp(-d / land.glowRadius) * land.glowStrength;
    c = screen(c, land.sunGlow, std::clamp(glow, 0.0f, 1.0f));
    // Stars, fewer and fainter towards the lit horizon.
    if (fy < land.starsUntil) {
      const float h = latticeHash(x, y, land.seed + 1);
      const float fade = 1 - fy / land.starsUntil;
      if (h > 0.9975f) c = mix(c, rgb(0xFFF6E0), fade * (0.35f + (h - 0.9975f) * 260.0f));
    }
    // Clouds: dark bellies above, lit by the low sun beneath.
    const float density = cloudDensity(land, fx, fy);
    if (density > 0) {
      const float below = cloudDensity(land, fx, fy + 5);
      const float lit = std::clamp(0.55f + (density - below) * 1.8f, 0.0f, 1.0f);
      const float nearSun = std::exp(-std::abs(fx - land.sunX) / 260.0f);
      Colour cloud = mix(land.cloudDark, land.cloudLit, lit * (0.45f + 0.55f * nearSun));
      c = mix(c, cloud, density * 0.85f);
    }
    // The sun's disc with a soft rim.
    const float sd = std::sqrt((fx - land.sunX) * (fx - land.sunX) + (fy - land.sunY) * (fy - land.sunY));
    if (land.sunRadius > 0) {
      // A moon shows its seas as darker mottling; the sun has none.
      const float seas = fractalNoise(fx / 26, fy / 26, 3, land.seed + 5);
      const float limb = std::clamp(sd / land.sunRadius, 0.0f, 1.0f);
      const Colour disc = shade(land.sun, -land.sunMottle * (std::clamp((seas - 0.42f) * 2.0f, 0.0f, 1.0f) + limb * limb * 0.5f));
      c = mix(c, disc, std::clamp(land.sunRadius + 0.5f - sd, 0.0f, 1.0f) * (1 - density * 0.6f));
    }
    return c;
  });
  // Bright stars get a small cross of light.
  for (int y = 0; y < static_cast<int>(land.starsUntil * 0.7f); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (latticeHash(x, y, land.seed + 2) < 0.99965f) continue;
      const float k = 0.5f * (1 - static_cast<float>(y) / land.starsUntil);
      canvas.blend(x, y, rgb(0xFFFFFF), 0.9f);
      for (const auto& [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) canvas.blend(x + ox, y + oy, rgb(0xFFF2D0), k);
    }
  }
}

float ridgeHeight(const Ridge& r, float x) {
  const float n = fractalNoise(x / r.scale, 0.5f, 6, r.seed, 0.48f);
  // Sharpened noise reads as peaks rather than rolling hills.
  const float peak = 1 - std::abs(n * 2 - 1);
  return r.base - r.amplitude * (0.35f * n + 0.65f * peak * peak);
}

void paintRidge(Canvas& canvas, const Ridge& r, const RimLight& rim) {
  // Mist lies level in the valley, whatever the ridge above it does.
  const float mistFrom = r.base - r.amplitude * 0.3f;
  for (int x = 0; x < canvas.width(); ++x) {
    const float fx = static_cast<float>(x) + 0.5f;
    const float top = ridgeHeight(r, fx);
    const float towardsLight = rim.strength * std::exp(-std::abs(fx - rim.x) / rim.reach);
    for (int y = std::max(0, static_cast<int>(std::floor(top))); y < canvas.height(); ++y) {
      const float fy = static_cast<float>(y) + 0.5f;
      const float cover = std::clamp(static_cast<float>(y) + 1 - top, 0.0f, 1.0f);
      const float depth = fy - top;
      // Rock faces: a bumpy surface lit from the side of the light.
      const float bumpL = fractalNoise((fx - 1) / 30, fy / 16, 3, r.seed + 7);
      const float bumpR = fractalNoise((fx + 1) / 30, fy / 16, 3, r.seed + 7);
      const float side = std::clamp((fx - rim.x) / 80, -1.0f, 1.0f);  // no seam beneath the light
      Colour c = shade(r.colour, std::clamp((bumpL - bumpR) * side * 2.0f, -0.07f, 0.07f));
      c = mix(c, r.haze, std::clamp((fy - mistFrom) / 80, 0.0f, 0.55f));
      // The edge against the low light glows.
      c = mix(c, rim.colour, std::clamp(towardsLight * std::exp(-depth / 2.5f), 0.0f, 1.0f));
      canvas.blend(x, y, c, cover);
    }
  }
}

void paintLandscape(Canvas& canvas, const Landscape& land) {
  paintSky(canvas, land);
  float strength = 0.8f;
  for (const Ridge& r : land.ridges) {
    paintRidge(canvas, r, {land.sunX, 140, strength, land.sunGlow});
    strength *= 0.5f;  // nearer ranges stand further from the light
  }
}

void paintFirs(Canvas& canvas, const Ridge& ground, float x0, float x1, float height, uint32_t seed, Colour colour) {
  Mask trees(canvas.width(), canvas.height());
  int i = 0;
  for (float x = x0; x < x1; ++i) {
    const float h = height * (0.55f + 0.6f * latticeHash(i, 3, seed));
    const float w = h * (0.32f + 0.1f * latticeHash(i, 4, seed));
    const float foot = ridgeHeight(ground, x) + 6;
    // A fir: three stacked tiers narrowing to the tip.
    std::vector<Point> shape;
    constexpr int kTiers = 3;
    shape.push_back({x, foot - h});
    for (int t = 1; t <= kTiers; ++t) {
      const float ty = foot - h + h * static_cast<float>(t) / kTiers;
      const float tw = w * (0.45f + 0.55f * static_cast<float>(t) / kTiers);
      shape.push_back({x + tw / 2, ty});
      if (t < kTiers) shape.push_back({x + tw / 5, ty});
    }
    shape.push_back({x + w / 10, foot + 4});
    shape.push_back({x - w / 10, foot + 4});
    for (int t = kTiers; t >= 1; --t) {
      const float ty = foot - h + h * static_cast<float>(t) / kTiers;
      const float tw = w * (0.45f + 0.55f * static_cast<float>(t) / kTiers);
      if (t < kTiers) shape.push_back({x - tw / 5, ty});
      shape.push_back({x - tw / 2, ty});
    }
    fillPolygon(trees, shape);
    x += w * (0.45f + 0.7f * latticeHash(i, 5, seed));
  }
  canvas.paint(trees, 0, 0, solid(colour));
}

void vignette(Canvas& canvas, float strength) {
  const float cx = static_cast<float>(canvas.width()) / 2, cy = static_cast<float>(canvas.height()) / 2;
  canvas.adjust([&](int x, int y, Colour c) {
    const float dx = (static_cast<float>(x) - cx) / cx, dy = (static_cast<float>(y) - cy) / cy;
    const float d = std::clamp((dx * dx + dy * dy) * 0.5f, 0.0f, 1.0f);
    return shade(c, -strength * d * d);
  });
}

}  // namespace kestrel::forge::menu
