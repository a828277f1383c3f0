/*
 * Tests 16-bit picture files from their byte layout up to the sprite drawn from them. The first
 * tests stay in memory and check row padding and pixel conversion. The PxrFiles tests then write
 * pictures into a temporary folder and read them back with readPxr and loadPicture. The sprite
 * test runs on the headless rig and sets the shared pictureDefaults.layout before it builds a
 * Sprite, because the constructor is not given a layout.
 */
#include "media/pxr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "media/sprite.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel {
namespace {

using testing::patternPicture;
using testing::TempFolder;
using testing::writePicture;

// A pixel takes two bytes, and the row is rounded up to a multiple of four: 3 pixels are 6 bytes,
// padded to 8, while 4 pixels fill 8 exactly.
TEST(Pxr, RowsArePaddedToFourBytes) {
  EXPECT_EQ(pxrRowBytes(3), 8);
  EXPECT_EQ(pxrRowBytes(4), 8);
  EXPECT_EQ(pxrRowBytes(1), 4);
  EXPECT_EQ(encodePxr(makePxrPicture(3, 2)).size(), 8u + 2 * 8);
}

struct ConversionCase {
  uint16_t stored;
  PxrConversion conversion;
  uint16_t expected;
};

TEST(Pxr, ConvertsStoredPixelsToEachLayout) {
  // Stored pixels hold five bits each of red, green and blue, red highest. Widening green to six
  // bits shifts it up and leaves its low bit 0, so 0x0421, which is 1 in each channel, becomes
  // 0x0800 + 0x0040 + 0x0001 = 0x0841.
  const ConversionCase cases[] = {
      {0x7FFF, PxrConversion::To565, 0xFFDF},       // white loses the low green bit
      {0x7FFF, PxrConversion::To555, 0x7FFF},
      {0x7FFF, PxrConversion::To565RedLow, 0xFFDF},
      {0x7C00, PxrConversion::To565, 0xF800},        // pure red
      {0x7C00, PxrConversion::To565RedLow, 0x001F},
      {0x001F, PxrConversion::To565RedLow, 0xF800},  // pure blue moves up
      {0x03E0, PxrConversion::To565, 0x07C0},        // pure green
      {0x0421, PxrConversion::To565, 0x0841},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(convertPxrPixel(c.stored, c.conversion), c.expected) << std::hex << c.stored;
  }
  // Converting to a layout and back must give the stored pixel again: the added green bit carries
  // nothing, so dropping it loses nothing. The values leave bit 15 clear, since the three channels
  // do not use it.
  for (Layout l : {Layout::Rgb565, Layout::Rgb555, Layout::Bgr565}) {
    const auto conv = *conversionFor(formatOf(l));
    for (int v : {0x0000, 0x0421, 0x7FFF, 0x1234, 0x5ABC}) {
      const auto p = static_cast<uint16_t>(v);
      EXPECT_EQ(toPxrPixel(convertPxrPixel(p, conv), l), p) << layoutName(l);
    }
  }
}

class PxrFiles : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path write(const std::string& name, const PxrPicture& p) {
    writePicture(folder / name, p);
    return folder / name;
  }
};

TEST_F(PxrFiles, ReadsARectangleAtItsOffset) {
  const auto file = write("a.pxr", patternPicture(33, 20));
  // Four rows at a pitch of 7 need 3 * 7 + 5 = 26 pixels, and the buffer has 27. The 0xAAAA fill
  // makes a stray write visible.
  std::vector<uint16_t> out(5 * 4 + 7, 0xAAAA);  // pitch of 7 pixels
  const auto read = readPxr(file, out.data(), 7 * 2, 3, 2, 5, 4, PxrConversion::To555);
  ASSERT_TRUE(read) << read.error().reason;
  const auto p = patternPicture(33, 20);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(out[static_cast<size_t>(y * 7 + x)], p.at(3 + x, 2 + y));
  EXPECT_EQ(out[5], 0xAAAA) << "nothing written past the rectangle's width";
}

TEST_F(PxrFiles, RefusesWhatDoesNotFitOrIsDamaged) {
  const auto file = write("b.pxr", patternPicture(100, 100));
  std::vector<uint16_t> out(100 * 100);
  // The height fits here, 20 + 50 = 70, so the width alone must cause the refusal; in the next
  // call it is the height, 51 + 50 = 101.
  EXPECT_FALSE(readPxr(file, out.data(), 200, 10, 20, 100, 50, PxrConversion::To555)) << "10 + 100 > 100";
  EXPECT_FALSE(readPxr(file, out.data(), 200, 0, 51, 10, 50, PxrConversion::To555));
  EXPECT_FALSE(readPxr(folder / "none.pxr", out.data(), 200, 0, 0, 1, 1, PxrConversion::To555));

  auto bytes = encodePxr(patternPicture(10, 10));
  bytes[0] = 'Q';
  std::ofstream(folder / "magic.pxr", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 50);
  EXPECT_FALSE(readPxrSize(folder / "magic.pxr"));

  bytes = encodePxr(patternPicture(10, 10));
  std::ofstream(folder / "short.pxr", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 1));
  EXPECT_FALSE(readPxrSize(folder / "short.pxr")) << "a truncated last row";
  EXPECT_FALSE(readPxr(folder / "short.pxr", out.data(), 20, 0, 0, 1, 1, PxrConversion::To555));

  // A header announcing a huge picture in a tiny file allocates nothing.
  const uint8_t huge[] = {'P', 'X', 'R', ' ', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  std::ofstream(folder / "huge.pxr", std::ios::binary).write(reinterpret_cast<const char*>(huge), sizeof huge);
  EXPECT_FALSE(loadPicture(folder / "huge.pxr", 0, 0, 0, 0, Layout::Rgb565, MemoryKind::System));
}

TEST_F(PxrFiles, LoadsWholePicturesAndRectanglesInEveryLayout) {
  const auto p = patternPicture(31, 9);
  write("Pic.PXR", p);
  for (Layout l : {Layout::Rgb565, Layout::Rgb555, Layout::Bgr565}) {
    auto whole = loadPicture(folder / "Pic.PXR", 0, 0, 0, 0, l, MemoryKind::System);
    ASSERT_TRUE(whole) << "upper-case extensions are pictures too";
    EXPECT_EQ((*whole)->width(), 31);
    EXPECT_EQ((*whole)->height(), 9);
    // The last pixel of the last row shows that the 2 bytes of padding after each 62-byte row are
    // skipped.
    EXPECT_EQ((*whole)->at(30, 8), convertPxrPixel(p.at(30, 8), *conversionFor(formatOf(l))));
    auto part = loadPicture(folder / "Pic.PXR", 4, 3, 10, 5, l, MemoryKind::System);
    ASSERT_TRUE(part);
    EXPECT_EQ((*part)->at(0, 0), convertPxrPixel(p.at(4, 3), *conversionFor(formatOf(l))));
  }
  // The bytes are the same valid picture; only the extension differs, and that is enough for a
  // refusal.
  std::filesystem::copy(folder / "Pic.PXR", folder / "pic.png");
  EXPECT_FALSE(loadPicture(folder / "pic.png", 0, 0, 0, 0, Layout::Rgb565, MemoryKind::System));
}

TEST(Sprite, ColourKeyIsTheTopLeftPixelAndFailuresLeaveNull) {
  testing::HeadlessRig rig;
  pictureDefaults.layout = rig.backend().layout();
  PxrPicture p = makePxrPicture(4, 2, 0x1111);
  p.at(0, 0) = 0;  // black at the corner keys every black pixel out
  // A second black pixel away from the corner shows that the key works by colour, not by position.
  p.at(3, 1) = 0;
  writePicture(rig.folder() / "spr" / "key.pxr", p);

  Sprite keyed(".\\SPR\\KEY.pxr", 0, 0, 0, 0, 0, 1);
  ASSERT_TRUE(keyed.sp_surface);
  EXPECT_EQ(keyed.colorKeyed, 1);
  EXPECT_EQ(keyed.sp_surface->colorKey(), 0u);
  Surface target(4, 2, pictureDefaults.layout);
  target.fill(nullptr, 0x5555);
  target.bltFast(0, 0, *keyed.sp_surface, nullptr, true);
  EXPECT_EQ(target.at(0, 0), 0x5555);
  EXPECT_EQ(target.at(3, 1), 0x5555);
  EXPECT_NE(target.at(1, 0), 0x5555);

  Sprite plain(".\\spr\\key.pxr");
  ASSERT_TRUE(plain.sp_surface);
  EXPECT_FALSE(plain.sp_surface->colorKey());
  EXPECT_FALSE(Sprite(".\\spr\\key.pxr", 1, 0, 4, 2).sp_surface);
  EXPECT_FALSE(Sprite(".\\spr\\missing.pxr").sp_surface);
  EXPECT_FALSE(Sprite("..\\outside.pxr").sp_surface);
}

}  // namespace
}  // namespace kestrel
