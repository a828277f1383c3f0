// ".\market\mRes.pxr": the camp's sheet. The three mode panels (each the
// whole screen, opaque, with the plain mode buttons repainted), the lit and
// hovered mode buttons, the welcome panels, the list bars, the scroll knob,
// the lit buy and sell buttons, the slot and stock marks, and the character
// panel's art: tab frame, give mark, slot menus, statistics box, prompt.
#include <string>

#include "campaign/market_layout.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/picture.h"
#include "forge/market/camp_scene.h"
#include "forge/market/market_pictures.h"

namespace kestrel::forge::market {

namespace {
namespace L = market_layout;
using namespace battle_menu;

const std::string& word(const std::string& key) { return campWords().text(key); }

// Moves a sheet rectangle to the origin, as each piece is first painted on a canvas of its own:
// {10, 20, 50, 35} becomes {0, 0, 40, 15}.
Rect sized(const Rect& r) { return {0, 0, r.width(), r.height()}; }

// A gold outline `width` pixels wide round the canvas, nothing inside.
void outline(Canvas& c, int width, Colour colour) {
  // A pixel is set when it lies within `width` of some edge; at width 2 on a canvas 40 wide,
  // columns 0, 1, 38 and 39 are filled from top to bottom. The other pixels are not touched, so a
  // transparent canvas stays clear inside. The colour is the caller's choice: the give mark's
  // outline is green.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (x < width || y < width || x >= c.width() - width || y >= c.height() - width) c.set(x, y, colour);
}

// Puts a canvas into the sheet at `at`'s corner, dithered as it will lie on
// the screen at (screenX, screenY).
void put(PxrPicture& sheet, const Canvas& c, const Rect& at, int screenX, int screenY) {
  // Only the corner of `at` is used, so the canvas decides how much of the sheet is covered. Build
  // it with the width and height of the same rectangle, or it may reach into a neighbouring piece.
  place(sheet, c, at.left, at.top, screenX, screenY);
}

void lettered(Canvas& c, const Rect& box, const std::string& text, bool lit, Align align = Align::Centre) {
  letterIn(c, box, text, lit ? litLabelStyle(13) : labelStyle(13), align, 8);
}

// --- The mode panels ---
Canvas panelGround(const std::string& title) {
  // The scene is darkened before anything is drawn on it. Done later, the same step would also dim
  // the frame, the title and the mode buttons.
  Canvas c = campScene();
  c.adjust([](int, int, Colour k) { return shade(k, -0.55f); });
  drawFrame(c, {6, 6, 634, 418});
  if (!title.empty()) letterIn(c, {240, 8, 330, 22}, title, headingStyle(13), Align::Centre, 9);
  paintModeButtons(c);
  return c;
}

void shopParts(Canvas& c) {
  // The equipment and items panels both call this, so the shop list, its track and the buy button
  // lie at the same place on either. The height follows kShopRows and kRowPitch, with a margin of
  // 2 pixels above and below the rows.
  drawWell(c, {L::kShopLeft - 2, L::kShopTop - 2, L::kShopRight + 3, L::kShopTop + L::kRowPitch * L::kShopRows + 2});
  drawWell(c, L::kShopTrack);
  drawWell(c, {20, 20, 322, 118});
  drawButton(c, L::kBuyButton, false);
  lettered(c, L::kBuyButton, word("shop.buy"), false);
  lettered(c, {90, L::kGoldY - 2, L::kGoldX - 34, L::kGoldY + 14}, word("shop.gold"), false, Align::Right);
  drawWell(c, {L::kGoldX - 30, L::kGoldY - 3, L::kGoldX + 22, L::kGoldY + 15});
  lettered(c, {32, 128, 224, 146}, word("shop.title"), false);
}

Canvas equipmentPanel() {
  Canvas c = panelGround("");
  shopParts(c);
  drawWell(c, {L::kTabLeft - 3, L::kTabTop - 3, L::kTabLeft + L::kTabPitch * L::kTabCount + 2, L::kTabBottom + 4});
  // The labels come from the keys slot.0 to slot.3, so the order of those texts must match the
  // order of the slots down the screen. Each label is set right-aligned and ends 4 pixels before
  // its well.
  for (int s = 0; s < 4; ++s) {
    const int top = L::kWornTop + L::kWornPitch * s;
    drawWell(c, {L::kSlotLeft, top, L::kSlotRight + 1, top + L::kWornHit});
    lettered(c, {396, top, L::kSlotLeft - 4, top + L::kWornHit}, word("slot." + std::to_string(s)), false,
             Align::Right);
  }
  // Each well is a pixel short of its row at the top and at the bottom, which leaves a gap of 2
  // pixels between neighbours. The six rows share the single label lettered beside the first.
  for (int i = 0; i < 6; ++i) {
    const int top = L::kBagTop + L::kBagPitch * i;
    drawWell(c, {L::kSlotLeft, top + 1, L::kSlotRight + 1, top + L::kBagPitch - 1});
  }
  lettered(c, {396, L::kBagTop, L::kSlotLeft - 4, L::kBagTop + 20}, word("bag"), false, Align::Right);
  return c;
}

Canvas itemsPanel() {
  Canvas c = panelGround("");
  shopParts(c);
  drawWell(c,
           {L::kOwnedLeft - 2, L::kOwnedTop - 2, L::kOwnedRight + 3, L::kOwnedTop + L::kRowPitch * L::kOwnedRows + 2});
  // The items panel adds the party's own list with a second track, where the equipment panel has
  // its tabs and slots.
  drawWell(c, L::kOwnedTrack);
  drawButton(c, L::kSellButton, false);
  lettered(c, L::kSellButton, word("shop.sell"), false);
  lettered(c, {584, 20, 630, 38}, word("owned.title"), false);
  return c;
}

Canvas statusPanel() {
  Canvas c = panelGround(word("status.title"));
  // The text keys count from 1 and the columns from 0, so column 0 takes its caption from
  // status.column.1.
  for (std::size_t k = 0; k < L::kStatusColumns.size(); ++k) {
    const int x = L::kStatusColumns[k];
    lettered(c, {x - 6, 70, x + 24, 86}, word("status.column." + std::to_string(k + 1)), false);
  }
  // One well runs behind all the columns of a row, so kStatusColumns must not be empty and must go
  // from left to right. Each well is 24 pixels high, from y + 4 to y + 28.
  for (int n = 0; n < 8; ++n) {
    const int y = L::kStatusTop + L::kStatusPitch * n;
    drawWell(c, {L::kStatusColumns.front() - 4, y + 4, L::kStatusColumns.back() + 24, y + 28});
  }
  return c;
}

// --- The buttons and the welcome panels ---
void modeButtons(PxrPicture& sheet) {
  // Each mode has two pieces at the same sourceX, in two bands of the sheet. Both are placed with
  // the button's screen position, so that their dither fits the place where they are drawn.
  for (const L::ModeButton& b : L::kModeButtons) {
    const std::string text = word("button." + std::to_string(b.mode));
    Canvas current = Canvas::transparent(b.width, L::kCurrentSourceBottom - L::kCurrentSourceTop);
    drawButton(current, {0, 0, b.width, current.height()}, true);
    lettered(current, {2, 0, b.width - 2, current.height()}, text, true);
    place(sheet, current, b.sourceX, L::kCurrentSourceTop, b.drawX, L::kCurrentButtonY);
    Canvas hovered = Canvas::transparent(b.width, L::kHoverSourceBottom - L::kHoverSourceTop);
    // The hover piece is a plate without lettering, set in from its canvas edges, and the border
    // around it stays transparent.
    drawLitPlate(hovered, {2, 3, b.width - 2, hovered.height() - 2});
    place(sheet, hovered, b.sourceX, L::kHoverSourceTop, b.drawX, L::kHoverButtonY);
  }
}

void welcomePanels(PxrPicture& sheet) {
  Canvas big = Canvas::transparent(L::kWelcomeBig.width(), L::kWelcomeBig.height());
  drawFrame(big, sized(L::kWelcomeBig));
  // The sign lands over the panel's upper left (at screen 105, 73), so the
  // words stand below and beside it.
  const int signRight = L::kWelcomeSmallX - L::kWelcomeBigX + L::kWelcomeSmall.width();
  // signRight is the sign's right edge measured from the big panel's own left: the distance
  // between the two on the screen plus the sign's width. With the panel at 90 and a sign 100 wide
  // at 105, it would be 115 and this line would start at 123.
  letterIn(big, {signRight + 8, 42, big.width() - 12, 90}, word("welcome.line1"), headingStyle(15), Align::Centre, 9);
  letterIn(big, {16, 104, big.width() - 16, 128}, word("welcome.line2"), labelStyle(13), Align::Centre, 9);
  put(sheet, big, L::kWelcomeBig, L::kWelcomeBigX, L::kWelcomeBigY);
  Canvas small = Canvas::transparent(L::kWelcomeSmall.width(), L::kWelcomeSmall.height());
  drawFrame(small, sized(L::kWelcomeSmall));
  letterIn(small, {8, 8, small.width() - 8, small.height() - 8}, word("welcome.sign"), headingStyle(20), Align::Centre,
           10);
  put(sheet, small, L::kWelcomeSmall, L::kWelcomeSmallX, L::kWelcomeSmallY);
}

// The pieces drawn without the key (the lit buy and sell buttons) are
// painted on every pixel.
void listParts(PxrPicture& sheet) {
  for (bool sell : {false, true}) {
    const Rect r = sell ? L::kSellLit : L::kBuyLit;
    // The canvas starts filled with a dark blue instead of transparent, so pixels that the button
    // leaves alone still have a colour.
    Canvas c(r.width(), r.height(), rgb(0x0A0C16));
    drawButton(c, sized(r), true);
    lettered(c, sized(r), word(sell ? "shop.sell" : "shop.buy"), true);
    put(sheet, c, r, sell ? L::kSellLitX : L::kBuyLitX, sell ? L::kSellLitY : L::kBuyLitY);
  }
  Canvas knob = Canvas::transparent(L::kScrollKnob.width(), L::kScrollKnob.height());
  drawButton(knob, sized(L::kScrollKnob), true);
  // A piece is stored with one dither only, so a position has to be picked for it: the top of the
  // shop's track for the knob, the first shop row for the two bars, the first worn slot for the
  // slot mark.
  put(sheet, knob, L::kScrollKnob, L::kShopTrack.left, L::kShopTrack.top);
  Canvas selected = Canvas::transparent(L::kSelectedBar.width(), L::kSelectedBar.height());
  drawLitPlate(selected, sized(L::kSelectedBar));
  put(sheet, selected, L::kSelectedBar, L::kShopLeft, L::kShopTop);
  Canvas hovered = Canvas::transparent(L::kHoverBar.width(), L::kHoverBar.height());
  drawFrame(hovered, sized(L::kHoverBar), true);
  put(sheet, hovered, L::kHoverBar, L::kShopLeft, L::kShopTop);
  Canvas slot = Canvas::transparent(L::kSlotMark.width(), L::kSlotMark.height());
  outline(slot, 2, kRimGold);
  put(sheet, slot, L::kSlotMark, L::kSlotLeft, L::kWornTop);
  Canvas mark = Canvas::transparent(L::kStockMark.width(), L::kStockMark.height());
  // Two diagonals make a cross of 7 x 7 pixels: k = 0 sets (0, 0) and (6, 0), and at k = 3 both
  // meet on (3, 3).
  for (int k = 0; k < 7; ++k) {
    mark.set(k, k, kCream);
    mark.set(6 - k, k, kCream);
  }
  put(sheet, mark, L::kStockMark, L::kOwnedMarkX, L::kOwnedTop + L::kOwnedMarkDy);
}

// --- The character panel ---
Canvas slotMenu(const std::array<std::string, 4>& rows) {
  // Both menus are painted at the size of kWornMenu, and put takes only a corner from kBagMenu, so
  // the two rectangles must stay equal in size.
  const Rect whole = sized(L::kWornMenu);
  Canvas c = Canvas::transparent(whole.width(), whole.height());
  drawFrame(c, whole);
  // An empty text leaves its row blank but does not move the rows after it. The worn menu passes
  // "" first, so give and sell stay on rows 2 and 3 in both menus.
  for (int r = 0; r < 4; ++r)
    if (!rows[static_cast<std::size_t>(r)].empty())
      lettered(c, {2, L::kMenuPitch * r, whole.width() - 2, L::kMenuPitch * r + L::kMenuHit},
               rows[static_cast<std::size_t>(r)], false);
  return c;
}

void characterPanel(PxrPicture& sheet) {
  Canvas frame = Canvas::transparent(L::kTabFrame.width(), L::kTabFrame.height());
  outline(frame, 2, kRimGold);
  put(sheet, frame, L::kTabFrame, L::kTabLeft, L::kTabTop);
  Canvas give = Canvas::transparent(L::kGiveMark.width(), L::kGiveMark.height());
  outline(give, 1, rgb(0x60E070));
  // A small filled triangle with an upright left edge, in rows 2 to 9. x / 2 halves its slope, so
  // row y is y / 2 + 1 pixels wide: 1 pixel at the top and 4 at the bottom, where x runs from 0 to
  // 7.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x <= y; ++x) give.set(L::kGiveMark.width() - 10 + x / 2 + 1, 2 + y, rgb(0x60E070));
  put(sheet, give, L::kGiveMark, L::kTabLeft, L::kTabTop);
  put(sheet, slotMenu({"", word("menu.worn.1"), word("menu.give"), word("menu.sell")}), L::kWornMenu, L::kMenuLeft,
      L::kMenuTop);
  put(sheet, slotMenu({word("menu.bag.0"), word("menu.bag.1"), word("menu.give"), word("menu.sell")}), L::kBagMenu,
      L::kMenuLeft, L::kMenuTop);
  Canvas lit = Canvas::transparent(L::kMenuLit.width(), L::kMenuLit.height());
  outline(lit, 1, kRimGold);
  put(sheet, lit, L::kMenuLit, L::kMenuLeft, L::kMenuTop);
  Canvas stats = Canvas::transparent(L::kStatBox.width(), L::kStatBox.height());
  drawFrame(stats, sized(L::kStatBox));
  // The names end 4 pixels before kStatNowX, which keeps the space from there on free. They are
  // lettered smaller than the other labels, at 11 instead of 13.
  for (int k = 0; k < 5; ++k) {
    const int y = L::kStatRowTop + L::kStatRowPitch * k;
    letterIn(stats, {6, y, L::kStatNowX - 4, y + L::kStatRowPitch}, word("stat." + std::to_string(k)), labelStyle(11),
             Align::Left, 7);
  }
  put(sheet, stats, L::kStatBox, L::kStatBoxX, L::kStatBoxY);
  Canvas prompt = Canvas::transparent(L::kGivePrompt.width(), L::kGivePrompt.height());
  drawFrame(prompt, sized(L::kGivePrompt));
  lettered(prompt, sized(L::kGivePrompt), word("give.prompt"), false);
  put(sheet, prompt, L::kGivePrompt, L::kGivePromptX, L::kGivePromptY);
}
}  // namespace

PxrPicture resourcePicture() {
  PxrPicture sheet = keyedSheet(L::kRes.width, L::kRes.height);
  // The three panels fill the whole screen, so their dither starts from screen position (0, 0)
  // wherever they lie in the sheet.
  place(sheet, equipmentPanel(), L::kEquipmentPanel.left, L::kEquipmentPanel.top, 0, 0);
  place(sheet, itemsPanel(), L::kItemsPanel.left, L::kItemsPanel.top, 0, 0);
  place(sheet, statusPanel(), L::kStatusPanel.left, L::kStatusPanel.top, 0, 0);
  modeButtons(sheet);
  welcomePanels(sheet);
  listParts(sheet);
  characterPanel(sheet);
  // This comes last because a piece placed over the corner would replace the key there.
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::market
