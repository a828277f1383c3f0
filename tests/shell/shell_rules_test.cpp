/*
 * Checks stage numbering, music repeats and click detection without drawing anything. The stage
 * rules are plain functions of a number. The music tests start a track, feed RepeatMusic elapsed
 * milliseconds and read from the headless backend what plays; the input test replays scripted
 * events frame by frame.
 */
#include <gtest/gtest.h>

#include "media/input.h"
#include "media/music_player.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/shell.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

TEST(NextStage, SkipsNumbersThatAreNoStage) {
  // A gap can be wider than one number: 55 passes over 56 and 57.
  const std::pair<int, int> cases[] = {{1, 2}, {4, 6}, {10, 12}, {55, 58}, {59, 61}, {66, 68}, {87, 90}, {13, 15}};
  for (auto [stage, next] : cases) EXPECT_EQ(NextStageAfter(stage), next) << stage;
}

TEST(LateStory, FollowsTheStageNumber) {
  // No single threshold fits: 55 is late, 59 and 66 are not, 67 is again.
  const std::pair<int, bool> cases[] = {{31, false}, {32, true}, {55, true}, {59, false}, {66, false}, {67, true}, {68, true}};
  for (auto [stage, late] : cases) EXPECT_EQ(isLateStory(stage), late) << stage;
}

TEST(MusicRepeat, RestartsOnlyAfterMoreThanTheTrackLength) {
  testing::HeadlessRig rig;
  game.music = std::make_unique<MusicPlayer>();
  StartMusic(2);
  EXPECT_EQ(rig.backend().playingTrack(), 2);
  // Silences the backend but leaves the game's track set, so only a restart can make it report 2
  // again.
  rig.backend().stop();
  RepeatMusic(93000);
  EXPECT_EQ(game.musicElapsedMs, 93000) << "exactly 93000 ms does not restart track 2";
  EXPECT_EQ(rig.backend().playingTrack(), 0);
  // 93001 ms passes the limit, which restarts the track and the count.
  RepeatMusic(1);
  EXPECT_EQ(game.musicElapsedMs, 0);
  EXPECT_EQ(rig.backend().playingTrack(), 2);

  StartMusic(5);
  for (int i = 0; i < 26; ++i) RepeatMusic(1000);
  EXPECT_EQ(game.musicElapsedMs, 26000);
  RepeatMusic(1);
  EXPECT_EQ(game.musicElapsedMs, 0) << "the game-over track repeats every 26 seconds";
}

TEST(MusicRepeat, TracksOutsideTheTableAndTrackOneNeverRepeat) {
  testing::HeadlessRig rig;
  game.music = std::make_unique<MusicPlayer>();
  for (int track : {1, 23, 200, -4}) {
    StartMusic(track);
    EXPECT_EQ(rig.backend().playingTrack(), 0) << "no such music track plays nothing: " << track;
    RepeatMusic(1000);
    RepeatMusic(1000);
    EXPECT_EQ(rig.backend().playingTrack(), 0) << track;
  }
}

TEST(Input, AClickIsTheFirstFrameOfAPress) {
  HeadlessOptions o;
  // The button is held from frame 2 until its release in frame 6, yet counts as one click.
  o.script = {ScriptEvent::button(2, true, true), ScriptEvent::button(6, false, true), ScriptEvent::key(3, 0x38, true)};
  testing::HeadlessRig rig(o);
  Input input;
  int clicks = 0;
  for (int frame = 1; frame <= 8; ++frame) {
    rig.backend().beginFrame();
    input.Update();
    clicks += input.leftClicked();
    if (frame == 3) {  // left Alt went down this frame
      EXPECT_TRUE(input.IsKeyDown(0x38));
      EXPECT_FALSE(input.IsKeyDown(0xB8)) << "right Alt has its own code";
      EXPECT_FALSE(input.prevKeys[0x38] & 0x80);
    }
    // prevKeys trails by one frame: the key pressed in frame 3 appears there in frame 4.
    if (frame == 4) {
      EXPECT_TRUE(input.prevKeys[0x38] & 0x80);
    }
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kestrel
