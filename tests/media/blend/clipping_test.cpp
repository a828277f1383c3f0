// Every drawing is cut to the real size of its source and target: checked
// pixel by pixel against a model that walks the whole rectangle and keeps
// only the pixels inside both surfaces.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "blend_fixture.h"
#include "media/blend_ops.h"
#include "media/blend_reference.h"
#include "media/fade_ops.h"
#include "media/filter_copy.h"

namespace kestrel::testing {
namespace {

constexpr int kTargetW = 21, kTargetH = 13;  // odd: the pitch is not width x 2
// The source is as large as most of the target rectangles below, 8 x 6, so a cut there comes from
// the position alone.
constexpr int kSourceW = 8, kSourceH = 6;

// Where a drawing goes: the target rectangle, whose right and bottom are exclusive, and the source
// pixel that falls on its top left corner, which may lie outside the source.
struct Placement {
  const char* what;
  Rect dst;
  int srcX, srcY;
};

// "past the left edge" starts at column -3, so target column 0 shows source column 3. "past every
// edge" is larger than both surfaces; the source's 8 x 6 set the limit there, and only target
// columns 0 to 5 and rows 0 to 2 are drawn.
constexpr Placement kPlacements[] = {
    {"inside", {3, 2, 11, 8}, 0, 0},
    {"past the left edge", {-3, 2, 5, 8}, 0, 0},
    {"past the top edge", {3, -2, 11, 4}, 0, 0},
    {"past the right edge", {17, 2, 25, 8}, 0, 0},
    {"past the bottom edge", {3, 10, 11, 16}, 0, 0},
    {"past every edge", {-2, -3, 30, 30}, 0, 0},
    {"wholly left", {-10, 0, -2, 6}, 0, 0},
    {"wholly right", {21, 0, 29, 6}, 0, 0},
    {"wholly above", {0, -8, 8, -2}, 0, 0},
    {"wholly below", {0, 13, 8, 19}, 0, 0},
    {"source corner before the source", {3, 2, 11, 8}, -2, -1},
    {"source rectangle past the source's end", {3, 2, 11, 8}, 4, 3},
    {"source corner beyond the source", {3, 2, 11, 8}, 8, 0},
    {"empty rectangle", {5, 5, 5, 9}, 0, 0},
};

using Rule = std::function<uint16_t(int x, int y, uint16_t t, uint16_t s)>;
using Op = std::function<void(Surface& t, const Rect& dst, int sx, int sy, Surface& s)>;

// Runs op at each placement and compares the whole target with what rule gives for one pixel, so a
// write outside the covered part fails as much as a wrong blend. rule gets the target pixel as it
// was before.
void expectClipped(Layout layout, const Op& op, const Rule& rule) {
  std::mt19937 rng(7);
  const Surface before = surfaceOf(kTargetW, kTargetH, layout, [&](int, int) { return static_cast<uint16_t>(rng()); });
  // Setting the low bit keeps 0 out of the source, so no rule is asked about a source pixel of 0.
  Surface source = surfaceOf(kSourceW, kSourceH, layout, [&](int, int) { return static_cast<uint16_t>(rng() | 1); });
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.what);
    // Each placement starts from the same pixels, so one result does not feed the next.
    Surface target = before;
    op(target, p.dst, p.srcX, p.srcY, source);
    for (int y = 0; y < kTargetH; ++y)
      for (int x = 0; x < kTargetW; ++x) {
        const int sx = p.srcX + x - p.dst.left, sy = p.srcY + y - p.dst.top;
        const bool covered = p.dst.contains(x, y) && sx >= 0 && sy >= 0 && sx < kSourceW && sy < kSourceH;
        const uint16_t t = before.at(x, y);
        ASSERT_EQ(target.at(x, y), covered ? rule(x, y, t, source.at(sx, sy)) : t) << "at " << x << "," << y;
      }
  }
}

class Clipping : public BlendTest {};

TEST_F(Clipping, EveryOperationAtEveryEdge) {
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    // Take the channels after useLayout, which builds the tables for this layout. Brighten is
    // compared through filterLayout, the others through pixelLayout.
    const blend::Channels c = blend::channelsOf(pixelLayout);
    const blend::Channels f = blend::channelsOf(filterLayout);
    {
      SCOPED_TRACE("BlendAdd");
      expectClipped(layout, [](Surface& t, const Rect& d, int sx, int sy, Surface& s) { BlendAdd(t, d, sx, sy, s); },
                    [&](int, int, uint16_t t, uint16_t s) { return blend::addPixel(t, s, c); });
    }
    {
      SCOPED_TRACE("DrawShadow");
      expectClipped(layout, [](Surface& t, const Rect& d, int sx, int sy, Surface& s) { DrawShadow(t, d, sx, sy, s); },
                    [&](int, int, uint16_t t, uint16_t s) { return blend::shadowPixel(t, s, c.halfMask); });
    }
    {
      SCOPED_TRACE("Brighten");
      expectClipped(layout, [](Surface& t, const Rect& d, int sx, int sy, Surface& s) { Brighten(t, d, sx, sy, s); },
                    [&](int, int, uint16_t t, uint16_t s) { return blend::brightenPixel(t, s, f); });
    }
    {
      SCOPED_TRACE("ScaleCopy");
      expectClipped(layout,
                    [](Surface& t, const Rect& d, int sx, int sy, Surface& s) { ScaleCopy(t, d, sx, sy, s, 100); },
                    [&](int, int, uint16_t, uint16_t s) { return blend::scalePixel(s, pixelLayout.ScaleTable[100], c); });
    }
    {
      SCOPED_TRACE("BlendSeeThrough");
      // A mask smaller than the screen, scrolled so that its edges cut rows
      // and columns: map positions outside it see no scenery.
      constexpr int kMaskW = 17, kMaskH = 11;
      std::vector<uint8_t> bytes(kMaskW * kMaskH);
      // Every third byte is 0 and the rest hold their index, at most 185, so a mask read one row
      // or column off shows up.
      for (int i = 0; i < kMaskW * kMaskH; ++i) bytes[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i);
      const SeeThroughMask mask{bytes.data(), kMaskW, kMaskH, 2.7, -1.2};
      fadeClocks.SeeThroughAlpha = 99.9;
      expectClipped(
          layout,
          [&](Surface& t, const Rect& d, int sx, int sy, Surface& s) { BlendSeeThrough(t, d, sx, sy, s, mask); },
          [&](int x, int y, uint16_t t, uint16_t s) {
            // The scroll of 2.7 and -1.2 is cut towards zero to 2 and -1; rounding down would give
            // -2. The alpha of 99.9 is cut to 99 in the same way.
            const int mx = x + 2, my = y - 1;
            const bool inMask = mx >= 0 && my >= 0 && mx < kMaskW && my < kMaskH;
            return blend::seeThroughPixel(t, s, inMask ? bytes[my * kMaskW + mx] : 0, 99, c);
          });
    }
  }
}

TEST_F(Clipping, FilterCopyKeepsAWholeShakeCapture) {
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    const blend::Channels f = blend::channelsOf(filterLayout);
    std::mt19937 rng(3);
    Surface background = surfaceOf(700, 520, layout, [&](int, int) { return static_cast<uint16_t>(rng()); });
    Surface tempScreen(660, 500, layout);
    // The rectangle is 660 x 500, just the target's size, and starts at 5, 7, so the offset is
    // checked too. The columns tested go past 640 to the last pair, 658 and 659.
    FilterCopy(background, Rect{5, 7, 665, 507}, tempScreen, 1);
    for (int y : {0, 250, 499})
      for (int x : {0, 1, 640, 658, 659})
        ASSERT_EQ(tempScreen.at(x, y), blend::filterPixel(background.at(x + 5, y + 7), 1, x % 2 == 1, f)) << x << "," << y;
  }
}

TEST_F(Clipping, FilterCopyCutsToBothSurfaces) {
  struct Case {
    const char* what;
    Rect src;
    int width, height;   // of the part copied to the target's corner
    int dstX, dstY;      // where the first copied pixel lands
  };
  // The source is 14 x 12 and the target 11 x 9. From column -3 and row -1 the first pixels have
  // no source, so copying begins at target 3, 1, with 5 columns and 6 rows left.
  const Case cases[] = {
      {"inside both", {2, 1, 10, 7}, 8, 6, 0, 0},
      {"source rectangle past the source", {10, 8, 20, 20}, 4, 4, 0, 0},
      {"larger than the target", {0, 0, 14, 12}, 11, 9, 0, 0},
      {"source rectangle before the source", {-3, -1, 5, 6}, 5, 6, 3, 1},
      {"wholly outside the source", {14, 0, 18, 4}, 0, 0, 0, 0},
  };
  useLayout(Layout::Rgb565);
  const blend::Channels f = blend::channelsOf(filterLayout);
  std::mt19937 rng(5);
  Surface source = surfaceOf(14, 12, Layout::Rgb565, [&](int, int) { return static_cast<uint16_t>(rng()); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 0x5555 marks the pixels the copy must leave alone.
    Surface target = filledWith(11, 9, Layout::Rgb565, 0x5555);
    FilterCopy(source, c.src, target, 4);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 11; ++x) {
        const bool covered = x >= c.dstX && y >= c.dstY && x < c.dstX + c.width && y < c.dstY + c.height;
        // The pair runs from the rectangle's left edge, the target's column 0.
        const uint16_t expected =
            covered ? blend::filterPixel(source.at(c.src.left + x, c.src.top + y), 4, x % 2 == 1, f) : uint16_t{0x5555};
        ASSERT_EQ(target.at(x, y), expected) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace kestrel::testing
