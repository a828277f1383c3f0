// Damaged picture files through the game's picture loader: each leaves the
// Sprite without a surface, with the real path tried and the cause, and none
// allocates what a damaged header announces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "media/bmp.h"
#include "media/pxr.h"
#include "media/sprite.h"
#include "platform/byte_writer.h"
#include "support/damaged_files.h"
#include "support/headless_rig.h"
#include "support/picture_files.h"

namespace kestrel {
namespace {

using testing::Damage;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr int kWidth = 40;
constexpr int kHeight = 30;

std::vector<uint8_t> bmpBytes(int width, int height) {
  RgbImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 3), 0x40)};
  return encodeBmp24(image);
}

std::vector<uint8_t> pxrHeader(uint16_t width, uint16_t height) {
  ByteWriter header;
  header.bytes(kPxrMagic).u16(width).u16(height);
  return std::move(header).take();
}

class DamagedPicture : public ::testing::Test {
 protected:
  DamagedPicture() { pictureDefaults.layout = rig.backend().layout(); }

  std::filesystem::path file(const std::string& name) const { return rig.folder() / name; }

  // Loads the game's name and checks the picture failed, naming `real`.
  void expectRefused(std::string_view gameName, const std::filesystem::path& real, std::string_view cause, int w = 0,
                     int h = 0) {
    Sprite sprite(gameName, 0, 0, w, h);
    EXPECT_FALSE(sprite.sp_surface);
    EXPECT_THAT(sprite.failure, StartsWith(real.string() + ": "));
    EXPECT_THAT(sprite.failure, HasSubstr(std::string(cause)));
  }

  testing::HeadlessRig rig;
};

TEST_F(DamagedPicture, EveryDamageOfAPxrOrBmpFileLeavesNoSurfaceAndSaysWhy) {
  struct Kind {
    const char* gameName;
    const char* file;
    std::vector<uint8_t> good;
    const char* empty;
    const char* half;
    const char* flipped;
  };
  const Kind kinds[] = {
      {".\\menu\\pic.pxr", "menu/pic.pxr", encodePxr(testing::patternPicture(kWidth, kHeight)), "too short: 0 bytes",
       "too short: a 40 x 30 picture needs", "bad header: no PXR magic"},
      {".\\menu\\gameover.bmp", "menu/gameover.bmp", bmpBytes(kWidth, kHeight), "bitmap headers", "pixel rows",
       "not a bitmap (no BM)"},
  };
  for (const Kind& k : kinds) {
    for (Damage d : testing::kEveryDamage) {
      SCOPED_TRACE(std::string(k.file) + ", " + testing::damageName(d));
      std::filesystem::remove_all(file(k.file));
      testing::writeBytes(file(k.file), k.good);
      ASSERT_TRUE(Sprite(k.gameName).sp_surface) << "the good file loads";
      testing::damageFile(file(k.file), d);
      const char* cause = d == Damage::Empty           ? k.empty
                          : d == Damage::Half          ? k.half
                          : d == Damage::FlippedHeader ? k.flipped
                                                       : testing::damageCause(d);
      expectRefused(k.gameName, file(k.file), cause);
      expectRefused(k.gameName, file(k.file), cause, 4, 4);  // a rectangle of it too
    }
  }
}

// Headers that announce more than any picture of the game are refused before
// a surface is made, whatever the file's length: a sparse file of 8.7 GB
// under a 65535 x 65535 header is refused by the reader's limit.
TEST_F(DamagedPicture, HugeSizesAnnouncedAllocateNothing) {
  const auto pxr = file("menu/pic.pxr");
  testing::writeBytes(pxr, pxrHeader(0xFFFF, 0xFFFF));
  expectRefused(".\\menu\\pic.pxr", pxr, "65535 x 65535 is larger than any picture of the game");
  std::filesystem::resize_file(pxr, 8 + uint64_t{0xFFFF} * pxrRowBytes(0xFFFF));
  expectRefused(".\\menu\\pic.pxr", pxr, "larger than 67108864 bytes");
  // Within the file limit yet beyond the picture limit: 16384 x 2048 a side.
  testing::writeBytes(pxr, pxrHeader(16385, 8));
  std::filesystem::resize_file(pxr, 8 + uint64_t{8} * pxrRowBytes(16385));
  expectRefused(".\\menu\\pic.pxr", pxr, "16385 x 8 is larger than any picture");
  testing::writeBytes(pxr, pxrHeader(0, 0));
  expectRefused(".\\menu\\pic.pxr", pxr, "bad header: a picture of 0 x 0");

  auto bmp = bmpBytes(2, 2);
  for (int i = 0; i < 4; ++i) bmp[18 + i] = bmp[22 + i] = static_cast<uint8_t>((20000 >> (8 * i)) & 0xFF);
  testing::writeBytes(file("menu/gameover.bmp"), bmp);
  expectRefused(".\\menu\\gameover.bmp", file("menu/gameover.bmp"), "20000 x 20000 is larger than any picture");
}

// Where the game gives a picture's size, another size is a damaged file;
// where it cuts a fixed rectangle, a file too small for it is refused.
TEST_F(DamagedPicture, APictureOfTheWrongSizeIsRefusedWhereTheGameGivesTheSize) {
  testing::writePicture(file("menu/sa.pxr"), testing::patternPicture(1, 1));
  Sprite title(".\\menu\\sa.pxr");
  ASSERT_TRUE(title.sp_surface);
  title.requireSize(640, 480);
  EXPECT_FALSE(title.sp_surface);
  EXPECT_EQ(title.failure, file("menu/sa.pxr").string() + ": is 1 x 1, the game needs 640 x 480");

  testing::writePicture(file("spr/Tile.pxr"), testing::patternPicture(340, 101));
  Sprite tiles(".\\spr\\Tile.pxr");
  tiles.requireAtLeast(340, 102);
  EXPECT_EQ(tiles.failure, file("spr/Tile.pxr").string() + ": is 340 x 101, the game needs at least 340 x 102");
  Sprite larger(".\\spr\\Tile.pxr");
  larger.requireAtLeast(300, 100);
  EXPECT_TRUE(larger.sp_surface) << "a larger picture holds every rectangle";

  expectRefused(".\\spr\\Tile.pxr", file("spr/Tile.pxr"), "is 340 x 101, the game needs at least 340 x 480", 340, 480);
  Sprite missing(".\\menu\\none.pxr");
  missing.requireSize(640, 480);
  EXPECT_EQ(missing.failure, file("menu/none.pxr").string() + ": no such file") << "the first cause stays";
}

// The kind is the game's name's: a data folder whose own name holds ".pxr"
// does not make its bitmaps PXR pictures, nor a ".bmp" folder its PXRs
// bitmaps.
TEST_F(DamagedPicture, TheKindIsJudgedOnTheGamesNameNotTheFolder) {
  for (const char* folder : {"disc.pxr", "copy.BMP"}) {
    SCOPED_TRACE(folder);
    const auto root = rig.folder() / folder;
    testing::writeBytes(root / "menu" / "gameover.bmp", bmpBytes(3, 2));
    testing::writePicture(root / "menu" / "sa.pxr", testing::patternPicture(5, 4));
    gameFiles.setRoot(root);
    Sprite bitmap(".\\menu\\gameover.bmp");
    ASSERT_TRUE(bitmap.sp_surface) << bitmap.failure;
    EXPECT_EQ(bitmap.width, 3);
    Sprite pxr(".\\menu\\sa.pxr");
    ASSERT_TRUE(pxr.sp_surface) << pxr.failure;
    EXPECT_EQ(pxr.width, 5);
  }
  EXPECT_EQ(pictureKindOf(".\\MENU\\SA.PXR"), PictureKind::Pxr);
  EXPECT_EQ(pictureKindOf(".\\menu\\gameover.bmp"), PictureKind::Bmp);
  EXPECT_EQ(pictureKindOf(".\\menu\\sa.png"), PictureKind::Other);
}

// The loader from memory (the fuzz target's) gives what the file gives.
TEST_F(DamagedPicture, BytesInMemoryLoadAsTheFileDoes) {
  const auto picture = testing::patternPicture(kWidth, kHeight);
  const auto bytes = encodePxr(picture);
  testing::writeBytes(file("a.pxr"), bytes);
  const Layout layout = pictureDefaults.layout;
  const auto fromFile = loadPicture(file("a.pxr"), 3, 2, 7, 5, layout, MemoryKind::System);
  const auto fromBytes = decodePicture(bytes, PictureKind::Pxr, 3, 2, 7, 5, layout, MemoryKind::System);
  ASSERT_TRUE(fromFile && fromBytes);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ((*fromBytes)->at(x, y), (*fromFile)->at(x, y));
  const auto cut = std::span(bytes).first(bytes.size() - 1);
  EXPECT_THAT(decodePicture(cut, PictureKind::Pxr, 0, 0, 0, 0, layout, MemoryKind::System).error().reason,
              HasSubstr("too short"));
  EXPECT_EQ(parsePxrSize(bytes)->width, kWidth);
}

}  // namespace
}  // namespace kestrel
