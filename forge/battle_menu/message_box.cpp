// ".\spr\msgbox.pxr": the reward panel (the experience line with the slot
// its EXP bar grows in), the panel of a found treasure, the EXP strip the
// bar is cut from, and the little bars the game draws over a unit held
// under the cursor: their frame and the HP, MP and EXP bars.
#include <array>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

Rect sized(const Rect& r) { return {0, 0, r.width(), r.height()}; }

Canvas rewardPanel(const AuthoredText& texts) {
  const Rect r = sized(L::kRewardPanel);
  Canvas c = Canvas::transparent(r.width(), r.height());
  drawFrame(c, r);
  const Rect bar{L::kRewardExpBarX, L::kRewardExpBarY, L::kRewardExpBarX + L::kExpStrip.width(),
                 L::kRewardExpBarY + L::kExpStrip.height()};
  drawWell(c, {bar.left - 2, bar.top - 2, bar.right + 2, bar.bottom + 2});
  letterIn(c, {10, bar.top - 6, bar.left - 6, bar.bottom + 6}, texts.text("reward.exp"), headingStyle(13), Align::Right, 10);
  // The line under which the gain, an item or the gold is written.
  c.fillRect({12, bar.bottom + 12, r.width() - 12, bar.bottom + 13}, solid(rgb(0x8A7040)));
  return c;
}

Canvas foundPanel(const AuthoredText& texts) {
  const Rect r = sized(L::kFoundPanel);
  Canvas c = Canvas::transparent(r.width(), r.height());
  drawFrame(c, r);
  // The word at the left; the item's icon and name or the gold follow it.
  letterIn(c, {10, 4, 62, r.height() - 4}, texts.text("found"), headingStyle(15), Align::Centre, 11);
  c.fillRect({64, 10, 65, r.height() - 10}, solid(rgb(0x8A7040)));
  return c;
}

using Stops = std::array<Colour, 3>;

Canvas bar(const Rect& r, const Stops& stops) {
  Canvas c(r.width(), r.height(), rgb(0x000000));
  c.fill(verticalGradient(0, r.height() - 1, {stops.begin(), stops.end()}));
  return c;
}

// The frame the three little bars are drawn into: a dark backing with a
// light edge, three bars high.
Canvas barFrame() {
  const Rect r = sized(L::kBarFrame);
  Canvas c(r.width(), r.height(), rgb(0x101420));
  for (int x = 0; x < r.width(); ++x) {
    c.set(x, 0, rgb(0xE8D8A8));
    c.set(x, r.height() - 1, rgb(0x6A5A38));
  }
  for (int y = 0; y < r.height(); ++y) {
    c.set(0, y, rgb(0xE8D8A8));
    c.set(r.width() - 1, y, rgb(0x6A5A38));
  }
  return c;
}

constexpr Stops kGreen{rgb(0xB8FF90), rgb(0x3AB820), rgb(0x187010)};
constexpr Stops kBlue{rgb(0xA8D8FF), rgb(0x3A7AE8), rgb(0x12348A)};
constexpr Stops kGold{rgb(0xFFF8B0), rgb(0xF8D030), rgb(0xB08010)};
}  // namespace

PxrPicture messagePicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  PxrPicture sheet = keyedSheet(L::kMessageSheetWidth, L::kMessageSheetHeight);
  place(sheet, rewardPanel(texts), L::kRewardPanel.left, L::kRewardPanel.top);
  place(sheet, foundPanel(texts), L::kFoundPanel.left, L::kFoundPanel.top);
  place(sheet, bar(L::kExpStrip, kGold), L::kExpStrip.left, L::kExpStrip.top);
  place(sheet, barFrame(), L::kBarFrame.left, L::kBarFrame.top);
  const int top[3] = {L::kHpBarTop, L::kMpBarTop, L::kExpBarTop};
  const Stops* colours[3] = {&kGreen, &kBlue, &kGold};
  for (int k = 0; k < 3; ++k) {
    const Rect r{L::kBarLeft, top[k], L::kBarLeft + L::kBarWidth, top[k] + L::kBarHeight};
    place(sheet, bar(r, *colours[k]), r.left, r.top);
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::battle_menu
