#include "forge/units/unit_portraits.h"

#include "battle/battle_picture_layout.h"
#include "forge/common/panel.h"
#include "forge/common/picture.h"
#include "forge/units/figure_geometry.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::units {

namespace bl = kestrel::battle_layout;

namespace {
constexpr float kFaceScale = 2.6f;  // the figure's size in a portrait
constexpr Point kFaceAt{28, 25};    // where the head sits in the box
constexpr int kLateRow = 10;        // cinfo1's first row holds the late looks

// The box behind the face: the unit's own colours, dimmed.
void paintBox(Canvas& box, const UnitLook& look) {
  PanelStyle style;
  style.radius = 3;
  style.face = radialGradient(20, 16, 46, shade(mix(rgb(look.tunic), rgb(look.trim), 0.3f), 0.15f),
                              shade(rgb(look.tunic), -0.7f));
  style.rim = 1.5f;
  style.rimColour = rgb(kOutline);
  style.bevel = 2;
  style.bevelLight = 0.3f;
  drawPanel(box, {0, 0, static_cast<float>(bl::kPortraitSize), static_cast<float>(bl::kPortraitSize)}, style);
}

// The frame drawn again over the shoulders, so the bust sits inside it.
void paintRim(Canvas& box, const UnitLook& look) {
  const int n = bl::kPortraitSize;
  const Colour outer = rgb(kOutline), inner = shade(rgb(look.trim), -0.2f);
  for (int i = 0; i < n; ++i) {
    for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, n - 1}, std::pair{0, i}, std::pair{n - 1, i}})
      box.set(x, y, outer);
    if (i > 0 && i < n - 1)
      for (const auto& [x, y] : {std::pair{i, 1}, std::pair{i, n - 2}, std::pair{1, i}, std::pair{n - 2, i}})
        box.set(x, y, inner);
  }
}
}  // namespace

Canvas unitPortrait(int type, bool late) {
  const UnitLook& look = unitLook(type, late);
  const Gear gear = gearOf(type, look);
  const bool flying = UnitTypeTable[static_cast<size_t>(type)].flying != 0;
  Stance st;
  st.view = View::Front;
  st.scale = kFaceScale / look.height;
  st.x = 0;
  st.ground = 0;
  // Sketched once to find the head, then again with the head in place.
  Sketch probe;
  const Point head = sketchUnit(probe, look, gear, flying, poseOf(0, gear), st);
  st.x = kFaceAt.x - head.x;
  st.ground = kFaceAt.y - head.y;
  Sketch sketch;
  sketchUnit(sketch, look, gear, flying, poseOf(0, gear), st);
  Canvas box(bl::kPortraitSize, bl::kPortraitSize, rgb(kOutline));
  paintBox(box, look);
  Canvas bust = Canvas::transparent(bl::kPortraitSize, bl::kPortraitSize);
  sketch.render(bust, rgb(kOutline));
  box.draw(bust, 0, 0);
  paintRim(box, look);
  return box;
}

PxrPicture portraitSheet(bool late) {
  Canvas sheet = Canvas::transparent(bl::kPortraitSheetSize, bl::kPortraitSheetSize);
  for (int type = 0; type < kUnitTypeCount; ++type) {
    const Rect r = bl::portraitRect(type);
    sheet.draw(unitPortrait(type, late && type < kLateRow), r.left, r.top);
  }
  return toPxr(sheet, Keying::ColourKeyed);
}

}  // namespace kestrel::forge::units
