// The mouse cursor, drawn last over everything: its shape's frame, moved
// back from the edge it scrolls towards so that the whole arrow shows, and
// the waiting shape while the stage script has the battle.
#include <algorithm>

#include "battle/battle_menu.h"
#include "battle/battle_picture_layout.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"

namespace kestrel {

namespace {
namespace layout = battle_layout;
// The right and down scroll shapes point at the edge from 30 pixels off.
constexpr int kEdgeShapeShift = 30;
}  // namespace

void BattleMenu::drawCursor(Surface& target) {
  if (!cursorPicture.sp_surface) return;
  const int shape = battleHost.scriptWaiting ? cursor_shape::kWaiting : cursorShape;
  int x = cursorX;
  int y = cursorY;
  if (shape == cursor_shape::kScrollRight) x -= kEdgeShapeShift;
  if (shape == cursor_shape::kScrollDown) y -= kEdgeShapeShift;
  // Cut at the right and bottom edges; the blit takes only whole rectangles.
  const int width = std::min(layout::kCursorWidth, target.width() - x);
  const int height = std::min(layout::kCursorHeight, target.height() - y);
  if (width <= 0 || height <= 0 || x < 0 || y < 0) return;
  const int left = layout::kCursorWidth * shape;
  const Rect frame{left, 0, left + width, height};
  target.bltFast(x, y, *cursorPicture.sp_surface, &frame, true);
}

}  // namespace kestrel
