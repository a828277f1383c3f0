// The story figures on the screen: the body queued by depth, the shadow on
// the ground beneath it, and the overhead mark.
#include "battle/actor_frames.h"
#include "battle/actor_list.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/effect_layer.h"
#include "battle/party_list.h"
#include "map/draw_list.h"
#include "media/blend_ops.h"

namespace kestrel {

namespace {
int trunc(double v) { return static_cast<int>(v); }
Rect at(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
}  // namespace

// A figure outside the loaded map stands on nothing that covers it.
int ActorList::transeAt(int column, int row) const {
  const StageMap* map = scene_.map.get();
  if (!map || map->transeInfo.empty() || !map->contains(column, row)) return 0;
  const auto& grid = map->transeInfo;
  if (column >= grid.rowLength() || row >= grid.rows()) return 0;
  return grid[row][column];
}

void ActorList::draw() {
  if (frozen()) return;
  for (const Actor* a = actors_.next; a != &actors_; a = a->next)
    if (a->state != 4) drawActor(*a);
}

void ActorList::drawActor(const Actor& a) {
  const StageMap& map = *scene_.map;
  const int sx = trunc(a.posX - map.scrollX);
  const int sy = trunc(a.posY - a.altitude - map.scrollY);
  if (sx >= kScreenW || sx + a.width < 0 || sy >= kScreenH || sy + a.height < 0) return;
  const int frame = actorFrameNumber(a);
  if (frame >= 0 && a.picture && a.picture->sp_surface) {
    // Scenery in front of the cell covers a walker sooner than a figure
    // standing still.
    const int transe = transeAt(a.cellX, a.cellY);
    const bool seeThrough = a.state == 1 ? transe >= 2 : transe >= 3;
    scene_.queueDraw(seeThrough ? kDrawSeeThrough : kDrawKeyed, sy + trunc(2 * a.altitude),
                     actorFrameRect(a.character, frame), at(sx, sy, a.width, a.height), a.picture->sp_surface.get());
  }
  drawShadow(a, sx, sy);
  drawMark(a);
}

// A flyer's shadow stays on the ground under its cell.
void ActorList::drawShadow(const Actor& a, int sx, int sy) {
  Surface* target = scene_.screen().drawTarget;
  Surface* shadow = scene_.party ? scene_.party->shadowPicture.sp_surface.get() : nullptr;
  if (!target || !shadow) return;
  const int ground = actorFlies(a.character) ? trunc(a.posY - scene_.map->scrollY) : sy;
  const Rect dest =
      at(sx + a.offsetX + 13, ground + a.offsetY + 17, battle_layout::kShadowWidth, battle_layout::kShadowHeight);
  DrawShadow(*target, dest, 0, 0, *shadow);
}

void ActorList::drawMark(const Actor& a) {
  if (!isOverheadMark(a.mark)) return;
  Surface* strip = scene_.effects ? scene_.effects->slashPicture.sp_surface.get() : nullptr;
  if (!strip) return;
  const StageMap& map = *scene_.map;
  const int frame = trunc(a.markClock) + 2 * a.mark - 40;
  const int x = trunc(a.centreX - 25 - map.scrollX);
  const int y = trunc(a.height + a.posY - 88 - a.altitude - map.scrollY);
  scene_.queueDraw(kDrawKeyed, y + 50, markStripFrame(frame), at(x, y, kMarkWidth, kMarkHeight), strip);
}

}  // namespace kestrel
