// Drawing the party's units: body frame and kind by state and scenery, the
// zoom's circle, the hold-to-see bars, shadow, status icon, has-acted marker
// and the arrows of a unit choosing where to look.
#include <gtest/gtest.h>

#include <optional>

#include "battle/battle_picture_layout.h"
#include "battle/effect_layer.h"
#include "battle/party_unit_rules.h"
#include "battle/scene_zoom.h"
#include "media/pixel_layout.h"
#include "party_rig.h"

namespace kestrel {
namespace {

namespace layout = battle_layout;

// A walker on cell (5, 5) and helpers that pick out draw requests by their source surface. Since
// the body, the effects and the menu strips come from different surfaces, a test can look at one
// kind of picture and ignore the rest of the frame.
class PartyDraw : public testing::PartyRig {
 protected:
  void SetUp() override {
    PartyRig::SetUp();
    unit = party().addPartyUnit(5, 5, 0, 3);  // picture at (258, 205), facing left
  }
  // The request drawn from `surface`, if one was.
  std::optional<DrawRequest> requestFrom(const std::vector<DrawRequest>& all, const Surface* surface) {
    // Returns the first match only; where several pictures share a sheet, as the bars do,
    // requestsFrom is the one to use.
    for (const DrawRequest& r : all)
      if (r.surface == surface) return r;
    return std::nullopt;
  }
  std::vector<DrawRequest> requestsFrom(const std::vector<DrawRequest>& all, const Surface* surface) {
    std::vector<DrawRequest> out;
    for (const DrawRequest& r : all)
      if (r.surface == surface) out.push_back(r);
    return out;
  }
  // Looked up through `unit` at each call, so it stays right in tests that replace the unit.
  const Surface* body() const { return unit->picture->sp_surface.get(); }
  const Surface* effectSheet() const { return scene->effects->slashPicture.sp_surface.get(); }
  const Surface* strips() const { return scene->menu->messagePicture.sp_surface.get(); }
  Unit* unit = nullptr;
};

// The source column is a starting column for the state plus the whole part of the clock. A blow
// starts at column 7: clock 2.5 gives 9, and 7.9 is held at 11. Scenery value 3 makes an idle unit
// see-through and 2 does not, while a walking unit is already see-through at 2. Casting blinks
// whatever the scenery.
TEST_F(PartyDraw, TheBodyFrameAndKindFollowTheStateAndTheScenery) {
  struct Case {
    int8_t state;
    int8_t status;
    double clock;
    int transe;
    uint8_t circle;
    int column;
    int kind;
  };
  const Case cases[] = {
      {unit_state::kIdle, 0, 1.5, 1, 0, 1, kDrawKeyed},
      {unit_state::kIdle, 3, 1.5, 1, 0, 6, kDrawKeyed},  // frozen
      {unit_state::kIdle, 4, 1.5, 1, 0, 0, kDrawKeyed},  // paralysed
      {unit_state::kIdle, 0, 0.2, 2, 0, 0, kDrawKeyed},
      {unit_state::kIdle, 0, 0.2, 3, 0, 0, kDrawSeeThrough},
      {unit_state::kWalking, 0, 1.2, 1, 0, 3, kDrawKeyed},
      {unit_state::kWalking, 0, 0.2, 2, 0, 2, kDrawSeeThrough},
      {unit_state::kAttack, 0, 2.5, 1, 0, 9, kDrawKeyed},
      {unit_state::kAttack, 0, 7.9, 1, 0, 11, kDrawKeyed},  // held on the last blow frame
      {unit_state::kCounter, 0, 6.0, 3, 0, 11, kDrawSeeThrough},
      {unit_state::kConfusedAttack, 0, 1.0, 1, 0, 8, kDrawKeyed},
      {unit_state::kStruck, 0, 1.0, 1, 0, 5, kDrawKeyed},
      {unit_state::kDodged, 0, 1.0, 1, 0, 4, kDrawKeyed},
      {unit_state::kPause, 0, 0.0, 1, 0, 5, kDrawKeyed},
      {unit_state::kDying, 0, 2.0, 1, 0, 5, kDrawKeyed},
      {unit_state::kStruckThenCounter, 0, 0.0, 1, 0, 5, kDrawKeyed},
      {unit_state::kCasting, 0, 1.0, 3, 0, 12, kDrawBlinking},
      {unit_state::kCasting, 0, 1.0, 1, kCircleTakenOver, 13, kDrawBlinking},
      {unit_state::kSpecialZoom, 0, 0.0, 1, 0, 0, kDrawKeyed},
      {unit_state::kUsingItem, 0, 1.3, 1, 0, 1, kDrawKeyed},
      {unit_state::kChoosingItemTarget, 0, 1.3, 1, 0, 1, kDrawKeyed},
      {unit_state::kChoosingSpellTarget, 0, 0.3, 1, 0, 0, kDrawKeyed},
  };
  for (const Case& c : cases) {
    // Every input is written for every row, because all rows share one unit and one scene.
    unit->state = c.state;
    unit->status = c.status;
    unit->animClock = c.clock;
    scene->map->transeInfo[5][5] = static_cast<uint8_t>(c.transe);
    scene->effects->circleState = c.circle;
    const auto request = requestFrom(drawn(), body());
    ASSERT_TRUE(request) << int(c.state);
    // Frames are 100 by 72 with one row for each facing: facing 3 is the third row, 72 * 2 = 144.
    EXPECT_EQ(request->source, (Rect{100 * c.column, 144, 100 * c.column + 100, 216})) << int(c.state);
    EXPECT_EQ(request->dest, (Rect{258, 205, 358, 277})) << int(c.state);
    EXPECT_EQ(request->kind, c.kind) << int(c.state);
    EXPECT_EQ(request->depth, 205u + kDepthOffset) << int(c.state);
  }
}

TEST_F(PartyDraw, TheFlyerIsDrawnAtItsHeightAboveItsCell) {
  Unit* flyer = party().addPartyUnit(8, 8, kFlyingCharacter, 1);
  flyer->state = unit_state::kWalking;
  flyer->lift = 40;
  const auto request = requestFrom(drawn(), flyer->picture->sp_surface.get());
  ASSERT_TRUE(request);
  // The ground position is 349 and the lift takes off 40, so the picture's top is at 309. The
  // depth is taken 80 below that top, at 389, so rising does not push the flyer behind things it
  // should cover.
  const int sy = 48 * 8 - 35 - 40;
  EXPECT_EQ(request->dest.top, sy);
  EXPECT_EQ(request->depth, static_cast<uint32_t>(sy + 80 + kDepthOffset));  // below what stands in front
  EXPECT_EQ(request->source.top, 0);
}

TEST_F(PartyDraw, NothingOfTheBodyDuringTheCaptureOrASpecialsOwnPicture) {
  unit->state = unit_state::kCasting;
  // The capture leaves out a casting unit; the flag is cleared again so that the two special
  // states below are tested for themselves.
  scene->captureRequest = 1;
  EXPECT_FALSE(requestFrom(drawn(), body()));
  scene->captureRequest = 0;
  for (int8_t state : {unit_state::kSpecialSmall, unit_state::kSpecialLarge}) {
    unit->state = state;
    EXPECT_FALSE(requestFrom(drawn(), body())) << int(state);
  }
  // Off the screen nothing is queued, and any state but idle keeps the
  // battle busy.
  unit->state = unit_state::kWalking;
  // The picture's left edge moves from 258 to -142, so its 100 pixels end left of the screen.
  scene->map->scrollX = 400;
  // Cleared first, so the 1 below must come from this draw. A unit off the screen has to report
  // itself busy too, or the battle would go on before it has finished.
  battleShared.unitsBusy = 0;
  EXPECT_FALSE(requestFrom(drawn(), body()));
  EXPECT_EQ(battleShared.unitsBusy, 1);
}

TEST_F(PartyDraw, TheZoomsCircleRisesUnderTheUnitWaitingForIt) {
  unit->state = unit_state::kSpecialZoom;
  scene->zoomStage = kZoomWaitForPan;
  // The whole part of the clock picks the frame: 3 * 142 = 426 is the source's left edge.
  scene->zoomClock = 3.7;
  const Surface* circle = scene->map->stname.sp_surface.get();
  ASSERT_NE(circle, nullptr);
  auto request = requestFrom(drawn(), circle);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->kind, kDrawAdditive);
  EXPECT_EQ(request->source, (Rect{426, 0, 568, 85}));
  // The circle is 142 wide and the body 100, so it starts 21 further left to be centred under the
  // unit.
  EXPECT_EQ(request->dest, (Rect{258 - 21, 205 + 14, 258 - 21 + 142, 205 + 14 + 85}));
  // The state alone is not enough: in another zoom stage the same unit has no circle.
  scene->zoomStage = kZoomIn;
  EXPECT_FALSE(requestFrom(drawn(), circle));
}

// The share is cut to a whole percent before it is scaled to 24 pixels. 1 of 3 is 33 percent, and
// 24 * 33 / 100 gives 7, where scaling directly would give 8. Values below 0 give 0, values above
// the maximum 24, and a maximum of 0 gives an empty bar instead of a division by 0.
TEST(PartyBars, ABarIsTheShareInWholePercentKeptInsideItsStrip) {
  struct Case {
    int value, max, width;
  };
  const Case cases[] = {{0, 100, 0}, {-5, 100, 0}, {100, 100, 24}, {150, 100, 24}, {50, 100, 12},
                        {1, 3, 7},   {2, 3, 15},   {5, 0, 0},      {99, 100, 23}};
  for (const Case& c : cases) EXPECT_EQ(holdBarWidth(c.value, c.max), c.width) << c.value << "/" << c.max;
  // Experience has no maximum argument, as its value is already a percentage; it is kept within 0
  // to 24 in the same way.
  EXPECT_EQ(expBarWidth(99), 23);
  EXPECT_EQ(expBarWidth(250), 24);
  EXPECT_EQ(expBarWidth(-3), 0);
}

TEST_F(PartyDraw, HoldingTheButtonShowsTheBarsOfEveryUnit) {
  unit->stats[stat::kMaxHp] = 100;
  unit->stats[stat::kHp] = 50;
  unit->stats[stat::kMp] = unit->stats[stat::kMaxMp];
  unit->stats[stat::kExp] = 25;
  // One millisecond past the limit: a hold of exactly 200 shows nothing, as the next test checks.
  scene->menu->holdTime = 201;
  auto bars = requestsFrom(drawn(), strips());
  ASSERT_EQ(bars.size(), 4u);
  // In drawing order: frame, HP, then MP and EXP at one depth.
  EXPECT_EQ(bars[0].source, layout::kBarFrame);
  EXPECT_EQ(bars[0].dest, (Rect{294, 211, 318, 223}));
  EXPECT_EQ(bars[0].depth, 800u + kDepthOffset);
  // Half the HP is 12 of 24 pixels. Source and destination are cut to the same width, so a bar is
  // shortened and not squeezed.
  EXPECT_EQ(bars[1].source, (Rect{120, 212, 132, 216}));
  EXPECT_EQ(bars[1].dest, (Rect{294, 211, 306, 215}));
  EXPECT_EQ(bars[1].depth, 810u + kDepthOffset);
  const Rect mp{120, 216, 144, 220}, exp{120, 220, 126, 224};
  // MP and EXP share a depth, so their order is not fixed. The test finds out which came first and
  // accepts both.
  const bool mpFirst = bars[2].source == mp;
  EXPECT_EQ(bars[mpFirst ? 2 : 3].source, mp);
  EXPECT_EQ(bars[mpFirst ? 2 : 3].dest, (Rect{294, 215, 318, 219}));
  EXPECT_EQ(bars[mpFirst ? 3 : 2].source, exp);
  EXPECT_EQ(bars[mpFirst ? 3 : 2].dest, (Rect{294, 219, 300, 223}));
  // Poison below 0 leaves the HP bar out; above the maximum it fills its strip.
  unit->stats[stat::kHp] = -5;
  // A bar of width 0 is not queued at all, which leaves the frame, MP and EXP.
  EXPECT_EQ(requestsFrom(drawn(), strips()).size(), 3u);
  unit->stats[stat::kHp] = 180;
  bars = requestsFrom(drawn(), strips());
  EXPECT_EQ(bars[1].source, (Rect{120, 212, 144, 216}));
}

TEST_F(PartyDraw, TheBarsWaitForAHoldWithNothingSelectedAndNoBoxOpen) {
  struct Case {
    const char* when;
    int hold;
    bool selected;
    bool box;
  };
  // Each row fails one condition only: the hold must be longer than 200 ms, no unit may be
  // selected and no hover box may be open.
  const Case cases[] = {
      {"held 200 ms", 200, false, false}, {"a unit selected", 500, true, false}, {"a box open", 500, false, true}};
  for (const Case& c : cases) {
    scene->menu->holdTime = c.hold;
    party().selected = c.selected ? unit : nullptr;
    scene->menu->hoverUnit = c.box ? unit : nullptr;
    EXPECT_TRUE(requestsFrom(drawn(), strips()).empty()) << c.when;
  }
}

// The shadow changes the target's own pixels instead of appearing as a request, so this test reads
// pixels. The samples lie just inside and just outside its edges. The flyer's lift of 40 must not
// move it.
TEST_F(PartyDraw, TheShadowDarkensTheGroundUnderTheFeetAndStaysThereForTheFlyer) {
  Surface& target = *rig.screen.drawTarget;
  const uint16_t ground = 0x7BEF;
  // Half of the ground colour, worked out with the mask of the pixel layout in use. The mask drops
  // bits before the shift so that one colour channel cannot spill into the next.
  const uint16_t darkened = static_cast<uint16_t>((ground & pixelLayout.halfMask) >> 1);
  struct Case {
    int character;
    double lift;
    int x, y;  // the shadow's top-left
  };
  // Walkers: (sx + 33, sy + 53); the flyer's lies a row higher, on the ground.
  const Case cases[] = {{0, 0, 258 + 33, 205 + 53}, {kFlyingCharacter, 40, 258 + 33, 205 + 52}};
  for (const Case& c : cases) {
    party().removeUnit(unit);
    scene->map->vacate(5, 5, kOccupantParty);
    unit = party().addPartyUnit(5, 5, c.character, 2);
    unit->lift = c.lift;
    // Painted again for each row, since a shadow left from the row before would be darkened twice.
    target.fill(nullptr, ground);
    drawn();
    EXPECT_EQ(target.at(c.x + 5, c.y + 5), darkened) << c.character;
    EXPECT_EQ(target.at(c.x + 33, c.y + 16), darkened) << c.character;
    EXPECT_EQ(target.at(c.x - 1, c.y + 5), ground) << c.character;
    EXPECT_EQ(target.at(c.x + 5, c.y + 17), ground) << c.character;
    EXPECT_EQ(target.at(c.x + 5, c.y - 1), ground) << c.character;
  }
}

TEST_F(PartyDraw, TheStatusIconRunsItsStripAboveTheUnitOrOverAFrozenOne) {
  struct Case {
    int8_t status;
    double clock;
    int frame;
    int top;
  };
  // Each status has its own run of frames, advanced by the whole part of the clock: status 1
  // starts at 16, so 2.5 gives 18. The icon sits 15 above the picture's top of 205, but for the
  // frozen unit 5 below it.
  const Case cases[] = {{1, 2.5, 18, 190}, {2, 3.9, 25, 190}, {3, 0.0, 28, 210}, {4, 5.0, 39, 190}, {5, 1.0, 27, 190}};
  for (const Case& c : cases) {
    unit->status = c.status;
    unit->statusClock = c.clock;
    const auto icon = requestFrom(drawn(), effectSheet());
    ASSERT_TRUE(icon) << int(c.status);
    // The sheet holds 20 icons a row: frame 28 is the ninth of the second row, at (384, 430).
    const int sx = 48 * (c.frame % 20), sy = 380 + 50 * (c.frame / 20);
    EXPECT_EQ(icon->source, (Rect{sx, sy, sx + 48, sy + 50})) << int(c.status);
    EXPECT_EQ(icon->dest, (Rect{283, c.top, 331, c.top + 50})) << int(c.status);
    EXPECT_EQ(icon->depth, static_cast<uint32_t>(c.top + 50 + kDepthOffset)) << int(c.status);
  }
  unit->status = 0;
  EXPECT_FALSE(requestFrom(drawn(), effectSheet()));
}

TEST_F(PartyDraw, TheHasActedMarkerShowsOnAnIdleUnitThroughSceneryInFront) {
  unit->done = 1;
  unit->doneClock = 3.2;
  const int mx = unit->centerX - 15, my = unit->centerY + 15;
  auto marker = requestFrom(drawn(), effectSheet());
  ASSERT_TRUE(marker);
  // Frames are 12 wide, so clock 3.2 gives the fourth one, 36 pixels into a strip that starts at
  // 400.
  EXPECT_EQ(marker->source, (Rect{436, 505, 448, 523}));
  EXPECT_EQ(marker->dest, (Rect{mx, my, mx + 12, my + 18}));
  EXPECT_EQ(marker->kind, kDrawKeyed);
  EXPECT_EQ(marker->depth, static_cast<uint32_t>(my - 10 + kDepthOffset));
  scene->map->transeInfo[5][5] = 3;
  marker = requestFrom(drawn(), effectSheet());
  EXPECT_EQ(marker->kind, kDrawSeeThrough);
  // With scenery in front the marker is see-through and also 15 deeper than before, so that it is
  // drawn later and shows over what hides the unit.
  EXPECT_EQ(marker->depth, static_cast<uint32_t>(my + 5 + kDepthOffset));
  unit->state = unit_state::kStruck;
  EXPECT_FALSE(requestFrom(drawn(), effectSheet()));
}

TEST(PartyFacing, TheCursorsSlopeAgainstTheArrowsCentreChoosesTheFacing) {
  struct Case {
    int dx, dy;
    int8_t facing;
  };
  // The limit is the slope of the arrow picture's own half size, 30 / 41. For 10000 across that is
  // about 7317.07, so 7317 is still sideways and 7318 is vertical. Facings are 1 up, 2 down, 3
  // left and 4 right.
  const Case cases[] = {
      {100, 73, 4},     {100, 74, 2},     {-100, 73, 3}, {-100, -74, 1},
      {10000, 7317, 4}, {10000, 7318, 2}, {0, 5, 2},     {0, -5, 1},  // the centre column: vertical, no division by 0
      {0, 0, 3},                                                      // the centre point keeps the facing
      {3, 0, 4},        {-3, 0, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(facingToCursor(3, c.dx, c.dy), c.facing) << c.dx << ", " << c.dy;
}

TEST_F(PartyDraw, AUnitChoosingItsFacingFollowsTheCursorAndAClickEndsTheOrder) {
  // The arrows lie at (centre x - 42, y - 15), their centre 41 and 30 in.
  const int ax = unit->centerX - 42, ay = static_cast<int>(unit->y) - 15;
  unit->state = unit_state::kChoosingFacing;
  party().selected = unit;
  // Ordinary clicks are off while the facing is chosen; ending the order must switch them on
  // again.
  party().acceptClicks = 0;
  scene->menu->cursorX = ax + 41;
  // Straight below the centre, which makes the unit face down.
  scene->menu->cursorY = ay + 30 + 40;
  auto arrow = requestFrom(drawn(), party().arrowPicture.sp_surface.get());
  EXPECT_EQ(unit->facing, 2);
  ASSERT_TRUE(arrow);
  // The arrow pictures are 82 wide, and 164 is 82 * 2 for facing 2.
  EXPECT_EQ(arrow->source, (Rect{164, 0, 246, 60}));
  EXPECT_EQ(arrow->dest, (Rect{ax, ay, ax + 82, ay + 60}));
  EXPECT_EQ(arrow->depth, static_cast<uint32_t>(ay + 50 + kDepthOffset));
  scene->menu->cursorY = ay + 30;
  drawn();
  EXPECT_EQ(unit->facing, 2);  // on the centre: kept
  EXPECT_EQ(unit->state, unit_state::kChoosingFacing);
  // A treasure lies here: the finished order picks it up.
  std::array<int32_t, 16> treasures{1, 5, 5, 3};
  // The two fives are the unit's own cell, and the last entry becomes -1 once the treasure is
  // taken. The host holds only a pointer, so the array has to outlive the draw that ends the
  // order.
  battleHost.treasures = &treasures;
  scene->menu->cursorX = ax + 41 - 100;
  press(true, false);
  // The draw itself turns the unit and takes the click, in that order: the facing confirmed is the
  // one under the cursor in this frame, not the one shown before.
  drawn();
  EXPECT_EQ(unit->facing, 3);
  EXPECT_EQ(unit->restFacing, 3);
  EXPECT_EQ(unit->state, unit_state::kIdle);
  EXPECT_EQ(unit->done, 1);
  EXPECT_EQ(party().acceptClicks, 1);
  EXPECT_EQ(party().selected, nullptr);
  EXPECT_EQ(treasures[3], -1);
  EXPECT_TRUE(battleClicks.consumed);
}

}  // namespace
}  // namespace kestrel
