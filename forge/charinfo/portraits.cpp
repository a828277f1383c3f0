// ".\hinfo\h-human.pxr" and "h-human1.pxr": the ten party characters'
// 197 x 402 standing portraits, painted from the same looks as their
// figures on the field; the second sheet holds their later looks.
#include "battle/charinfo_layout.h"
#include "forge/charinfo/charinfo_pictures.h"
#include "forge/common/panel.h"
#include "forge/common/picture.h"
#include "forge/units/unit_figure.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::charinfo {

namespace {
namespace L = charinfo_layout;
using units::UnitLook;

// A grown man stands this many times his height on the field.
constexpr float kFigureScale = 6.8f;
constexpr float kFeetX = L::kPortraitWidth / 2.0f;
constexpr float kGround = L::kPortraitHeight - 22.0f;

// The backdrop: the character's own colours, dim, lit from above.
void paintBackdrop(Canvas& c, const UnitLook& look) {
  PanelStyle style;
  style.radius = 8;
  style.face = radialGradient(kFeetX, 120, 300, shade(mix(rgb(look.tunic), rgb(look.trim), 0.3f), 0.1f),
                              shade(rgb(look.tunic), -0.75f));
  style.rim = 2;
  style.rimColour = rgb(0xC8A050);
  style.bevel = 3;
  style.bevelLight = 0.3f;
  drawPanel(c, {0, 0, static_cast<float>(L::kPortraitWidth), static_cast<float>(L::kPortraitHeight)}, style);
  // A floor shadow under the feet.
  for (int y = -6; y <= 6; ++y)
    for (int x = -50; x <= 50; ++x) {
      const float d = static_cast<float>(x * x) / 2500.0f + static_cast<float>(y * y) / 36.0f;
      if (d < 1) c.blend(static_cast<int>(kFeetX) + x, static_cast<int>(kGround) + y, rgb(0x000000), 0.45f * (1 - d));
    }
}

Canvas portrait(int character, bool late) {
  const UnitLook& look = units::unitLook(character, late);
  const units::Gear gear = units::gearOf(character, look);
  const bool flying = UnitTypeTable[static_cast<size_t>(character)].flying != 0;
  units::Stance st;
  st.view = units::View::Front;
  st.scale = kFigureScale / look.height;
  st.x = kFeetX;
  st.ground = flying ? kGround - 30 : kGround;
  units::Sketch sketch;
  units::sketchUnit(sketch, look, gear, flying, units::poseOf(0, gear), st);
  Canvas c = Canvas::transparent(L::kPortraitWidth, L::kPortraitHeight);
  paintBackdrop(c, look);
  Canvas figure = Canvas::transparent(L::kPortraitWidth, L::kPortraitHeight);
  sketch.render(figure, rgb(units::kOutline));
  c.draw(figure, 0, 0);
  return c;
}

}  // namespace

PxrPicture humansPicture(bool late) {
  Canvas sheet = Canvas::transparent(L::kHumans.width, L::kHumans.height);
  for (int character = 0; character < L::kPortraitCount; ++character)
    sheet.draw(portrait(character, late), L::portraitRect(character).left, 0);
  PxrPicture p = toPxr(sheet, Keying::ColourKeyed);
  p.at(0, 0) = 0;
  return p;
}

}  // namespace kestrel::forge::charinfo
