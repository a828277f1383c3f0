/*
 * Draws the battle pictures of one unit type, from a single frame up to the whole colour-keyed
 * sheet. unitSheet asks unitFrame for each drawn cell; unitFrame chooses the pose and tints the
 * result, leaving the figure itself to unitFrameInPose. The type indexes UnitTypeTable directly,
 * so it must be a valid row of that table.
 */
#include "forge/units/unit_sheet.h"

#include <algorithm>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/units/figure_geometry.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::units {

namespace bl = kestrel::battle_layout;

namespace {
// Facings 3 and 4 share the side view and differ only in the sign of `side`; a value outside 1 to
// 4 is drawn as 4.
Stance stanceOf(int facing) {
  Stance st;
  st.x = bl::kFeetX;
  st.ground = bl::kFeetY;
  switch (facing) {
    case 1: st.view = View::Back; break;
    case 2: st.view = View::Front; break;
    case 3: st.view = View::Side, st.side = -1; break;
    default: st.view = View::Side, st.side = 1; break;
  }
  return st;
}

// A struck unit flushes red; a frozen one is glazed in pale blue ice.
void tintFrame(Canvas& frame, int column) {
  if (column == bl::kFrameStruck) {
    frame.adjust([](int, int, Colour c) { return mix(c, rgb(0xFF7060), 0.28f); });
  } else if (column == bl::kFrameFrozen) {
    frame.adjust([](int, int, Colour c) {
      const float grey = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
      // The grey picks a shade between dark and pale ice: black already starts a quarter of the
      // way up, and a grey of 0.625 or more reaches the palest.
      return clamped(mix(rgb(0x284A78), rgb(0xF0FAFF), std::min(1.0f, 0.25f + grey * 1.2f)));
    });
  }
}
}  // namespace

Canvas unitFrame(int type, bool late, int facing, int column) {
  const UnitLook& look = unitLook(type, late);
  const Gear gear = gearOf(type, look);
  // A frozen unit stands as it stood when the ice took it.
  const int posed = column == bl::kFrameFrozen ? bl::kFrameIdle : column;
  const UnitTypeInfo& info = UnitTypeTable[static_cast<size_t>(type)];
  Canvas frame = unitFrameInPose(type, late, facing, poseOf(posed, gear, info.noWeapon != 0));
  tintFrame(frame, column);
  return frame;
}

Canvas unitFrameInPose(int type, bool late, int facing, const Pose& pose) {
  const UnitLook& look = unitLook(type, late);
  Sketch sketch;
  sketchUnit(sketch, look, gearOf(type, look), UnitTypeTable[static_cast<size_t>(type)].flying != 0, pose,
             stanceOf(facing));
  Canvas frame = Canvas::transparent(bl::kFrameWidth, bl::kFrameHeight);
  sketch.render(frame, rgb(kOutline));
  return frame;
}

PxrPicture unitSheet(int type, bool late) {
  Canvas sheet = Canvas::transparent(bl::kSheetWidth, bl::kSheetHeight);
  // Facings count from 1 but rows from 0: with frames of 100 x 72, facing 3 in column 5 lands at
  // (500, 144).
  for (int facing = 1; facing <= 4; ++facing)
    for (int column = 0; column < bl::kFrameBlankFirst; ++column)
      sheet.draw(unitFrame(type, late, facing, column), column * bl::kFrameWidth, (facing - 1) * bl::kFrameHeight);
  return toPxr(sheet, Keying::ColourKeyed);
}

}  // namespace kestrel::forge::units
