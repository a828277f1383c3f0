// The settings window's buttons at their inclusive edges, what each does
// to the running battle, and the fast edge scroll it gives.
#include <gtest/gtest.h>

#include "battle/scene_states.h"
#include "menu_rig.h"

namespace kestrel {
namespace {

using testing::MenuRig;

// The settings as one row of four values.
struct Settings {
  int music, sound, fast, direct;
  bool operator==(const Settings&) const = default;
};
Settings current() {
  return {battleSettings.music, battleSettings.soundEffects, battleSettings.fastScroll, battleSettings.directDrawing};
}

// Every row is one press in a fresh battle. Rows that start from off try the buttons that switch a
// setting on, rows that start from on those that switch it off, so a hit must change one value and
// a miss none. The music-on button, for example, takes x 299 to 341 and y 200 to 217, while 298
// and 218 leave everything off.
TEST(MenuSettings, ButtonsWorkOnTheirEdgesAndNotBeyond) {
  struct Case {
    int x, y;
    Settings from, want;
  };
  const Settings on{1, 1, 1, 1}, off{0, 0, 0, 0};
  const Case cases[] = {
      {299, 200, off, {1, 0, 0, 0}},
      {341, 217, off, {1, 0, 0, 0}},
      {298, 200, off, off},
      {341, 218, off, off},
      {359, 200, on, {0, 1, 1, 1}},
      {401, 217, on, {0, 1, 1, 1}},
      {402, 217, on, on},
      {358, 210, on, on},
      {299, 220, off, {0, 1, 0, 0}},
      {341, 237, off, {0, 1, 0, 0}},
      {359, 220, on, {1, 0, 1, 1}},
      {401, 237, on, {1, 0, 1, 1}},
      {297, 241, off, {0, 0, 1, 0}},
      {360, 258, off, {0, 0, 1, 0}},
      {296, 241, off, off},
      {363, 241, on, {1, 1, 0, 1}},
      {426, 258, on, {1, 1, 0, 1}},
      {427, 258, on, on},
      {297, 260, off, {0, 0, 0, 1}},
      {360, 277, off, {0, 0, 0, 1}},
      {363, 260, on, {1, 1, 1, 0}},
      {426, 277, on, {1, 1, 1, 0}},
      {426, 278, on, on},
      {361, 250, off, off},  // between the scroll buttons
  };
  for (const Case& c : cases) {
    MenuRig m;
    // All four are written after the rig is built, so no row depends on what an earlier click left
    // in the shared settings.
    battleSettings.music = c.from.music, battleSettings.soundEffects = c.from.sound;
    battleSettings.fastScroll = c.from.fast, battleSettings.directDrawing = c.from.direct;
    std::vector<bool> musicCalls;
    battleHost.setMusic = [&](bool playing) { musicCalls.push_back(playing); };
    m.menu->state = menu_state::kSettings;
    m.cursorAt(c.x, c.y);
    m.frame(10, 0, 0, true);
    EXPECT_EQ(current(), c.want) << c.x << "," << c.y;
    // A music click must also reach the host exactly once with the new state, true for on and
    // false for off.
    if (c.want.music != c.from.music) {
      EXPECT_EQ(musicCalls, std::vector<bool>{c.want.music == 1}) << c.x << "," << c.y;
    }
    // Neither a hit nor a miss closes the window.
    EXPECT_EQ(m.menu->state, menu_state::kSettings);
  }
}

TEST(MenuSettings, ScrollSpeedAndDrawTargetChangeInTheRunningBattle) {
  MenuRig m;
  Screen& screen = m.scene->screen();
  m.menu->state = menu_state::kSettings;
  m.cursorAt(300, 250);  // fast
  m.leftClick();
  EXPECT_EQ(m.scene->map->scrollSpeed, 1.5);
  m.cursorAt(400, 265);  // direct drawing off
  m.leftClick();
  // Without direct drawing the battle draws to the work surface, with it to the back buffer, so a
  // pointer to the old target goes stale when this setting changes.
  EXPECT_EQ(screen.drawTarget, screen.workSurface.get());
  m.cursorAt(300, 265);
  m.leftClick();
  EXPECT_EQ(screen.drawTarget, screen.backBuffer.get());
  m.cursorAt(400, 250);  // slow
  m.leftClick();
  EXPECT_EQ(m.scene->map->scrollSpeed, 0.5);
}

TEST(MenuSettings, FastScrollMovesTheEdgeScrollOneAndAHalfPixelsAMillisecond) {
  MenuRig m;
  m.menu->state = menu_state::kSettings;
  m.cursorAt(300, 250);
  m.leftClick();
  m.frame(10, 0, 0, false, true);  // close the window
  ASSERT_EQ(m.menu->state, menu_state::kIdle);
  // A frame with the buttons up, so the press that closed the window is not carried into the
  // scrolling frames.
  m.frame();
  m.cursorAt(639, 240);
  m.frame();  // the edge test returns scroll right from here on
  // Read once the edge is already scrolling, so the difference covers one frame alone: 1.5 * 20 ms
  // = 30 pixels.
  const double before = m.scene->map->scrollX;
  m.frame(20);
  EXPECT_DOUBLE_EQ(m.scene->map->scrollX - before, 30.0);
}

TEST(MenuSettings, TheQuitDialogsButtonsEndTheBattleOrClose) {
  struct Case {
    int x, y;
    bool quits;
    uint8_t state;
  };
  // The left button takes x 280 to 329 and quits, the right one x 349 to 398 and only closes, both
  // for y 247 to 263. A miss must leave the dialog open.
  const Case cases[] = {
      {280, 247, true, menu_state::kIdle},  {329, 263, true, menu_state::kIdle},  {330, 255, false, menu_state::kQuit},
      {280, 264, false, menu_state::kQuit}, {349, 247, false, menu_state::kIdle}, {398, 263, false, menu_state::kIdle},
      {399, 250, false, menu_state::kQuit},
  };
  for (const Case& c : cases) {
    MenuRig m;
    bool quit = false;
    battleHost.quitToTitle = [&] { quit = true; };
    m.menu->state = menu_state::kQuit;
    m.cursorAt(c.x, c.y);
    m.frame(10, 0, 0, true);
    EXPECT_EQ(quit, c.quits) << c.x << "," << c.y;
    EXPECT_EQ(m.menu->state, c.state) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace kestrel
