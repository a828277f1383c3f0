// The "menu" kind: the title picture, its menu picture (arrow and
// highlighted entries) and the game-over picture.
#include <algorithm>

#include "forge/common/picture.h"
#include "forge/forge.h"
#include "forge/menu/cursor_picture.h"
#include "forge/menu/gameover_picture.h"
#include "forge/menu/menu_layout.h"
#include "forge/menu/title_picture.h"

namespace kestrel::forge::menu {

namespace {
// Copies a rectangle of a screen-sized picture into another picture.
void copyRows(const PxrPicture& from, const Rect& r, PxrPicture& to, int toX, int toY) {
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) to.at(toX + x, toY + y) = from.at(r.left + x, r.top + y);
}

void run(Output& out) {
  const Canvas backdrop = paintTitleBackdrop();

  Canvas title = backdrop;
  for (int e = 1; e <= kEntries; ++e) paintTitleEntry(title, e, false);
  out.writePicture(".\\menu\\sa.pxr", toPxr(title, Keying::Opaque));

  // The menu picture is colour-keyed: 0 at its top-left, and everywhere in
  // the arrow's rows but the arrow.
  PxrPicture menuPicture = makePxrPicture(kMenuPictureWidth, kMenuPictureHeight, 0);
  const PxrPicture cursor = toPxr(paintCursor(), Keying::ColourKeyed);
  copyRows(cursor, {0, 0, kCursorWidth, kCursorHeight}, menuPicture, 0, 0);
  // Each highlight is painted on the whole backdrop and cut out where the
  // title draws it, so its edges and dither meet the title's exactly.
  for (int e = 1; e <= kEntries; ++e) {
    Canvas lit = backdrop;
    paintTitleEntry(lit, e, true);
    copyRows(toPxr(lit, Keying::Opaque), entryBox(e), menuPicture, 0, kEntryHeight * e);
  }
  out.writePicture(".\\menu\\sa_revert.pxr", menuPicture);

  out.write(".\\menu\\gameover.bmp", toBmp24(paintGameOver()));
}

int files() { return 3; }

const Registration reg{{"menu", "title picture, its menu picture, game-over picture", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::menu
