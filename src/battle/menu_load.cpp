// Building the battle menu: its pictures in the order the game loads them,
// each fatal with its own message when missing, and the portraits, whose
// sheet depends on how far the story has come.
#include <string_view>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_shared.h"
#include "battle/script_link.h"
#include "platform/fatal_error.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

constexpr std::string_view kEarlyFaces = ".\\spr\\cinfo0.pxr";
constexpr std::string_view kLateFaces = ".\\spr\\cinfo1.pxr";
// From this stage on, characters 2 to 4 wear their later looks.
constexpr int kLateFacesStage = 23;

// The game's message, then the real path tried and the cause.
void require(const Sprite& picture, std::string_view message) {
  if (!picture.sp_surface) FatalError(message, picture.failure);
}

// A menu picture: colour-keyed, system memory, at the size the game forces.
Sprite menuPicture(std::string_view path, int width, int height) { return Sprite(path, 0, 0, width, height, 0, 1); }

// The faces sheet; from stage 23 (before the late story) the early sheet
// with the later faces of characters 2 to 4 copied over its own.
std::unique_ptr<Sprite> loadPortraits() {
  const bool late = story.lateStory;
  auto faces = std::make_unique<Sprite>(late ? kLateFaces : kEarlyFaces, 0, 0, 0, 0, 0, 1);
  // Every face of a unit type is cut from it: it must hold them all.
  faces->requireAtLeast(layout::kPortraitSheetSize, layout::kPortraitSheetSize);
  require(*faces, "Cinfo Surface creat faild.");
  if (late || battleHost.stage < kLateFacesStage) return faces;
  const Rect strip = layout::kLateFacesStrip;
  Sprite laterLooks(kLateFaces, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, 0, 1);
  require(laterLooks, "Temp Surface creat faild.");
  faces->sp_surface->bltFast(strip.left, strip.top, *laterLooks.sp_surface, nullptr, false);
  return faces;
}

}  // namespace

BattleMenu::BattleMenu(BattleScene& scene)
    : cursorPicture(menuPicture(".\\spr\\cursor.pxr", layout::kCursorSheetWidth, layout::kCursorHeight)),
      popupPicture(menuPicture(".\\spr\\popup.pxr", layout::kPopupWidth, layout::kPopupHeight)),
      bannerPicture(menuPicture(".\\spr\\popup2.pxr", layout::kBannerSheetWidth, layout::kBannerHeight)),
      magicListPicture(menuPicture(".\\spr\\mmenu.pxr", layout::kListSheetWidth, layout::kMagicListHeight)),
      enemyBoxPicture(menuPicture(".\\spr\\ceinfobox.pxr", layout::kEnemyBoxWidth, layout::kEnemyBoxHeight)),
      unitBoxPicture(menuPicture(".\\spr\\cinfobox.pxr", layout::kUnitBoxSheetWidth, layout::kUnitBoxSheetHeight)),
      itemListPicture(menuPicture(".\\spr\\tmenu.pxr", layout::kListSheetWidth, layout::kItemListHeight)),
      messagePicture(menuPicture(".\\spr\\msgbox.pxr", layout::kMessageSheetWidth, layout::kMessageSheetHeight)),
      quitPicture(menuPicture(".\\spr\\quit.pxr", layout::kQuitWidth, layout::kQuitHeight)),
      settingsPicture(menuPicture(".\\spr\\envi.pxr", layout::kSettingsWidth, layout::kSettingsHeight)),
      conditionPicture(
          menuPicture(".\\spr\\condition.pxr", layout::kConditionWindowWidth, layout::kConditionWindowHeight)),
      scene_(scene) {
  // Checked in the order they load, so the first missing one is reported.
  require(cursorPicture, "cursor Surface creat failed");
  require(popupPicture, "popup Surface creat failed");
  require(bannerPicture, "popup Surface creat failed");
  require(magicListPicture, "popup Surface creat failed");
  require(enemyBoxPicture, "einfobox Surface creat failed");
  require(unitBoxPicture, "cinfobox Surface creat failed");
  require(itemListPicture, "popup Surface creat failed");
  require(messagePicture, "msgbox Surface creat failed");
  require(quitPicture, "quitbox Surface creat failed");
  require(settingsPicture, "envibox Surface creat failed");
  require(conditionPicture, "condition Surface creat failed");
  portraits = loadPortraits();
}

BattleMenu::~BattleMenu() = default;

}  // namespace kestrel
