// The reward message box: the experience popup with its growing EXP bar
// (and the item or gold that came with it), a defeated enemy's rewards one
// at a time, and a found item or gold. The box runs on its own clock and
// closes itself; the level-up label appears when the bar reaches 100.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/menu_places.h"
#include "media/sound_bank.h"
#include "media/text_draw.h"
#include "rules/item_table.h"
#include "rules/party.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;
namespace places = menu_places;

constexpr int kMaxGain = 99;
constexpr int kBarDelayMs = 500;
constexpr double kBarRate = 0.2;  // EXP points per ms
constexpr int kAfterBarMs = 1000;
constexpr int kFoundMs = 3000;
constexpr int kRewardMs = 1000;  // each of a defeated enemy's rewards
constexpr int kLevelUpLabel = 24;

bool isExperience(int kind) { return kind >= 1 && kind <= 3; }

// When the bar of a gain stops growing.
int barStops(int gain) { return kBarDelayMs + static_cast<int>(gain / kBarRate); }

int rewardCount(const int (&items)[3]) {
  return static_cast<int>(std::count_if(items, items + 3, [](int item) { return item >= 0; }));
}

// Adds the items not -1 into the free reward places, in order.
void appendRewards(int (&items)[3], std::initializer_list<int> more) {
  for (int item : more) {
    if (item < 0) continue;
    int* free = std::find(items, items + 3, -1);
    if (free != items + 3) *free = item;
  }
}

const char* itemName(int item) {
  return item >= 0 && item < kItemCount ? ItemTable[static_cast<std::size_t>(item)].name : "";
}

}  // namespace

void BattleMenu::showMessage(int kind, int a, int b, int c, int d) {
  closeBoxes();
  if (isExperience(kind)) {
    // A gain while the popup shows adds to it; a gain below 1 closes it.
    const bool adding = isExperience(messageKind);
    messageB = std::min(kMaxGain, adding ? messageB + b : b);
    if (!adding) {
      messageA = a;
      messageTime = 0;
    }
    if (!adding || kind > 1) {
      messageKind = static_cast<uint8_t>(kind);
      messageC = c;
    }
    if (messageB < 1) messageKind = 0;
    return;
  }
  if (kind == 7 && messageKind == 4) {
    appendRewards(rewardItems, {a, b, c});
    messageD += d;
    party.partyGold += d;
    return;
  }
  if (kind < 4 || kind > 7) return;
  messageKind = static_cast<uint8_t>(kind == 7 ? 4 : kind);
  messageTime = 0;
  messageD = d;
  std::fill(rewardItems, rewardItems + 3, -1);
  if (messageKind == 4) {
    appendRewards(rewardItems, {a, b, c});
    party.partyGold += d;
  }
}

double BattleMenu::messageBarValue() const {
  const double grown = std::max(0.0, (messageTime - kBarDelayMs) * kBarRate);
  return messageA + std::min<double>(messageB, grown);
}

// The box's clock: the bar grows, the level-up label shows when it reaches
// 100, and the box closes when its time is over.
void BattleMenu::advanceMessage() {
  if (messageKind == 0) return;
  messageTime += scene_.frameDeltaMs;
  int lasts = kFoundMs;
  if (isExperience(messageKind)) {
    messageBar = messageBarValue();
    if (levelUpPending && messageBar >= 100) {
      levelUpPending = false;
      if (scene_.effects) scene_.effects->spawn(levelUpX, levelUpY, 0, kLevelUpLabel);
      PlayEffect(menu_sound::kLevelUp);
    }
    lasts = barStops(messageB) + kAfterBarMs;
  } else if (messageKind == 4) {
    lasts = kRewardMs * std::max(1, rewardCount(rewardItems));
  }
  if (messageTime > lasts) {
    messageKind = 0;
    levelUpPending = false;
  }
}

void BattleMenu::drawMessage(Surface& target) {
  if (messageKind == 0 || !messagePicture.sp_surface) return;
  const Surface& sheet = *messagePicture.sp_surface;
  const Rect reward = layout::kRewardPanel;
  if (isExperience(messageKind)) {
    const int x = layout::kRewardPanelX, y = layout::kRewardPanelY;
    target.bltFast(x, y, sheet, &reward, true);
    drawExperience(target, x, y);
  } else if (messageKind == 4) {
    const int x = layout::kRewardPanelX, y = layout::kDropPanelY;
    target.bltFast(x, y, sheet, &reward, true);
    const int shown = std::min(2, messageTime / kRewardMs);
    const int item = rewardItems[shown];
    if (item >= 0) drawItemLine(target, x + places::kRewardIconX, y + places::kRewardIconY, item);
    DrawString(target, x + places::kRewardGoldX, y + places::kRewardGoldY, std::to_string(messageD).c_str(), 0);
  } else {
    const int x = layout::kRewardPanelX, y = layout::kFoundPanelY;
    const Rect found = layout::kFoundPanel;
    target.bltFast(x, y, sheet, &found, true);
    if (messageKind == 5) drawItemLine(target, x + places::kFoundIconX, y + places::kFoundIconY, messageD);
    if (messageKind == 6)
      DrawString(target, x + places::kFoundNameX, y + places::kFoundNameY, std::to_string(messageD).c_str(), 0);
  }
}

// The EXP bar and the gain; after the bar, the item or gold that came too.
void BattleMenu::drawExperience(Surface& target, int x, int y) {
  const Rect strip = layout::kExpStrip;
  const int width =
      std::clamp(static_cast<int>(messageBar * (strip.right - strip.left) / 100), 0, strip.right - strip.left);
  if (width > 0) {
    const Rect bar{strip.left, strip.top, strip.left + width, strip.bottom};
    target.bltFast(x + places::kExpBarX, y + places::kExpBarY, *messagePicture.sp_surface, &bar, true);
  }
  DrawNumber(target, x + places::kGainX, y + places::kGainY, messageB, 0);
  if (messageTime <= barStops(messageB) + kBarDelayMs) return;
  if (messageKind == 2) drawItemLine(target, x + places::kRewardIconX, y + places::kRewardIconY, messageC);
  if (messageKind == 3)
    DrawString(target, x + places::kRewardNameX, y + places::kRewardNameY, std::to_string(messageC).c_str(), 0);
}

// An item's icon with its name beside it.
void BattleMenu::drawItemLine(Surface& target, int x, int y, int item) {
  const Sprite* icons = scene_.charInfo ? &scene_.charInfo->itemIcons : nullptr;
  if (icons && icons->sp_surface && item >= 0 && item < kItemCount) {
    const Rect icon = layout::itemIconRect(item);
    target.bltFast(x, y, *icons->sp_surface, &icon, true);
  }
  DrawString(target, x + 40, y + 10, itemName(item), 0);
}

}  // namespace kestrel
