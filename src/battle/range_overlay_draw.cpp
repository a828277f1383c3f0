// The range overlay on the screen: marker tiles under the sprites, or
// behind the scenery that stands in front of their cells.
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/draw_list.h"
#include "battle/range_phase.h"
#include "map/stage_map.h"
#include "shell/display.h"
#include "shell/game_state.h"

namespace kestrel {

void StageMap::drawRangeOverlay(int allCells) {
  BattleScene* scene = battleShared.scene;
  // The overlay belongs to the player's orders.
  if (!inPlayerPhase() || !scene || !scene->partyUnitSelected()) return;
  int column = -1;
  int row = -1;
  scene->hoveredCell(column, row);
  drawRangeMarkers(planRangeOverlay(allCells, column, row, game.frameDeltaMs));
}

void StageMap::drawRangeMarkers(const std::vector<MarkerDraw>& markers) {
  Surface* target = display.drawTarget;
  Surface* tiles = appendage.sp_surface.get();
  if (!target || !tiles) return;
  BattleScene* scene = battleShared.scene;
  for (const MarkerDraw& m : markers) {
    if (!m.seeThrough) {
      // Copied at once, so every sprite lies over it.
      target->bltFast(m.screenX, m.screenY, *tiles, &m.source, true);
    } else if (scene) {
      const Rect dest{m.screenX, m.screenY, m.screenX + m.source.width(), m.screenY + m.source.height()};
      scene->queueDraw(kDrawSeeThrough, 0, m.source, dest, tiles);
    }
  }
}

}  // namespace kestrel
