// The quit dialog: the first button ends the battle and goes back to the
// title, the second closes the dialog; the hovered button is lit.
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

constexpr int kButtonX[2] = {layout::kQuitYesX, layout::kQuitNoX};

// The button under the point: 0 quit, 1 stay, -1 none.
int quitButtonAt(int px, int py) {
  if (py < layout::kQuitButtonTop || py > layout::kQuitButtonBottom) return -1;
  for (int b = 0; b < 2; ++b)
    if (px >= kButtonX[b] && px < kButtonX[b] + layout::kQuitButtonWidth) return b;
  return -1;
}

}  // namespace

void BattleMenu::drawQuit(Surface& target) {
  if (!quitPicture.sp_surface) return;
  const Rect panel{0, 0, layout::kQuitWidth, layout::kQuitPanelHeight};
  target.bltFast(layout::kQuitX, layout::kQuitY, *quitPicture.sp_surface, &panel, true);
  const int button = quitButtonAt(cursorX, cursorY);
  noteHovered(button + 1);
  if (button < 0) return;
  // The lit button lies 50 rows below its place in the panel.
  const int left = kButtonX[button] - layout::kQuitX;
  const int top = layout::kQuitButtonTop - layout::kQuitY + layout::kQuitLitOffset;
  const Rect lit{left, top, left + layout::kQuitButtonWidth,
                 top + layout::kQuitButtonBottom - layout::kQuitButtonTop + 1};
  target.bltFast(kButtonX[button], layout::kQuitButtonTop, *quitPicture.sp_surface, &lit, true);
  if (!leftClicked()) return;
  consumeClick();
  PlayEffect(menu_sound::kChoose);
  state = menu_state::kIdle;
  if (button == 0 && battleHost.quitToTitle) battleHost.quitToTitle();
}

}  // namespace kestrel
