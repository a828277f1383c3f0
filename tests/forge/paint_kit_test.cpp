// The painting kit the generators share: shapes, filters, text, conversion.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <stdexcept>

#include "forge/common/canvas.h"
#include "forge/common/picture.h"
#include "forge/common/shapes.h"
#include "forge/common/text.h"
#include "forge/common/utf8.h"
#include "media/bmp.h"

namespace kestrel::forge {
namespace {

// Adds up the coverage of the whole mask. A fully covered pixel counts 1 and an edge pixel its
// fraction, so the sum is the shape's area in pixels and can be set against plain geometry.
float totalCoverage(const Mask& m) {
  float sum = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) sum += m.at(x, y);
  return sum;
}

TEST(PaintKitShapes, PolygonCoverageAddsUpToItsArea) {
  struct Case {
    const char* what;
    std::vector<Point> points;
    float area;
  };
  // The areas follow from the corners: the triangle's legs are 28 and 20 long, so it covers 28 *
  // 20 / 2 = 280. The clipped square is 20 x 20, but only its 10 x 10 quarter from (0, 0) lies on
  // the mask. Off the grid, partly covered edge pixels must still add up to 100.
  const Case cases[] = {
      {"square on the grid", {{4, 4}, {14, 4}, {14, 14}, {4, 14}}, 100},
      {"square off the grid", {{4.3f, 4.6f}, {14.3f, 4.6f}, {14.3f, 14.6f}, {4.3f, 14.6f}}, 100},
      {"triangle", {{2, 2}, {30, 2}, {2, 22}}, 280},
      {"clockwise and anticlockwise alike", {{4, 14}, {14, 14}, {14, 4}, {4, 4}}, 100},
      {"clipped at the mask's edge", {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, 100},
  };
  for (const Case& c : cases) {
    Mask m(32, 32);
    fillPolygon(m, c.points);
    EXPECT_NEAR(totalCoverage(m), c.area, c.area * 0.01f) << c.what;
  }
}

TEST(PaintKitShapes, BlurKeepsTheInkAndDilationGrowsIt) {
  Mask m(20, 20);
  fillRoundedBox(m, {5, 5, 15, 15}, 3);
  int grow = 0;
  // The blurred mask comes back larger by `grow` on every side. Ink that spreads past the old edge
  // is kept that way, which is why the two sums can be compared at all.
  const Mask soft = blurred(m, 6, grow);
  EXPECT_GT(grow, 0);
  EXPECT_EQ(soft.width(), m.width() + 2 * grow);
  EXPECT_NEAR(totalCoverage(soft), totalCoverage(m), 0.01f * totalCoverage(m));
  const Mask grown = dilated(m, 2);
  // Two full pixels along four sides of 10 would add 80. Asking for 60 leaves room for the rounded
  // corners.
  EXPECT_GT(totalCoverage(grown), totalCoverage(m) + 4 * 10 * 1.5f);
  EXPECT_FLOAT_EQ(grown.at(10, 3), 1.0f);  // two pixels above the box
  // The box starts at row 5, so a growth of 2 reaches row 3 and must leave row 0 untouched.
  EXPECT_FLOAT_EQ(grown.at(10, 0), 0.0f);
}

TEST(PaintKitText, LettersLandInsideTheBoxesItReports) {
  const Colour background = rgb(0x203040);
  Canvas canvas(320, 80, background);
  TextStyle style;
  style.font = &nanum("NanumMyeongjoBold.ttf");
  style.size = 32;
  style.outline = 2;
  style.shadowDx = 3;
  style.shadowDy = 3;
  style.shadowBlur = 4;
  style.shadowOpacity = 0.8f;
  const char* text = "KESTREL 황혼";
  const TextBox box = drawText(canvas, 20, 56, text, style);
  // Measuring takes no canvas, yet has to report the same boxes as drawing, or a layout worked out
  // beforehand would not fit the painted text.
  const TextBox measured = measureText(20, 56, text, style);
  EXPECT_EQ(box.ink, measured.ink);
  EXPECT_EQ(box.painted, measured.painted);

  ASSERT_FALSE(box.ink.empty());
  EXPECT_TRUE(box.painted.contains(box.ink.left, box.ink.top));
  // Right and bottom are exclusive, hence the - 1. With two opposite corners inside, the whole ink
  // rectangle is.
  EXPECT_TRUE(box.painted.contains(box.ink.right - 1, box.ink.bottom - 1));
  EXPECT_LT(box.ink.top, 56);  // the letters stand on the baseline
  EXPECT_GT(box.ink.width(), 150);
  int inked = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Colour c = canvas.colour(x, y);
      // An exact comparison, so even the faintest rim of the shadow counts as paint and must lie
      // in the reported box.
      const bool changed = c.r != background.r || c.g != background.g || c.b != background.b;
      if (!changed) continue;
      ASSERT_TRUE(box.painted.contains(x, y)) << "paint outside the reported box at " << x << "," << y;
      inked += box.ink.contains(x, y);
    }
  }
  // Guards against a box reported around little or no paint: at least a quarter of its pixels must
  // have changed.
  EXPECT_GT(inked, box.ink.width() * box.ink.height() / 4);
}

TEST(PaintKitText, CentringPutsTheInkInTheMiddle) {
  Canvas canvas(200, 40, rgb(0x000000));
  TextStyle style;
  style.font = &nanum("NanumMyeongjoBold.ttf");
  style.size = 19;
  const Rect box{20, 5, 180, 35};
  const TextBox t = drawTextCentred(canvas, box, "불러오기", style);
  // The gaps left and right may differ by one pixel, since an odd remainder cannot be halved: ink
  // 61 wide in this box of 160 leaves 99, split 49 and 50.
  EXPECT_LE(std::abs((t.ink.left - box.left) - (box.right - t.ink.right)), 1);
  EXPECT_LE(std::abs((t.ink.top - box.top) - (box.bottom - t.ink.bottom)), 1);
}

TEST(PaintKitText, BadTextStopsTheForge) {
  EXPECT_THROW(decodeUtf8("\xED\x95"), std::runtime_error);       // cut short
  EXPECT_THROW(decodeUtf8("a\x80z"), std::runtime_error);          // a stray continuation byte
  // The Korean letter takes three bytes in UTF-8 but must come out as one code point.
  EXPECT_EQ(decodeUtf8("가A"), (std::u32string{U'\uAC00', U'A'}));
  // A letter the font does not have is an error, not a blank.
  EXPECT_THROW(renderText(nanum("NanumMyeongjoBold.ttf"), 16, "\xF0\x9F\x90\x89"), std::runtime_error);
  EXPECT_THROW(Font("no-such-font.ttf"), std::runtime_error);
}

TEST(PaintKitPictures, BlackAndTransparentBecomeTheForgesValues) {
  Canvas opaque(4, 1, rgb(0x000000));
  opaque.set(1, 0, rgb(0xFFFFFF));
  const PxrPicture p = toPxr(opaque, Keying::Opaque);
  // Black has a value of its own because 0 marks a clear pixel in a keyed picture, as the checks
  // below show.
  EXPECT_EQ(p.at(0, 0), kPxrBlack);
  EXPECT_EQ(p.at(1, 0), 0x7FFF);

  Canvas keyed = Canvas::transparent(4, 1);
  keyed.blend(1, 0, rgb(0x000000), 1.0f);   // opaque black
  keyed.blend(2, 0, rgb(0xFF0000), 0.3f);   // mostly uncovered
  keyed.blend(3, 0, rgb(0xFF0000), 0.7f);   // mostly covered: its own colour, not darkened
  const PxrPicture k = toPxr(keyed, Keying::ColourKeyed);
  EXPECT_EQ(k.at(0, 0), 0);
  EXPECT_EQ(k.at(1, 0), kPxrBlack);
  EXPECT_EQ(k.at(2, 0), 0);
  // 0x7C00 is 31 in the red bits, full red. Had the coverage of 0.7 been multiplied in, red would
  // be near 22.
  EXPECT_EQ(k.at(3, 0), 0x7C00);
  // Unkeyed, nothing is 0, even what was never painted.
  const PxrPicture u = toPxr(Canvas::transparent(2, 2), Keying::Opaque);
  for (const uint16_t v : u.pixels) EXPECT_EQ(v, kPxrBlack);
}

TEST(PaintKitPictures, DitherKeepsAGradientsMeanAndFollowsTheScreen) {
  // A level between two 5-bit steps comes out as a mix of both whose mean is
  // the level, not as one flat band.
  const float level = 10.4f / 31.0f;
  Canvas flat(8, 8, {level, level, level});
  const PxrPicture p = toPxr(flat, Keying::Opaque);
  float mean = 0;
  // The low five bits hold one channel. All three channels were given the same level, so one is
  // enough to judge the mean.
  for (const uint16_t v : p.pixels) mean += static_cast<float>(v & 31);
  mean /= static_cast<float>(p.pixels.size());
  // A flat band of 10 would miss the mean by 0.4 and fail. Around 26 of the 64 pixels at 11 and
  // the rest at 10 give 10.4.
  EXPECT_NEAR(mean, 10.4f, 0.1f);
  // A piece converted at its screen position equals the same piece of the
  // whole picture.
  Canvas whole(16, 16, {level, 0.2f, 0.7f});
  const PxrPicture all = toPxr(whole, Keying::Opaque);
  // The last two arguments tell the dither where the piece sits on the screen. Without them its
  // pattern would start afresh at the piece's corner, and a piece repainted alone could show a
  // seam.
  const PxrPicture piece = toPxr(whole.crop({5, 3, 12, 9}), Keying::Opaque, 5, 3);
  for (int y = 0; y < piece.height; ++y)
    for (int x = 0; x < piece.width; ++x) ASSERT_EQ(piece.at(x, y), all.at(5 + x, 3 + y));
}

TEST(PaintKitPictures, BitmapHoldsTheQuantisedPicture) {
  Canvas c(3, 2, rgb(0x000000));
  c.set(2, 1, rgb(0xFF8000));
  const auto image = decodeBmp(toBmp24(c));
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(fromRgb8({image->pixel(0, 0)[0], image->pixel(0, 0)[1], image->pixel(0, 0)[2]}, Layout::Rgb555), kPxrBlack);
  // Only red and blue are checked: they are at the ends of the range and survive exactly, while
  // green at 0x80 falls between two 5-bit steps.
  const uint8_t* orange = image->pixel(2, 1);
  EXPECT_EQ(orange[0], 255);
  EXPECT_EQ(orange[2], 0);
}

}  // namespace
}  // namespace kestrel::forge
