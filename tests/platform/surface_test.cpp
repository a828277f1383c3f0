#include "platform/surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrel {
namespace {

// Numbers the pixels row by row from base, so a misplaced pixel shows by its value: filled(20, 20,
// 1) holds 1 + 5 * 20 + 5 = 106 at (5, 5).
Surface filled(int w, int h, uint16_t base) {
  Surface s(w, h, Layout::Rgb565);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set(x, y, static_cast<uint16_t>(base + y * w + x));
  return s;
}

TEST(Surface, PitchIsPaddedAndLockGivesIt) {
  Surface s(157, 3, Layout::Rgb555);
  // 157 pixels of two bytes take 314 bytes, so each row ends in 6 bytes of padding.
  EXPECT_EQ(s.pitch(), 320);
  auto locked = s.lock();
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->pitch, 320);
  EXPECT_FALSE(s.lock()) << "a locked surface cannot be locked again";
  EXPECT_EQ(s.fill(nullptr, 1), BlitResult::Busy);
  s.unlock();
  EXPECT_EQ(s.fill(nullptr, 1), BlitResult::Ok);
}

TEST(Surface, PixelFormatsOfTheThreeLayouts) {
  EXPECT_EQ(formatOf(Layout::Rgb565).redMask, 0xF800u);
  EXPECT_EQ(formatOf(Layout::Rgb555).redMask, 0x7C00u);
  EXPECT_EQ(formatOf(Layout::Bgr565).redMask, 0x001Fu);
  EXPECT_EQ(formatOf(Layout::Bgr565).blueMask, 0xF800u);
}

struct Refusal {
  const char* what;
  int x, y;
  Rect src;
};

TEST(Surface, BltFastRefusesRectanglesOutsideAndDrawsNothing) {
  // Each rectangle is well formed and leaves its surface on one side only: 631 + 10 is 641, one
  // column more than 640.
  const Refusal cases[] = {
      {"dest past the right edge", 631, 0, {0, 0, 10, 10}},
      {"dest past the bottom", 0, 471, {0, 0, 10, 10}},
      {"dest left of the target", -1, 0, {0, 0, 10, 10}},
      {"dest above the target", 0, -1, {0, 0, 10, 10}},
      {"source past the source's right", 0, 0, {15, 0, 25, 10}},
      {"source past the source's bottom", 0, 0, {0, 15, 10, 25}},
      {"source with negative origin", 0, 0, {-1, 0, 9, 10}},
  };
  const Surface src = filled(20, 20, 1);
  for (const auto& c : cases) {
    // A new surface reads as 0 and the source's values start at 1, so even a partial copy before
    // the refusal would show.
    Surface target(640, 480, Layout::Rgb565);
    EXPECT_EQ(target.bltFast(c.x, c.y, src, &c.src, false), BlitResult::InvalidRect) << c.what;
    bool untouched = true;
    for (int y = 0; y < 480 && untouched; ++y)
      for (int x = 0; x < 640; ++x) untouched = untouched && target.at(x, y) == 0;
    EXPECT_TRUE(untouched) << c.what;
  }
}

TEST(Surface, BltFastCopiesExactlyToTheEdge) {
  const Surface src = filled(20, 20, 1);
  Surface target(640, 480, Layout::Rgb565);
  // Right and bottom are exclusive: these 10 by 10 pixels placed at (630, 470) end at (639, 479),
  // the last pixel of the target.
  const Rect r{5, 5, 15, 15};
  ASSERT_EQ(target.bltFast(630, 470, src, &r, false), BlitResult::Ok);
  EXPECT_EQ(target.at(630, 470), src.at(5, 5));
  EXPECT_EQ(target.at(639, 479), src.at(14, 14));
  EXPECT_EQ(target.at(629, 470), 0);
}

// Opaque copies of whole rows between surfaces of one pitch, and within one
// surface in both directions (the rows overlap): every pixel lands where its
// row goes, and no pixel outside the destination rows changes.
TEST(Surface, BltFastCopiesWholeRowsBetweenAndWithinSurfaces) {
  struct Case {
    const char* what;
    bool within;  // source and destination are one surface
    Rect src;
    int y;
  };
  const Case cases[] = {
      {"the whole surface", false, {0, 0, 21, 12}, 0},
      {"a band of rows, lower down", false, {0, 2, 21, 7}, 6},
      {"one row", false, {0, 11, 21, 12}, 0},
      {"within, moved down over itself", true, {0, 1, 21, 9}, 3},
      {"within, moved up over itself", true, {0, 3, 21, 12}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 21 pixels wide: each row is padded, so the rows do not lie back to back.
    const Surface original = filled(21, 12, 100);
    Surface source = original;
    Surface other = filled(21, 12, 5000);
    Surface& target = c.within ? source : other;
    const Surface before = target;
    ASSERT_EQ(target.bltFast(0, c.y, source, &c.src, false), BlitResult::Ok);
    for (int y = 0; y < 12; ++y) {
      const bool written = y >= c.y && y < c.y + c.src.height();
      for (int x = 0; x < 21; ++x) {
        // Expected values come from original, since source itself is overwritten in the "within"
        // cases. Moved down from top 1 to row 3, row 5 must hold old row 1 + 5 - 3 = 3; copying in
        // the wrong direction would read rows already replaced.
        const uint16_t want = written ? original.at(x, c.src.top + y - c.y) : before.at(x, y);
        ASSERT_EQ(target.at(x, y), want) << x << "," << y;
      }
    }
  }
}

TEST(Surface, ColourKeyLeavesKeyedPixelsOut) {
  Surface src(9, 2, Layout::Rgb565);  // wider than one SSE step, with a tail
  for (int x = 0; x < 9; ++x) {
    // Even columns hold the key and odd ones do not, so neighbouring pixels within one step need
    // different treatment.
    src.set(x, 0, x % 2 ? 0x1234 : 0x0000);
    src.set(x, 1, 0x0000);
  }
  src.setColorKey(0);
  Surface target(16, 2, Layout::Rgb565);
  target.fill(nullptr, 0x7777);
  ASSERT_EQ(target.bltFast(1, 0, src, nullptr, true), BlitResult::Ok);
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(target.at(1 + x, 0), x % 2 ? 0x1234 : 0x7777) << x;
    EXPECT_EQ(target.at(1 + x, 1), 0x7777) << x;
  }
  // Without the flag the key is ignored.
  ASSERT_EQ(target.bltFast(1, 0, src, nullptr, false), BlitResult::Ok);
  EXPECT_EQ(target.at(1, 0), 0);
  // A key no 16-bit pixel equals keys nothing out.
  src.setColorKey(0xFFFFFFFF);
  target.fill(nullptr, 0x7777);
  ASSERT_EQ(target.bltFast(0, 0, src, nullptr, true), BlitResult::Ok);
  EXPECT_EQ(target.at(0, 0), 0);
}

// The vector rows against the pixel rule: every row length round the
// vector widths, the key scattered, the target's other pixels untouched,
// and rows of one surface that overlap.
TEST(Surface, KeyedRowsMatchThePixelRuleAtEveryLength) {
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint16_t>(seed >> 16);
  };
  for (int count = 0; count <= 70; ++count) {
    std::vector<uint16_t> src(static_cast<std::size_t>(count) + 2), dst(src.size());
    for (auto& p : src) p = next() % 3 == 0 ? 0x0777 : next();
    for (auto& p : dst) p = next();
    std::vector<uint16_t> expected = dst;
    for (int i = 0; i < count; ++i)
      if (src[static_cast<std::size_t>(i) + 1] != 0x0777)
        expected[static_cast<std::size_t>(i) + 1] = src[static_cast<std::size_t>(i) + 1];
    copyRowKeyed(dst.data() + 1, src.data() + 1, count, 0x0777);
    EXPECT_EQ(dst, expected) << count;
  }
  // Overlapping rows of one buffer, copied forwards by a few pixels.
  for (int shift : {1, 3, 9}) {
    std::vector<uint16_t> row(60);
    for (auto& p : row) p = next() % 4 == 0 ? 0 : next() | 1;
    std::vector<uint16_t> expected = row;
    for (int i = 0; i < 40; ++i)
      if (expected[static_cast<std::size_t>(i + shift)] != 0)
        expected[static_cast<std::size_t>(i)] = expected[static_cast<std::size_t>(i + shift)];
    copyRowKeyed(row.data(), row.data() + shift, 40, 0);
    EXPECT_EQ(row, expected) << shift;
  }
}

// Keyed blits of every narrow width, the pixel-by-pixel path included.
TEST(Surface, KeyedBlitsOfNarrowPicturesMatchThePixelRule) {
  for (int w = 1; w <= 17; ++w) {
    Surface src(w, 3, Layout::Rgb565);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < w; ++x) src.set(x, y, static_cast<uint16_t>((x + y) % 3 == 0 ? 0x0123 : 0x4000 + x * 7 + y));
    src.setColorKey(0x0123);
    Surface dst = filled(20, 5, 0x100);
    Surface expected = filled(20, 5, 0x100);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < w; ++x)
        if (src.at(x, y) != 0x0123) expected.set(2 + x, 1 + y, src.at(x, y));
    ASSERT_EQ(dst.bltFast(2, 1, src, nullptr, true), BlitResult::Ok);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(dst.at(x, y), expected.at(x, y)) << "width " << w << " at " << x << "," << y;
  }
}

TEST(Surface, BltStretchesAndClipsWithProportionalSource) {
  Surface src(4, 2, Layout::Rgb565);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) src.set(x, y, static_cast<uint16_t>(10 * y + x + 1));
  Surface target(8, 8, Layout::Rgb565);
  // Doubled onto (-2, 0)..(6, 4): the first two columns fall off the left edge,
  // so the copy starts at source column 1.
  const Rect d{-2, 0, 6, 4};
  ASSERT_EQ(target.blt(&d, src, nullptr, false), BlitResult::Ok);
  // Target column 0 is column 2 of the destination, and 2 * 4 / 8 gives source column 1, value 2.
  // At (5, 3) it is column 7 and row 3, so source (3, 1), value 14.
  EXPECT_EQ(target.at(0, 0), 2);
  EXPECT_EQ(target.at(1, 0), 2);
  EXPECT_EQ(target.at(2, 0), 3);
  EXPECT_EQ(target.at(5, 3), 14);
  EXPECT_EQ(target.at(6, 0), 0) << "nothing right of the destination";
  // Entirely outside: nothing drawn, no error.
  const Rect away{20, 20, 30, 30};
  EXPECT_EQ(target.blt(&away, src, nullptr, false), BlitResult::Ok);
  // A source outside its surface is refused.
  const Rect bad{0, 0, 5, 2};
  // Only the destination is clipped; a source right edge of 5 on a surface 4 wide is an error.
  EXPECT_EQ(target.blt(&d, src, &bad, false), BlitResult::InvalidRect);
}

TEST(Surface, BltColourKeyedAndFillClipped) {
  Surface src(2, 1, Layout::Rgb555);
  src.set(0, 0, 5);
  src.set(1, 0, 9);
  src.setColorKey(9);
  Surface target(4, 1, Layout::Rgb555);
  target.fill(nullptr, 1);
  // Without a destination rectangle the two pixels stretch over all four columns, so the key 9
  // covers columns 2 and 3, which keep the 1.
  ASSERT_EQ(target.blt(nullptr, src, nullptr, true), BlitResult::Ok);
  EXPECT_EQ(target.at(0, 0), 5);
  EXPECT_EQ(target.at(1, 0), 5);
  EXPECT_EQ(target.at(2, 0), 1);
  EXPECT_EQ(target.at(3, 0), 1);
  // Clipped to the target, this leaves the single pixel (3, 0).
  const Rect part{3, -5, 10, 10};
  ASSERT_EQ(target.fill(&part, 7), BlitResult::Ok);
  EXPECT_EQ(target.at(2, 0), 1);
  EXPECT_EQ(target.at(3, 0), 7);
}

TEST(Surface, LostSurfacesRefuseUntilRestored) {
  Surface s(4, 4, Layout::Rgb565);
  s.markLost();
  EXPECT_EQ(s.fill(nullptr, 1), BlitResult::SurfaceLost);
  EXPECT_FALSE(s.lock());
  s.restore();
  EXPECT_EQ(s.fill(nullptr, 1), BlitResult::Ok);
}

}  // namespace
}  // namespace kestrel
