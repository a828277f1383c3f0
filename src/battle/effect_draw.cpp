// The effect layer's drawing, after the frame's sprites: the direct kinds go
// straight onto the frame, cut at the screen's edges; the others are queued
// among the sprites (and so appear with the next frame's). Nothing is drawn
// from a missing picture, nor a frame its picture does not hold.
#include <cmath>
#include <cstring>

#include "battle/battle_scene.h"
#include "battle/effect_frames.h"
#include "battle/effect_layer.h"
#include "battle/effect_tables.h"

namespace kestrel {

namespace {

using namespace effect_tables;

constexpr int kDigitSpacing = 10;

bool offScreen(const Rect& dest, const Rect& screen) {
  return dest.right <= screen.left || dest.left >= screen.right || dest.bottom <= screen.top ||
         dest.top >= screen.bottom;
}

bool holds(const Surface& sheet, const Rect& source) {
  return source.left >= 0 && source.top >= 0 && source.right <= sheet.width() && source.bottom <= sheet.height() &&
         !source.empty();
}

// A slash struck up or down goes among the sprites, where the units by the
// struck cell may cover it; sideways it is drawn over everything.
bool drawnDirectly(const Effect& effect, const KindRow& row) {
  switch (row.drawn) {
    case Drawn::Direct: return true;
    case Drawn::DirectSideways: return effect.param == 3 || effect.param == 4;
    case Drawn::Request: return false;
  }
  return false;
}

// Below its feet for most; an arrow or spark flying up passes behind the
// unit that shot it.
int depthOf(const Effect& effect, const KindRow& row, int screenY) {
  return screenY + (row.raisedFacingUp && effect.param == 1 ? kFacingUpDepth : row.depthOffset);
}

// A direct draw is cut at the screen's edges by moving the source's edges
// with the destination's, as the blit itself does not clip.
void blitClipped(Surface& target, const Rect& screen, const Surface& sheet, Rect source, Rect dest) {
  if (dest.left < screen.left) {
    source.left += screen.left - dest.left;
    dest.left = screen.left;
  }
  if (dest.top < screen.top) {
    source.top += screen.top - dest.top;
    dest.top = screen.top;
  }
  if (dest.right > screen.right) source.right -= dest.right - screen.right;
  if (dest.bottom > screen.bottom) source.bottom -= dest.bottom - screen.bottom;
  target.bltFast(dest.left, dest.top, sheet, &source, true);
}

}  // namespace

void EffectLayer::draw() {
  for (const Effect& effect : effects) drawEffect(effect);
}

const Sprite* EffectLayer::sheetOf(int kind) const {
  switch (kindRow(kind)->sheet) {
    case Sheet::Slash: return &slashPicture;
    case Sheet::Number: return &numberPicture;
    case Sheet::Snow: return &snowPicture;
    case Sheet::Star: return &starPicture;
    case Sheet::Circle: return circlePicture.get();
  }
  return nullptr;
}

void EffectLayer::drawEffect(const Effect& effect) {
  if (!kindRow(effect.kind)) return;
  const Sprite* sheet = sheetOf(effect.kind);
  if (!sheet || !sheet->sp_surface) return;
  const int screenX = static_cast<int>(std::trunc(effect.x - viewX()));
  const int screenY = static_cast<int>(std::trunc(effect.y - viewY()));
  if (effect.kind != effect::kNumber) {
    drawPiece(effect, *sheet->sp_surface, effectSource(effect), screenX, screenY);
    return;
  }
  // A number is drawn digit by digit, ten pixels apart.
  const int digits = static_cast<int>(std::strlen(effect.digits));
  for (int i = 0; i < digits; ++i) {
    drawPiece(effect, *sheet->sp_surface, effectSource(effect, i), screenX + kDigitSpacing * i, screenY);
  }
}

// One frame at a screen point: skipped wholly off screen or when its
// picture does not hold it, whichever way it would be drawn.
void EffectLayer::drawPiece(const Effect& effect, Surface& sheet, Rect source, int screenX, int screenY) {
  const KindRow& row = *kindRow(effect.kind);
  const Rect dest{screenX, screenY, screenX + source.width(), screenY + source.height()};
  const Rect& screen = scene_.screen().screenRect;
  if (offScreen(dest, screen) || !holds(sheet, source)) return;
  if (!drawnDirectly(effect, row)) {
    scene_.queueDraw(row.requestKind, depthOf(effect, row, screenY), source, dest, &sheet);
    return;
  }
  if (Surface* target = scene_.screen().drawTarget) blitClipped(*target, screen, sheet, source, dest);
}

}  // namespace kestrel
