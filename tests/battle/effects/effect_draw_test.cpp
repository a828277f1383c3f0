// Drawing: the direct kinds straight onto the frame, cut at the screen's
// edges; the others queued among the sprites with their draw kind and
// depth; nothing from a missing picture or a frame its picture lacks.
#include <gtest/gtest.h>

#include "battle/effect_frames.h"
#include "effect_rig.h"

namespace kestrel {
namespace {

using testing::EffectTest;

class EffectDraw : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    look(100, 100);
    target().fill(nullptr, 0);
  }
  Surface& target() { return *rig.screen.drawTarget; }

  // The whole screen holds `source` of `sheet` at (x, y), cut at the
  // screen's edges, its colour-keyed pixels left out, and nothing else.
  void expectOnlyBlit(const Surface& sheet, const Rect& source, int x, int y) {
    const uint16_t key = static_cast<uint16_t>(*sheet.colorKey());
    int drawn = 0;
    for (int sy = 0; sy < 480; ++sy) {
      for (int sx = 0; sx < 640; ++sx) {
        const int u = source.left + sx - x, v = source.top + sy - y;
        uint16_t want = 0;
        if (u >= source.left && u < source.right && v >= source.top && v < source.bottom) {
          want = sheet.at(u, v) == key ? 0 : sheet.at(u, v);
          ++drawn;
        }
        ASSERT_EQ(target().at(sx, sy), want) << "at (" << sx << ", " << sy << ")";
      }
    }
    EXPECT_GT(drawn, 0);
  }
};

struct EdgeCase {
  const char* what;
  int screenX, screenY;
};
const EdgeCase kEdges[] = {
    {"inside", 300, 200},
    {"past the left edge", -10, 50},
    {"past the top", 200, -20},
    {"past the right edge", 620, 100},
    {"past the bottom", 100, 470},
    {"over the top-left corner", -5, -7},
    {"over the bottom-right corner", 630, 460},
};

TEST_F(EffectDraw, ADirectKindIsCutAtTheScreensEdges) {
  const Surface& sheet = *fx->numberPicture.sp_surface;
  for (const EdgeCase& c : kEdges) {
    SCOPED_TRACE(c.what);
    target().fill(nullptr, 0);
    fx->effects.clear();
    fx->spawn(100 + c.screenX, 100 + c.screenY, 0, 33);  // the miss mark, 42 x 26 from (0, 260)
    fx->draw();
    expectOnlyBlit(sheet, {0, 260, 42, 286}, c.screenX, c.screenY);
    EXPECT_TRUE(queued().empty());
  }
}

TEST_F(EffectDraw, AnEffectWhollyOffScreenIsSkipped) {
  // Each kind just past each edge by its own size: the miss mark (42 x 26,
  // direct), a flake (5 x 5, direct) and a label (114 x 62, queued).
  struct Sized {
    int kind, width, height;
  };
  for (const Sized& k : {Sized{33, 42, 26}, Sized{effect::kSnow, 5, 5}, Sized{24, 114, 62}}) {
    for (const auto& [x, y] : {std::pair{-k.width, 50}, {640, 50}, {50, -k.height}, {50, 480}}) {
      fx->spawn(100 + x, 100 + y, 0, k.kind);
      fx->effects.back().clock = 0;
    }
  }
  fx->draw();
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(target().at(x, y), 0);
  }
  EXPECT_TRUE(queued().empty());
  // One pixel further in, each shows.
  for (Effect& e : fx->effects) {
    if (e.x < 100) e.x += 1;
    if (e.x >= 740) e.x -= 1;
    if (e.y < 100) e.y += 1;
    if (e.y >= 580) e.y -= 1;
  }
  fx->draw();
  EXPECT_EQ(queued().size(), 4u);
  for (int x : {0, 639}) EXPECT_NE(target().at(x, 52), 0) << x;
  for (int y : {0, 479}) EXPECT_NE(target().at(52, y), 0) << y;
}

TEST_F(EffectDraw, ANumbersDigitsStandTenPixelsApart) {
  fx->spawn(100 + 319, 100 + 200, 2103, effect::kNumber);    // 103 in colour 1, from screen x 300
  fx->spawn(100 - 11 + 13, 100 + 300, 45, effect::kNumber);  // 45 from x -11: its 4 off the screen
  fx->draw();
  const Surface& sheet = *fx->numberPicture.sp_surface;
  // The middle of each digit of 103: colour 1's block at x 132, frame 0.
  const int digits[3] = {1, 0, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(target().at(300 + 10 * i + 5, 213), sheet.at(132 + 5, 26 * digits[i] + 13)) << i;
  }
  EXPECT_EQ(target().at(299, 213), 0);
  // Of 45, only the 5 shows, from x -1: cut by a column.
  EXPECT_EQ(target().at(0, 313), sheet.at(1, 26 * 5 + 13));
  EXPECT_EQ(target().at(5, 313), sheet.at(6, 26 * 5 + 13));
  EXPECT_EQ(target().at(10, 313), 0);
}

struct RequestCase {
  const char* what;
  int kind;
  int param;
  int drawKind;
  int depth;  // from the screen y
};
const RequestCase kRequests[] = {
    {"slash struck up", 0, 1, kDrawKeyed, 0},       {"slash struck down", 5, 2, kDrawKeyed, 0},
    {"arrow flying up", 12, 1, kDrawBlinking, -30}, {"arrow flying down", 12, 2, kDrawBlinking, 130},
    {"spark, facing 1", 15, 1, kDrawBlinking, -30}, {"bow flash", 18, 4, kDrawBlinking, 130},
    {"death burst", 21, 0, kDrawAdditive, 300},     {"lightning", 22, 0, kDrawScaled, 300},
    {"item sparkle", 23, 34, kDrawAdditive, 130},   {"label", 30, 0, kDrawKeyed, 130},
};

TEST_F(EffectDraw, TheOtherKindsAreQueuedByTheirDrawKindAndDepth) {
  fx->arrowTargetX = 900;
  fx->arrowTargetY = 900;
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.what);
    fx->effects.clear();
    fx->spawn(400, 350, c.param, c.kind);
    const Effect& e = only();
    const int sx = static_cast<int>(e.x) - 100, sy = static_cast<int>(e.y) - 100;
    fx->draw();
    const auto requests = queued();
    ASSERT_EQ(requests.size(), 1u);
    const DrawRequest& r = requests[0];
    EXPECT_EQ(r.kind, c.drawKind);
    EXPECT_EQ(r.depth, static_cast<uint32_t>(sy + c.depth + kDepthOffset));
    EXPECT_EQ(r.source, effectSource(e));
    EXPECT_EQ(r.dest, (Rect{sx, sy, sx + e.width, sy + e.height}));
    const Sprite& sheet = c.kind >= 23 ? fx->starPicture : fx->slashPicture;
    EXPECT_EQ(r.surface, sheet.sp_surface.get());
  }
  // A slash struck sideways is drawn at once, over everything.
  fx->effects.clear();
  fx->spawn(400, 350, 3, 0);
  fx->draw();
  EXPECT_TRUE(queued().empty());
  EXPECT_NE(target().at(400 - 82 - 100 + 38, 350 - 33 - 100 + 38), 0);
}

TEST_F(EffectDraw, TheCastingCircleIsQueuedToShowOverAFrozenScreen) {
  testing::writePicture(rig.files.path("magic/magicSp04.pxr"), testing::stripedPicture(2280, 90));
  fx->castCircle(400, 400, 4);  // at (366, 319), 120 x 90
  fx->draw();
  const auto requests = queued();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, kDrawOverFrozen);
  EXPECT_EQ(requests[0].depth, static_cast<uint32_t>(219 + 300 + kDepthOffset));
  EXPECT_EQ(requests[0].dest, (Rect{266, 219, 386, 309}));
  EXPECT_EQ(requests[0].surface, fx->circlePicture->sp_surface.get());
}

TEST_F(EffectDraw, AMissingPictureDrawsNothing) {
  fx->slashPicture.sp_surface.reset();
  fx->starPicture.sp_surface.reset();
  fx->spawn(400, 300, 3, 0);    // direct
  fx->spawn(400, 300, 0, 21);   // queued
  fx->spawn(400, 300, 0, 24);   // queued
  fx->castCircle(400, 300, 3);  // no ".\magic\magicSp03.pxr" in the folder
  ASSERT_EQ(fx->effects.size(), 4u);
  fx->draw();
  EXPECT_TRUE(queued().empty());
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(target().at(x, y), 0);
  }
  // The circle still plays its time and ends.
  for (int i = 0; i < 100 && fx->circleState == kCirclePlaying; ++i) update(30);
  EXPECT_EQ(fx->circleState, kCircleEnded);
}

TEST_F(EffectDraw, AFrameItsPictureDoesNotHoldIsNotDrawnWhateverTheKind) {
  // A circle sheet too narrow for its row's frames: 1000 wide holds eight
  // frames of 120.
  testing::writePicture(rig.files.path("magic/magicSp04.pxr"), testing::stripedPicture(1000, 90));
  fx->castCircle(400, 400, 4);
  fx->effects.front().clock = 7.5;
  fx->draw();
  EXPECT_EQ(queued().size(), 1u);
  fx->effects.front().clock = 8;
  fx->draw();
  EXPECT_TRUE(queued().empty());
  // A slash with no facing reaches before the sheet's first column.
  fx->effects.clear();
  fx->spawn(400, 300, 0, 0);
  fx->spawn(400, 300, 0, 6);
  fx->draw();
  EXPECT_TRUE(queued().empty());
}

}  // namespace
}  // namespace kestrel
