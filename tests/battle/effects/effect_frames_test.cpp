// Every kind's picture rectangle at its first and its last frame, against
// where the effect sheets hold them (battle_picture_layout.h, the same
// numbers the forge draws the sheets by).
#include <gtest/gtest.h>

#include "battle/battle_picture_layout.h"
#include "battle/effect_frames.h"
#include "battle/effect_tables.h"
#include "effect_rig.h"

namespace kestrel {
namespace {

namespace L = battle_layout;
using testing::EffectTest;

// One kind at one moment of its life. The tests set param and clock by hand, so a row needs no run
// of updates to reach its frame.
struct FrameCase {
  const char* what;
  int kind;
  // What this means depends on the kind: slashes and impacts take a facing counted from 1, while
  // kind 19 packs its colour and number together, so 1009 is a 9 in colour 2, cut from the row at
  // y 26 * 9 = 234.
  int param;
  // Counted in frames, not milliseconds. The whole part picks the frame, so 1.99 still shows frame
  // 1 and a value just under a kind's end tests its last frame.
  double clock;
  Rect source;
};

// Slashes are 76 x 76, row facing - 1; the kinds' columns: 2 0-1, 0 2-3,
// 4 4-5, 3 6-7, 6 8-9, 5 10-12.
constexpr int S = L::kSlashSize;
// Right and bottom are exclusive. Column 12 with facing 4 gives {912, 228, 988, 304}, ending
// exactly where the impact frames begin at y 304.
constexpr Rect slashCell(int column, int facing) {
  return {S * column, S * (facing - 1), S * (column + 1), S * facing};
}
// Sparks and the arrow: 25 x 25 from y 480, 40 a row.
constexpr Rect sparkCell(int frame) {
  // Frame 33 stands at x 825 in the first row; frame 40 wraps round to x 0, y 505.
  const int x = 25 * (frame % 40), y = 480 + 25 * (frame / 40);
  return {x, y, x + 25, y + 25};
}

// Where a clock outruns the pictures, the rows pin down what happens: lightning starts again at
// clock 5, numbers stay on frame 11, and the sparkle climbs to column 17, holds it, then steps
// back from clock 20, so that 36 shows column 37 - 36 = 1, at x 120.
const FrameCase kCases[] = {
    {"slash 2, first", 2, 1, 0.0, slashCell(0, 1)},
    {"slash 2, last", 2, 1, 1.99, slashCell(1, 1)},
    {"slash 0, first", 0, 2, 0.0, slashCell(2, 2)},
    {"slash 0, last", 0, 4, 1.5, slashCell(3, 4)},
    {"slash 4, first", 4, 2, 0.0, slashCell(4, 2)},
    {"slash 4, last", 4, 3, 1.0, slashCell(5, 3)},
    {"slash 3, first", 3, 3, 0.0, slashCell(6, 3)},
    {"slash 3, last", 3, 1, 1.9, slashCell(7, 1)},
    {"slash 6, first", 6, 1, 0.0, slashCell(8, 1)},
    {"slash 6, last", 6, 4, 1.0, slashCell(9, 4)},
    {"slash 5, first", 5, 1, 0.0, slashCell(10, 1)},
    {"slash 5, last", 5, 4, 2.9, slashCell(12, 4)},  // the sheet's right edge
    {"impact, facing 1 first", 1, 1, 0.0, {0, 304, 24, 328}},
    {"impact, facing 2 first", 1, 2, 0.0, {72, 304, 96, 328}},
    {"impact, facing 4 last", 1, 4, 2.9, {120, 328, 144, 352}},
    {"arrow, first", 12, 2, 0.0, sparkCell(24)},
    {"arrow, last", 12, 2, 9.99, sparkCell(33)},
    {"spark 13", 13, 1, 0.0, sparkCell(0)},
    {"spark 13, last", 13, 1, 7.9, sparkCell(7)},
    {"spark 14", 14, 1, 0.0, sparkCell(8)},
    {"spark 14, last", 14, 1, 7.9, sparkCell(15)},
    {"spark 15", 15, 1, 0.0, sparkCell(16)},
    {"spark 15, last", 15, 1, 7.9, sparkCell(23)},
    {"spark 16", 16, 1, 0.0, sparkCell(40)},
    {"spark 16, last", 16, 1, 7.9, sparkCell(47)},
    {"spark 17", 17, 1, 0.0, sparkCell(48)},
    {"spark 17, last", 17, 1, 7.9, sparkCell(55)},
    {"bow flash", 18, 3, 0.0, sparkCell(0)},
    {"bow flash, last", 18, 3, 4.9, sparkCell(4)},
    // 103 in colour 1 (param 2103): the first digit is 1.
    {"number, first", 19, 2103, 0.0, {132, 26, 143, 52}},
    {"number, held on 11", 19, 2103, 15.9, {253, 26, 264, 52}},
    {"number of colour 2, last", 19, 1009, 15.9, {385, 234, 396, 260}},  // the sheet's right edge
    {"snow, first", 20, 0, 0.0, {0, 0, 5, 5}},
    {"snow, last", 20, 0, 3.99, {15, 0, 20, 5}},
    {"death burst, first", 21, 0, 0.0, {0, 606, 76, 682}},
    {"death burst, last", 21, 0, 12.99, {912, 606, 988, 682}},  // the sheet's corner
    {"lightning, first", 22, 0, 0.0, {0, 530, 76, 606}},
    {"lightning, fifth", 22, 0, 4.99, {304, 530, 380, 606}},
    {"lightning, again", 22, 0, 5.0, {0, 530, 76, 606}},
    {"lightning, last", 22, 0, 9.99, {304, 530, 380, 606}},
    {"sparkle, first", 23, 34, 0.0, {0, 0, 120, 120}},
    {"sparkle, top", 23, 34, 17.0, {2040, 0, 2160, 120}},
    {"sparkle, held", 23, 34, 19.9, {2040, 0, 2160, 120}},
    {"sparkle, falling", 23, 34, 20.0, {2040, 0, 2160, 120}},
    {"sparkle, last", 23, 34, 36.99, {120, 0, 240, 120}},
    {"label 24, first", 24, 0, 0.0, {0, 120, 114, 182}},
    {"label 24, last", 24, 0, 34.9, {2166, 120, 2280, 182}},
    {"label 28, first", 28, 0, 0.0, {0, 368, 114, 430}},
    {"label 32, last", 32, 0, 34.9, {2166, 616, 2280, 678}},  // the sheet's corner
    {"miss mark, first", 33, 0, 0.0, {0, 260, 42, 286}},
    {"miss mark, last", 33, 0, 15.9, {210, 286, 252, 312}},
    {"cure sparkle, first", 34, 0, 0.0, {0, 312, 42, 338}},
    {"cure sparkle, last", 34, 0, 18.9, {210, 338, 252, 364}},  // the sheet's bottom
};

TEST_F(EffectTest, EveryKindCutsItsFramesWhereItsSheetHoldsThem) {
  for (const FrameCase& c : kCases) {
    SCOPED_TRACE(c.what);
    fx->effects.clear();
    fx->spawn(100, 100, c.param, c.kind);
    // Calling front() on an empty list is undefined, so the test stops here if the spawn added
    // nothing.
    ASSERT_EQ(fx->effects.size(), 1u);
    // A copy is enough, since the source rectangle is worked out from the effect alone.
    Effect e = fx->effects.front();
    e.clock = c.clock;
    EXPECT_EQ(effectSource(e), c.source);
  }
}

TEST_F(EffectTest, EachCastingCircleEndsOnItsSheetsLastFrame) {
  for (int circle = 1; circle <= 6; ++circle) {
    SCOPED_TRACE(circle);
    // Circles are numbered from 1 but both tables from 0. One table drives the animation and the
    // other describes the sheet, so a change to either alone can fail here.
    const effect_tables::CircleRow& row = effect_tables::kCircles[static_cast<std::size_t>(circle - 1)];
    const L::CircleSheet& sheet = L::kCircleSheets[circle - 1];
    fx->effects.clear();
    fx->castCircle(300, 300, circle);
    Effect e = only();
    EXPECT_EQ(effectSource(e), (Rect{0, 0, row.width, row.height}));
    // Just short of the end, so the whole part is frames - 1, the last frame.
    e.clock = row.frames - 0.01;
    const Rect last = effectSource(e);
    EXPECT_EQ(last.top, 0);
    EXPECT_EQ(last.bottom, sheet.height);
    EXPECT_LE(last.right, sheet.width);
    // Together with the check above, this allows a leftover strip narrower than one frame. With
    // frames 120 wide on a sheet of 2280, a last right edge of 2280 passes, but 2160 fails because
    // one more frame would fit.
    EXPECT_GT(last.right + row.width, sheet.width);  // no frame beyond the last
  }
}

}  // namespace
}  // namespace kestrel
