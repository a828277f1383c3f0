// The place names: each on a parchment banner with a dark rim, lettered in
// the game's bold face, the banners filling their rows and no more.
#include <stdexcept>

#include "campaign/world_map_layout.h"
#include "forge/common/panel.h"
#include "forge/common/picture.h"
#include "forge/common/text.h"
#include "forge/worldmap/worldmap_pictures.h"

namespace kestrel::forge::worldmap {

namespace {

namespace L = world_map_layout;

// Takes the banner's top row because the gradient is laid out in canvas coordinates; one style
// shared by all the banners would shade only one of them correctly.
PanelStyle bannerStyle(int top) {
  PanelStyle s;
  s.radius = 6;
  s.face = verticalGradient(top, top + L::kLabelRows, {rgb(0xF4E6C0), rgb(0xD9C18C)});
  s.rim = 2;
  s.rimColour = rgb(0x4A3418);
  s.bevel = 2;
  s.bevelLight = 0.3f;
  return s;
}

TextStyle nameStyle() {
  TextStyle t;
  t.font = &nanum("NanumGothicBold.ttf");
  t.size = 14;
  t.fill = {rgb(0x3A2208), rgb(0x1E1004)};
  t.outline = 0.8f;
  t.outlineColour = rgb(0xFFF6DC);
  return t;
}

}  // namespace

// Place n takes names[n - 1]. A list shorter than kLabelCount makes at() throw, and names beyond
// that count are ignored.
PxrPicture labelPicture(const std::vector<std::string>& names) {
  Canvas c = Canvas::transparent(L::kLabelsWidth, L::kLabelsHeight);
  const TextStyle style = nameStyle();
  for (int n = 1; n <= L::kLabelCount; ++n) {
    const Rect rows = L::labelRect(n);
    const std::string& name = names.at(static_cast<std::size_t>(n - 1));
    // The text keeps 6 pixels from the sides and 3 from the top and bottom, which leaves space for
    // the rim and bevel.
    const Rect room{rows.left + 6, rows.top + 3, rows.right - 6, rows.bottom - 3};
    const int width = measureText(0, 0, name, style).painted.width();
    // A name must fit both its banner and kLongestName. One that is too wide ends the whole
    // picture with an error instead of being cut, and the message gives the smaller limit.
    if (width > room.width() || width > kLongestName) {
      throw std::runtime_error("world_map.txt: the name of place " + std::to_string(n) + " is " +
                               std::to_string(width) + " pixels wide, its banner holds " +
                               std::to_string(std::min(room.width(), kLongestName)));
    }
    // The inset of 1.5 pixels above and below leaves 3 clear pixels between banners whose rows
    // touch.
    drawPanel(c,
              {static_cast<float>(rows.left) + 1, static_cast<float>(rows.top) + 1.5f,
               static_cast<float>(rows.right) - 1, static_cast<float>(rows.bottom) - 1.5f},
              bannerStyle(rows.top));
    drawTextCentred(c, room, name, style);
  }
  return toPxr(c, Keying::ColourKeyed);
}

}  // namespace kestrel::forge::worldmap
