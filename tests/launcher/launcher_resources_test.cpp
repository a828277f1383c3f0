// The resources the forge makes for the launcher, as the build embeds them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "launcher/launcher_resources.h"
#include "launcher/menu_layout.h"
#include "launcher/window_icon.h"
#include "media/bmp.h"
#include "platform/game_files.h"
#include "support/headless_rig.h"

namespace kestrel::launcher {
namespace {

using kestrel::testing::TempFolder;

const std::filesystem::path kForged = std::filesystem::path(KESTREL_BIN_DIR) / "src/launcher/forged";

// Reads one file the build has already forged. A failure is reported here but does not stop the
// test: the caller gets an empty vector, so it has to check the size or the decoded result before
// indexing.
std::vector<uint8_t> forged(std::string_view gameName) {
  const auto file = GameFiles(kForged).resolve(gameName);
  EXPECT_TRUE(file) << gameName;
  auto bytes = file ? readWholeFile(*file) : fail("not found");
  return bytes ? *bytes : std::vector<uint8_t>{};
}

// The top byte is widened to unsigned before the shift, as 0x80 or more shifted by 24 would not
// fit a signed int. Neither reader checks bounds, so the caller makes sure the bytes exist.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

constexpr std::string_view kFiles[] = {kIconFile, kMenuPlainFile, kMenuHighlightedFile, kHoverSoundFile,
                                       kClickSoundFile};

TEST(LauncherResources, TheForgeWritesTheSameBytesOnEveryRun) {
  TempFolder out;
  // The quotes keep a path with spaces in one piece when the shell splits the command.
  const std::string command =
      std::string("'") + KESTREL_BIN_DIR + "/kestrel-forge' '" + out.path().string() + "' --only launcher > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (std::string_view name : kFiles) {
    const auto again = readWholeFile(*GameFiles(out.path()).resolve(name));
    ASSERT_TRUE(again) << name;
    // The fresh run is compared with the build's own output, so anything that varies between runs,
    // such as a time or unset memory, would show here.
    EXPECT_EQ(*again, forged(name)) << name;
  }
}

// Both menu pictures are 400 x 300 at 8 bits per pixel; the lit one differs
// from the plain one along the whole border of every entry's repaint
// rectangle and nowhere outside those rectangles, so the launcher's clipped
// repaint shows each highlight whole and nothing else.
TEST(LauncherResources, TheLitPictureDiffersExactlyOverTheEntries) {
  const auto plainBytes = forged(kMenuPlainFile), litBytes = forged(kMenuHighlightedFile);
  for (const auto* b : {&plainBytes, &litBytes}) {
    // Size and depth are read from the header because decoding turns the palette indices into RGB,
    // after which the 8 bits per pixel can no longer be seen.
    const auto info = readBmpInfo(*b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, kMenuWidth);
    EXPECT_EQ(info->height, kMenuHeight);
    EXPECT_EQ(info->bitsPerPixel, 8);
  }
  const auto plain = decodeBmp(plainBytes), lit = decodeBmp(litBytes);
  ASSERT_TRUE(plain && lit);
  // Compares decoded colours, not indices, so two palette entries of the same colour count as
  // equal.
  auto differs = [&](int x, int y) {
    const uint8_t *a = plain->pixel(x, y), *b = lit->pixel(x, y);
    return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
  };
  int strayOutside = 0;
  for (int y = 0; y < kMenuHeight; ++y) {
    for (int x = 0; x < kMenuWidth; ++x) {
      bool inside = false;
      for (const auto& e : kMenuEntries) inside = inside || e.repaint.contains(x, y);
      strayOutside += !inside && differs(x, y);
    }
  }
  EXPECT_EQ(strayOutside, 0);
  for (const auto& e : kMenuEntries) {
    const Rect& r = e.repaint;
    int same = 0;
    // Counts border pixels that are alike in both pictures. Corners are counted twice, which does
    // no harm as the total has to be 0.
    for (int x = r.left; x < r.right; ++x) same += !differs(x, r.top) + !differs(x, r.bottom - 1);
    for (int y = r.top; y < r.bottom; ++y) same += !differs(r.left, y) + !differs(r.right - 1, y);
    EXPECT_EQ(same, 0) << "entry " << int{e.item};
  }
}

TEST(LauncherResources, TheSoundsAreShortPcmWaves) {
  for (std::string_view name : {kHoverSoundFile, kClickSoundFile}) {
    SCOPED_TRACE(name);
    const auto w = forged(name);
    // 44 bytes are the RIFF header (12), the format chunk (24) and the data chunk's header (8).
    // The fixed offsets below rely on this layout.
    ASSERT_GE(w.size(), 44u);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, its own tag and length.
    EXPECT_EQ(le32(w, 4), w.size() - 8);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(w, 20), 1);  // PCM
    EXPECT_EQ(le16(w, 34), 16);
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
    const uint32_t bytes = le32(w, 40);
    EXPECT_EQ(bytes, w.size() - 44);
    // Offset 28 holds the bytes per second, so the division gives the playing time whatever the
    // rate and channel count.
    const double seconds = static_cast<double>(bytes) / le32(w, 28);
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 0.5);
    int loudest = 0;
    // The cast brings back the sign of each 16-bit sample, and i + 1 keeps the last read inside
    // the file.
    for (size_t i = 44; i + 1 < w.size(); i += 2) loudest = std::max(loudest, std::abs(static_cast<int16_t>(le16(w, i))));
    EXPECT_GT(loudest, 4000);
  }
}

TEST(LauncherResources, TheIconDecodesAndADamagedOneDoesNot) {
  const auto ico = forged(kIconFile);
  const auto rgba = decodeIcon32(ico);
  ASSERT_TRUE(rgba);
  ASSERT_EQ(rgba->size(), 32u * 32u * 4u);
  EXPECT_EQ((*rgba)[3], 0);                        // the corner is clear
  // Row 16, column 16 at four bytes a pixel: (16 * 32 + 16) * 4 = 2112, and alpha is the fourth
  // byte, 2115.
  EXPECT_EQ((*rgba)[(16 * 32 + 16) * 4 + 3], 255);  // the middle opaque

  std::vector<uint8_t> cut(ico.begin(), ico.begin() + static_cast<std::ptrdiff_t>(ico.size() / 2));
  EXPECT_FALSE(decodeIcon32(cut));
  std::vector<uint8_t> paletted = ico;
  // A 6-byte header and one 16-byte entry put the image at 22, and its bit count is 14 bytes into
  // the bitmap header.
  paletted[22 + 14] = 8;  // the image's depth
  EXPECT_FALSE(decodeIcon32(paletted));
  std::vector<uint8_t> pastEnd = ico;
  // The offset is stored low byte first, so these two bytes raise it to at least 65535.
  pastEnd[18] = 0xFF;  // the image's offset
  pastEnd[19] = 0xFF;
  EXPECT_FALSE(decodeIcon32(pastEnd));
  EXPECT_FALSE(decodeIcon32({}));
}

}  // namespace
}  // namespace kestrel::launcher
