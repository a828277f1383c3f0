// The "saves" generator's pictures, read back as the game reads them: the
// screen is made from them, the row grounds and lit rows lie where the
// mouse finds the rows, the headers and boxes keep to their halves, and
// the lit buttons cover the dim ones at the places the screen draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "forge/forge.h"
#include "media/pxr.h"
#include "saves/save_screen.h"
#include "saves/save_screen_layout.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

namespace L = save_layout;

// Brightness 0..255 of a 5-5-5 pixel.
int luma(uint16_t p) {
  const int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
  return (2 * r + 5 * g + b) * 255 / (31 * 8);
}

int countIn(const PxrPicture& p, const Rect& r, const std::function<bool(uint16_t)>& test) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += test(p.at(x, y)) ? 1 : 0;
  return n;
}
int keyed(const PxrPicture& p, const Rect& r) {
  return countIn(p, r, [](uint16_t v) { return v == 0; });
}
int meanLuma(const PxrPicture& p, const Rect& r) {
  long sum = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) sum += luma(p.at(x, y));
  return static_cast<int>(sum / (r.width() * r.height()));
}
int lightInk(const PxrPicture& p, const Rect& r) {
  return countIn(p, r, [](uint16_t v) { return v != 0 && luma(v) > 150; });
}
int darkInk(const PxrPicture& p, const Rect& r) {
  return countIn(p, r, [](uint16_t v) { return v != 0 && luma(v) < 70; });
}

class SaveScreenPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    const auto& all = generators();
    const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "saves"; });
    ASSERT_NE(it, all.end());
    it->run(out);
    ASSERT_EQ(out.written(), it->files());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static PxrPicture read(const char* name) {
    auto p = loadPxrPicture(folder->path() / "spr" / name);
    EXPECT_TRUE(p) << p.error().reason;
    return p ? std::move(*p) : PxrPicture{};
  }
  static inline testing::TempFolder* folder = nullptr;
};

// Row k's ground in the window's own pixels: the 26 lines the mouse takes.
Rect groundOf(int k) {
  const int top = L::kRowTop - L::kWindowY + k * L::kRowPitch;
  return {L::kRowLeft - L::kWindowX, top, L::kRowRight + 1 - L::kWindowX, top + L::kRowLastLine + 1};
}

TEST_F(SaveScreenPictures, TheScreenIsMadeFromThem) {
  testing::HeadlessRig rig;
  std::filesystem::copy(folder->path(), rig.folder().path(), std::filesystem::copy_options::recursive);
  SaveScreen screen;  // every size as the screen requires it, or a fatal error
  EXPECT_EQ(screen.windowPicture.colorKeyed, 1);
  EXPECT_EQ(screen.barPicture.colorKeyed, 0);
}

TEST_F(SaveScreenPictures, TheRowGroundsLieUnderTheRowsAndTheLitRowsAreBrighter) {
  const PxrPicture window = read("save-scr.pxr");
  const PxrPicture bar = read("savebar.pxr");
  EXPECT_EQ(window.at(0, 0), 0);
  EXPECT_EQ(keyed(bar, {0, 0, L::kBarWidth, L::kBarHeight}), 0) << "drawn unkeyed: every pixel painted";
  for (int k = 0; k < L::kSlotRows; ++k) {
    SCOPED_TRACE(k);
    const Rect ground = groundOf(k);
    EXPECT_EQ(keyed(window, ground), 0);
    // The ground is a dark well, darker than the frame in the gap under it.
    const Rect gap{ground.left, ground.bottom, ground.right, ground.bottom + 4};
    EXPECT_LT(meanLuma(window, ground) + 10, meanLuma(window, gap));
    const Rect lit{0, k * L::kBarRowHeight, L::kBarWidth, (k + 1) * L::kBarRowHeight};
    EXPECT_GT(meanLuma(bar, lit), meanLuma(window, ground) + 20);
  }
}

TEST_F(SaveScreenPictures, EachHeaderAndBoxKeepsToItsHalf) {
  const PxrPicture header = read("save.pxr");
  const PxrPicture box = read("slbox.pxr");
  // Column 0 is the key's; the pieces meet between 176 and 177 with nothing
  // painted there, so neither shows a sliver of the other.
  EXPECT_EQ(keyed(header, {0, 0, 1, L::kHeaderHeight}), L::kHeaderHeight);
  EXPECT_EQ(keyed(header, {L::kHeaderPiece, 0, L::kHeaderPiece + 2, L::kHeaderHeight}), 2 * L::kHeaderHeight);
  EXPECT_EQ(keyed(box, {0, 0, 1, L::kBoxHeight}), L::kBoxHeight);
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(m);
    EXPECT_GT(lightInk(header, {1 + m * L::kHeaderPiece, 0, 1 + (m + 1) * L::kHeaderPiece, L::kHeaderHeight}), 60);
    const int left = 1 + m * L::kBoxWidth;
    EXPECT_GT(lightInk(box, {left + 8, 8, left + L::kBoxWidth - 8, L::kButtonInBoxY - 4}), 60) << "the question";
    for (int bx : {L::kYesInBoxX, L::kNoInBoxX}) {
      const Rect button{left + bx, L::kButtonInBoxY, left + bx + L::kButtonWidth, L::kButtonInBoxY + L::kButtonHeight};
      EXPECT_EQ(keyed(box, button), 0);
      EXPECT_GT(lightInk(box, button), 10) << "its word";
    }
  }
}

TEST_F(SaveScreenPictures, TheLitButtonsCoverTheDimOnesAtTheirPlaces) {
  const PxrPicture box = read("slbox.pxr");
  const PxrPicture text = read("savetext.pxr");
  EXPECT_EQ(keyed(text, {0, 0, L::kButtonSheetWidth, L::kButtonSheetHeight}), 0) << "drawn unkeyed";
  for (int m = 0; m < 2; ++m)
    for (int b = 0; b < 2; ++b) {
      SCOPED_TRACE(m * 10 + b);
      const Rect lit{m * L::kButtonWidth, b * L::kButtonHeight, (m + 1) * L::kButtonWidth, (b + 1) * L::kButtonHeight};
      EXPECT_GT(darkInk(text, lit), 10) << "dark letters on the lit plate";
      // The lit piece differs from the dim button it is drawn over, in the
      // box of its own mode.
      const int dx = 1 + m * L::kBoxWidth + (b == 0 ? L::kYesInBoxX : L::kNoInBoxX) - lit.left;
      const int dy = L::kButtonInBoxY - lit.top;
      int changed = 0;
      for (int y = lit.top; y < lit.bottom; ++y)
        for (int x = lit.left; x < lit.right; ++x) changed += text.at(x, y) != box.at(x + dx, y + dy) ? 1 : 0;
      EXPECT_GT(changed, L::kButtonWidth * L::kButtonHeight / 2);
    }
}

}  // namespace
}  // namespace kestrel::forge
