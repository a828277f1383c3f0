// Each pixel rule, case by case in the three layouts, through the drawing
// operations themselves. Every case fills a 9 x 2 rectangle, so the eight-
// pixel loop and the single-pixel tail both produce it.
#include <gtest/gtest.h>

#include "blend_fixture.h"
#include "media/blend_ops.h"
#include "media/fade_ops.h"
#include "media/filter_copy.h"

namespace kestrel::testing {
namespace {

constexpr int kW = 9, kH = 2;
constexpr Rect kAll{0, 0, kW, kH};

// Only the pointer is passed on, so the text from layoutName must end in a null character and
// outlive the call.
const char* nameOf(Layout l) { return layoutName(l).data(); }

struct PairCase {
  Layout layout;
  uint16_t target, source, expected;
  const char* what;
};

// Runs `op` on two evenly filled surfaces and checks all 18 target pixels. A failed ASSERT_EQ
// returns from this function only, so the caller's loop still goes on to the next case.
template <typename Op>
void expectEvery(const PairCase& c, Op op) {
  SCOPED_TRACE(::testing::Message() << nameOf(c.layout) << ": " << c.what);
  // Must come before `op`: it sets the channels the blends work with and also puts the fade clocks
  // back to their starting values.
  useLayout(c.layout);
  Surface t = filledWith(kW, kH, c.layout, c.target);
  Surface s = filledWith(kW, kH, c.layout, c.source);
  op(t, s);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(t.at(x, y), c.expected) << "at " << x << "," << y;
}

class PixelRules : public BlendTest {};

TEST_F(PixelRules, BlendAdd) {
  // Each channel is added and limited by itself. Added as plain numbers, 0x001F + 0x0001 would
  // give 0x0020, a green of 1 and no blue, and 0x07E0 + 0x0020 would give 0x0800, a red of 1.
  const PairCase cases[] = {
      {Layout::Rgb565, 0x0841, 0x0841, 0x1082, "1,2,1 doubled"},
      {Layout::Rgb565, 0xFFFF, 0xFFFF, 0xFFFF, "white onto white stays white"},
      {Layout::Rgb565, 0xF800, 0x0800, 0xF800, "red stops at 31"},
      {Layout::Rgb565, 0x001F, 0x0001, 0x001F, "full blue does not carry into green"},
      {Layout::Rgb565, 0x07E0, 0x0020, 0x07E0, "full green does not carry into red"},
      {Layout::Rgb565, 0x1234, 0x0000, 0x1234, "source 0 is transparent"},
      {Layout::Rgb555, 0x0421, 0x0421, 0x0842, "1,1,1 doubled"},
      {Layout::Rgb555, 0x7FFF, 0x7FFF, 0x7FFF, "white onto white stays white"},
      {Layout::Rgb555, 0x03E0, 0x0020, 0x03E0, "green stops at 31, not carrying into red"},
      {Layout::Rgb555, 0x7C00, 0x0400, 0x7C00, "red stops at 31, bit 15 stays clear"},
      {Layout::Rgb555, 0x1234, 0x0000, 0x1234, "source 0 is transparent"},
      {Layout::Bgr565, 0x0841, 0x0841, 0x1082, "1,2,1 doubled"},
      {Layout::Bgr565, 0x001F, 0x0001, 0x001F, "red in the low bits stops at 31"},
      {Layout::Bgr565, 0xF800, 0x0800, 0xF800, "blue in the high bits stops at 31"},
      {Layout::Bgr565, 0xFFFF, 0x0841, 0xFFFF, "white stays white"},
  };
  for (const PairCase& c : cases)
    expectEvery(c, [](Surface& t, Surface& s) { BlendAdd(t, kAll, 0, 0, s); });
}

TEST_F(PixelRules, DrawShadow) {
  // The source only decides whether a pixel is darkened; its colour does not matter. The low bits
  // go before the shift: 0x0841 & 0xF7DE is 0x0040, halved 0x0020. Shifted unmasked it would be
  // 0x0420, with red's low bit turned into green 32.
  const PairCase cases[] = {
      {Layout::Rgb565, 0xFFFF, 0x0001, 0x7BEF, "white halved under any source pixel"},
      {Layout::Rgb565, 0x0841, 0x1234, 0x0020, "odd channels lose their low bit: 0,1,0"},
      {Layout::Rgb565, 0xFFFF, 0x0000, 0xFFFF, "no shadow under source 0"},
      {Layout::Rgb555, 0x7FFF, 0x0001, 0x3DEF, "white halved"},
      {Layout::Rgb555, 0x0842, 0xFFFF, 0x0421, "2,2,2 to 1,1,1"},
      {Layout::Bgr565, 0xFFFF, 0x8000, 0x7BEF, "white halved"},
      {Layout::Bgr565, 0x0000, 0x8000, 0x0000, "black stays black"},
  };
  for (const PairCase& c : cases)
    expectEvery(c, [](Surface& t, Surface& s) { DrawShadow(t, kAll, 0, 0, s); });
}

TEST_F(PixelRules, Brighten) {
  // The result is the source doubled and limited per channel; the target shows only under source
  // 0. In 555 a green of 16 is 0x0200, and a bare doubling to 0x0400 would be a red of 1.
  const PairCase cases[] = {
      {Layout::Rgb565, 0x5555, 0x0841, 0x1082, "1,2,1 to 2,4,2 whatever the target"},
      {Layout::Rgb565, 0x5555, 0x8410, 0xFFFF, "16,32,16 limited to 31,63,31"},
      {Layout::Rgb565, 0x5555, 0x0000, 0x5555, "source 0 is transparent"},
      {Layout::Rgb555, 0x5555, 0x0421, 0x0842, "1,1,1 to 2,2,2"},
      {Layout::Rgb555, 0x5555, 0x0200, 0x03E0, "green 16 limited to 31, not 32 into red"},
      {Layout::Rgb555, 0x5555, 0x4210, 0x7FFF, "16,16,16 limited to white"},
      {Layout::Bgr565, 0x5555, 0x0001, 0x0002, "red in the low bits doubled"},
      {Layout::Bgr565, 0x5555, 0x8000, 0xF800, "blue 16 in the high bits limited to 31"},
      {Layout::Bgr565, 0x5555, 0x0400, 0x07E0, "green 32 limited to 63"},
  };
  for (const PairCase& c : cases) {
    expectEvery(c, [](Surface& t, Surface& s) { Brighten(t, kAll, 0, 0, s); });
  }
}

TEST_F(PixelRules, ScaleCopy) {
  struct Case {
    Layout layout;
    uint16_t source;
    int level;
    uint16_t expected;
    const char* what;
  };
  // Each channel becomes channel x level / 255, rounded to nearest: at 250, 31 gives 30.4 and so
  // 30, and 63 gives 61.8 and so 62. At 254 they give 30.9 and 62.7, which round back to 31 and
  // 63, so white stays white.
  const Case cases[] = {
      {Layout::Rgb565, 0xFFFF, 128, 0x8410, "white at 128: 16,32,16"},
      {Layout::Rgb565, 0xF800, 128, 0x8000, "pure red at 128"},
      {Layout::Rgb565, 0xFFFF, 250, 0xF7DE, "white at 250: 30,62,30"},
      {Layout::Rgb565, 0xFFFF, 254, 0xFFFF, "254 is nearly the source"},
      {Layout::Rgb565, 0xFFFF, 0, 0x0000, "level 0 is black"},
      {Layout::Rgb565, 0x0000, 200, 0x0000, "0 is written as 0"},
      {Layout::Rgb555, 0x7FFF, 128, 0x4210, "white at 128: 16,16,16"},
      {Layout::Rgb555, 0x7C00, 128, 0x4000, "pure red at 128"},
      {Layout::Rgb555, 0xFFFF, 255, 0x7FFF, "bit 15 is no channel"},
      {Layout::Bgr565, 0xFFFF, 128, 0x8410, "white at 128"},
      {Layout::Bgr565, 0x001F, 128, 0x0010, "pure red (low bits) at 128"},
      {Layout::Bgr565, 0x07E0, 3, 0x0020, "green 63 at 3: 0.74 rounds to 1"},
  };
  for (const Case& c : cases) {
    // The target starts as 0x5555 to show that source 0 is not transparent here: it has to be
    // replaced by 0.
    const PairCase pc{c.layout, 0x5555, c.source, c.expected, c.what};
    expectEvery(pc, [&](Surface& t, Surface& s) { ScaleCopy(t, kAll, 0, 0, s, c.level); });
  }
}

TEST_F(PixelRules, BlendSeeThrough) {
  struct Case {
    Layout layout;
    uint16_t target, source;
    uint8_t maskByte;
    double alpha;
    uint16_t expected;
    const char* what;
  };
  // A channel moves from target to source by alpha / 256, rounded down: 31 towards 0 at 128 is
  // 15.5, so 15. The fraction of alpha is dropped first: with 129 in place of 128.7, blue going
  // from 31 to 1 would end at 15, not 16. Of the mask byte only zero or non-zero counts; 1, 9 and
  // 255 blend alike.
  const Case cases[] = {
      {Layout::Rgb565, 0xFFFF, 0x0001, 1, 128.7, 0x7BF0, "halfway, rounded down: 15,31,16"},
      {Layout::Rgb565, 0x0000, 0xFFFF, 9, 120.0, 0x73AE, "120/256 of white over black: 14,29,14"},
      {Layout::Rgb565, 0xFFFF, 0x0001, 0, 128.0, 0x0001, "no scenery: the source is copied"},
      {Layout::Rgb565, 0xFFFF, 0x0000, 1, 128.0, 0xFFFF, "source 0 is transparent"},
      {Layout::Rgb555, 0x7FFF, 0x0001, 1, 128.0, 0x3DF0, "halfway: 15,15,16"},
      {Layout::Rgb555, 0x0000, 0x7FFF, 255, 20.0, 0x0842, "the lowest pulse: 20/256 of 31 is 2.4"},
      {Layout::Bgr565, 0xFFFF, 0x0001, 1, 128.0, 0x7BF0, "halfway: red low 16, green 31, blue 15"},
  };
  for (const Case& c : cases) {
    const PairCase pc{c.layout, c.target, c.source, c.expected, c.what};
    expectEvery(pc, [&](Surface& t, Surface& s) {
      // Set inside `op` because useLayout, which expectEvery calls first, puts it back to 120.
      fadeClocks.SeeThroughAlpha = c.alpha;
      // One byte per pixel; the mask holds just a pointer to them, so the vector has to live until
      // the draw is done.
      std::vector<uint8_t> bytes(kW * kH, c.maskByte);
      BlendSeeThrough(t, kAll, 0, 0, s, SeeThroughMask{bytes.data(), kW, kH, 0.0, 0.0});
    });
  }
}

TEST_F(PixelRules, CrossFade) {
  struct Case {
    Layout layout;
    uint16_t a, b;
    // The weight of A out of 256, except at the ends. 255 is a plain copy, since weighting would
    // turn 31 over 0 into 30, and it copies zeros that are transparent at 128. 0 hands the choice
    // to the running clock.
    int alpha;
    uint16_t expected;
    const char* what;
  };
  const Case cases[] = {
      {Layout::Rgb565, 0x0000, 0x1234, 255, 0x0000, "255 copies A, its 0 pixels too"},
      {Layout::Rgb565, 0x4321, 0x1234, 255, 0x4321, "255 copies A"},
      {Layout::Rgb565, 0x4321, 0x1234, 0, 0x1234, "no fixed alpha: the clock's first step 1 -> 0 copies B"},
      {Layout::Rgb565, 0x0000, 0x1234, 128, 0x1234, "a 0 pixel of A leaves B"},
      {Layout::Rgb565, 0xFFFF, 0x0000, 128, 0x7BEF, "halfway up: 15,31,15"},
      {Layout::Rgb565, 0x0001, 0xFFFF, 128, 0x7BF0, "halfway down, rounded down: 15,31,16"},
      {Layout::Rgb555, 0x0001, 0x7FFF, 128, 0x3DF0, "halfway down: 15,15,16"},
      {Layout::Rgb555, 0x7FFF, 0x0000, 64, 0x1CE7, "a quarter: 7,7,7"},
      {Layout::Bgr565, 0x0001, 0xFFFF, 128, 0x7BF0, "halfway down: red low 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << nameOf(c.layout) << ": " << c.what);
    // Also puts CrossLevel back to 1, the value from which the case with alpha 0 takes its first
    // step.
    useLayout(c.layout);
    Surface a = filledWith(kW, kH, c.layout, c.a);
    Surface b = filledWith(kW, kH, c.layout, c.b);
    CrossFade(*blendScreen().backBuffer, 5, 7, a, b, kAll, c.alpha, 16);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ASSERT_EQ(blendScreen().backBuffer->at(5 + x, 7 + y), c.expected);
    // Columns 4 and 14 touch the rectangle, which covers 5 to 13. A second full step of eight
    // pixels would run over column 14.
    EXPECT_EQ(blendScreen().backBuffer->at(4, 7), 0) << "nothing left of the rectangle";
    EXPECT_EQ(blendScreen().backBuffer->at(5 + kW, 7), 0) << "nothing right of the rectangle";
  }
}

TEST_F(PixelRules, FilterCopyPairs) {
  struct Case {
    Layout layout;
    int type;
    uint16_t source;
    // The colours expected in even and odd target columns. The source rectangle starts at column
    // 3, yet target column 0 gets `first`, and both rows begin with it.
    uint16_t first, second;
    const char* what;
  };
  // Types 1 to 3 keep one channel and cut the others to a quarter in even columns and a half in
  // odd ones: 63 and 31 become 15 and 7, then 31 and 15. Type 5 takes 0.8 of the others, rounded
  // down, and type 8 of all three. Type 10 triples and limits: 16 would be 48 and stops at 31.
  const Case cases[] = {
      {Layout::Rgb565, 0, 0xFFFF, 0xFFFF, 0xFFFF, "unchanged"},
      {Layout::Rgb565, 1, 0xFFFF, 0xF9E7, 0xFBEF, "red kept; 15,7 then 31,15"},
      {Layout::Rgb565, 2, 0xFFFF, 0x3FE7, 0x7FEF, "green kept; 7,7 then 15,15"},
      {Layout::Rgb565, 3, 0xFFFF, 0x39FF, 0x7BFF, "blue kept; 7,15 then 15,31"},
      {Layout::Rgb565, 4, 0xFFFF, 0xFFFF, 0x7BEF, "every second pixel halved"},
      {Layout::Rgb565, 5, 0xFFFF, 0xFE58, 0xFE58, "red kept; 63 x 0.8 = 50, 31 x 0.8 = 24"},
      {Layout::Rgb565, 8, 0xFFFF, 0xC658, 0xC658, "24,50,24"},
      {Layout::Rgb565, 9, 0xFFFF, 0x7BEF, 0x7BEF, "all halved"},
      {Layout::Rgb565, 10, 0x0841, 0x18C3, 0x18C3, "1,2,1 tripled"},
      {Layout::Rgb565, 10, 0x8410, 0xFFFF, 0xFFFF, "16,32,16 tripled and limited"},
      {Layout::Rgb555, 0, 0xFFFF, 0xFFFF, 0xFFFF, "unchanged, bit 15 too"},
      {Layout::Rgb555, 1, 0x7FFF, 0x7CE7, 0x7DEF, "red kept; 7,7 then 15,15"},
      {Layout::Rgb555, 4, 0x7FFF, 0x7FFF, 0x3DEF, "every second pixel halved"},
      {Layout::Rgb555, 8, 0x7FFF, 0x6318, 0x6318, "24,24,24"},
      {Layout::Rgb555, 9, 0x7FFF, 0x3DEF, 0x3DEF, "all halved"},
      {Layout::Rgb555, 10, 0x0421, 0x0C63, 0x0C63, "1,1,1 tripled"},
      {Layout::Rgb555, 10, 0x2108, 0x6318, 0x6318, "8,8,8 tripled"},
      {Layout::Rgb555, 10, 0x4210, 0x7FFF, 0x7FFF, "green limited to 31"},
      {Layout::Bgr565, 1, 0xFFFF, 0x39FF, 0x7BFF, "red (low bits) kept"},
      {Layout::Bgr565, 3, 0xFFFF, 0xF9E7, 0xFBEF, "blue (high bits) kept"},
      {Layout::Bgr565, 5, 0xFFFF, 0xC65F, 0xC65F, "red kept; blue 24 at the top"},
      {Layout::Bgr565, 9, 0xFFFF, 0x7BEF, 0x7BEF, "all halved"},
      {Layout::Bgr565, 10, 0x0841, 0x18C3, 0x18C3, "1,2,1 tripled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << nameOf(c.layout) << " type " << c.type << ": " << c.what);
    useLayout(c.layout);
    Surface source = filledWith(kW + 4, kH + 3, c.layout, c.source);
    // Two columns and two rows larger than the copy, so that writing past its right or lower edge
    // lands on known pixels.
    Surface target = filledWith(kW + 2, kH + 2, c.layout, 0x5555);
    FilterCopy(source, Rect{3, 1, 3 + kW, 1 + kH}, target, c.type);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ASSERT_EQ(target.at(x, y), x % 2 == 0 ? c.first : c.second) << x << "," << y;
    EXPECT_EQ(target.at(kW, 0), 0x5555) << "nothing beyond the rectangle";
    EXPECT_EQ(target.at(0, kH), 0x5555);
  }
}

TEST_F(PixelRules, FilterCopyOfAnUnknownTypeCopiesNothing) {
  useLayout(Layout::Rgb565);
  Surface source = filledWith(4, 4, Layout::Rgb565, 0xFFFF);
  Surface target = filledWith(4, 4, Layout::Rgb565, 0x5555);
  // One above the highest type in the table of the test before and one below the lowest; both
  // calls must return without a fatal error, since an exception would fail the test.
  FilterCopy(source, source.bounds(), target, 11);
  FilterCopy(source, source.bounds(), target, -1);
  EXPECT_EQ(target.at(0, 0), 0x5555);
}

}  // namespace
}  // namespace kestrel::testing
