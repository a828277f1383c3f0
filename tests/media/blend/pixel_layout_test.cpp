/*
 * Checks how a 16-bit colour format is broken down into shifts, channel sizes, masks and a scale
 * table, and which formats are refused. Most tests call useLayout and then read the shared state
 * it sets, pixelLayout and fadeClocks; the refusal test analyses into a local object instead. The
 * last two follow filterLayout, a separate shared record that RefreshFilterLayout fills from a
 * surface, and hold it against an analysis of the same surface's format.
 */
#include "media/pixel_layout.h"

#include <gtest/gtest.h>

#include <tuple>

#include "blend_fixture.h"
#include "media/blend_reference.h"

namespace kestrel::testing {
namespace {

struct LayoutRow {
  Layout layout;
  int redShift, greenShift, blueShift;
  int redBits, greenBits, blueBits;
  uint32_t redMax, greenMax, blueMax;
  // The channel bits without the lowest bit of each channel, so that a masked pixel can be shifted
  // right by one without a bit falling into the next channel: 0xFFFF & 0xF7DE is 0xF7DE, and half
  // of that is 0x7BEF, or 15,31,15.
  uint32_t halfMask;
  int scaleLevels;
};

constexpr LayoutRow kLayoutRows[] = {
    {Layout::Rgb565, 11, 5, 0, 5, 6, 5, 0xF800, 0x07E0, 0x001F, 0xF7DE, 64},
    {Layout::Rgb555, 10, 5, 0, 5, 5, 5, 0x7C00, 0x03E0, 0x001F, 0x7BDE, 32},
    {Layout::Bgr565, 0, 5, 11, 5, 6, 5, 0x001F, 0x07E0, 0xF800, 0xF7DE, 64},
};

class PixelLayoutTest : public BlendTest {};

TEST_F(PixelLayoutTest, AnalysisOfTheThreeLayouts) {
  for (const LayoutRow& row : kLayoutRows) {
    SCOPED_TRACE(layoutName(row.layout));
    useLayout(row.layout);
    const PixelLayout& p = pixelLayout;
    EXPECT_TRUE(p.valid);
    EXPECT_EQ(p.redShift, row.redShift);
    EXPECT_EQ(p.greenShift, row.greenShift);
    EXPECT_EQ(p.blueShift, row.blueShift);
    EXPECT_EQ(p.redBits, row.redBits);
    EXPECT_EQ(p.greenBits, row.greenBits);
    EXPECT_EQ(p.blueBits, row.blueBits);
    EXPECT_EQ(p.redLevels, 1 << row.redBits);
    EXPECT_EQ(p.greenLevels, 1 << row.greenBits);
    EXPECT_EQ(p.redMax, row.redMax);
    EXPECT_EQ(p.greenMax, row.greenMax);
    EXPECT_EQ(p.blueMax, row.blueMax);
    EXPECT_EQ(p.halfMask, row.halfMask);
    EXPECT_EQ(p.scaleLevels, row.scaleLevels);
  }
}

TEST_F(PixelLayoutTest, ScaleTableEntries) {
  for (const LayoutRow& row : kLayoutRows) {
    SCOPED_TRACE(layoutName(row.layout));
    useLayout(row.layout);
    const auto& table = pixelLayout.ScaleTable;
    const int top = row.scaleLevels - 1;
    // floor(128 * 63 / 255 + 0.5) = 32; floor(128 * 31 / 255 + 0.5) = 16.
    EXPECT_EQ(table[128][top], row.scaleLevels == 64 ? 32 : 16);
    // The two end levels must be exact: at 255 the rounded quotient is c plus a half, cut down to
    // c, and at 0 it is 255 / 510, which is 0.
    for (int c = 0; c <= top; ++c) {
      EXPECT_EQ(table[255][c], c);
      EXPECT_EQ(table[0][c], 0);
    }
    // Every entry against floor(a c / 255 + 1/2) in whole numbers.
    for (int a = 0; a < 256; ++a)
      for (int c = 0; c <= top; ++c) ASSERT_EQ(table[a][c], (2 * a * c + 255) / 510) << a << " " << c;
  }
}

TEST_F(PixelLayoutTest, AnalysisRefusesWhatIsNotSixteenBitRgb) {
  struct Case {
    const char* what;
    PixelFormat format;
  };
  // Where possible a case breaks one condition only: the 32-bit one has good 565 masks, 0x0FE0
  // shares bit 11 with red, 0x001D has a hole at bit 1, and 0x1F0000 is an unbroken run that lies
  // too high.
  const Case cases[] = {
      {"8 bits", {0xE0, 0x1C, 0x03, 8}},
      {"24 bits", {0xFF0000, 0x00FF00, 0x0000FF, 24}},
      {"32 bits", {0xF800, 0x07E0, 0x001F, 32}},
      {"a zero mask", {0xF800, 0x07E0, 0, 16}},
      {"overlapping masks", {0xF800, 0x0FE0, 0x001F, 16}},
      {"a broken run", {0xF800, 0x07E0, 0x001D, 16}},
      {"a mask beyond 16 bits", {0x1F0000, 0x07E0, 0x001F, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PixelLayout p;
    // No shift in a 16-bit pixel can be 99, so a partly written result would show.
    p.redShift = 99;
    EXPECT_FALSE(AnalyseLayout(c.format, p));
    EXPECT_FALSE(p.valid);
    EXPECT_EQ(p.redShift, 99) << "a refused format leaves the layout as it was";
  }
}

TEST_F(PixelLayoutTest, SetUpBlendingStartsTheClocks) {
  // Values unlike the starting ones, so that the checks pass only if useLayout writes all five.
  fadeClocks.FadeLevel = 3;
  fadeClocks.FadeSpeed = 0.7;
  fadeClocks.CrossLevel = 77;
  fadeClocks.CrossSpeed = 0.5;
  fadeClocks.SeeThroughAlpha = 20;
  useLayout(Layout::Rgb555);
  EXPECT_EQ(fadeClocks.FadeLevel, 255.0);
  EXPECT_EQ(fadeClocks.FadeSpeed, -0.3);
  EXPECT_EQ(fadeClocks.CrossLevel, 1.0);
  EXPECT_EQ(fadeClocks.CrossSpeed, -0.1);
  EXPECT_EQ(fadeClocks.SeeThroughAlpha, 120.0);
}

TEST_F(PixelLayoutTest, FilterLayoutFollowsTheSurface) {
  struct Row {
    Layout layout;
    uint32_t redMask;
    // Here greenMax is the largest channel value, 63 or 31, while pixelLayout.greenMax is the mask
    // in place, such as 0x07E0. channelsOf has to bring both forms to the same channels.
    int redShift, greenShift, blueShift, greenMax;
    uint32_t halfMask;
  };
  const Row rows[] = {
      {Layout::Rgb565, 0xF800, 11, 5, 0, 63, 0xF7DE},
      {Layout::Rgb555, 0x7C00, 10, 5, 0, 31, 0x7BDE},
      {Layout::Bgr565, 0x001F, 0, 5, 11, 63, 0xF7DE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(layoutName(row.layout));
    Surface s(3, 3, row.layout);
    RefreshFilterLayout(&s);
    EXPECT_EQ(filterLayout.redMask, row.redMask);
    EXPECT_EQ(filterLayout.redShift, row.redShift);
    EXPECT_EQ(filterLayout.greenShift, row.greenShift);
    EXPECT_EQ(filterLayout.blueShift, row.blueShift);
    EXPECT_EQ(filterLayout.greenMax, row.greenMax);
    EXPECT_EQ(filterLayout.halfMask, row.halfMask);
    // The filters then see the channels the other blends see.
    PixelLayout p;
    ASSERT_TRUE(AnalyseLayout(s.pixelFormat(), p));
    const blend::Channels a = blend::channelsOf(filterLayout), b = blend::channelsOf(p);
    EXPECT_EQ(std::tie(a.redShift, a.greenShift, a.blueShift, a.redMax, a.greenMax, a.blueMax, a.halfMask),
              std::tie(b.redShift, b.greenShift, b.blueShift, b.redMax, b.greenMax, b.blueMax, b.halfMask));
  }
}

TEST_F(PixelLayoutTest, UnreadableSurfaceKeepsTheFilterLayoutButRecomputesTheHalfMask) {
  Surface s(3, 3, Layout::Rgb555);
  RefreshFilterLayout(&s);
  // A planted wrong value: with no surface to read, 0x7BDE can come back only by working it out
  // again, while the 555 masks stay.
  filterLayout.halfMask = 0x1234;
  RefreshFilterLayout(nullptr);
  EXPECT_EQ(filterLayout.redMask, 0x7C00u);
  EXPECT_EQ(filterLayout.greenMax, 31);
  EXPECT_EQ(filterLayout.halfMask, 0x7BDEu);
}

}  // namespace
}  // namespace kestrel::testing
