#pragma once

// The look the battle's menus, boxes and dialogs share: a navy plate with a
// gold rim, cream lettering, and the gold plate of a hovered entry.

#include <string_view>

#include "forge/common/canvas.h"
#include "forge/common/panel.h"
#include "forge/common/text.h"
#include "media/pxr.h"
#include "platform/rect.h"

namespace kestrel::forge::battle_menu {

inline constexpr Colour kRimGold = rgb(0xC8A050);
inline constexpr Colour kCream = rgb(0xF4EEDC);
inline constexpr Colour kInkDark = rgb(0x0A0C16);

// A rectangle as the painting kit's box, shrunk by `inset` on every side.
inline Box toBox(const Rect& r, float inset = 0) {
  return {static_cast<float>(r.left) + inset, static_cast<float>(r.top) + inset, static_cast<float>(r.right) - inset,
          static_cast<float>(r.bottom) - inset};
}

// The frame of a menu or box. Its face depends on x only, so that pieces cut
// from it (the list rows) stack without a seam; `lit` is the highlighted
// copy (a brighter face and rim).
PanelStyle frameStyle(bool lit = false);
// A frame drawn so that only the rows inside `box` show: a list's header
// (open at the bottom), middle rows (open at both ends) or footer.
enum class Open { None, Bottom, Both, Top };
void drawFrame(Canvas& c, const Rect& box, bool lit = false, Open open = Open::None);
// A sunken well: where the game draws a portrait, a bar or a name.
void drawWell(Canvas& c, const Rect& box);

// The lettering of labels and entries on the navy face, and of an entry on
// its lit plate.
TextStyle labelStyle(float size);
TextStyle litLabelStyle(float size);
// A gold heading.
TextStyle headingStyle(float size);

// Letters `text` inside `box`, its ink centred on the box's height and put
// to the left, the middle or the right; the size shrinks (down to `minSize`)
// until the ink fits the box's width.
enum class Align { Left, Centre, Right };
TextBox letterIn(Canvas& c, const Rect& box, std::string_view text, TextStyle style, Align align, float minSize);

// The gold plate of a hovered entry, filling `box`.
void drawLitPlate(Canvas& c, const Rect& box);
// A raised button plate, dim or lit.
void drawButton(Canvas& c, const Rect& box, bool lit);

// Writes a canvas into a sheet at (x, y), colour-keyed; `ditherX`,
// `ditherY` is the place the dither follows, so a piece cut from a picture
// and its lit copy quantise alike.
void place(PxrPicture& sheet, const Canvas& c, int x, int y, int ditherX = 0, int ditherY = 0);
// Makes a colour-keyed sheet: 0 everywhere, the key at its top-left.
PxrPicture keyedSheet(int width, int height);

}  // namespace kestrel::forge::battle_menu
