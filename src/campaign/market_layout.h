#pragma once

// Where things lie on the camp's screen and inside its pictures
// (".\market\"). The camp hit-tests and draws by these numbers and the forge
// paints the pictures by the same ones, so the two agree.

#include <array>

#include "platform/rect.h"

namespace kestrel::market_layout {

// --- The pictures and their sizes ---
struct CampPicture {
  const char* name;
  int width;
  int height;
};
inline constexpr CampPicture kBack{".\\market\\mBack.pxr", 640, 480};  // opaque
inline constexpr CampPicture kCursor{".\\spr\\cursor.pxr", 288, 36};
inline constexpr CampPicture kRes{".\\market\\mRes.pxr", 640, 2000};
inline constexpr CampPicture kPlayer{".\\market\\Player.pxr", 742, 61};
inline constexpr CampPicture kLatePlayer{".\\market\\Playerb.pxr", 742, 61};
inline constexpr CampPicture kText{".\\market\\mText.pxr", 412, 2733};
inline constexpr CampPicture kItems{".\\hinfo\\itm.pxr", 612, 408};

inline constexpr Rect kPointerFrame{0, 0, 32, 36};
inline constexpr int kCursorMaxX = 608;
inline constexpr int kCursorMaxY = 444;

// --- The mode buttons, all at y 425..471 (inclusive) ---
struct ModeButton {
  int mode;
  int left, right;  // inclusive hit columns
  int drawX;        // where its lit forms are drawn
  int sourceX;      // its column in mRes
  int width;
};
inline constexpr int kButtonTop = 425;
inline constexpr int kButtonBottom = 471;
inline constexpr int kCurrentButtonY = 424;  // the current mode's button, source rows 1..49
inline constexpr int kHoverButtonY = 457;    // the hovered button, source rows 110..124
inline constexpr int kCurrentSourceTop = 1;
inline constexpr int kCurrentSourceBottom = 50;
inline constexpr int kHoverSourceTop = 110;
inline constexpr int kHoverSourceBottom = 125;
// clang-format off
inline constexpr std::array<ModeButton, 4> kModeButtons = {{
    // mode, left, right, drawX, sourceX, width
    {2, 432, 481, 431, 0, 51},
    {3, 491, 537, 490, 51, 48},
    {4, 548, 584, 547, 99, 38},
    {5, 599, 628, 598, 137, 31},
}};
// clang-format on

// --- The welcome panels of mRes and where they go ---
inline constexpr Rect kWelcomeBig{199, 1, 639, 141};
inline constexpr int kWelcomeBigX = 13, kWelcomeBigY = 33;
inline constexpr Rect kWelcomeSmall{1, 50, 197, 107};
inline constexpr int kWelcomeSmallX = 105, kWelcomeSmallY = 73;

// --- The mode panels of mRes, each copied whole to (0, 0) ---
inline constexpr Rect kStatusPanel{0, 1495, 640, 1975};
inline constexpr Rect kEquipmentPanel{0, 513, 640, 993};
inline constexpr Rect kItemsPanel{0, 994, 640, 1474};

// --- Bars, knobs, buttons and marks in mRes ---
inline constexpr Rect kHoverBar{308, 1475, 500, 1494};
inline constexpr Rect kSelectedBar{1, 1475, 193, 1494};
inline constexpr Rect kScrollKnob{181, 128, 194, 139};
inline constexpr Rect kBuyLit{39, 127, 100, 144};
inline constexpr Rect kSellLit{39, 144, 100, 161};
inline constexpr Rect kSlotMark{199, 142, 353, 163};
inline constexpr Rect kStockMark{62, 437, 69, 445};

// --- Lists ---
inline constexpr int kRowPitch = 20;
inline constexpr int kShopLeft = 32, kShopRight = 224, kShopTop = 150;
inline constexpr int kShopRows = 10;
inline constexpr int kOwnedLeft = 339, kOwnedRight = 531, kOwnedTop = 18;
inline constexpr int kOwnedRows = 17;
inline constexpr int kShopNameX = 67, kShopPriceX = 155, kShopTextDy = 3;
inline constexpr int kOwnedNameX = 374, kOwnedTextDy = 3;
inline constexpr int kOwnedMarkX = 470, kOwnedMarkDy = 4;
inline constexpr int kOwnedCountX = 490, kOwnedCountDy = 5;
inline constexpr int kOwnedBarX = 338;
// Ours: the scroll bars' tracks (a click above the knob steps up one row,
// below it down one) and the knob's travel.
inline constexpr Rect kShopTrack{262, 150, 276, 350};
inline constexpr Rect kOwnedTrack{566, 18, 580, 358};

// --- Buttons (inclusive) ---
inline constexpr Rect kBuyButton{34, 365, 93, 380};
inline constexpr Rect kSellButton{340, 366, 400, 381};
inline constexpr int kBuyLitX = 33, kBuyLitY = 364;
inline constexpr int kSellLitX = 339, kSellLitY = 364;

// --- Item information ---
inline constexpr int kIconSize = 34, kIconsPerRow = 18;
inline constexpr int kInfoIconX = 29, kInfoIconY = 24;
inline constexpr int kInfoNameX = 85, kInfoNameY = 30;
inline constexpr int kInfoLabelX = 85, kInfoLabelY = 48;
inline constexpr int kInfoLine1X = 28, kInfoLine1Y = 77;
inline constexpr int kInfoLine2X = 28, kInfoLine2Y = 95;
inline constexpr int kGoldX = 190, kGoldY = 406;

// --- ".\market\mText.pxr": one 13-row strip per item id ---
inline constexpr int kStripHeight = 13;
inline constexpr int kNameLeft = 0, kNameRight = 82;
inline constexpr int kPriceLeft = 268, kPriceRight = 304;
constexpr Rect nameStrip(int item) { return {kNameLeft, kStripHeight * item, kNameRight, kStripHeight * item + 13}; }
constexpr Rect priceStrip(int item) { return {kPriceLeft, kStripHeight * item, kPriceRight, kStripHeight * item + 13}; }

// --- Equipment mode ---
inline constexpr int kTabLeft = 339, kTabPitch = 36, kTabHitWidth = 35, kTabTop = 24, kTabBottom = 79;
inline constexpr int kTabCount = 8;
inline constexpr int kSlotLeft = 460, kSlotRight = 614;
inline constexpr int kWornTop = 169, kWornPitch = 25, kWornHit = 22;
inline constexpr int kBagTop = 269, kBagPitch = 22;
inline constexpr int kSlotNameX = 490, kSlotNameDy = 4;
inline constexpr int kMenuLeft = 326, kMenuRight = 369, kMenuTop = 204, kMenuPitch = 22, kMenuHit = 17;

// --- Party status mode ---
inline constexpr int kStatusTop = 122, kStatusPitch = 31;
inline constexpr int kStatusPortraitX[2] = {123, 496};
inline constexpr std::array<int, 8> kStatusColumns = {222, 254, 286, 318, 350, 382, 414, 446};
inline constexpr int kStatusPortraitDy = -30;  // portraits overlap, so they alternate sides
inline constexpr int kStatusNumberDy = 8;

// --- ".\market\Player.pxr", "Playerb.pxr": 37 x 61 portraits ---
inline constexpr int kPortraitWidth = 37, kPortraitHeight = 61;
inline constexpr int kLitPortraitX = 371;  // the lit forms start here
constexpr Rect portrait(int character, bool lit) {
  const int x = (lit ? kLitPortraitX : 0) + kPortraitWidth * character;
  return {x, 0, x + kPortraitWidth, kPortraitHeight};
}
// From this stage on character 2 wears its later look (before the late story).
inline constexpr int kLateLookStage = 61;
inline constexpr int kLateLookCharacter = 2;

// --- The character panel of the equipment mode (ours): its art in mRes
// rows 170..430, drawn over the equipment panel ---
// A tab shows the top of the character's portrait, the selected one lit.
inline constexpr int kTabArtHeight = 55;
// The selected tab's frame and the mark over each tab that can take a gift.
inline constexpr Rect kTabFrame{0, 170, 35, 225};
inline constexpr Rect kGiveMark{40, 170, 75, 225};
// The slot menus' labels: four 22-pixel rows, for a worn item and a bag item.
inline constexpr Rect kWornMenu{80, 170, 124, 258};
inline constexpr Rect kBagMenu{130, 170, 174, 258};
inline constexpr Rect kMenuLit{180, 170, 224, 187};  // the row under the pointer
// The statistics box: five labelled rows (attack, defence, intellect,
// resistance, agility), the value now and with the chosen item.
inline constexpr Rect kStatBox{230, 170, 518, 242};
inline constexpr int kStatBoxX = 339, kStatBoxY = 86;
inline constexpr int kStatRowTop = 4, kStatRowPitch = 13;
inline constexpr int kStatNowX = 60, kStatWithX = 110;
// The give prompt beside the menu while a gift waits for its receiver.
inline constexpr Rect kGivePrompt{230, 250, 430, 270};
inline constexpr int kGivePromptX = 150, kGivePromptY = 383;

}  // namespace kestrel::market_layout
