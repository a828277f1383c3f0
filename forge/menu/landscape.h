#pragma once

#include <cstdint>
#include <vector>

#include "forge/common/canvas.h"

namespace kestrel::forge::menu {

// A sky stop: a colour at a height of the picture.
struct SkyStop {
  float y;
  Colour colour;
};

// A range of hills seen against the sky: its ridge line and its colour.
struct Ridge {
  float base;       // mean height of the ridge line
  float amplitude;  // how far peaks rise above it
  float scale;      // pixels between peaks
  uint32_t seed;
  Colour colour;
  Colour haze;      // the colour its foot fades into (mist in the valley)
};

struct Landscape {
  std::vector<SkyStop> sky;
  float starsUntil = 0;  // stars shine above this height, fading down to it
  float sunX = 0, sunY = 0, sunRadius = 0;
  Colour sun, sunGlow;
  float sunMottle = 0;  // > 0 for a moon: how dark its seas are
  float glowRadius = 0;
  float glowStrength = 0;
  Colour cloudDark, cloudLit;
  float cloudTop = 0, cloudBottom = 0;
  uint32_t seed = 1;
  std::vector<Ridge> ridges;  // far to near
};

void paintSky(Canvas& canvas, const Landscape& land);
// The ridge line of a range at x.
float ridgeHeight(const Ridge& ridge, float x);
// Light low behind the ranges, catching their edges near it.
struct RimLight {
  float x = 0;
  float reach = 1;  // pixels over which the edge light fades along the ridge
  float strength = 0;
  Colour colour;
};
void paintRidge(Canvas& canvas, const Ridge& ridge, const RimLight& rim = {});
// Sky and every range, far to near.
void paintLandscape(Canvas& canvas, const Landscape& land);

// A stand of fir trees rooted on the ridge `ground`, from x0 to x1.
void paintFirs(Canvas& canvas, const Ridge& ground, float x0, float x1, float height, uint32_t seed, Colour colour);

// Darkens the picture towards its corners.
void vignette(Canvas& canvas, float strength);

}  // namespace kestrel::forge::menu
