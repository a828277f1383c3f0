// Drawing the party's units: body, the zoom's rising circle, the
// hold-to-see bars, shadow, status icon, has-acted marker and the arrows of
// a unit choosing where to look.
#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/effect_layer.h"
#include "battle/party_actions.h"
#include "battle/party_list.h"
#include "battle/party_unit_rules.h"
#include "battle/scene_zoom.h"
#include "battle/stage_end.h"
#include "map/draw_list.h"
#include "media/blend_ops.h"
#include "rules/combat.h"

namespace kestrel {

namespace layout = battle_layout;

namespace {

// Compared with a strict greater-than against the menu's `holdTime`, so at exactly 200 the bars
// are still hidden.
constexpr int kHoldShowsAfterMs = 200;
constexpr int kBarsX = 36;  // the bars' place beside the unit's picture
constexpr int kBarsY = 6;
// These three depths are fixed, unlike a body's, which follows its screen row, so the bars of
// units on different rows share them.
constexpr int kBarFrameDepth = 800;
constexpr int kHpBarDepth = 810;
constexpr int kMpExpBarDepth = 820;

// The rectangle of w x h at (x, y).
Rect at(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// The edges are exclusive: a rectangle whose right edge is 0, or whose left edge equals the screen
// width, counts as off screen.
bool onScreen(const Rect& r) { return r.right > 0 && r.bottom > 0 && r.left < kScreenWidth && r.top < kScreenHeight; }


// Rounds towards zero, not down: 3.7 gives 3 and -0.6 gives 0.
int trunc(double v) { return static_cast<int>(v); }

}  // namespace

// The bounds are tested before the grid is indexed, row first; an empty grid also yields 0, which
// draws the unit as uncovered.
int PartyList::transeAt(int column, int row) const {
  const auto& grid = scene_.map->transeInfo;
  if (grid.empty() || column < 0 || row < 0 || column >= grid.rowLength() || row >= grid.rows()) return 0;
  return grid[row][column];
}

// A `Walk` is used, not a bare loop, because drawing can end a stay through `completeStay`. The
// walk has stepped past a unit before handing it out, and `removeUnit` moves it on if the
// following one goes.
void PartyList::draw() {
  Walk walk(*this);
  while (Unit* u = walk.next()) drawUnit(*u);
}

void PartyList::drawUnit(Unit& u) {
  // Set ahead of the early returns, so a unit that is off screen or has no picture still counts as
  // busy. Nothing here resets the flag.
  if (u.state != unit_state::kIdle) battleShared.unitsBusy = 1;  // step 1
  const int sx = trunc(u.x - scene_.map->scrollX);
  const int sy = trunc(u.y - u.lift - scene_.map->scrollY);
  // In these two states the picture replaces everything else, shadow and status icon included;
  // while a capture is requested the unit is not drawn at all.
  if (u.state == unit_state::kSpecialSmall || u.state == unit_state::kSpecialLarge) {
    if (!scene_.captureRequest) drawSpecial(u);
    return;
  }
  drawBody(u, sx, sy);                                          // steps 2, 3
  drawZoomCircle(u, sx, sy);                                    // step 4
  drawHoldBars(u, sx, sy);                                      // step 5
  drawShadow(u, sx, sy);                                        // step 6
  drawStatusIcon(u);                                            // step 7
  drawDoneMarker(u);                                            // step 8
  // Comes last because a click in it ends the state: the body above was drawn with the previous
  // facing, and the has-acted marker can appear from the next frame on.
  if (u.state == unit_state::kChoosingFacing) chooseFacing(u);  // step 9
}

void PartyList::drawBody(Unit& u, int sx, int sy) {
  if (u.state == unit_state::kCasting && scene_.captureRequest) return;
  if (!u.picture || !u.picture->sp_surface) return;
  const bool spellPlaying = scene_.effects && scene_.effects->circleState == kCircleTakenOver;
  const int column = bodyFrame(u.state, u.animClock, u.status, spellPlaying);
  const Rect dest = at(sx, sy, layout::kFrameWidth, layout::kFrameHeight);
  if (!onScreen(dest)) return;
  // Sheet rows follow the facing, 1 to 4 giving rows 0 to 3; a facing of 0 would cut above the
  // sheet.
  const Rect source = at(layout::kFrameWidth * column, layout::kFrameHeight * (u.facing - 1), layout::kFrameWidth,
                         layout::kFrameHeight);
  // Scenery in front of the cell shows the unit through it; a walker
  // passing by is seen through lower scenery too.
  const int transe = transeAt(u.col, u.row);
  int kind = kDrawKeyed;
  // Casting is tested first, so a caster blinks even behind scenery. With a value of 2 only a
  // walker is drawn see-through; from 3 on a standing unit is too.
  if (u.state == unit_state::kCasting) kind = kDrawBlinking;
  else if (transe >= (u.state == unit_state::kWalking ? 2 : 3)) kind = kDrawSeeThrough;
  // `sy` already has the lift taken off, so adding it twice sorts the unit below its ground row:
  // at y 200, lift 30 and no scroll, `sy` is 170 and the depth 230.
  scene_.queueDraw(kind, sy + trunc(2 * u.lift), source, dest, u.picture->sp_surface.get());
}

void PartyList::drawZoomCircle(const Unit& u, int sx, int sy) {
  if (scene_.zoomStage != kZoomWaitForPan || u.state != unit_state::kSpecialZoom) return;
  Surface* circle = scene_.map->stname.sp_surface.get();
  if (!circle) return;
  int frame = trunc(scene_.zoomClock);
  // The clock may run outside the strip; the first or last frame is then held.
  if (frame < 0) frame = 0;
  if (frame >= layout::kZoomCircleFrames) frame = layout::kZoomCircleFrames - 1;
  const int w = layout::kZoomCircleFrameWidth, h = layout::kZoomCircleFrameHeight;
  scene_.queueDraw(kDrawAdditive, 0, at(w * frame, 0, w, h), at(sx - 21, sy + 14, w, h), circle);
}

void PartyList::drawHoldBars(const Unit& u, int sx, int sy) {
  const BattleMenu* menu = scene_.menu.get();
  // The test on `selected` concerns the whole list: one selected unit hides the bars of all.
  if (!menu || menu->holdTime <= kHoldShowsAfterMs || selected) return;
  if (menu->hoverUnit || menu->hoverEnemy || menu->clickedAlly || menu->clickedEnemy) return;
  Surface* strips = menu->messagePicture.sp_surface.get();
  if (!strips) return;
  const int x = sx + kBarsX, y = sy + kBarsY;
  scene_.queueDraw(kDrawKeyed, kBarFrameDepth, layout::kBarFrame,
                   at(x, y, layout::kBarFrame.width(), layout::kBarFrame.height()), strips);
  // Each bar is cut from its strip; one of no width is not drawn.
  const auto bar = [&](int depth, int top, int width, int rowY) {
    if (width <= 0) return;
    scene_.queueDraw(kDrawKeyed, depth, at(layout::kBarLeft, top, width, layout::kBarHeight),
                     at(x, rowY, width, layout::kBarHeight), strips);
  };
  // Placing and restoring a unit raise both maxima to at least 1, so these widths are not worked
  // out from a maximum of 0.
  bar(kHpBarDepth, layout::kHpBarTop, holdBarWidth(u.stats[stat::kHp], u.stats[stat::kMaxHp]), y);
  bar(kMpExpBarDepth, layout::kMpBarTop, holdBarWidth(u.stats[stat::kMp], u.stats[stat::kMaxMp]), y + 4);
  bar(kMpExpBarDepth, layout::kExpBarTop, expBarWidth(u.stats[stat::kExp]), y + 8);
}

void PartyList::drawShadow(const Unit& u, int sx, int sy) {
  // The shadow is painted straight onto the draw target at this moment, while the body waits in
  // the draw queue.
  Surface* target = scene_.screen().drawTarget;
  Surface* shadow = shadowPicture.sp_surface.get();
  if (!target || !shadow) return;
  // The flyer's shadow stays on the ground beneath it, a row higher.
  const int x = sx + layout::kCellAnchorX + 11;
  const int y = u.character == kFlyingCharacter ? trunc(u.y - scene_.map->scrollY) + layout::kCellAnchorY + 17
                                                : sy + layout::kCellAnchorY + 18;
  DrawShadow(*target, at(x, y, layout::kShadowWidth, layout::kShadowHeight), 0, 0, *shadow);
}

void PartyList::drawStatusIcon(const Unit& u) {
  // A negative first frame means the status has no icon.
  const int base = layout::statusIconFirst(u.status);
  Surface* sheet = scene_.effects ? scene_.effects->slashPicture.sp_surface.get() : nullptr;
  if (base < 0 || !sheet) return;
  const int frame = base + trunc(u.statusClock);
  const int w = layout::kStatusIconWidth, h = layout::kStatusIconHeight;
  const Rect source = at(w * (frame % layout::kStatusIconsPerRow),
                         layout::kStatusIconTop + h * (frame / layout::kStatusIconsPerRow), w, h);
  // A frozen unit's icon sits lower, over its body.
  const double above = u.status == kStatusFrozen ? 5 : -15;
  const int tx = trunc(u.x + 25 - scene_.map->scrollX);
  const int ty = trunc(u.y - u.lift - scene_.map->scrollY + above);
  // Without lift, the icon's depth is about 35 above the body's (-15 + 50), or 55 when frozen (5 +
  // 50).
  scene_.queueDraw(kDrawKeyed, ty + 50, source, at(tx, ty, w, h), sheet);
}

void PartyList::drawDoneMarker(const Unit& u) {
  Surface* sheet = scene_.effects ? scene_.effects->slashPicture.sp_surface.get() : nullptr;
  if (!u.done || u.state != unit_state::kIdle || !sheet) return;
  // The remainder makes the animation loop, however far the clock has run.
  const int frame = trunc(u.doneClock) % layout::kDoneMarkerFrames;
  const Rect source = at(layout::kDoneMarkerLeft + layout::kDoneMarkerWidth * frame, layout::kDoneMarkerTop,
                         layout::kDoneMarkerWidth, layout::kDoneMarkerHeight);
  const int mx = trunc(u.centerX - 15 - scene_.map->scrollX);
  const int my = trunc(u.centerY + 15 - scene_.map->scrollY);
  const Rect dest = at(mx, my, layout::kDoneMarkerWidth, layout::kDoneMarkerHeight);
  if (transeAt(u.col, u.row) < 3) scene_.queueDraw(kDrawKeyed, my - 10, source, dest, sheet);
  else scene_.queueDraw(kDrawSeeThrough, my + 5, source, dest, sheet);
}

void PartyList::chooseFacing(Unit& u) {
  const int ax = trunc(u.centerX - 42 - scene_.map->scrollX);
  const int ay = trunc(u.y - 15 - scene_.map->scrollY);
  const Rect dest = at(ax, ay, layout::kArrowWidth, layout::kArrowSheetHeight);
  // Leaving here also skips the click below, so a stay cannot be completed while the arrows are
  // wholly off screen.
  if (!onScreen(dest) || !scene_.menu) return;
  // The arrows' centre lies at (41, 30) inside them.
  u.facing = facingToCursor(u.facing, scene_.menu->cursorX - ax - 41, scene_.menu->cursorY - ay - 30);
  // Without the arrow picture the facing still follows the cursor and the click still counts.
  if (Surface* arrows = arrowPicture.sp_surface.get()) {
    // The facing itself picks the column, without the 1 that the body's row takes off.
    const Rect source = at(layout::kArrowWidth * u.facing, 0, layout::kArrowWidth, layout::kArrowSheetHeight);
    scene_.queueDraw(transeAt(u.col, u.row) >= 3 ? kDrawSeeThrough : kDrawKeyed, ay + 50, source, dest, arrows);
  }
  if (leftClicked()) completeStay(u);
}

// Ends a stay with the same three closing calls, in the same order, as `finishAction`, but also
// keeps the chosen facing as the resting one and marks the unit as having acted.
void PartyList::completeStay(Unit& u) {
  // Used up first, so the click that confirms the facing is not also taken for another order.
  consumeClick();
  u.state = unit_state::kIdle;
  // `mapClicks` ignores the map unless this is 1.
  acceptClicks = 1;
  u.restFacing = u.facing;
  if (selected == &u) selected = nullptr;
  pickUpTreasure(&u);
  checkStageEnd();
  poisonTick(&u);
  // Set last, so the treasure, stage-end and poison steps run before the unit counts as having
  // acted.
  u.done = 1;
}

}  // namespace kestrel
