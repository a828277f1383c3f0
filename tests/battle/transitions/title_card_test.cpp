// The stage's title card: its name's frames, the condition panels with one
// or two lines, when it lets the script go on, and a card shown again after
// its pictures were released.
#include <gtest/gtest.h>

#include "battle/menu/menu_rig.h"
#include "map/map_pictures.h"
#include "transition_rig.h"

namespace kestrel {
namespace {

using testing::TransitionRig;
namespace layout = transition_layout;

TEST(TitleCard, TheNameRunsThroughItsFramesAndStopsAtTheFifth) {
  TransitionRig r;
  testing::SoundLog sounds(r.rig);
  startTransition(transition_mode::kTitleCard);
  TransitionRig::skipStrips();
  const Surface& name = *r.scene->map->stname.sp_surface;
  struct Case {
    double clock;
    int frame;
  };
  for (const Case& c : {Case{0.5, 0}, Case{2.9, 2}, Case{4.0, 4}, Case{6.5, 4}, Case{7.9, 4}}) {
    transition.animClock = c.clock;
    r.frame(0);
    EXPECT_EQ(r.shown(layout::kNameX + 100, layout::kNameY + 30), name.at(100, 91 * c.frame + 30)) << c.clock;
  }
  EXPECT_EQ(r.musicStops, 1) << "the music stops once";
  EXPECT_EQ(sounds.played(), std::vector<int>{64});
}

// Runs a title card of the rig's stage to its end.
void runCard(TransitionRig& r) {
  startTransition(transition_mode::kTitleCard);
  int frames = 0;
  while (transition.transitionBusy == 1 || transition.animClock < 8) {
    r.frame(16);
    ASSERT_LT(++frames, 2000);
  }
}

TEST(TitleCard, ThePanelsOpenOneOrTwoConditionLines) {
  struct Case {
    int stage;
    int victoryLines, defeatLines;
  };
  // Stage 1: victory rows 1 and 2, defeat 21 and 22; stage 2: rows 3 and 21 alone.
  for (const Case& c : {Case{1, 2, 2}, Case{2, 1, 1}}) {
    SCOPED_TRACE(c.stage);
    TransitionRig r(c.stage);
    runCard(r);
    const StageRecord& s = StageTable[static_cast<std::size_t>(c.stage)];
    EXPECT_EQ(transition.panelWidth1, 280);
    EXPECT_EQ(transition.panelWidth2, 280);
    struct Panel {
      int y, lines;
      std::array<int32_t, 2> rows;
      int headerTop;
    };
    for (const Panel& p : {Panel{240, c.victoryLines, s.victoryRows, 0}, Panel{370, c.defeatLines, s.defeatRows, 50}}) {
      EXPECT_EQ(r.shown(400, p.y + 10), r.conditions(40, p.headerTop + 10)) << "header at " << p.y;
      EXPECT_EQ(r.shown(400, p.y + 45), r.conditions(40, map_pictures::conditionRowTop(p.rows[0]) + 5)) << p.y;
      if (p.lines == 2) {
        EXPECT_EQ(r.shown(400, p.y + 70), r.conditions(40, map_pictures::conditionRowTop(p.rows[1]) + 5)) << p.y;
      }
      const int edge = p.y + 40 + 25 * p.lines;
      EXPECT_EQ(r.shown(400, edge + 2), r.conditions(40, 42)) << "the lower edge under " << p.lines << " lines";
    }
  }
}

TEST(TitleCard, TheScriptIsHeldUntilTheDefeatLinesAreOpen) {
  TransitionRig r(2);
  startTransition(transition_mode::kTitleCard);
  while (transition.panelDone2 == 0) {
    r.frame(16);
    ASSERT_EQ(transition.transitionBusy, 1) << "clock " << transition.animClock;
  }
  // One line opens at 40 pixels per clock unit: 25 pixels take 0.625.
  const double done = transition.panelDone2;
  while (transition.transitionBusy == 1) {
    r.frame(16);
    ASSERT_LT(transition.animClock, done + 0.7);
  }
  EXPECT_GE(transition.animClock, done + 0.625);
}

TEST(TitleCard, ShownAgainAfterItsPicturesWereReleasedItDrawsOnlyTheBattle) {
  TransitionRig r;
  runCard(r);
  startTransition(transition_mode::kTitleCardOut);
  EXPECT_EQ(r.scene->map->allCondition.sp_surface, nullptr);
  ASSERT_NE(r.scene->map->stname.sp_surface, nullptr);
  EXPECT_EQ(r.scene->map->stname.width, 142 * 15) << "the name's slot holds the circle";
  r.runEffect();
  r.frame();
  EXPECT_EQ(r.scene->state, kScenePlay);
  // A resumed stage's card: no name, no panels, and still an end.
  r.scene->map->stname.sp_surface.reset();
  runCard(r);
  for (const auto& [x, y] : {std::pair{100, 80}, std::pair{400, 250}, std::pair{400, 420}})
    EXPECT_EQ(r.shown(x, y), r.newPicture(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace kestrel
