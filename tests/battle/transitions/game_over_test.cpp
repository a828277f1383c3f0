// The game-over screen's three choices and the fades of a choice box and
// of a new map.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/menu/menu_rig.h"
#include "media/bmp.h"
#include "support/damaged_files.h"
#include "transition_rig.h"

namespace kestrel {
namespace {

using testing::TransitionRig;

// Plays the game-over transition to its end before each test, so that a test begins with the
// screen standing and its choices open. The unit placed first gives the clearing something to
// remove.
class GameOver : public ::testing::Test {
 protected:
  void SetUp() override {
    battleHost.newGame = [this] { ++newGames; };
    battleHost.quitGame = [this] { ++quits; };
    ASSERT_NE(r.scene->party->addPartyUnit(2, 2, 0, 2), nullptr);
    startTransition(transition_mode::kGameOver);
    r.runEffect();
  }
  // Sets the menu's cursor directly and clicks in frames of 0 ms, so no time passes. The rig's
  // frame() zeroes the mouse movement, which keeps the cursor where it was put.
  void clickAt(int x, int y) {
    r.scene->menu->cursorX = x;
    r.scene->menu->cursorY = y;
    r.click(0);
  }

  TransitionRig r;
  int newGames = 0, quits = 0, loads = 0;
};

TEST_F(GameOver, TheGameOverTrackPlaysAndTheFieldIsCleared) {
  EXPECT_EQ(r.tracks, std::vector<int>{5});
  EXPECT_EQ(r.musicStops, 1);
  EXPECT_TRUE(r.scene->party->empty()) << "the field is cleared once the screen stands";
  // 1 is the cell's value without an occupant, so the clearing frees the map cell along with the
  // unit.
  EXPECT_EQ(r.scene->map->terrain[2][2], 1);
}

TEST(GameOverPicture, TheBitmapBecomesTheNewPictureOnlyWhenItIsTheScreensSize) {
  struct Case {
    int width, height;
    bool shown;
  };
  for (const Case& c : {Case{640, 480, true}, Case{3, 2, false}}) {
    TransitionRig r;
    const RgbImage image{c.width, c.height, std::vector<uint8_t>(static_cast<size_t>(c.width * c.height * 3), 0x60)};
    testing::writeBytes(r.rig.files.path("menu/gameover.bmp"), encodeBmp24(image));
    // Read before the transition starts, because the bitmap may replace this picture while it
    // runs.
    const uint16_t before = r.newPicture(400, 300);
    startTransition(transition_mode::kGameOver);
    r.runEffect();
    const Sprite bitmap(".\\menu\\gameover.bmp");
    // The 3 x 2 bitmap loads too, so it is its size that keeps it off the screen. The bitmap has
    // one colour throughout, so (10, 10) can stand for (400, 300).
    ASSERT_TRUE(bitmap.sp_surface);
    if (c.shown) EXPECT_EQ(r.shown(400, 300), bitmap.sp_surface->at(10, 10)) << c.width;
    else EXPECT_EQ(r.shown(400, 300), before) << c.width;
  }
}

TEST_F(GameOver, EachChoiceIsTakenOnItsEdgesAndNotJustOutside) {
  struct Case {
    int x, y;
    int choice;  // 0: nothing
  };
  // The bounds are inclusive: the first choice takes x 19 to 174 and y 47 to 73, so (18, 60) and
  // (175, 60) miss it by one pixel. Each row gives two opposite corners, then a point just past
  // the left, right, top and bottom edge.
  const Case cases[] = {
      {19, 47, 1},   {174, 73, 1},  {18, 60, 0},   {175, 60, 0},  {100, 46, 0},  {100, 74, 0},
      {65, 93, 2},   {218, 118, 2}, {64, 100, 0},  {219, 100, 0}, {150, 92, 0},  {150, 119, 0},
      {111, 139, 3}, {265, 164, 3}, {110, 150, 0}, {266, 150, 0}, {200, 138, 0}, {200, 165, 0},
  };
  testing::SoundLog sounds(r.rig);
  for (const Case& c : cases) {
    newGames = quits = loads = 0;
    sounds.clear();
    // Answering false keeps loadScreenOpen at 0, so the next case's click reaches the choices
    // again.
    battleHost.openSaveScreen = [this](int mode) {
      EXPECT_EQ(mode, 18) << "the load screen";
      ++loads;
      return false;
    };
    clickAt(c.x, c.y);
    EXPECT_EQ(newGames, c.choice == 1) << c.x << "," << c.y;
    EXPECT_EQ(loads, c.choice == 2) << c.x << "," << c.y;
    EXPECT_EQ(quits, c.choice == 3) << c.x << "," << c.y;
    EXPECT_EQ(sounds.heard(37), c.choice != 0) << c.x << "," << c.y;
    EXPECT_EQ(transition.loadScreenOpen, 0);
    EXPECT_EQ(r.scene->state, kSceneTransition);
  }
}

TEST_F(GameOver, TheChoiceUnderTheCursorIsLitFromTheBarPicture) {
  const Surface& bar = *r.scene->loadingBar.sp_surface;
  for (const transition_layout::Choice& c : transition_layout::kChoices) {
    r.scene->menu->cursorX = c.left;
    r.scene->menu->cursorY = c.bottom;
    r.frame(0);
    EXPECT_EQ(r.shown(c.x + 100, c.y + 50), bar.at(c.sourceX + 100, 50));
    EXPECT_EQ(r.shown(c.x + 170, c.y + 5), bar.at(c.sourceX + 170, 5));
  }
  // The choices end at x 265 at the furthest, so 400 is off all three and the plain picture must
  // be back.
  r.scene->menu->cursorX = 400;
  r.frame(0);
  EXPECT_EQ(r.shown(11 + 100, 39 + 50), r.newPicture(111, 89));
}

TEST_F(GameOver, TheLoadChoiceOpensTheLoadScreenOnlyWhenThereIsOne) {
  clickAt(100, 100);
  EXPECT_EQ(transition.loadScreenOpen, 0) << "no load screen yet";
  battleHost.openSaveScreen = [](int) { return true; };
  // The screen runs with the battle's cursor each frame until it closes.
  std::vector<std::pair<int, int>> cursors;
  bool open = true;
  battleHost.saveScreenFrame = [&](int x, int y) {
    cursors.emplace_back(x, y);
    return open;
  };
  clickAt(100, 100);
  EXPECT_EQ(transition.loadScreenOpen, 1);
  // While it shows, no choice is lit or taken.
  clickAt(100, 60);
  // (100, 60) lies on the new-game choice, so the counter would have risen had the click reached
  // it.
  EXPECT_EQ(newGames, 0);
  ASSERT_FALSE(cursors.empty());
  EXPECT_EQ(cursors.back(), std::make_pair(100, 60));
  open = false;  // a right click, or a slot chosen
  r.frame(0);
  EXPECT_EQ(transition.loadScreenOpen, 0);
  EXPECT_EQ(newGames, 0) << "the click that closed it chose nothing";
}

TEST(ChoiceFade, TheFadeOutStartsTheFadeInWhichEndsInTheBattle) {
  TransitionRig r;
  startTransition(transition_mode::kChoiceFadeOut);
  int frames = 0;
  // runEffect() would run past this point, since the fade-in takes over with transitionBusy still
  // 1. The loop watches the mode instead.
  while (transition.transitionMode == transition_mode::kChoiceFadeOut) {
    r.frame(16);
    ASSERT_LT(++frames, 100);
  }
  // At 16 ms a frame this allows 52 to 54 frames, which is 832 to 864 ms.
  EXPECT_NEAR(frames * 16, 850, 20);
  EXPECT_EQ(r.shown(100, 100), 0) << "faded to black";
  EXPECT_EQ(transition.transitionMode, transition_mode::kFadeIn);
  EXPECT_EQ(transition.transitionBusy, 1);
  r.frame(16);
  EXPECT_NE(r.shown(100, 100), 0) << "the battle comes up out of the black";
  r.runEffect();
  EXPECT_EQ(r.scene->state, kScenePlay);
  EXPECT_EQ(r.shown(500, 400), r.newPicture(500, 400)) << "the battle faded in whole";
}

TEST(ScriptFade, TheStageEndsFadeOutStopsOnBlackAndHandsNothingOn) {
  TransitionRig r;
  startTransition(transition_mode::kFadeOut);
  r.runEffect();
  // Ten more frames show that nothing follows once the effect is over. The rig's script starts at
  // 23, so finding 23 at the end means it was handed no new state.
  for (int i = 0; i < 10; ++i) r.frame(16);
  EXPECT_EQ(transition.transitionMode, transition_mode::kFadeOut);
  EXPECT_EQ(r.scene->state, kSceneTransition);
  EXPECT_EQ(r.script.state, 23);
}

}  // namespace
}  // namespace kestrel
