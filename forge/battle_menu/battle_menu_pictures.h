#pragma once

// The pictures of the battle's menus: the cursor, the main, system and
// command menus, the phase banners, the spell and item lists, the unit
// boxes, the reward box and the bars over units, the quit and settings
// dialogs and the conditions window. Each is colour-keyed: 0 is the key, at
// the top-left corner, and no painted pixel is 0.

#include "media/pxr.h"

namespace kestrel::forge::battle_menu {

PxrPicture cursorPicture();          // ".\spr\cursor.pxr"
PxrPicture popupPicture();           // ".\spr\popup.pxr"
PxrPicture bannerPicture();          // ".\spr\popup2.pxr"
PxrPicture magicListPicture();       // ".\spr\mmenu.pxr"
PxrPicture itemListPicture();        // ".\spr\tmenu.pxr"
PxrPicture unitBoxPicture();         // ".\spr\cinfobox.pxr"
PxrPicture enemyBoxPicture();        // ".\spr\ceinfobox.pxr"
PxrPicture messagePicture();         // ".\spr\msgbox.pxr"
PxrPicture quitPicture();            // ".\spr\quit.pxr"
PxrPicture settingsPicture();        // ".\spr\envi.pxr"
PxrPicture conditionWindowPicture(); // ".\spr\condition.pxr"

}  // namespace kestrel::forge::battle_menu
