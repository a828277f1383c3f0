// The character screen's pages: the overview's boxes, the person's
// values, the outfit with its panels, the skills and the party's tools.
#include <algorithm>
#include <cstring>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/character_screen.h"
#include "media/text_draw.h"
#include "rules/item_table.h"
#include "rules/spell_table.h"
#include "rules/stat_block.h"
#include "text/johab.h"

namespace kestrel {

namespace {

namespace L = charinfo_layout;
namespace B = battle_layout;

// The outfit page stores these same three values in dialog from its own constants, so a number
// changed in one place must change in the other.
constexpr int kDialogGive = 1;
constexpr int kDialogDiscard = 2;
constexpr int kDialogRefused = 3;
// The colour argument handed to DrawString for a hovered or picked entry; 0 is passed for the
// rest.
constexpr int kLitColour = 1;
// The outfit page's action buttons and the discard's confirmation.
constexpr const char* kActionLabels[4] = {johab<"장착">.c_str(), johab<"해제">.c_str(), johab<"주기">.c_str(),
                                          johab<"버림">.c_str()};
// The order follows the element codes: index 0 answers to hover 31 and index 1 to hover 32.
constexpr const char* kConfirmLabels[2] = {johab<"예">.c_str(), johab<"아니오">.c_str()};
constexpr const char* kRefusal = johab<"이 아이템은 장착할수 없습니다.">.c_str();
constexpr const char* kMpOpen = "( MP ";
constexpr const char* kMpClose = " )";

// An id outside the table gives null, which covers the -1 of stockedId. Id 0 is in range and gives
// an entry, so callers reading a slot must filter out 0, the empty slot, themselves.
const ItemInfo* itemInfo(int item) {
  return item >= 0 && item < kItemCount ? &ItemTable[static_cast<std::size_t>(item)] : nullptr;
}

const SpellInfo* spellInfo(int spell) {
  return spell >= 0 && spell < kSpellCount ? &SpellTable[static_cast<std::size_t>(spell)] : nullptr;
}

// The strip is 100 pixels long, so one percent is one pixel column. With 45 of 120 HP the
// percentage is 37 and the cut runs from 0 to 37. The clamp keeps a value above 100 from reading
// past the strip.
void drawBar(Surface& target, const Sprite& picture, int x, int y, const Rect& strip, int percent) {
  const int width = std::clamp(percent, 0, L::kBarLength);
  if (!picture.sp_surface || width <= 0) return;
  const Rect source{strip.left, strip.top, strip.left + width, strip.bottom};
  target.bltFast(x, y, *picture.sp_surface, &source, true);
}

// A label centred on a button `width` wide whose top is y.
void drawLabel(Surface& target, int x, int y, int width, const char* text, bool lit) {
  // A syllable's two bytes advance 12, an ASCII character 6: 6 a byte.
  const int length = 6 * static_cast<int>(std::strlen(text));
  // Two syllables are four bytes, 24 pixels, so on a 37 pixel button the text starts (37 - 24) / 2
  // = 6 pixels in.
  DrawString(target, x + (width - length) / 2, y, text, lit ? kLitColour : 0);
}

}  // namespace

// Box k belongs to the k-th present character, not to character k, so absent ones leave no gap.
// Boxes 0..3 fill the left column and 4..7 the right: k = 5 is row 1 on the right, at y 40 + 90 =
// 130.
void CharacterScreen::drawOverview(Surface& target) {
  for (int k = 0; k < std::min(presentCount, 2 * L::kListPerColumn); ++k) {
    // Cannot be -1 here: presentCount counts the same flags presentAt walks, and k stays below it.
    const int c = presentAt(k);
    const Character& ch = characters[static_cast<std::size_t>(c)];
    const bool right = k >= L::kListPerColumn;
    const int row = k % L::kListPerColumn;
    const int x = right ? L::kListRightX : L::kListLeftX;
    const int y = (right ? L::kListRightY : L::kListLeftY) + L::kListPitch * row;
    const int left = hover == k + 1 ? L::kBoxLitOffset : 0;
    const Rect box{left, 0, left + L::kBoxWidth, L::kBoxHeight};
    blit(target, x, y, boxPicture, &box, true);
    if (scene_.menu && scene_.menu->portraits) {
      const Rect face = B::portraitRect(c);
      blit(target, x + L::kBoxFaceX, y + L::kBoxFaceY, *scene_.menu->portraits, &face, true);
    }
    drawBar(target, boxPicture, x + L::kBoxHpBarX, y + L::kBoxHpBarY, L::kHpStrip, ch.hpPercent);
    drawBar(target, boxPicture, x + L::kBoxMpBarX, y + L::kBoxMpBarY, L::kMpStrip, ch.mpPercent);
    DrawString(target, x + L::kBoxNameX, y + L::kBoxNameY, ch.name, 0);
    number(target, x + L::kBoxLevelX, y + L::kBoxLevelY, ch.level);
  }
}

// Values come from the copy made on opening, not from the live unit; only the bonuses are
// refreshed, by slotsChanged, after an item move.
void CharacterScreen::drawPerson(Surface& target) {
  const Character& c = characters[static_cast<std::size_t>(current)];
  drawPortrait(target);
  blit(target, L::kPersonX, L::kPersonY, personPicture, nullptr, true);
  DrawString(target, 390, 100, c.name, 0);
  DrawString(target, 390, 126, c.className, 0);
  DrawString(target, 390, 150, c.race, 0);
  DrawString(target, 456, 116, c.description, 0);
  number(target, 394, 239, c.level);
  number(target, 394, 264, c.hp);
  // A plain number's last glyph ends 26 pixels right of its x, so the second number of a pair
  // starts 27 further on: 394 and 421, 538 and 565.
  number(target, 421, 264, c.maxHp, L::mark::kSlash);
  number(target, 394, 289, c.attack);
  // A negative bonus shows a minus here, since drawPanelNumber replaces the plus.
  number(target, 421, 289, c.attackBonus, L::mark::kPlus);
  number(target, 394, 314, c.intellect);
  number(target, 421, 314, c.intellectBonus, L::mark::kPlus);
  number(target, 394, 339, c.move);
  number(target, 538, 239, c.exp);
  number(target, 538, 264, c.mp);
  number(target, 565, 264, c.maxMp, L::mark::kSlash);
  number(target, 538, 289, c.defence);
  number(target, 565, 289, c.defenceBonus, L::mark::kPlus);
  number(target, 538, 314, c.resistance);
  number(target, 565, 314, c.resistanceBonus, L::mark::kPlus);
  number(target, 538, 339, c.agility);
  number(target, 565, 339, c.agilityBonus, L::mark::kPlus);
}

void CharacterScreen::drawOutfit(Surface& target) {
  const Character& c = characters[static_cast<std::size_t>(current)];
  drawPortrait(target);
  blit(target, L::kOutfitX, L::kOutfitY, outfitPicture, nullptr, true);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int item = c.slots[static_cast<std::size_t>(slot - 1)];
    // Item 0 must be caught before the lookup, or an empty slot would be drawn as table entry 0.
    const ItemInfo* info = item != 0 ? itemInfo(item) : nullptr;
    if (!info) continue;
    const Rect icon = B::itemIconRect(item);
    const bool worn = slot < kFirstBagSlot;
    const int index = worn ? slot - 1 : slot - kFirstBagSlot;
    if (worn) {
      blit(target, 330, 17 + 50 * slot, itemIcons, &icon, true);
      DrawString(target, 376, 79 + 50 * index, info->name, selectedSlot == slot ? kLitColour : 0);
    } else {
      // The first bag slot is 5, and 28 * 5 - 62 = 78 is the top of kBagSlots.
      blit(target, 503, 28 * slot - 62, itemIcons, &icon, true);
      DrawString(target, 508, 83 + 28 * index, info->name, selectedSlot == slot ? kLitColour : 0);
    }
  }
  // The labels appear under the same condition by which outfitAt reports the actions, as elements
  // 11..14.
  if (selectedSlot != 0) {
    for (int k = 0; k < 4; ++k)
      drawLabel(target, L::kActionsX + L::kActionsPitch * k, 275, L::kActionsWidth, kActionLabels[k], hover == 11 + k);
  }
  // A picked slot wins over the hovered one: with slot 3 picked, passing over slot 7 still shows
  // slot 3.
  const int shown = selectedSlot != 0 ? selectedSlot : (hover >= 1 && hover <= kSlotCount ? hover : 0);
  if (shown != 0) drawItemDetails(target, c.slots[static_cast<std::size_t>(shown - 1)]);
  drawDialog(target);
}

// The item's name and label; its description unless a panel covers it.
void CharacterScreen::drawItemDetails(Surface& target, int item) {
  const ItemInfo* info = item != 0 ? itemInfo(item) : nullptr;
  if (!info) return;
  DrawString(target, 322, 317, info->name, 0);
  DrawString(target, 450, 317, info->label, 0);
  if (dialog != 0) return;
  DrawString(target, 370, 345, info->desc1, 0);
  DrawString(target, 370, 365, info->desc2, 0);
}

void CharacterScreen::drawDialog(Surface& target) {
  if (dialog == kDialogRefused) {
    DrawString(target, 322, 337, kRefusal, 0);
    return;
  }
  if (dialog == kDialogGive && portraits) {
    // k advances only for characters drawn, with the same skips and order as outfitAt; otherwise a
    // click would give to someone else. With 0, 1 and 3 present and 1 current, 0 stands at x 317
    // and 3 at 355.
    int k = 0;
    for (int c = 0; c < static_cast<int>(characters.size()); ++c) {
      if (c == current || !characters[static_cast<std::size_t>(c)].present) continue;
      const Rect cut = L::giveRect(c);
      blit(target, L::kGiveX + L::kGivePitch * k++, L::kGiveTop, *portraits, &cut, true);
    }
    return;
  }
  if (dialog == kDialogDiscard) {
    for (int k = 0; k < 2; ++k)
      drawLabel(target, L::kConfirmX + L::kConfirmPitch * k, 384, L::kConfirmWidth, kConfirmLabels[k], hover == 31 + k);
  }
}

void CharacterScreen::drawSkills(Surface& target) {
  const Character& c = characters[static_cast<std::size_t>(current)];
  blit(target, L::kSkillX, L::kSkillY, skillPicture, nullptr, true);
  for (int k = 0; k < c.spellCount; ++k) {
    const SpellInfo* info = spellInfo(c.spells[static_cast<std::size_t>(k)]);
    // The place comes from k, so a spell without an entry leaves its row blank and the others keep
    // matching their hover numbers.
    if (!info) continue;
    const bool first = k < L::kSpellsPerColumn;
    // The right column starts level with the left: k = 5 gives 30 * 5 - 50 = 100.
    DrawString(target, first ? 338 : 481, first ? 100 + 30 * k : 30 * k - 50, info->name,
               hover == k + 1 ? kLitColour : 0);
  }
  // Keeps the index below within the copied spells; hover 0 means nothing is pointed at.
  if (hover < 1 || hover > c.spellCount) return;
  const SpellInfo* info = spellInfo(c.spells[static_cast<std::size_t>(hover - 1)]);
  if (!info) return;
  DrawString(target, 328, 307, info->name, 0);
  DrawString(target, 508, 307, kMpOpen, 0);
  DrawNumber(target, 532, 307, info->mpCost, 0);
  DrawString(target, 550, 307, kMpClose, 0);
  DrawString(target, 335, 339, info->desc1, 0);
  DrawString(target, 335, 359, info->desc2, 0);
}

void CharacterScreen::drawTools(Surface& target) {
  blit(target, L::kToolX, L::kToolY, toolPicture, nullptr, true);
  // Hover 1..4 are the tool rows, so the arrows take 5 and 6.
  const bool upLit = hover == 5, downLit = hover == 6;
  const Rect up{L::kArrowUp.left + (upLit ? L::kArrowLitOffset : 0), L::kArrowUp.top,
                L::kArrowUp.right + (upLit ? L::kArrowLitOffset : 0), L::kArrowUp.bottom};
  const Rect down{L::kArrowDown.left + (downLit ? L::kArrowLitOffset : 0), L::kArrowDown.top,
                  L::kArrowDown.right + (downLit ? L::kArrowLitOffset : 0), L::kArrowDown.bottom};
  blit(target, L::kArrowX, L::kArrowUpY, buttonPicture, &up, true);
  blit(target, L::kArrowX, L::kArrowDownDrawY, buttonPicture, &down, true);
  for (int r = 0; r < L::kToolRowsShown; ++r) {
    // The stocked list has no gaps, so the first row past its end stops the loop. An id of 0 or
    // more also implies that scene_.party is set, which the stock read below relies on.
    const int id = stockedId(toolFirst + r);
    const ItemInfo* info = id >= 0 ? itemInfo(id) : nullptr;
    if (!info) break;
    const Rect icon = B::itemIconRect(id);
    blit(target, 318, 90 + 39 * r, itemIcons, &icon, true);
    DrawString(target, 381, 100 + 39 * r, info->name, hover == r + 1 ? kLitColour : 0);
    number(target, 500, 100 + 39 * r, scene_.party->stock[static_cast<std::size_t>(id)], L::mark::kTimes);
  }
  if (hover < 1 || hover > L::kToolRowsShown) return;
  // Hover counts rows on screen and toolFirst shifts them into the whole list: toolFirst 3 and
  // hover 2 give index 4. A row past the end yields -1, hence null, and no details.
  const ItemInfo* info = itemInfo(stockedId(toolFirst + hover - 1));
  if (!info) return;
  DrawString(target, 322, 307, info->name, 0);
  DrawString(target, 450, 307, info->label, 0);
  DrawString(target, 370, 335, info->desc1, 0);
  DrawString(target, 370, 355, info->desc2, 0);
}

}  // namespace kestrel
