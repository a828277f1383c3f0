// The frame rules of the effect kinds: the clock counts frames, and each
// kind's row says how they run (held on the last, repeating, rising and
// falling) and where they lie in its picture.
#include "battle/effect_frames.h"

#include <cmath>

#include "battle/effect_tables.h"

namespace kestrel {

namespace {

using namespace effect_tables;

// The item sparkle rises to frame 17, holds it two frames and falls back.
int sparkleFrame(int m) {
  if (m <= kSparkleTop) return m;
  if (m <= kSparkleHoldEnd) return kSparkleTop;
  return kSparkleTurn - m;
}

// The clock's own part of the frame, before the kind's base is added.
int clockFrame(const Effect& effect, const KindRow& row) {
  int frame = static_cast<int>(std::trunc(effect.clock));
  if (row.cycle > 0) frame %= row.cycle;
  if (row.mirrored) frame = sparkleFrame(frame);
  if (row.holdAt != kNoHold && frame > row.holdAt) frame = row.holdAt;
  return frame;
}

}  // namespace

int effectFrame(const Effect& effect) {
  const KindRow* row = kindRow(effect.kind);
  if (!row) return -1;
  const int facing = row->facingStep != 0 ? effect.param : 0;
  return clockFrame(effect, *row) + row->base + row->facingStep * facing;
}

Rect effectSource(const Effect& effect, int digit) {
  const KindRow* row = kindRow(effect.kind);
  const int frame = effectFrame(effect);
  const int w = effect.width;
  const int h = effect.height;
  if (!row || frame < 0) return {-w, 0, 0, h};
  if (effect.kind == effect::kNumber) {
    // Digit d of colour k: the colour's block of twelve frames, the digit's row.
    const int d = effect.digits[digit] - '0';
    const int x = battle_layout::kDigitColourWidth * effect.param + w * frame;
    return {x, h * d, x + w, h * (d + 1)};
  }
  const int x = row->left + (frame % row->perRow) * w;
  const int y = row->top + (frame / row->perRow) * h;
  return {x, y, x + w, y + h};
}

}  // namespace kestrel
