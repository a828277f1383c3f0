// The large information box of a clicked enemy or allied unit: portrait,
// status, name, description and nine statistics. It keeps clear of the
// unit: to the right of a unit in the screen's left half, below one in its
// top half.
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/menu_places.h"
#include "media/text_draw.h"
#include "rules/stat_block.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

namespace layout = battle_layout;
namespace places = menu_places;

// What the box shows, from either kind of record. A statistic with a
// maximum (HP, MP) shows "value / maximum"; the others have -1 there.
struct LargeBoxFacts {
  int type = 0;
  int status = 0;
  const char* name = "";
  const char* description = "";
  int centreX = 0, centreY = 0;  // map pixels
  // Rows run level, HP, MP, attack, defence, intellect, resistance, agility, move, and are drawn
  // top to bottom in that order; column 0 holds the value, column 1 its maximum or -1.
  int numbers[9][2] = {};
};

// Null for a type outside the table, so the index never leaves it; callers must test the result
// before reading a name or description.
const UnitTypeInfo* typeInfo(int type) {
  return type >= 0 && type < kUnitTypeCount ? &UnitTypeTable[static_cast<std::size_t>(type)] : nullptr;
}

// An enemy's texts come only from the type table; with a type outside it the empty strings set by
// the struct remain.
LargeBoxFacts factsOf(const EnemyUnit& e) {
  LargeBoxFacts f;
  f.type = e.type;
  f.status = e.status;
  if (const UnitTypeInfo* info = typeInfo(e.type)) {
    f.name = info->name;
    f.description = info->description;
  }
  f.centreX = e.centreX;
  f.centreY = e.centreY;
  namespace s = enemy_stat;
  const auto& b = e.stats;
  const int numbers[9][2] = {{b[s::kLevel], -1},      {b[s::kHp], b[s::kMaxHp]}, {b[s::kMp], b[s::kMaxMp]},
                             {b[s::kAttack], -1},     {b[s::kDefence], -1},      {b[s::kIntellect], -1},
                             {b[s::kResistance], -1}, {b[s::kAgility], -1},      {b[s::kMove], -1}};
  // Built-in arrays cannot be assigned, so the 9 rows of 2 are copied as 18 consecutive ints; a
  // change in the number of rows has to change this count too.
  std::copy(&numbers[0][0], &numbers[0][0] + 18, &f.numbers[0][0]);
  return f;
}

// The unit's own texts win over the table's, and each falls back separately: a unit with a name
// but no description shows its own name above its type's description.
LargeBoxFacts factsOf(const Unit& u) {
  LargeBoxFacts f;
  f.type = u.character;
  f.status = u.status;
  const UnitTypeInfo* info = typeInfo(u.character);
  f.name = u.name ? u.name : info ? info->name : "";
  f.description = u.description ? u.description : info ? info->description : "";
  f.centreX = u.centerX;
  f.centreY = u.centerY;
  namespace s = stat;
  const auto& b = u.stats;
  const int numbers[9][2] = {{b[s::kLevel], -1},      {b[s::kHp], b[s::kMaxHp]}, {b[s::kMp], b[s::kMaxMp]},
                             {b[s::kAttack], -1},     {b[s::kDefence], -1},      {b[s::kIntellect], -1},
                             {b[s::kResistance], -1}, {b[s::kAgility], -1},      {b[s::kMove], -1}};
  std::copy(&numbers[0][0], &numbers[0][0] + 18, &f.numbers[0][0]);
  return f;
}

void drawFigures(Surface& target, int x, int y, const int (&numbers)[9][2]) {
  for (int k = 0; k < 9; ++k) {
    const int rowY = y + layout::kEnemyBoxNumberY + layout::kEnemyBoxNumberStep * k;
    // The pen is the x at which the next piece starts, so the slash and the maximum follow the
    // value however many digits it has.
    int pen = DrawNumber(target, x + layout::kEnemyBoxNumberX, rowY, numbers[k][0], 0);
    // Only a negative maximum means none: {35, 50} gives "35/50", {7, -1} gives "7", and a maximum
    // of 0 is still printed.
    if (numbers[k][1] < 0) continue;
    pen = DrawString(target, pen, rowY, "/", 0);
    DrawNumber(target, pen, rowY, numbers[k][1], 0);
  }
}

}  // namespace

void BattleMenu::drawLargeBox(Surface& target) {
  if (!clickedEnemy && !clickedAlly) return;
  if (!enemyBoxPicture.sp_surface) return;
  // The enemy wins if both are set; the first check above ensures that the ally is there when the
  // enemy is not.
  const LargeBoxFacts f = clickedEnemy ? factsOf(*clickedEnemy) : factsOf(*clickedAlly);
  int x = layout::kEnemyBoxX;
  int y = layout::kEnemyBoxY;
  // Centres are map pixels, so the scroll is taken off before comparing with the screen: a centre
  // at 500 with the map scrolled by 400 lies at 100. The two axes are tested separately, so the
  // box can shift on both, on one or on neither.
  if (f.centreX - static_cast<int>(scene_.map->scrollX) < kScreenWidth / 2) x += places::kLargeShiftX;
  if (f.centreY - static_cast<int>(scene_.map->scrollY) < kScreenHeight / 2) y += places::kLargeShiftY;
  // The background goes first, because everything after it is drawn on top at offsets from the
  // shifted corner.
  target.bltFast(x, y, *enemyBoxPicture.sp_surface, nullptr, true);
  drawPortrait(target, x + places::kLargePortraitX, y + places::kLargePortraitY, f.type);
  drawStatusIcon(target, x + places::kLargeStatusX, y + places::kLargeStatusY, f.status);
  DrawString(target, x + places::kLargeNameX, y + places::kLargeNameY, f.name, 0);
  DrawString(target, x + places::kLargeTextX, y + places::kLargeTextY, f.description, 0);
  drawFigures(target, x, y, f.numbers);
}

}  // namespace kestrel
