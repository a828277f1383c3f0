// Drawing the camp: the welcome panels, the slide of a new mode's panel, the
// lists, slots, item information and numbers, the mode buttons and the
// pointer, all into the screen's draw target.
#include <algorithm>
#include <string>

#include "campaign/market.h"
#include "campaign/market_hits.h"
#include "campaign/market_layout.h"
#include "media/fade_clocks.h"
#include "media/fade_ops.h"
#include "media/text_draw.h"

namespace kestrel {

namespace {
namespace L = market_layout;
namespace S = market_selection;
constexpr Rect kFullScreen{0, 0, 640, 480};
constexpr int kDigitWidth = 6;
constexpr int kNumberField = 18;  // where DrawNumber's last digit ends

// Skips the source's key-coloured pixels, for pictures laid over a panel; opaque copies the whole
// rectangle.
void keyed(Surface& target, int x, int y, const Sprite& from, const Rect& r) {
  target.bltFast(x, y, *from.sp_surface, &r, true);
}
void opaque(Surface& target, int x, int y, const Sprite& from, const Rect& r) {
  target.bltFast(x, y, *from.sp_surface, &r, false);
}
}  // namespace

// The pen starts far enough left for the last digit to end at x + 18. At x = 100, 125 is drawn at
// 100, 106 and 112, and -7 at 106 and 112. A fourth digit reaches left of x: 1000 starts at 94.
void DrawCampNumber(Surface& target, int x, int y, int value, int colour) {
  const std::string digits = std::to_string(value);
  int pen = x + kNumberField - kDigitWidth * static_cast<int>(digits.size());
  for (char ch : digits) {
    DrawAscii(target, pen, y, colour, static_cast<uint8_t>(ch));
    pen += kDigitWidth;
  }
}

// The three working modes have a finished panel in mRes. Any other mode gets the bare camp, and
// the welcome mode two keyed panels on top. loadPictures uses this too, to prepare the fade's end
// picture.
void Market::composePanel(Surface& target, int forMode) {
  switch (forMode) {
    case market_mode::kStatus: return opaque(target, 0, 0, *mRes, L::kStatusPanel);
    case market_mode::kEquipment: return opaque(target, 0, 0, *mRes, L::kEquipmentPanel);
    case market_mode::kItems: return opaque(target, 0, 0, *mRes, L::kItemsPanel);
    default:
      target.bltFast(0, 0, *mBack->sp_surface, nullptr, false);
      if (forMode == market_mode::kWelcome) {
        keyed(target, L::kWelcomeBigX, L::kWelcomeBigY, *mRes, L::kWelcomeBig);
        keyed(target, L::kWelcomeSmallX, L::kWelcomeSmallY, *mRes, L::kWelcomeSmall);
      }
  }
}

// The order is the layering: panel, mode contents, buttons, and the pointer last so that nothing
// covers it.
void Market::draw(int32_t frameDeltaMs) {
  if (campNumber == kNoCamp || !screen_.drawTarget) return;
  Surface& target = *screen_.drawTarget;
  if (mode == market_mode::kWelcome) {
    drawWelcome(target, frameDeltaMs);
  } else if (sliding) {
    // While a panel slides in, only the fade is drawn. Its numbers and lists appear from the frame
    // after CrossFade reports the end.
    if (CrossFade(target, 0, 0, *mTmp2->sp_surface, *mTmp->sp_surface, kFullScreen, 0, frameDeltaMs)) sliding = 0;
  } else {
    composePanel(target, mode);
    if (mode == market_mode::kStatus) drawStatus(target);
    if (mode == market_mode::kEquipment) drawEquipment(target);
    if (mode == market_mode::kItems) drawItems(target);
  }
  drawButtons(target);
  keyed(target, cursorX, cursorY, *mPt, L::kPointerFrame);
}

// The bare camp for a second of its own clock, then the panels fade in;
// the fade's end lets the mode buttons work.
void Market::drawWelcome(Surface& target, int32_t frameDeltaMs) {
  // This clock belongs to the camp, unlike marketClock, so each new camp shows its bare picture
  // for about 1000 ms (5 / 0.005) of frame time.
  if (!StepCampClock(welcomeClock, frameDeltaMs)) {
    target.bltFast(0, 0, *mBack->sp_surface, nullptr, false);
    return;
  }
  if (!sliding) return composePanel(target, market_mode::kWelcome);
  // The fade clocks are global, so they are set just once, as the fade begins. Setting them on
  // each frame would hold the fade at its first step.
  if (welcomeFading == 0) {
    fadeClocks.CrossLevel = slideLevel;
    fadeClocks.CrossSpeed = slideRate;
    welcomeFading = 1;
  }
  if (CrossFade(target, 0, 0, *mTmp2->sp_surface, *mBack->sp_surface, kFullScreen, 0, frameDeltaMs)) sliding = 0;
}

void Market::drawButtons(Surface& target) {
  for (const L::ModeButton& b : L::kModeButtons) {
    if (b.mode == hover)
      keyed(target, b.drawX, L::kHoverButtonY, *mRes,
            Rect{b.sourceX, L::kHoverSourceTop, b.sourceX + b.width, L::kHoverSourceBottom});
    if (b.mode == mode)
      keyed(target, b.drawX, L::kCurrentButtonY, *mRes,
            Rect{b.sourceX, L::kCurrentSourceTop, b.sourceX + b.width, L::kCurrentSourceBottom});
  }
}

void Market::drawKnob(Surface& target, const Rect& track, int scroll, int entries, int visible) {
  // With nothing to scroll, most is 0 and the knob rests at the top, which also avoids a division
  // by zero.
  const int most = std::max(0, entries - visible);
  const int travel = track.height() - L::kScrollKnob.height();
  // Multiplying before dividing keeps the integer result fine enough: with a travel of 100, scroll
  // 3 of 7 gives 42, while 3 / 7 first would give 0.
  const int y = track.top + (most > 0 ? travel * scroll / most : 0);
  keyed(target, track.left, y, *mRes, L::kScrollKnob);
}

void Market::drawShopList(Surface& target, std::span<const int32_t> entries) {
  const int visible = std::min(L::kShopRows, static_cast<int>(entries.size()));
  const int hoverRow = shopRowAt(cursorX, cursorY);
  const bool shopSelected = selection == S::kShopEquipment || selection == S::kShopItem;
  // r counts rows on the screen, while shopScroll + r is the index into the list. The second test
  // stops the loop at the list's end should the scroll lie too far down.
  for (int r = 0; r < visible && shopScroll + r < static_cast<int>(entries.size()); ++r) {
    const int y = L::kShopTop + L::kRowPitch * r;
    if (r == hoverRow) keyed(target, L::kShopLeft, y, *mRes, L::kHoverBar);
    // shopRow is a list index, so the bar moves with its entry: with shopScroll 4, entry 6 is
    // marked on screen row 2. Drawn after the hover bar, it lies over it.
    if (shopSelected && shopRow == shopScroll + r) keyed(target, L::kShopLeft, y, *mRes, L::kSelectedBar);
    const int item = entries[static_cast<std::size_t>(shopScroll + r)];
    // An id outside the table leaves its row blank but still takes up the row, so the clicked rows
    // keep matching the list.
    if (item < 0 || item >= kItemCount) continue;
    keyed(target, L::kShopNameX, y + L::kShopTextDy, *mGtext, L::nameStrip(item));
    keyed(target, L::kShopPriceX, y + L::kShopTextDy, *mGtext, L::priceStrip(item));
  }
  drawKnob(target, L::kShopTrack, shopScroll, static_cast<int>(entries.size()), visible);
  if (onBuyButton(cursorX, cursorY)) opaque(target, L::kBuyLitX, L::kBuyLitY, *mRes, L::kBuyLit);
  // A worn or bag item gets no information box here. selectedItem may still give -1, which
  // drawItemInfo ignores.
  const bool info = shopSelected || selection == S::kOwnedItem;
  if (info) drawItemInfo(target, selectedItem());
  DrawCampNumber(target, L::kGoldX, L::kGoldY, gold, 0);
}

void Market::drawItemInfo(Surface& target, int item) {
  if (item < 0 || item >= kItemCount) return;
  // Icons lie in a grid by item id, the remainder giving the column and the quotient the row. With
  // 10 icons to a row, item 23 would be in column 3 of row 2.
  const Rect icon{L::kIconSize * (item % L::kIconsPerRow), L::kIconSize * (item / L::kIconsPerRow),
                  L::kIconSize * (item % L::kIconsPerRow) + L::kIconSize,
                  L::kIconSize * (item / L::kIconsPerRow) + L::kIconSize};
  keyed(target, L::kInfoIconX, L::kInfoIconY, *mItem, icon);
  keyed(target, L::kInfoNameX, L::kInfoNameY, *mGtext, L::nameStrip(item));
  const ItemInfo& info = ItemTable[static_cast<std::size_t>(item)];
  DrawString(target, L::kInfoLabelX, L::kInfoLabelY, info.label, 2);
  DrawString(target, L::kInfoLine1X, L::kInfoLine1Y, info.desc1, 0);
  DrawString(target, L::kInfoLine2X, L::kInfoLine2Y, info.desc2, 0);
}

void Market::drawItems(Surface& target) {
  drawShopList(target, consumableEntries());
  const int owned = ownedCount();
  const int visible = std::min(L::kOwnedRows, owned);
  const int hoverRow = ownedRowAt(cursorX, cursorY);
  for (int r = 0; r < visible; ++r) {
    const int id = ownedItem(ownedScroll + r);
    // The stock can shrink while the scroll stays where it was, so ownedItem may run out before
    // the visible rows are filled.
    if (id < 0) break;
    const int y = L::kOwnedTop + L::kRowPitch * r;
    if (r == hoverRow) keyed(target, L::kOwnedBarX, y, *mRes, L::kHoverBar);
    if (selection == S::kOwnedItem && ownedRow == ownedScroll + r)
      keyed(target, L::kOwnedBarX, y, *mRes, L::kSelectedBar);
    keyed(target, L::kOwnedNameX, y + L::kOwnedTextDy, *mGtext, L::nameStrip(id));
    keyed(target, L::kOwnedMarkX, y + L::kOwnedMarkDy, *mRes, L::kStockMark);
    DrawCampNumber(target, L::kOwnedCountX, y + L::kOwnedCountDy, party.ConsumableStock[static_cast<std::size_t>(id)],
                   0);
  }
  drawKnob(target, L::kOwnedTrack, ownedScroll, owned, visible);
  if (onSellButton(cursorX, cursorY)) opaque(target, L::kSellLitX, L::kSellLitY, *mRes, L::kSellLit);
}

void Market::drawEquipment(Surface& target) {
  drawShopList(target, equipmentEntries());
  const int c = selectedCharacter();
  if (c >= 0) {
    const ItemSlots& slots = items[static_cast<std::size_t>(c)];
    for (int s = 0; s < 10; ++s) {
      const int item = slots[static_cast<std::size_t>(s)];
      // One loop covers both groups: slots 0 to 3 are worn and 4 to 9 are the bag, so slot 6 is
      // drawn as the bag's third row.
      const int top = s < 4 ? L::kWornTop + L::kWornPitch * s : L::kBagTop + L::kBagPitch * (s - 4);
      // selectedSlot counts from 0 within its own group, so the selection kind has to be tested
      // too: bag slot 2 is index 6 here, while worn slot 2 is index 2.
      const bool marked =
          (selection == S::kWornSlot && s == selectedSlot) || (selection == S::kBagSlot && s == 4 + selectedSlot);
      if (marked) keyed(target, L::kSlotLeft, top, *mRes, L::kSlotMark);
      // Zero is an empty slot and has no name to draw.
      if (item > 0 && item < kItemCount)
        keyed(target, L::kSlotNameX, top + L::kSlotNameDy, *mGtext, L::nameStrip(item));
    }
  }
  drawCharacterPanel(target);
}

void Market::drawStatus(Surface& target) {
  for (int n = 0; n < partyCount; ++n) {
    const int c = partyMember(n);
    const int y = L::kStatusTop + L::kStatusPitch * n;
    Rect face = L::portrait(c, false);
    // The portraits alternate between two x positions by the parity of n, while each member still
    // has a row of its own.
    keyed(target, L::kStatusPortraitX[n % 2], y + L::kStatusPortraitDy, *mPlayer, face);
    const auto values = shownValues(c);
    // The columns follow the order of shownValues: level, maximum HP and MP, then the five
    // fighting values with their bonus.
    for (std::size_t v = 0; v < values.size(); ++v)
      DrawCampNumber(target, L::kStatusColumns[v], y + L::kStatusNumberDy, values[v], 0);
  }
}

}  // namespace kestrel
