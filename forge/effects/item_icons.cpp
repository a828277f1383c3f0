// ".\hinfo\itm.pxr": every item's 34 x 34 icon, 18 a row, colour-keyed.
// Each kind of item has its drawing; the items of a kind differ in their
// colours (and the better weapons and armour in a gem or trim), so no two
// neighbours in a list look alike.
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_picture_layout.h"
#include "forge/common/picture.h"
#include "forge/common/texture.h"
#include "forge/effects/effect_paint.h"
#include "forge/effects/effect_pictures.h"
#include "rules/item_table.h"

namespace kestrel::forge::effects {

namespace {
using namespace kestrel::battle_layout;

// The order matters: paintIcon treats the run from Sword to Axe, less Fan, as steel weapons, so a
// kind added inside that run takes on weapon colours.
enum class Icon {
  Flask,
  Stone,
  Pill,
  Bell,
  Flower,
  Orb,
  Scale,
  Feather,
  Pearl,
  Statue,
  Tear,
  Ring,
  Pendant,
  Shoes,
  Belt,
  Sword,
  Sabre,
  Spear,
  Staff,
  Rod,
  Fan,
  Bow,
  Axe,
  Glove,
  Robe,
  FightingClothes,
  Armour,
  Mail,
};

// The consumables and the special item, 0..20, one by one: potions,
// stones, cures, the treasures that raise a statistic, the angel's tear.
struct Consumable {
  Icon icon;
  Colour colour;
};
// Indexed directly by item id. The array's size is also the id at which kindOf stops looking here,
// so it has to equal kFirstAccessory.
constexpr std::array<Consumable, 21> kConsumables{{
    {Icon::Flask, rgb(0xE04040)},   {Icon::Flask, rgb(0xF06A20)},   {Icon::Flask, rgb(0xFF3A90)},
    {Icon::Stone, rgb(0x4A7AF0)},   {Icon::Stone, rgb(0x30C0E0)},   {Icon::Stone, rgb(0xE0F0FF)},
    {Icon::Flask, rgb(0x70C8FF)},   {Icon::Pill, rgb(0xF0F0F0)},    {Icon::Flask, rgb(0xD8E8D0)},
    {Icon::Bell, rgb(0xD0D8E8)},    {Icon::Flower, rgb(0xF8F0A0)},  {Icon::Orb, rgb(0x8AA0FF)},
    {Icon::Scale, rgb(0x304050)},   {Icon::Flower, rgb(0xF0A0C8)},  {Icon::Orb, rgb(0x90C050)},
    {Icon::Feather, rgb(0x70E0FF)}, {Icon::Feather, rgb(0xFFF0D0)}, {Icon::Flask, rgb(0x60F0B0)},
    {Icon::Pearl, rgb(0xFF7040)},   {Icon::Statue, rgb(0xF0C030)},  {Icon::Tear, rgb(0xC0E8FF)},
}};
// The accessories, 21..40.
constexpr std::array<Icon, 20> kAccessories{{
    Icon::Ring,    Icon::Ring,  Icon::Ring,  Icon::Ring,    Icon::Pendant, Icon::Pendant, Icon::Ring,
    Icon::Pendant, Icon::Shoes, Icon::Shoes, Icon::Ring,    Icon::Pendant, Icon::Belt,    Icon::Ring,
    Icon::Pendant, Icon::Belt,  Icon::Ring,  Icon::Pendant, Icon::Ring,    Icon::Ring,
}};
// Follows the 21 consumables, and the 20 accessories then end just before the first entry of
// kRanges, 41. Changing the length of either table means moving the ids after it too.
constexpr int kFirstAccessory = 21;
// Weapons and body armour by ranges of ids: the first id of each kind.
struct Range {
  int first;
  Icon icon;
};
// Ids must ascend, because a kind ends where the next one begins: 77 is still a Sabre and 78 the
// first Spear. The last entry has no upper end, so every id from 202 on is Mail.
constexpr std::array<Range, 13> kRanges{{
    {41, Icon::Sword},
    {61, Icon::Sabre},
    {78, Icon::Spear},
    {92, Icon::Staff},
    {112, Icon::Rod},
    {127, Icon::Fan},
    {142, Icon::Bow},
    {157, Icon::Axe},
    {171, Icon::Glove},
    {176, Icon::Robe},
    {187, Icon::FightingClothes},
    {191, Icon::Armour},
    {202, Icon::Mail},
}};

// A hue turned into a full colour, for the per-item variations.
Colour hue(float h, float saturation, float value) {
  // The offsets place red, green and blue a third of the colour wheel apart, with `h` running from
  // 0 to 1 for a full turn. For h = 0, saturation 0.65 and value 0.95, red stays at 0.95 while
  // green and blue drop by 0.95 * 0.65 to about 0.33.
  const float k[3] = {5, 3, 1};
  float out[3];
  for (int i = 0; i < 3; ++i) {
    const float n = std::fmod(k[i] + h * 6, 6.0f);
    out[i] = value - value * saturation * std::max(0.0f, std::min({n, 4 - n, 1.0f}));
  }
  return {out[0], out[1], out[2]};
}

// The icon drawn for item `id` and where it stands in its kind.
struct ItemKind {
  Icon icon;
  Colour colour;
  int rank;  // 0 for the first of its kind
};

// Expects an id of 0 or more and tries the tables in id order: consumables, accessories, then the
// ranges. Consumables bring their own colour and rank 0; the others get a generated colour and a
// rank counted from the start of their table or range.
ItemKind kindOf(int id) {
  if (id < static_cast<int>(kConsumables.size()))
    return {kConsumables[static_cast<size_t>(id)].icon, kConsumables[static_cast<size_t>(id)].colour, 0};
  // Saturation and value are fixed, so generated colours differ in hue alone.
  const Colour varied = hue(latticeHash(id, 0, 207), 0.65f, 0.95f);
  if (id < kRanges[0].first)
    return {kAccessories[static_cast<size_t>(id - kFirstAccessory)], varied, id - kFirstAccessory};
  // Steps on while the next range has already begun; the size check comes first so that the last
  // range is not read past. Id 84 stops at Spear, which starts at 78, and so has rank 6, the first
  // to count as fine in draw.
  size_t r = 0;
  while (r + 1 < kRanges.size() && id >= kRanges[r + 1].first) ++r;
  return {kRanges[r].icon, varied, id - kRanges[r].first};
}

// The parts of an icon: main body, a second material, a bright gem or
// highlight.
struct Parts {
  // The three masks share one size and origin, so the coordinates in draw are pixels within the
  // icon and paintIcon can combine the masks point by point.
  Mask main{kItemIconSize, kItemIconSize};
  Mask second{kItemIconSize, kItemIconSize};
  Mask gem{kItemIconSize, kItemIconSize};
};

// Lets draw pass its corners as a braced list. The span only borrows the list's storage, which
// lasts until the call is over.
void poly(Mask& m, std::initializer_list<Point> pts) {
  fillPolygon(m, std::span<const Point>(pts.begin(), pts.size()));
}

// A blade from the hilt (lower left) towards the top right.
void blade(Parts& p, float length, float width, float curve, bool gem) {
  const Point hilt{9, 25};
  // A unit step at 45 degrees up and to the right, so `length` is in pixels: 24 from the hilt puts
  // the tip near (26, 8).
  const float dx = 0.7071f, dy = -0.7071f;
  const Point tip{hilt.x + dx * length, hilt.y + dy * length};
  const float nx = -dy, ny = dx;  // across the blade
  // `curve` pushes one corner of the tip sideways. At 0 both tip corners coincide and the blade
  // ends in a point; the sabre's 4 gives it a slanted end.
  poly(p.main, {{hilt.x + nx * width, hilt.y + ny * width},
                {tip.x + nx * curve, tip.y + ny * curve},
                {tip.x, tip.y},
                {hilt.x - nx * width, hilt.y - ny * width}});
  strokeLine(p.second, {hilt.x - nx * 5, hilt.y - ny * 5}, {hilt.x + nx * 5, hilt.y + ny * 5}, 2.4f);  // the guard
  strokeLine(p.second, hilt, {hilt.x - dx * 6, hilt.y - dy * 6}, 2.6f);                                // the grip
  if (gem) fillDisc(p.gem, hilt.x, hilt.y, 1.8f);
}

// Only fills masks; colours are chosen later in paintIcon. A case may leave a mask empty, and that
// part then adds nothing to the icon.
void draw(Parts& p, const ItemKind& k) {
  const bool fine = k.rank >= 6;  // the better ones of a kind wear a gem
  switch (k.icon) {
    case Icon::Flask:
      fillDisc(p.main, 17, 22, 8);
      fillRoundedBox(p.second, {14, 6, 20, 15}, 1.5f);
      fillRoundedBox(p.gem, {13, 4, 21, 8}, 1.5f);
      break;
    case Icon::Stone:
      poly(p.main, {{17, 4}, {27, 13}, {23, 29}, {11, 29}, {7, 13}});
      fillDisc(p.gem, 14, 12, 2.5f);
      break;
    case Icon::Pill:
      fillRoundedBox(p.main, {6, 13, 28, 21}, 4);
      fillRoundedBox(p.second, {17, 13, 28, 21}, 4);
      break;
    case Icon::Bell:
      poly(p.main, {{17, 6}, {24, 12}, {26, 25}, {8, 25}, {10, 12}});
      fillDisc(p.second, 17, 27, 2.5f);
      strokeLine(p.second, {17, 3}, {17, 7}, 2);
      break;
    case Icon::Flower:
      // Five petals a fifth of a turn apart. Their centres lie 7 from the middle and their radius
      // is 5, which leaves a small hole that the gem disc of radius 3 covers.
      for (int i = 0; i < 5; ++i) {
        const float a = 1.2566f * static_cast<float>(i);
        fillDisc(p.main, 17 + 7 * std::cos(a), 15 + 7 * std::sin(a), 5);
      }
      strokeLine(p.second, {17, 20}, {15, 31}, 2);
      fillDisc(p.gem, 17, 15, 3);
      break;
    case Icon::Orb:
      fillDisc(p.main, 17, 15, 9);
      fillRoundedBox(p.second, {10, 24, 24, 30}, 2);
      fillDisc(p.gem, 14, 12, 2.5f);
      break;
    case Icon::Scale:
      poly(p.main, {{17, 5}, {28, 14}, {17, 30}, {6, 14}});
      strokeLine(p.second, {17, 9}, {17, 26}, 1.5f);
      break;
    case Icon::Feather:
      poly(p.main, {{27, 5}, {22, 18}, {10, 28}, {8, 26}, {14, 14}});
      strokeLine(p.second, {26, 6}, {7, 29}, 1.3f);
      break;
    case Icon::Pearl:
      fillDisc(p.main, 17, 17, 9);
      fillDisc(p.gem, 14, 13, 3);
      break;
    case Icon::Statue:
      fillDisc(p.main, 17, 10, 5);
      poly(p.main, {{12, 13}, {22, 13}, {25, 25}, {9, 25}});
      fillRoundedBox(p.second, {7, 25, 27, 30}, 1.5f);
      fillDisc(p.gem, 15, 9, 1.4f);
      break;
    case Icon::Tear:
      fillDisc(p.main, 17, 21, 8);
      poly(p.main, {{17, 3}, {24.5f, 17}, {9.5f, 17}});
      fillDisc(p.gem, 14, 20, 2.5f);
      break;
    case Icon::Ring:
      // The band is 32 overlapping discs along an ellipse, each 1/32 of a turn on. It goes into
      // `second`, leaving `main` empty, so the band takes the darker colour and the gem stands
      // out.
      for (int i = 0; i < 32; ++i) {
        const float a = 0.19635f * static_cast<float>(i);
        fillDisc(p.second, 17 + 9 * std::cos(a), 20 + 6 * std::sin(a), 1.8f);
      }
      fillDiamond(p.gem, 17, 12, 5);
      break;
    case Icon::Pendant:
      strokeLine(p.second, {7, 5}, {17, 18}, 1.2f);
      strokeLine(p.second, {27, 5}, {17, 18}, 1.2f);
      fillDiamond(p.main, 17, 23, 7);
      fillDisc(p.gem, 17, 23, 3);
      break;
    case Icon::Shoes:
      poly(p.main, {{10, 6}, {17, 6}, {18, 20}, {29, 24}, {29, 29}, {8, 29}});
      fillRoundedBox(p.second, {8, 27, 29, 30}, 1);
      break;
    case Icon::Belt:
      fillRoundedBox(p.main, {3, 13, 31, 21}, 2);
      fillRoundedBox(p.second, {12, 11, 22, 23}, 1.5f);
      fillRoundedBox(p.gem, {15, 14, 19, 20}, 1);
      break;
    case Icon::Sword: blade(p, 24, 2.4f, 0, fine); break;
    case Icon::Sabre: blade(p, 23, 2.2f, 4, fine); break;
    case Icon::Spear:
      strokeLine(p.second, {5, 29}, {24, 10}, 2.2f);
      poly(p.main, {{30, 4}, {27, 13}, {24, 10}, {21, 7}});
      if (fine) fillDisc(p.gem, 23, 11, 1.6f);
      break;
    case Icon::Staff:
      strokeLine(p.second, {8, 30}, {22, 9}, 2.6f);
      fillDisc(p.main, 24, 8, 5.5f);
      fillDisc(p.gem, 24, 8, 2.8f);
      break;
    case Icon::Rod:
      strokeLine(p.second, {9, 28}, {23, 11}, 2.2f);
      poly(p.main, {{26, 4}, {29, 11}, {24, 15}, {19, 10}});
      if (fine) fillDisc(p.gem, 24, 10, 1.6f);
      break;
    case Icon::Fan:
      poly(p.main, {{8, 28}, {4, 10}, {12, 5}, {22, 4}, {30, 10}, {28, 18}});
      // Ribs fan out from the handle to x = 6, 12, 18, 24 and 30. The last one ends lower, at y =
      // 12, because the leaf's edge slopes down on that side.
      for (int i = 0; i < 5; ++i)
        strokeLine(p.second, {8, 28}, {6 + 6 * static_cast<float>(i), i == 4 ? 12.0f : 6.0f}, 0.9f);
      fillDisc(p.gem, 8, 28, 2);
      break;
    case Icon::Bow:
      // The bow is a chain of 21 discs from -1.1 to 1.1 radians on an ellipse around (7, 17). The
      // string below reuses those two end angles to meet the tips, and the gem at (25, 17) sits at
      // angle 0, the middle of the bow.
      for (int i = 0; i <= 20; ++i) {
        const float a = -1.1f + 2.2f * static_cast<float>(i) / 20;
        fillDisc(p.main, 7 + 18 * std::cos(a), 17 + 13 * std::sin(a), 1.7f);
      }
      strokeLine(p.second, {7 + 18 * std::cos(-1.1f), 17 + 13 * std::sin(-1.1f)},
                 {7 + 18 * std::cos(1.1f), 17 + 13 * std::sin(1.1f)}, 0.8f);
      if (fine) fillDisc(p.gem, 25, 17, 1.8f);
      break;
    case Icon::Axe:
      strokeLine(p.second, {8, 30}, {22, 6}, 2.4f);
      poly(p.main, {{18, 8}, {29, 5}, {31, 14}, {27, 21}, {21, 15}});
      if (fine) fillDisc(p.gem, 22, 11, 1.6f);
      break;
    case Icon::Glove:
      fillRoundedBox(p.main, {9, 12, 25, 27}, 4);
      // Fingers are 3.5 wide at a spacing of 4, leaving a half-pixel gap between them, and reach
      // down to 14 to merge with the palm, which starts at 12.
      for (int i = 0; i < 4; ++i)
        fillRoundedBox(p.main, {9 + 4 * static_cast<float>(i), 6, 12.5f + 4 * static_cast<float>(i), 14}, 1.6f);
      fillRoundedBox(p.second, {9, 25, 25, 31}, 1.5f);
      if (fine) fillDisc(p.gem, 17, 19, 2);
      break;
    case Icon::Robe:
      poly(p.main, {{12, 4}, {22, 4}, {31, 14}, {27, 17}, {25, 14}, {27, 31}, {7, 31}, {9, 14}, {7, 17}, {3, 14}});
      strokeLine(p.second, {17, 6}, {17, 31}, 1.5f);
      if (fine) fillDisc(p.gem, 17, 8, 2);
      break;
    case Icon::FightingClothes:
      poly(p.main, {{11, 4}, {23, 4}, {31, 12}, {27, 16}, {25, 13}, {25, 30}, {9, 30}, {9, 13}, {7, 16}, {3, 12}});
      fillRoundedBox(p.second, {9, 17, 25, 20}, 0.5f);
      poly(p.second, {{14, 4}, {17, 10}, {20, 4}});
      break;
    case Icon::Armour:
      poly(p.main, {{10, 4}, {24, 4}, {30, 9}, {27, 29}, {7, 29}, {4, 9}});
      fillRoundedBox(p.second, {6, 4, 12, 11}, 2);
      fillRoundedBox(p.second, {22, 4, 28, 11}, 2);
      strokeLine(p.second, {17, 12}, {17, 27}, 1.2f);
      if (fine) fillDiamond(p.gem, 17, 15, 3);
      break;
    case Icon::Mail:
      poly(p.main, {{10, 4}, {24, 4}, {31, 10}, {28, 30}, {6, 30}, {3, 10}});
      // Rows at 8, 16 and 24 shift right by 2, half the spacing, so the links are staggered like
      // bricks.
      for (int y = 8; y < 30; y += 4)
        for (int x = 7; x < 28; x += 4)
          fillDisc(p.second, static_cast<float>(x) + (y % 8 == 0 ? 2 : 0), static_cast<float>(y), 0.8f);
      break;
  }
}

// The colours of the parts: weapons are steel (tinted by the item) with a
// hilt in the item's colour; other things are the item's colour with a
// darker second material.
void paintIcon(Canvas& sheet, int id) {
  const ItemKind k = kindOf(id);
  Parts p;
  draw(p, k);
  // Relies on the order of Icon. Fan is left out and Glove comes after Axe, so both are coloured
  // like the other items.
  const bool weapon = k.icon >= Icon::Sword && k.icon <= Icon::Axe && k.icon != Icon::Fan;
  const Colour main = weapon ? mix(rgb(0xD8E0E8), k.colour, 0.3f) : k.colour;
  const Colour second = weapon ? shade(k.colour, -0.35f) : shade(k.colour, -0.45f);
  // A weapon's gem hashes the id with a second index, 1 where kindOf uses 0, so its hue does not
  // follow the hilt's.
  const Colour gem = weapon ? hue(latticeHash(id, 1, 207), 0.8f, 1.0f) : shade(k.colour, 0.7f);
  // The outline is made from the union of the parts, so one dark rim surrounds the whole icon; a
  // rim for each part would draw dark lines where they meet.
  Mask all = p.main;
  for (int y = 0; y < kItemIconSize; ++y)
    for (int x = 0; x < kItemIconSize; ++x) all.unite(x, y, std::max(p.second.at(x, y), p.gem.at(x, y)));
  const Rect r = itemIconRect(id);
  // Later layers cover earlier ones: rim, main body, second material, gem. Painting the rim any
  // later would hide the parts beneath it.
  sheet.paint(dilated(all, 1.0f), r.left, r.top, solid(rgb(0x0C0A08)));
  // The gradient is set in sheet coordinates, hence the offsets from `r`; this gives icons in
  // every row the same light top and dark foot.
  sheet.paint(p.main, r.left, r.top,
              verticalGradient(r.top + 3, r.bottom - 3, {shade(main, 0.45f), main, shade(main, -0.35f)}));
  sheet.paint(p.second, r.left, r.top, solid(second));
  sheet.paint(p.gem, r.left, r.top, solid(gem));
}
}  // namespace

PxrPicture itemIconSheet() {
  Canvas sheet = Canvas::transparent(kItemSheetWidth, kItemSheetHeight);
  for (int id = 0; id < kItemCount; ++id) paintIcon(sheet, id);
  PxrPicture out = toPxr(sheet, Keying::ColourKeyed);
  // Forces the corner pixel to the key colour after conversion, whatever the first icon left
  // there.
  out.at(0, 0) = 0;
  return out;
}

}  // namespace kestrel::forge::effects
