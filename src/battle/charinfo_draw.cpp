// Drawing the character screen into the draw target: the background and
// the left-hand buttons, the page, its panels and, last, the cursor.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/character_screen.h"
#include "media/text_draw.h"

namespace kestrel {

namespace {

namespace L = charinfo_layout;

// The number of digits shown: three from 100 on (the last three of a
// larger value), two from 10, else one.
int digitCount(int value) { return value >= 100 ? 3 : value >= 10 ? 2 : 1; }

}  // namespace

void drawPanelNumber(Surface& target, const Sprite& glyphs, int x, int y, int value, int mark) {
  if (!glyphs.sp_surface) return;
  if (value < 0) {
    mark = L::mark::kMinus;
    value = -value;
  }
  if (mark != L::mark::kNone) {
    const Rect m = L::markRect(mark);
    target.bltFast(x, y, *glyphs.sp_surface, &m, true);
    x += L::kMarkAdvance;
  }
  const int n = digitCount(value);
  int rest = value % 1000;
  // From the last digit back, each 8 pixels left of the one after it.
  for (int i = n - 1; i >= 0; --i) {
    const Rect d = L::digitRect(rest % 10);
    target.bltFast(x + L::kDigitsEnd - L::kDigitPitch * (n - i), y, *glyphs.sp_surface, &d, true);
    rest /= 10;
  }
}

void CharacterScreen::blit(Surface& target, int x, int y, const Sprite& picture, const Rect* source, bool keyed) {
  if (picture.sp_surface) target.bltFast(x, y, *picture.sp_surface, source, keyed);
}

void CharacterScreen::number(Surface& target, int x, int y, int value, int mark) {
  drawPanelNumber(target, buttonPicture, x, y, value, mark);
}

void CharacterScreen::draw() {
  Surface* target = scene_.screen().drawTarget;
  if (!target) return;
  blit(*target, 0, 0, backPicture, nullptr, false);
  drawButtons(*target);
  switch (page) {
    case 1: drawOverview(*target); break;
    case 2: drawPerson(*target); break;
    case 3: drawOutfit(*target); break;
    case 4: drawSkills(*target); break;
    case 5: drawTools(*target); break;
    default: break;
  }
  drawCursor(*target);
}

// The current page's button lit, the hovered one over it, and the exit
// button when the cursor is on it.
void CharacterScreen::drawButtons(Surface& target) {
  auto lit = [&](int k, int left) {
    if (k < 1 || k > L::kButtonCount) return;
    const Rect row{left, L::kButtonRowHeight * (k - 1), left + L::kButtonImageWidth, L::kButtonRowHeight * k};
    blit(target, 0, L::kButtonDrawTop + L::kPageButtons.pitch * k, buttonPicture, &row, true);
  };
  lit(page, L::kCurrentLeft);
  lit(hoverButton, L::kHoveredLeft);
  if (hoverButton == L::kExitButton) blit(target, L::kExitX, L::kExitY, exitPicture, nullptr, true);
}

void CharacterScreen::drawPortrait(Surface& target) {
  if (!portraits) return;
  const Rect cut = L::portraitRect(current);
  blit(target, L::kPortraitX, L::kPortraitY, *portraits, &cut, true);
}

// Frame 0 of the battle's cursor, whole or not at all.
void CharacterScreen::drawCursor(Surface& target) {
  if (!scene_.menu || !scene_.menu->cursorPicture.sp_surface) return;
  if (cursorX + battle_layout::kCursorWidth > target.width() ||
      cursorY + battle_layout::kCursorHeight > target.height()) {
    const Rect cut{0, 0, std::min(battle_layout::kCursorWidth, target.width() - cursorX),
                   std::min(battle_layout::kCursorHeight, target.height() - cursorY)};
    blit(target, cursorX, cursorY, scene_.menu->cursorPicture, &cut, true);
    return;
  }
  const Rect frame{0, 0, battle_layout::kCursorWidth, battle_layout::kCursorHeight};
  blit(target, cursorX, cursorY, scene_.menu->cursorPicture, &frame, true);
}

}  // namespace kestrel
