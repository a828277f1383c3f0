// The "battle_menu" kind: the pictures of the battle's menus, boxes and
// dialogs, and the cursor the battle shows.
#include <array>
#include <string_view>

#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/forge.h"

namespace kestrel::forge::battle_menu {

namespace {
struct Picture {
  std::string_view name;
  PxrPicture (*paint)();
};

// The pictures are written in this order. run calls `paint` without a null test, so the size 11
// must equal the number of entries: a larger size would leave empty entries at the end.
constexpr std::array<Picture, 11> kPictures{{
    {".\\spr\\cursor.pxr", &cursorPicture},
    {".\\spr\\popup.pxr", &popupPicture},
    {".\\spr\\popup2.pxr", &bannerPicture},
    {".\\spr\\mmenu.pxr", &magicListPicture},
    {".\\spr\\tmenu.pxr", &itemListPicture},
    {".\\spr\\cinfobox.pxr", &unitBoxPicture},
    {".\\spr\\ceinfobox.pxr", &enemyBoxPicture},
    {".\\spr\\msgbox.pxr", &messagePicture},
    {".\\spr\\quit.pxr", &quitPicture},
    {".\\spr\\envi.pxr", &settingsPicture},
    {".\\spr\\condition.pxr", &conditionWindowPicture},
}};

// Each picture is painted only when its turn comes, and the temporary ends with the call.
void run(Output& out) {
  for (const Picture& p : kPictures) out.writePicture(p.name, p.paint());
}

// Taken from the table, so the count matches the writePicture calls run makes.
int files() { return static_cast<int>(kPictures.size()); }

const Registration reg{{"battle_menu", "the battle's cursor, menus, spell and item lists, unit boxes and dialogs", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::battle_menu
