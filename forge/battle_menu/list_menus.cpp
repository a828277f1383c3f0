// ".\spr\mmenu.pxr" and ".\spr\tmenu.pxr": the spell and item lists, one
// 21-pixel row per spell or item between a header and a footer, and the lit
// copy of every row at x + 114. The game stacks the rows it needs (a unit's
// known spells, the stocked items), so each row is a slice of the same
// frame, open above and below, and its face does not change down the rows.
#include <string>

#include "battle/battle_picture_layout.h"
#include "forge/battle_menu/battle_menu_pictures.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/common/authored_text.h"
#include "rules/item_table.h"
#include "rules/spell_table.h"
#include "text/johab.h"

namespace kestrel::forge::battle_menu {

namespace {
namespace L = battle_layout;

// The item list's stocked items: ids 0 to 19, each in row id + 1.
constexpr int kListedItems = 20;
// The game writes an item's count from x 81 of its row; the name stays
// left of this.
constexpr int kItemNameRight = 76;
// The spell's MP cost is right-aligned in the entry; its name stays left
// of it.
constexpr int kSpellNameRight = 84;
constexpr int kCostRight = L::kListEntryX + L::kListEntryWidth - 3;

static_assert(kListedItems + 1 == L::kItemListFooterRow);
static_assert(L::kListRowHeight * (L::kMagicListFooterRow + 1) == L::kMagicListHeight);
static_assert(L::kListRowHeight * (L::kItemListFooterRow + 1) == L::kItemListHeight);

constexpr float kEntrySize = 12;
constexpr float kEntryMinSize = 9.5f;

Rect rowBox(int row) { return {0, L::kListRowHeight * row, L::kListWidth, L::kListRowHeight * (row + 1)}; }
Rect entryCell(int row) {
  const int top = L::kListRowHeight * row;
  return {L::kListEntryX, top, L::kListEntryX + L::kListEntryWidth, top + L::kListRowHeight};
}

void paintHeader(Canvas& c, const std::string& title) {
  drawFrame(c, rowBox(0), false, Open::Bottom);
  const Rect r = rowBox(0);
  letterIn(c, {r.left + 10, r.top + 3, r.right - 10, r.bottom}, title, headingStyle(13), Align::Left, 10);
  // A gold rule closing the header off from the entries.
  c.fillRect({r.left + 6, r.bottom - 2, r.right - 6, r.bottom - 1}, solid(rgb(0x8A7040)));
}

void paintFooter(Canvas& c, int row) {
  drawFrame(c, rowBox(row), false, Open::Top);
  const Rect r = rowBox(row);
  c.fillRect({r.left + 6, r.top + 1, r.right - 6, r.top + 2}, solid(rgb(0x8A7040)));
}

// One entry: its name (and for a spell its cost) on the frame's slice, on
// the gold plate when lit.
void paintEntry(Canvas& c, int row, const std::string& name, const std::string& cost, int nameRight, bool lit) {
  drawFrame(c, rowBox(row), false, Open::Both);
  const Rect cell = entryCell(row);
  if (lit) drawLitPlate(c, cell);
  const TextStyle style = lit ? litLabelStyle(kEntrySize) : labelStyle(kEntrySize);
  letterIn(c, {cell.left + 3, cell.top, nameRight, cell.bottom}, name, style, Align::Left, kEntryMinSize);
  if (cost.empty()) return;
  TextStyle number = style;
  number.size = 11;
  if (!lit) number.fill = {rgb(0xC8E0FF), rgb(0x8AB4F0)};  // MP is blue, as its bar
  letterIn(c, {nameRight + 1, cell.top, kCostRight, cell.bottom}, cost, number, Align::Right, 9);
}

PxrPicture listSheet(int height, const auto& paintColumn) {
  PxrPicture sheet = keyedSheet(L::kListSheetWidth, height);
  for (const bool lit : {false, true}) {
    Canvas column = Canvas::transparent(L::kListWidth, height);
    paintColumn(column, lit);
    // Row by row, each dithered from its own top, so that the rows the game
    // stacks meet as they would in one picture.
    for (int row = 0; row * L::kListRowHeight < height; ++row)
      place(sheet, column.crop(rowBox(row)), lit ? L::kListLitOffset : 0, L::kListRowHeight * row);
  }
  sheet.at(0, 0) = 0;
  return sheet;
}
}  // namespace

PxrPicture magicListPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  return listSheet(L::kMagicListHeight, [&](Canvas& c, bool lit) {
    paintHeader(c, texts.text("list.magic"));
    // Row s is spell s; spell 0 is nobody's, its row the header.
    for (int s = 1; s < L::kMagicListFooterRow; ++s) {
      const SpellInfo& spell = SpellTable[static_cast<std::size_t>(s)];
      paintEntry(c, s, johabToUtf8(spell.name), std::to_string(spell.mpCost), kSpellNameRight, lit);
    }
    paintFooter(c, L::kMagicListFooterRow);
  });
}

PxrPicture itemListPicture() {
  const AuthoredText texts = AuthoredText::load("battle_menu.txt");
  return listSheet(L::kItemListHeight, [&](Canvas& c, bool lit) {
    paintHeader(c, texts.text("list.item"));
    for (int i = 0; i < kListedItems; ++i)
      paintEntry(c, i + 1, johabToUtf8(ItemTable[static_cast<std::size_t>(i)].name), "", kItemNameRight, lit);
    paintFooter(c, L::kItemListFooterRow);
  });
}

}  // namespace kestrel::forge::battle_menu
