// Story figures on the screen: the body's request by state and the cover of
// its cell, the flyer's shadow on the ground, what lies off the screen, and
// the figures frozen while the script holds the battle.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"

namespace kestrel::testing {
namespace {

// Puts figures into a chosen state, place or altitude and checks what they then queue for drawing.
// Bodies come back as draw requests, found by the surface of the figure's picture, while a flyer's
// shadow is painted straight onto the draw target and is checked by its pixels. Most values are
// written directly into the figure; the last test steps moving figures instead, with a script that
// stops and releases them.
constexpr int kPlayerFigure = 3;

class ActorDraw : public ActorTest {
 protected:
  // The result points into requests and is valid only while that vector lives; it is null when no
  // body was queued. Figures of one character share a surface, so the first match wins.
  const DrawRequest* bodyOf(const std::vector<DrawRequest>& requests, const Actor& a) {
    for (const DrawRequest& r : requests)
      if (r.surface == a.picture->sp_surface.get()) return &r;
    return nullptr;
  }
};

TEST_F(ActorDraw, TheBodyIsSeenThroughCoverSoonerWhileWalking) {
  build();
  struct Case {
    int state, transe, kind;
  } cases[] = {{0, 1, kDrawKeyed},      {0, 2, kDrawKeyed},  {0, 3, kDrawSeeThrough}, {1, 1, kDrawKeyed},
               {1, 2, kDrawSeeThrough}, {10, 2, kDrawKeyed}, {10, 3, kDrawSeeThrough}};
  actors().addActor(3, 4, kWalker, 2);
  Actor& a = newest();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.state << " transe " << c.transe);
    // Row comes first here: this is column 3, row 4, the figure's own cell.
    scene->map->transeInfo[4][3] = static_cast<uint8_t>(c.transe);
    a.state = static_cast<int8_t>(c.state);
    const std::vector<DrawRequest> requests = drawn();
    const DrawRequest* body = bodyOf(requests, a);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->kind, c.kind);
    EXPECT_EQ(body->source, actorFrameRect(kWalker, actorFrameNumber(a)));
    EXPECT_EQ(body->dest, (Rect{168, 168, 224, 224}));
    EXPECT_EQ(body->depth, static_cast<uint32_t>(168 + kDepthOffset));
  }
}

TEST_F(ActorDraw, AFigureOffTheMapReadsNoCoverAndOneOffTheScreenIsNotDrawn) {
  build();
  // A cover of 3 everywhere, so a value read from any map cell would show as see-through.
  for (int r = 0; r < scene->map->height; ++r)
    for (int c = 0; c < scene->map->width; ++c) scene->map->transeInfo[r][c] = 3;
  actors().addActor(11, 9, kWalker, 2);
  Actor& a = newest();
  a.cellX = 12;  // walked past the map's edge
  const std::vector<DrawRequest> requests = drawn();
  ASSERT_NE(bodyOf(requests, a), nullptr);
  EXPECT_EQ(bodyOf(requests, a)->kind, kDrawKeyed);
  struct Case {
    double x, y;
    bool shown;
  } cases[] = {{639, 100, true}, {640, 100, false}, {-56, 100, true}, {-57, 100, false},
               {100, 479, true}, {100, 480, false}, {100, -56, true}, {100, -57, false}};
  // The 56-pixel frame still counts as on the screen at -56, where its far edge touches 0, but not
  // at 640 or 480.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    a.posX = c.x;
    a.posY = c.y;
    EXPECT_EQ(bodyOf(drawn(), a) != nullptr, c.shown);
  }
}

TEST_F(ActorDraw, AFlyersBodyRisesWhileItsShadowStaysOnTheGround) {
  build();
  Surface& target = *scene->screen().drawTarget;
  constexpr uint16_t kGround = 0x7BEF;
  const auto pixelAt = [&](int x, int y) { return target.rowPtr(y)[x]; };
  actors().addActor(3, 4, kFlyer, 2);
  Actor& a = newest();
  // Taken without the altitude: at column 3, row 4 the figure is at 154, 163, which puts the
  // shadow at 181 to 215 across and 209 to 226 down.
  const int sx = static_cast<int>(a.posX), ground = static_cast<int>(a.posY);
  // The shadow's rectangle, and a row just above it.
  const Rect shadow{sx + a.offsetX + 13, ground + a.offsetY + 17, sx + a.offsetX + 47, ground + a.offsetY + 34};
  for (double altitude : {0.0, 20.0, 37.5}) {
    SCOPED_TRACE(altitude);
    a.altitude = altitude;
    target.fill(nullptr, kGround);
    const std::vector<DrawRequest> requests = drawn();
    const DrawRequest* body = bodyOf(requests, a);
    ASSERT_NE(body, nullptr);
    const int sy = static_cast<int>(a.posY - altitude);
    EXPECT_EQ(body->dest.top, sy);
    // Twice the altitude is added back: at 37.5 the top is 125 and the depth 200 before the
    // offset, against 163 on the ground.
    EXPECT_EQ(body->depth, static_cast<uint32_t>(sy + static_cast<int>(2 * altitude) + kDepthOffset));
    EXPECT_NE(pixelAt(shadow.left, shadow.top), kGround);
    EXPECT_NE(pixelAt(shadow.right - 1, shadow.bottom - 1), kGround);
    EXPECT_EQ(pixelAt(shadow.left, shadow.top - 1), kGround);
    EXPECT_EQ(pixelAt(shadow.left, shadow.bottom), kGround);
  }
}

TEST_F(ActorDraw, WhileTheScriptHoldsTheBattleTheFiguresNeitherMoveNorShow) {
  build();
  HeldScript script;
  battleHost.script = &script;
  actors().addActor(2, 2, kWalker, 4);
  actors().moveActor(2, 2, kWalker, 6, 2, 0);
  actors().addActor(5, 5, kPlayerFigure, 2);
  actors().actorAction(5, 5, kPlayerFigure, 10, 0);
  for (int i = 0; i < 10; ++i) step(10);
  // Copies, taken after the figures have moved; the walker was added first, so it is second in the
  // list.
  const Actor walker = *actors().first()->next;
  const Actor player = *actors().first();
  ASSERT_FALSE(drawn().empty());

  script.state = 23;
  for (int i = 0; i < 100; ++i) step(10);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(actors().first()->next->posX, walker.posX);
  EXPECT_EQ(actors().first()->animClock, player.animClock);
  EXPECT_EQ(actors().first()->state, 10);

  // Another state of the script: they go on from where they were.
  script.state = 25;
  step(10);
  // One 10 ms step at 0.15 pixels a millisecond is 1.5; the time spent held is not made up.
  EXPECT_EQ(actors().first()->next->posX, walker.posX + 1.5);
  EXPECT_FALSE(drawn().empty());
  // No script at all: nothing holds them.
  battleHost.script = nullptr;
  step(10);
  EXPECT_EQ(actors().first()->next->posX, walker.posX + 3);
}

}  // namespace
}  // namespace kestrel::testing
