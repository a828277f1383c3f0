// ".\spr\quit.pxr" and ".\spr\envi.pxr": the quit dialog and the settings.
// Each is its panel with its buttons dim, and below it the buttons lit,
// each painted on the panel and cut out where the game takes it, so a lit
// button drawn over the panel meets it without a seam.
#include <array>
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

constexpr float kButtonSize = 12;

// A button with its word, dim or lit.
void paintButton(Canvas& c, const Rect& box, const std::string& word, bool lit) {
  drawButton(c, box, lit);
  letterIn(c, {box.left + 2, box.top, box.right - 2, box.bottom}, word, lit ? litLabelStyle(kButtonSize) : labelStyle(kButtonSize),
           Align::Centre, 9);
}

// The button `box` of `panel` lit, cut out and placed at (x, y) of the
// sheet, its dither following the panel's.
void placeLit(PxrPicture& sheet, const Canvas& panel, const Rect& box, const std::string& word, int x, int y) {
  Canvas lit = panel.crop(box);
  paintButton(lit, {0, 0, box.width(), box.height()}, word, true);
  place(sheet, lit, x, y, box.left, box.top);
}

// --- The quit dialog ---
constexpr int kQuitButtonTop = L::kQuitButtonTop - L::kQuitY;
constexpr int kQuitButtonBottom = L::kQuitButtonBottom - L::kQuitY + 1;
constexpr Rect kYesBox{L::kQuitYesX - L::kQuitX, kQuitButtonTop, L::kQuitYesX - L::kQuitX + L::kQuitButtonWidth,
                       kQuitButtonBottom};
constexpr Rect kNoBox{L::kQuitNoX - L::kQuitX, kQuitButtonTop, L::kQuitNoX - L::kQuitX + L::kQuitButtonWidth,
                      kQuitButtonBottom};

// --- The settings: the buttons' screen boxes (inclusive) in the panel ---
constexpr Rect inPanel(const L::ButtonBox& b) {
  return {b.left - L::kSettingsX, b.top - L::kSettingsY, b.right + 1 - L::kSettingsX, b.bottom + 1 - L::kSettingsY};
}

struct SettingsButton {
  L::ButtonBox screen;
  const char* word;  // its key in the texts
  Rect lit;          // where its lit piece lies in the picture
};

// Music and sound share their lit pieces: the same "on" and "off".
constexpr std::array<SettingsButton, 8> kButtons{{
    {L::kMusicOnButton, "settings.on", L::kLitSwitchOn},
    {L::kMusicOffButton, "settings.off", L::kLitSwitchOff},
    {L::kSoundOnButton, "settings.on", L::kLitSwitchOn},
    {L::kSoundOffButton, "settings.off", L::kLitSwitchOff},
    {L::kScrollFastButton, "settings.fast", L::kLitScrollFast},
    {L::kScrollSlowButton, "settings.slow", L::kLitScrollSlow},
    {L::kDirectOnButton, "settings.on", L::kLitDirectOn},
    {L::kDirectOffButton, "settings.off", L::kLitDirectOff},
}};

// The four rows' labels, each on the rows of its pair of buttons.
constexpr std::array<std::pair<const char*, int>, 4> kRowLabels{{
    {"settings.music", 0}, {"settings.sound", 2}, {"settings.scroll", 4}, {"settings.direct", 6}}};
}  // namespace

PxrPicture quitPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  Canvas panel = Canvas::transparent(L::kQuitWidth, L::kQuitPanelHeight);
  drawFrame(panel, {0, 0, L::kQuitWidth, L::kQuitPanelHeight});
  letterIn(panel, {8, 3, L::kQuitWidth - 8, kQuitButtonTop - 1}, texts.text("quit.question"), labelStyle(12.5f),
           Align::Centre, 10);
  paintButton(panel, kYesBox, texts.text("quit.yes"), false);
  paintButton(panel, kNoBox, texts.text("quit.no"), false);
  PxrPicture sheet = keyedSheet(L::kQuitWidth, L::kQuitHeight);
  place(sheet, panel, 0, 0);
  placeLit(sheet, panel, kYesBox, texts.text("quit.yes"), kYesBox.left, kYesBox.top + L::kQuitLitOffset);
  placeLit(sheet, panel, kNoBox, texts.text("quit.no"), kNoBox.left, kNoBox.top + L::kQuitLitOffset);
  sheet.at(0, 0) = 0;
  return sheet;
}

PxrPicture settingsPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  Canvas panel = Canvas::transparent(L::kSettingsWidth, L::kSettingsPanelHeight);
  drawFrame(panel, {0, 0, L::kSettingsWidth, L::kSettingsPanelHeight});
  for (const auto& [key, first] : kRowLabels) {
    const Rect row = inPanel(kButtons[static_cast<std::size_t>(first)].screen);
    letterIn(panel, {12, row.top, row.left - 8, row.bottom}, texts.text(key), headingStyle(12.5f), Align::Left, 9);
  }
  for (const SettingsButton& b : kButtons) paintButton(panel, inPanel(b.screen), texts.text(b.word), false);
  PxrPicture sheet = keyedSheet(L::kSettingsWidth, L::kSettingsHeight);
  place(sheet, panel, 0, 0);
  // Music's buttons give the shared on and off pieces; sound's are alike.
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (i == 2 || i == 3) continue;
    const SettingsButton& b = kButtons[i];
    placeLit(sheet, panel, inPanel(b.screen), texts.text(b.word), b.lit.left, b.lit.top);
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
