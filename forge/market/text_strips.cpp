// ".\market\mText.pxr": one 13-row strip per item, the item's name at the
// left and its price at the right, in the lettering of the camp's lists.
#include <string>

#include "campaign/market_layout.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/market/market_pictures.h"
#include "rules/item_table.h"
#include "text/johab.h"

namespace kestrel::forge::market {

namespace {
namespace L = market_layout;
using namespace battle_menu;
constexpr float kStripText = 12;
constexpr float kSmallest = 8;
}  // namespace

PxrPicture textPicture() {
  PxrPicture sheet = keyedSheet(L::kText.width, L::kText.height);
  for (int i = 0; i < kItemCount; ++i) {
    const ItemInfo& item = ItemTable[static_cast<std::size_t>(i)];
    const Rect name = L::nameStrip(i);
    const Rect price = L::priceStrip(i);
    Canvas strip = Canvas::transparent(L::kText.width, L::kStripHeight);
    letterIn(strip, {name.left, 0, name.right, L::kStripHeight}, johabToUtf8(item.name), labelStyle(kStripText),
             Align::Left, kSmallest);
    letterIn(strip, {price.left, 0, price.right, L::kStripHeight}, std::to_string(item.price), labelStyle(kStripText),
             Align::Right, kSmallest);
    place(sheet, strip, 0, name.top);
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::market
