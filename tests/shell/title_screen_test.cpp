#include "shell/title_screen.h"

#include <gtest/gtest.h>


#include "media/input.h"
#include "platform/fatal_error.h"
#include "shell/display.h"
#include "shell/game_state.h"
#include "support/display_rig.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel {
namespace {

TEST(TitleMenu, EntryHitTestAtItsEdges) {
  struct Case {
    int x, y, entry;
  };
  const Case cases[] = {
      {68, 255, kTitleNewGame}, {68, 285, kTitleNewGame}, {68, 286, kTitleNone}, {68, 294, kTitleNone},
      {68, 295, kTitleLoadGame}, {225, 375, kTitleExit}, {226, 375, kTitleNone}, {67, 255, kTitleNone},
      {100, 254, kTitleNone}, {100, 335, kTitleReplayOpening}, {100, 405, kTitleExit}, {100, 406, kTitleNone},
  };
  for (const auto& c : cases) EXPECT_EQ(titleEntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST(TitleMenu, HoverSoundOncePerArrivalFromNoEntry) {
  // New game, stay, the gap, Load game, stay: two sounds.
  const int path[] = {kTitleNone, kTitleNewGame, kTitleNewGame, kTitleNone, kTitleLoadGame, kTitleLoadGame};
  int hover = 0, sounds = 0;
  for (int entry : path) sounds += titleHoverSound(entry, hover);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(hover, 1);
}

class TitleFrames : public ::testing::Test {
 protected:
  explicit TitleFrames() : rig(options()) {
    testing::makeDisplay(rig);
    PxrPicture title = makePxrPicture(640, 480, 0x0421);
    PxrPicture menu = testing::patternPicture(157, 150);
    menu.at(0, 0) = 0;  // the key
    testing::writePicture(rig.folder() / "menu" / "sa.pxr", title);
    testing::writePicture(rig.folder() / "menu" / "sa_revert.pxr", menu);
    game.input = std::make_unique<Input>();
    screen = std::make_unique<TitleScreen>();
  }
  static HeadlessOptions options() { return {}; }

  void frame(int dx = 0, int dy = 0) {
    rig.backend().beginFrame();
    game.input->Update();
    game.input->mouseDX = dx;
    game.input->mouseDY = dy;
    screen->Frame();
  }

  testing::HeadlessRig rig;
  std::unique_ptr<TitleScreen> screen;
};

// The title is drawn whole and its menu picture cut at fixed rows: a picture
// of another size (a 1 x 1 title showed garbage) is a damaged file.
TEST(TitlePictures, APictureOfAnotherSizeIsFatalNamingItsSize) {
  struct Case {
    const char* file;
    int width, height;
    const char* message;
    const char* cause;
  };
  const Case cases[] = {
      {"sa.pxr", 1, 1, "sa Surface creat faild", "is 1 x 1, the game needs 640 x 480"},
      {"sa.pxr", 640, 481, "sa Surface creat faild", "is 640 x 481, the game needs 640 x 480"},
      {"sa_revert.pxr", 157, 149, "sa_revert Surface creat faild", "is 157 x 149, the game needs 157 x 150"},
  };
  for (const Case& c : cases) {
    testing::HeadlessRig rig;
    testing::makeDisplay(rig);
    testing::writePicture(rig.folder() / "menu" / "sa.pxr", makePxrPicture(640, 480));
    testing::writePicture(rig.folder() / "menu" / "sa_revert.pxr", makePxrPicture(157, 150));
    const auto file = rig.folder() / "menu" / c.file;
    testing::writePicture(file, makePxrPicture(c.width, c.height));
    try {
      TitleScreen title;
      ADD_FAILURE() << c.file << " of " << c.width << " x " << c.height << " was taken";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.detail(), file.string() + ": " + c.cause);
    }
  }
}

TEST_F(TitleFrames, CursorIsClampedAndCutAtTheRightEdge) {
  frame(1000, 1000);
  EXPECT_EQ(screen->cursorX, 610);
  EXPECT_EQ(screen->cursorY, 450);
  // The arrow's first 30 columns are drawn, nothing past the screen.
  const uint16_t title = display.backBuffer->at(0, 0);
  EXPECT_NE(display.backBuffer->at(639, 451), title);
  frame(-1000, -1000);
  EXPECT_EQ(screen->cursorX, 0);
  EXPECT_EQ(screen->cursorY, 0);
}

// The largest motions the input reports: doubled, they still clamp to the
// edges (the backends hold every read within the limit).
TEST_F(TitleFrames, CursorClampsTheLargestMotions) {
  constexpr int32_t kMax = kMouseMotionLimit;
  constexpr int32_t kMin = -kMouseMotionLimit;
  frame(kMax, kMax);
  EXPECT_EQ(screen->cursorX, 610);
  EXPECT_EQ(screen->cursorY, 450);
  frame(kMin, kMin);
  EXPECT_EQ(screen->cursorX, 0);
  EXPECT_EQ(screen->cursorY, 0);
}

TEST_F(TitleFrames, HighlightDrawnOnlyWhileOnAnEntry) {
  // From (320, 240) to (100, 300): dx -110, dy +30 in doubled mickeys.
  frame(-110, 30);
  ASSERT_EQ(titleEntryAt(screen->cursorX, screen->cursorY), kTitleLoadGame);
  EXPECT_EQ(titleShared.menuHover, 1);
  EXPECT_NE(display.backBuffer->at(200, 300), display.backBuffer->at(300, 300)) << "Load game is lit";
  frame(0, -6);  // into the gap above it
  EXPECT_EQ(titleShared.menuHover, 0);
  EXPECT_EQ(display.backBuffer->at(200, 300), display.backBuffer->at(300, 300));
}

TEST_F(TitleFrames, ExitReleasesInputAndSoundsAndAsksToClose) {
  frame(-126, 77);  // (68, 394): Exit
  ASSERT_EQ(titleEntryAt(screen->cursorX, screen->cursorY), kTitleExit);
  rig.backend().beginFrame();
  game.input->Update();
  game.input->leftButton = 0x80;
  screen->Frame();
  EXPECT_FALSE(game.input);
  EXPECT_TRUE(game.closeRequested);
  screen->Frame();  // a frame through the emptied slots does nothing harmful
}

}  // namespace
}  // namespace kestrel
