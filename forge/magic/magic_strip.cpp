// ".\magic\magicNN.pxr": a spell layer's frames side by side, each painted
// as light on black round the struck cell, which the picture's offset puts
// at a known place in every frame.
#include <algorithm>
#include <cstdio>

#include "forge/common/picture.h"
#include "forge/effects/effect_paint.h"
#include "forge/magic/magic_motions.h"
#include "forge/magic/magic_pictures.h"
#include "rules/magic_picture_table.h"

namespace kestrel::forge::magic {

namespace {
// The battle field's cell, 56 x 48: the layer is drawn at the cell's
// top-left plus the picture's offset, so the cell lies at minus the offset.
constexpr float kCellWidth = 56;
constexpr float kCellHeight = 48;

// Bright almost at once, held, then dying away over the last third.
float fadeAt(float t) { return std::min({1.0f, t * 6, (1 - t) * 3}) * 0.85f + 0.15f; }

void paintFrame(Canvas& strip, int n, const MagicPicture& size, int f) {
  effects::Light light(size.frameWidth, size.height);
  const float h = static_cast<float>(size.height), w = static_cast<float>(size.frameWidth);
  const float left = static_cast<float>(-size.offsetX), top = static_cast<float>(-size.offsetY);
  const Point cell{std::clamp(left + kCellWidth / 2, 4.0f, w - 4), std::clamp(top + kCellHeight / 2, 4.0f, h - 4)};
  const float ground = std::clamp(top + kCellHeight * 0.8f, cell.y, h - 3);
  const MagicLook& look = magicLook(n);
  const float t = effects::phase(f, size.frames);
  const MagicFrame frame{light, n, f, t, fadeAt(t), cell, ground, rgb(look.core), rgb(look.fringe)};
  paintMotion(look.motion, frame);
  light.putOn(strip, size.frameWidth * f, 0);
}
}  // namespace

std::string magicFileName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, ".\\magic\\magic%02d.pxr", n);
  return name;
}

PxrPicture magicStrip(int n) {
  const MagicPicture& size = *magicPicture(n);
  Canvas strip = Canvas::transparent(size.frameWidth * size.frames, size.height);
  for (int f = 0; f < size.frames; ++f) paintFrame(strip, n, size, f);
  PxrPicture out = toPxr(strip, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::magic
