// ".\spr\sp-attack.pxr": every band painted onto one colour-keyed sheet.
// Its top-left pixel is the key, 0, so every pixel the bands leave
// uncovered is transparent.
#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/effects/attack_sheet_parts.h"
#include "forge/effects/effect_pictures.h"

namespace kestrel::forge::effects {

PxrPicture attackSheet() {
  using namespace kestrel::battle_layout;
  Canvas sheet = Canvas::transparent(kSlashSheetWidth, kSlashSheetHeight);
  paintSlashes(sheet);
  paintImpacts(sheet);
  paintStatusIcons(sheet);
  paintStoryMarks(sheet);
  paintSparks(sheet);
  paintArrow(sheet);
  paintDoneMarker(sheet);
  paintBursts(sheet);
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
