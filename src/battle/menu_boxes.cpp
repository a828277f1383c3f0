// The information boxes: the small box of the unit or enemy resting under
// the cursor (also the roster's card), and the large box of a clicked enemy
// or allied unit with its description and statistics.
#include <algorithm>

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

// A bar's width in its 100-pixel strip: never past either end, whatever
// the value (poison can leave HP below 0).
int barWidth(int value, int maximum) {
  if (maximum <= 0) return 0;
  return std::clamp(static_cast<int>(100LL * value / maximum), 0, 100);
}

void drawBar(Surface& target, const Sprite& picture, int x, int y, const Rect& strip, int width) {
  if (!picture.sp_surface || width <= 0) return;
  const Rect source{strip.left, strip.top, strip.left + width, strip.bottom};
  target.bltFast(x, y, *picture.sp_surface, &source, true);
}


const UnitTypeInfo* typeInfo(int type) {
  return type >= 0 && type < kUnitTypeCount ? &UnitTypeTable[static_cast<std::size_t>(type)] : nullptr;
}

const char* unitName(const Unit& unit) {
  if (unit.name) return unit.name;
  const UnitTypeInfo* info = typeInfo(unit.character);
  return info ? info->name : "";
}

}  // namespace

void BattleMenu::drawPortrait(Surface& target, int x, int y, int type) {
  if (!portraits || !portraits->sp_surface) return;
  const Rect face = layout::portraitRect(type);
  target.bltFast(x, y, *portraits->sp_surface, &face, true);
}

void BattleMenu::drawStatusIcon(Surface& target, int x, int y, int status) {
  const int frame = layout::statusIconFirst(status);
  if (frame < 0 || !scene_.effects || !scene_.effects->slashPicture.sp_surface) return;
  const int left = layout::kStatusIconWidth * (frame % layout::kStatusIconsPerRow);
  const int top = layout::kStatusIconTop + layout::kStatusIconHeight * (frame / layout::kStatusIconsPerRow);
  const Rect icon{left, top, left + layout::kStatusIconWidth, top + layout::kStatusIconHeight};
  target.bltFast(x, y, *scene_.effects->slashPicture.sp_surface, &icon, true);
}

// A party or allied unit's card: portrait, name, level, HP and MP bars and
// numbers, the has-acted marker and the status icon.
void BattleMenu::drawUnitCard(Surface& target, int x, int y, const Unit& unit, bool lit) {
  if (!unitBoxPicture.sp_surface) return;
  const int left = lit ? layout::kUnitBoxLitOffset : 0;
  const Rect box{left, 0, left + layout::kUnitBoxWidth, layout::kUnitBoxHeight};
  target.bltFast(x, y, *unitBoxPicture.sp_surface, &box, true);
  drawPortrait(target, x + places::kPortraitX, y + places::kPortraitY, unit.character);
  DrawString(target, x + places::kNameX, y + places::kNameY, unitName(unit), 0);
  DrawNumber(target, x + places::kLevelX, y + places::kLevelY, unit.stats[stat::kLevel], 0);
  drawBar(target, unitBoxPicture, x + places::kHpBarX, y + places::kHpBarY, layout::kHpStrip,
          barWidth(unit.stats[stat::kHp], unit.stats[stat::kMaxHp]));
  drawBar(target, unitBoxPicture, x + places::kMpBarX, y + places::kMpBarY, layout::kMpStrip,
          barWidth(unit.stats[stat::kMp], unit.stats[stat::kMaxMp]));
  DrawNumber(target, x + places::kHpNumberX, y + places::kHpNumberY, unit.stats[stat::kHp], 0);
  DrawNumber(target, x + places::kMpNumberX, y + places::kMpNumberY, unit.stats[stat::kMp], 0);
  if (unit.done && scene_.effects && scene_.effects->slashPicture.sp_surface) {
    const Rect marker{layout::kDoneMarkerLeft, layout::kDoneMarkerTop,
                      layout::kDoneMarkerLeft + layout::kDoneMarkerWidth,
                      layout::kDoneMarkerTop + layout::kDoneMarkerHeight};
    target.bltFast(x + places::kDoneMarkerX, y + places::kDoneMarkerY, *scene_.effects->slashPicture.sp_surface,
                   &marker, true);
  }
  drawStatusIcon(target, x + places::kCardStatusX, y + places::kCardStatusY, unit.status);
}

// An enemy's card in the small box: the same places from its own block.
void BattleMenu::drawEnemyCard(Surface& target, int x, int y, const EnemyUnit& enemy) {
  if (!unitBoxPicture.sp_surface) return;
  const Rect box{0, 0, layout::kUnitBoxWidth, layout::kUnitBoxHeight};
  target.bltFast(x, y, *unitBoxPicture.sp_surface, &box, true);
  drawPortrait(target, x + places::kPortraitX, y + places::kPortraitY, enemy.type);
  if (const UnitTypeInfo* info = typeInfo(enemy.type))
    DrawString(target, x + places::kNameX, y + places::kNameY, info->name, 0);
  DrawNumber(target, x + places::kLevelX, y + places::kLevelY, enemy.stats[enemy_stat::kLevel], 0);
  drawBar(target, unitBoxPicture, x + places::kHpBarX, y + places::kHpBarY, layout::kHpStrip,
          barWidth(enemy.stats[enemy_stat::kHp], enemy.stats[enemy_stat::kMaxHp]));
  drawBar(target, unitBoxPicture, x + places::kMpBarX, y + places::kMpBarY, layout::kMpStrip,
          barWidth(enemy.stats[enemy_stat::kMp], enemy.stats[enemy_stat::kMaxMp]));
  DrawNumber(target, x + places::kHpNumberX, y + places::kHpNumberY, enemy.stats[enemy_stat::kHp], 0);
  DrawNumber(target, x + places::kMpNumberX, y + places::kMpNumberY, enemy.stats[enemy_stat::kMp], 0);
  drawStatusIcon(target, x + places::kCardStatusX, y + places::kCardStatusY, enemy.status);
}

// The small box sits on the side of the screen away from the cursor.
void BattleMenu::drawSmallBox(Surface& target) {
  const int x = cursorX < 320 ? layout::kUnitBoxRightX : layout::kUnitBoxLeftX;
  if (hoverUnit) {
    drawUnitCard(target, x, layout::kUnitBoxY, *hoverUnit, false);
  } else if (hoverEnemy) {
    drawEnemyCard(target, x, layout::kUnitBoxY, *hoverEnemy);
  }
}

}  // namespace kestrel
