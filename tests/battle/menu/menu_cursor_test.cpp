// The cursor: its edge test and the scroll state it returns, the states in
// which the menu leaves the scene alone, and where each shape is drawn.
#include <gtest/gtest.h>

#include "battle/scene_states.h"
#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;

// Each row starts the cursor at (x, y) and gives one frame's mouse movement, which counts double:
// 300 + 2 x 3 = 306 and 240 - 2 x 2 = 236. The result is clamped to 0..639 and 0..479, and only
// the outermost pixel scrolls, so 638 and 1 still show the arrow. In the corners down beats right,
// left beats down and up beats left.
TEST(MenuCursor, TheEdgeTestMovesClampsAndScrolls) {
  struct Case {
    int x, y, dx, dy;
    int wantX, wantY, shape;
    int8_t scroll;
  };
  const Case cases[] = {
      {300, 240, 3, -2, 306, 236, cursor_shape::kArrow, kScenePlay},
      {637, 240, 1, 0, 639, 240, cursor_shape::kScrollRight, kSceneScrollRight},  // 639 itself scrolls
      {636, 240, 1, 0, 638, 240, cursor_shape::kArrow, kScenePlay},
      {300, 470, 0, 9, 300, 479, cursor_shape::kScrollDown, kSceneScrollDown},
      {2, 240, -1, 0, 0, 240, cursor_shape::kScrollLeft, kSceneScrollLeft},
      {1, 240, 0, 0, 1, 240, cursor_shape::kArrow, kScenePlay},
      {300, 1, 0, -1, 300, 0, cursor_shape::kScrollUp, kSceneScrollUp},
      // Corners: the later test wins.
      {630, 470, 10, 10, 639, 479, cursor_shape::kScrollDown, kSceneScrollDown},
      {5, 5, -10, -10, 0, 0, cursor_shape::kScrollUp, kSceneScrollUp},
      {5, 470, -10, 10, 0, 479, cursor_shape::kScrollLeft, kSceneScrollLeft},
  };
  MenuRig m;
  for (const Case& c : cases) {
    // A new menu is inactive, and its first update would return kScenePlay even at an edge, so the
    // state is set before the edge test is tried.
    m.menu->state = menu_state::kIdle;
    m.cursorAt(c.x, c.y);
    m.input.mouseDX = c.dx;
    m.input.mouseDY = c.dy;
    EXPECT_EQ(m.menu->update(kScenePlay), c.scroll) << c.x << "," << c.y;
    EXPECT_EQ(m.menu->cursorX, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(m.menu->cursorY, c.wantY) << c.x << "," << c.y;
    EXPECT_EQ(m.menu->cursorShape, c.shape) << c.x << "," << c.y;
  }
}

// For the listed scene states update() hands back what it was given. A scroll state is kept too
// while the script holds the battle or the spells are busy, and is worked out afresh only when
// neither does.
TEST(MenuCursor, PansSpellsAndTheScriptKeepTheSceneState) {
  MenuRig m;
  m.menu->state = menu_state::kBanner;
  for (int8_t s : {kScenePan, kSceneQuake, kSceneFrozen, kSceneWait, kSceneWaitThenPan, kSceneTransition}) {
    EXPECT_EQ(m.menu->update(s), s);
  }
  // The cursor rests on the right edge while scrolling down is passed in, so a kept state and a
  // newly tested one give different answers.
  m.cursorAt(639, 240);
  m.menu->state = menu_state::kIdle;
  battleHost.scriptInBattle = false;
  EXPECT_EQ(m.menu->update(kSceneScrollDown), kSceneScrollDown);
  battleHost.scriptInBattle = true;
  // The script flag alone is not enough: with the spells not idle the scene state still passes
  // through.
  m.scene->spells->idle = 0;
  EXPECT_EQ(m.menu->update(kSceneScrollDown), kSceneScrollDown);
  m.scene->spells->idle = 1;
  EXPECT_EQ(m.menu->update(kSceneScrollDown), kSceneScrollRight);
  EXPECT_EQ(m.menu->state, menu_state::kIdle) << "the menu's state did not move while it waited";
}

// The first update only moves the menu from inactive to idle. The cursor is already at 639, yet no
// scroll is returned, as the edge test does not run in that update.
TEST(MenuCursor, TheInactiveMenuGoesIdleOnceTheBattleRuns) {
  MenuRig m;
  m.cursorAt(639, 240);
  EXPECT_EQ(m.menu->update(kScenePlay), kScenePlay);
  EXPECT_EQ(m.menu->state, menu_state::kIdle);
}

// Where shape `shape`'s frame lands for a cursor at (x, y): each drawn
// pixel is the frame's pixel at the same offset.
TEST(MenuCursor, ShapesAreDrawnWhereTheyPointAndCutAtTheEdges) {
  struct Case {
    int x, y, shape;
    bool waiting;
    int drawnX, drawnY, width, height;
  };
  // The right and down shapes are drawn 30 pixels before the cursor, so at 639 the frame starts at
  // 609 and 31 of its 32 columns fit. The arrow starts at the cursor itself, and at (620, 460)
  // only 20 x 20 pixels remain on the screen.
  const Case cases[] = {
      {100, 100, cursor_shape::kArrow, false, 100, 100, 32, 36},
      {639, 200, cursor_shape::kScrollRight, false, 609, 200, 31, 36},
      {200, 479, cursor_shape::kScrollDown, false, 200, 449, 32, 31},
      {620, 460, cursor_shape::kArrow, false, 620, 460, 20, 20},
      {100, 100, cursor_shape::kArrow, true, 100, 100, 32, 36},
  };
  for (const Case& c : cases) {
    MenuRig m;
    battleHost.scriptWaiting = c.waiting;
    m.cursorAt(c.x, c.y);
    m.menu->cursorShape = c.shape;
    m.target().fill(nullptr, 0);
    m.menu->draw();
    // A waiting script overrides cursorShape when drawing. Frames lie side by side on the sheet,
    // 32 pixels apart.
    const int frame = c.waiting ? cursor_shape::kWaiting : c.shape;
    const Surface& sheet = *m.menu->cursorPicture.sp_surface;
    EXPECT_EQ(m.target().at(c.drawnX + 5, c.drawnY + 5), sheet.at(32 * frame + 5, 5)) << c.x << "," << c.y;
    EXPECT_EQ(m.target().at(c.drawnX + c.width - 1, c.drawnY + c.height - 1),
              sheet.at(32 * frame + c.width - 1, c.height - 1))
        << c.x << "," << c.y;
    // The column just past the frame must keep the 0 it was filled with. Frames cut at the right
    // edge end at 640, where there is no such column to read.
    if (c.drawnX + c.width < 640) {
      EXPECT_EQ(m.target().at(c.drawnX + c.width, c.drawnY + 5), 0) << c.x;
    }
  }
}

}  // namespace
}  // namespace kestrel
