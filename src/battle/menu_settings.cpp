// The environment settings: music, sound effects, scroll speed and direct
// drawing, each an on/off pair of buttons with the current choice lit. The
// settings are the process's (saved games carry them); the scroll speed
// and the draw target take effect in the running battle at once.
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "media/sound_bank.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;

// The eight buttons, in pairs of on and off; each lit piece of the picture
// is drawn over its button.
struct SettingsButton {
  layout::ButtonBox box;
  Rect lit;
};
constexpr SettingsButton kButtons[8] = {
    {layout::kMusicOnButton, layout::kLitSwitchOn},      {layout::kMusicOffButton, layout::kLitSwitchOff},
    {layout::kSoundOnButton, layout::kLitSwitchOn},      {layout::kSoundOffButton, layout::kLitSwitchOff},
    {layout::kScrollFastButton, layout::kLitScrollFast}, {layout::kScrollSlowButton, layout::kLitScrollSlow},
    {layout::kDirectOnButton, layout::kLitDirectOn},     {layout::kDirectOffButton, layout::kLitDirectOff},
};

constexpr double kFastScroll = 1.5;
constexpr double kSlowScroll = 0.5;

// The four settings in the order of the pairs: 1 when "on" (fast) holds.
int settingOf(int pair) {
  switch (pair) {
    case 0: return battleSettings.music;
    case 1: return battleSettings.soundEffects;
    case 2: return battleSettings.fastScroll;
    default: return battleSettings.directDrawing;
  }
}

// The button under the point, 0..7, or -1.
int buttonAt(int px, int py) {
  for (int b = 0; b < 8; ++b)
    if (kButtons[b].box.contains(px, py)) return b;
  return -1;
}

}  // namespace

void BattleMenu::drawSettings(Surface& target) {
  if (!settingsPicture.sp_surface) return;
  const Rect panel{0, 0, layout::kSettingsWidth, layout::kSettingsPanelHeight};
  target.bltFast(layout::kSettingsX, layout::kSettingsY, *settingsPicture.sp_surface, &panel, true);
  for (int pair = 0; pair < 4; ++pair) {
    const SettingsButton& chosen = kButtons[2 * pair + (settingOf(pair) ? 0 : 1)];
    target.bltFast(chosen.box.left, chosen.box.top, *settingsPicture.sp_surface, &chosen.lit, true);
  }
  const int button = buttonAt(cursorX, cursorY);
  noteHovered(button + 1);
  if (button < 0 || !leftClicked()) return;
  consumeClick();
  PlayEffect(menu_sound::kChoose);
  settingsClick(button);
}

// What a button does: each "on" button is even, its "off" one odd.
void BattleMenu::settingsClick(int button) {
  const bool on = button % 2 == 0;
  switch (button / 2) {
    case 0:
      battleSettings.music = on;
      if (battleHost.setMusic) battleHost.setMusic(on);
      break;
    case 1:
      battleSettings.soundEffects = on;
      soundEffects.soundEnabled = on && soundEffects.bank != nullptr;
      break;
    case 2:
      battleSettings.fastScroll = on;
      scene_.map->scrollSpeed = on ? kFastScroll : kSlowScroll;
      break;
    default:
      battleSettings.directDrawing = on;
      scene_.screen().drawTarget = on ? scene_.screen().backBuffer.get() : scene_.screen().workSurface.get();
      break;
  }
}

}  // namespace kestrel
