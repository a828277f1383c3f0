/*
 * Checks the bitmap reader on files built in memory, where every header field is known, then on
 * damaged copies of one such file. The last test takes the writer's output back through the reader
 * and, from disk, through Sprite.
 */
#include "media/bmp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "media/sprite.h"
#include "support/headless_rig.h"

namespace kestrel {
namespace {

// Builds an uncompressed bitmap of `bits` per pixel with a 4-entry palette
// and the given palette indices (or, at 24 bits, grey levels), bottom-up.
std::vector<uint8_t> makeBmp(int w, int h, int bits, const std::vector<uint8_t>& values) {
  // Rows are padded to 4 bytes: 5 pixels take 4 bytes at 1 or 4 bits and 8 bytes at 8 bits.
  const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
  const size_t paletteBytes = bits <= 8 ? 4 * 4 : 0;
  // Pixels start at byte 70 with the palette, at 54 without.
  const size_t offset = 14 + 40 + paletteBytes;
  std::vector<uint8_t> b(offset + stride * static_cast<size_t>(h), 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, static_cast<uint32_t>(offset));
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bits);
  // The number of palette entries; 0 here would mean a full palette, 256 entries at 8 bits.
  if (bits <= 8) put32(46, 4);
  const uint8_t palette[4][4] = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};  // B G R: black, red, green, blue
  for (size_t i = 0; i < paletteBytes; ++i) b[54 + i] = palette[i / 4][i % 4];
  for (int y = 0; y < h; ++y) {
    // Row 0 of the values goes last in the file.
    uint8_t* row = b.data() + offset + static_cast<size_t>(h - 1 - y) * stride;
    for (int x = 0; x < w; ++x) {
      const uint8_t v = values[static_cast<size_t>(y * w + x)];
      if (bits == 24) {
        row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = v;
      } else {
        const int pos = x * bits;
        // The leftmost pixel takes the high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0. The
        // OR relies on the zeroed buffer and on values that fit in `bits`.
        row[pos / 8] = static_cast<uint8_t>(row[pos / 8] | (v << (8 - bits - pos % 8)));
      }
    }
  }
  return b;
}

TEST(Bmp, DecodesEachDepthBottomUp) {
  const std::vector<uint8_t> indices = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1};  // 5 x 2
  for (int bits : {1, 4, 8}) {
    std::vector<uint8_t> v = indices;
    // Indices 2 and 3 do not fit in one bit and would spill into the neighbouring pixel, so they
    // become 0 and 1.
    if (bits == 1)
      for (auto& i : v) i &= 1;
    auto image = decodeBmp(makeBmp(5, 2, bits, v));
    ASSERT_TRUE(image) << bits;
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 2);
    const uint8_t* p = image->pixel(1, 0);  // index 1: red
    EXPECT_EQ(p[0], 255) << bits;
    EXPECT_EQ(p[2], 0) << bits;
    if (bits > 1) {
      EXPECT_EQ(image->pixel(3, 0)[2], 255) << "index 3 is blue";
      EXPECT_EQ(image->pixel(0, 1)[1], 255) << "index 2 (green) starts the second row";
    }
  }
  auto grey = decodeBmp(makeBmp(3, 1, 24, {10, 20, 30}));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->pixel(2, 0)[1], 30);
}

TEST(Bmp, RefusesDamagedOrUnsupportedFiles) {
  const auto good = makeBmp(5, 2, 8, std::vector<uint8_t>(10, 1));
  // Each case changes one byte of a fresh copy, so damages do not add up. Fields are
  // little-endian: 0x7F at byte 13 or 21 is the top byte of the pixel offset or the width.
  auto with = [&](size_t at, uint8_t v) {
    auto b = good;
    b[at] = v;
    return b;
  };
  EXPECT_FALSE(decodeBmp(with(0, 'X'))) << "no BM";
  EXPECT_FALSE(decodeBmp(with(14, 12))) << "an old header size";
  EXPECT_FALSE(decodeBmp(with(28, 16))) << "16 bits per pixel";
  EXPECT_FALSE(decodeBmp(with(30, 1))) << "compressed";
  EXPECT_FALSE(decodeBmp(with(13, 0x7F))) << "pixel data offset past the end";
  EXPECT_FALSE(decodeBmp(with(21, 0x7F))) << "huge width";
  EXPECT_FALSE(decodeBmp(std::span(good).first(good.size() - 1))) << "truncated rows";
  EXPECT_FALSE(decodeBmp(std::span(good).first(20))) << "truncated header";
}

TEST(Bmp, RoundTripsThroughTheWriterAndLoadsAsASprite) {
  testing::HeadlessRig rig;
  pictureDefaults.layout = rig.backend().layout();
  // Rows of 9 bytes are padded to 12 in the file, so the round trip covers the padding too.
  RgbImage image{3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 8, 8, 8}};
  const auto bytes = encodeBmp24(image);
  auto back = decodeBmp(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rgb, image.rgb);
  std::filesystem::create_directories(rig.folder() / "menu");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // Sprite reads it.
  std::ofstream(rig.folder() / "menu" / "gameover.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Sprite s(".\\menu\\gameover.bmp");
  ASSERT_TRUE(s.sp_surface);
  EXPECT_EQ(s.width, 3);
  // In 5-6-5 bits, full red is the top five bits and full blue the low five.
  EXPECT_EQ(s.sp_surface->at(0, 0), 0xF800);
  EXPECT_EQ(s.sp_surface->at(2, 0), 0x001F);
}

}  // namespace
}  // namespace kestrel
