// Drawing the enemies: each on screen is queued with its sheet's frame for
// its state and facing, the special attack's picture in its place, or a
// demon's body picture; a demon's own states run here first.
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/enemy_list.h"
#include "battle/enemy_rules.h"
#include "battle/script_link.h"
#include "rules/super_attack_table.h"
#include "rules/unit_type_table.h"

namespace kestrel {

namespace {

constexpr int kSpecialDepth = 20;  // the special's picture lies over the unit's place

// A cell off the map and a map without this table both give 0. The table is indexed by row first,
// then column.
int transeAt(const StageMap& map, int column, int row) {
  if (!map.contains(column, row) || map.transeInfo.empty()) return 0;
  return map.transeInfo[row][column];
}

// Facings 1 to 4 pick sheet rows 0 to 3, so facing 3 cuts from row 2. Any other value falls back
// to row 0, which keeps the source rectangle on the sheet's four rows.
int facingRow(int facing) { return facing >= 1 && facing <= 4 ? facing - 1 : 0; }

// A picture that only touches an edge counts as off: 40 pixels wide at sx = -40 shows nothing, at
// -39 one column still shows.
bool offScreen(int sx, int sy, int width, int height) {
  return sx + width <= 0 || sy + height <= 0 || sx >= kScreenWidth || sy >= kScreenHeight;
}

}  // namespace

void EnemyList::draw() {
  for (EnemyUnit* e = sentinel.next; e != &sentinel;) {
    // Read before the demon's step, because that step may delete the enemy and its links with it.
    EnemyUnit* next = e->next;
    // Tested before a demon's step, so a demon whose state returns to 0 in this very call still
    // counts as busy for this frame. The loop only raises the flag.
    if (e->state != 0) battleShared.unitsBusy = 1;
    if (isDemon(e->type)) {
      demonStep(*e);  // may free it
      // Unlinking points the next node's `prev` past a freed enemy, so this tells whether it is
      // still listed without reading the enemy itself. It also works for the last one, whose next
      // is the sentinel.
      if (next->prev == e) drawDemon(*e);
    } else {
      drawEnemy(*e);
    }
    e = next;
  }
}

void EnemyList::drawEnemy(EnemyUnit& e) {
  if (specialState(e.state)) return drawSpecial(e);
  const Sprite* picture = pictures.get(e.type);
  if (!picture || !picture->sp_surface) return;
  const int sx = static_cast<int>(e.posX - scene_.map->scrollX);
  const int sy = static_cast<int>(e.posY - e.altitude - scene_.map->scrollY);
  if (offScreen(sx, sy, e.width, e.height)) return;
  const int column = enemySheetColumn(e.state, e.animClock, e.status, UnitTypeTable[e.type].noWeapon != 0);
  const int row = facingRow(e.facing);
  const Rect source{e.width * column, e.height * row, e.width * (column + 1), e.height * (row + 1)};
  const Rect dest{sx, sy, sx + e.width, sy + e.height};
  const int kind = enemyDrawKind(e.state, transeAt(*scene_.map, e.cellX, e.cellY));
  // sy already has the altitude taken off, so adding it twice puts the depth below the ground
  // position. With posY 200, altitude 30 and no scroll, the picture is at 170 and its depth is
  // 230.
  scene_.queueDraw(kind, sy + static_cast<int>(2 * e.altitude), source, dest, picture->sp_surface.get());
}

void EnemyList::drawDemon(EnemyUnit& e) {
  // The same index `loadBody` fills, so only a demon's type may come here.
  const Sprite* picture = bossPicture[static_cast<std::size_t>(e.type - kSmallDemon)].get();
  if (!picture || !picture->sp_surface) return;
  const int sx = static_cast<int>(e.posX - scene_.map->scrollX);
  const int sy = static_cast<int>(e.posY - e.altitude - scene_.map->scrollY);
  if (offScreen(sx, sy, e.width, e.height)) return;
  const int column = bodyColumn(e.state, e.animClock);
  const int row = bodyRowOf(e.state);
  const Rect source{e.width * column, e.height * row, e.width * (column + 1), e.height * (row + 1)};
  const Rect dest{sx, sy, sx + e.width, sy + e.height};
  // A demon's cast (18) is passed on as state 7, so it gets the draw kind of that state.
  const int kind = enemyDrawKind(e.state == 18 ? 7 : e.state, transeAt(*scene_.map, e.cellX, e.cellY));
  scene_.queueDraw(kind, sy + static_cast<int>(2 * e.altitude), source, dest, picture->sp_surface.get());
}

void EnemyList::drawSpecial(EnemyUnit& e) {
  const Sprite* picture = specialPicture.get();
  if (scene_.captureRequest || !picture || !picture->sp_surface) return;
  // Checked before `specialFrame` is asked for the row, since the index may name no special.
  if (specialIndex < 0 || specialIndex >= kSpecialCount) return;
  const SpecialFrame& f = specialFrame(specialIndex, story.lateStory);
  // The clock is cut to a whole frame: 2.7 shows frame 2, whose strip starts at 2 * f.width.
  const int n = static_cast<int>(e.animClock);
  // A frame beyond the picture is not drawn.
  if (n < 0 || (n + 1) * f.width > picture->sp_surface->width() || f.height > picture->sp_surface->height()) return;
  const int sx = f.dx + static_cast<int>(e.posX - scene_.map->scrollX);
  const int sy = f.dy + static_cast<int>(e.posY - scene_.map->scrollY);
  const int kind = e.state == 12 ? 0 : 4;
  // Altitude counts in the depth but not in sx and sy, so the picture stays at ground height.
  const int depth = static_cast<int>(e.posY - e.altitude - scene_.map->scrollY) + kSpecialDepth;
  scene_.queueDraw(kind, depth, Rect{n * f.width, 0, (n + 1) * f.width, f.height},
                   Rect{sx, sy, sx + f.width, sy + f.height}, picture->sp_surface.get());
}

}  // namespace kestrel
