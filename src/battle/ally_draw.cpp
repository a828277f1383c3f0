// Drawing the allied units: each on screen is queued with its type sheet's
// frame for its state and facing, by the enemies' frame rules (the allied
// states are theirs).
#include "battle/ally_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_rules.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

int transeAt(const StageMap& map, int column, int row) {
  if (!map.contains(column, row) || map.transeInfo.empty()) return 0;
  return map.transeInfo[row][column];
}

int facingRow(int facing) { return facing >= 1 && facing <= 4 ? facing - 1 : 0; }

bool offScreen(int sx, int sy, int width, int height) {
  return sx + width <= 0 || sy + height <= 0 || sx >= kScreenWidth || sy >= kScreenHeight;
}

}  // namespace

void AllyList::draw() {
  forEach([&](Unit& u) {
    if (u.state != 0) battleShared.unitsBusy = 1;
    drawAlly(u);
  });
}

void AllyList::drawAlly(Unit& u) {
  const Sprite* picture = u.picture;
  if (!picture || !picture->sp_surface) return;
  const int sx = static_cast<int>(u.x - scene_.map->scrollX);
  const int sy = static_cast<int>(u.y - u.lift - scene_.map->scrollY);
  if (offScreen(sx, sy, u.frameWidth, u.frameHeight)) return;
  const int column = enemySheetColumn(u.state, u.animClock, u.status, UnitTypeTable[u.character].noWeapon != 0);
  const int row = facingRow(u.facing);
  const Rect source{u.frameWidth * column, u.frameHeight * row, u.frameWidth * (column + 1), u.frameHeight * (row + 1)};
  const Rect dest{sx, sy, sx + u.frameWidth, sy + u.frameHeight};
  const int kind = enemyDrawKind(u.state, transeAt(*scene_.map, u.col, u.row));
  scene_.queueDraw(kind, sy + static_cast<int>(2 * u.lift), source, dest, picture->sp_surface.get());
}

}  // namespace kestrel
