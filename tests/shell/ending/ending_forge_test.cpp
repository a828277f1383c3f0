// The forge's ending pictures, read back as the ending reads them, and the
// ending played on them to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "ending_fixture.h"
#include "forge/common/picture.h"
#include "forge/ending/ending_generator.h"
#include "forge/ending/story_pictures.h"
#include "forge/forge.h"
#include "media/pxr.h"

namespace kestrel {
namespace {

using namespace testing;
using namespace ending;

// Every picture of the ending with the size the ending expects of it.
struct Expected {
  std::string file;
  int width, height;
};
std::vector<Expected> expectedPictures() {
  std::vector<Expected> all;
  for (const auto& p : {kBackground, kScrollText[0], kScrollText[1], kLines, kClosingBack, kClosingMark})
    all.push_back({std::string(p.file), p.width, p.height});
  for (int n = 1; n <= kPhotoCount; ++n) all.push_back({photoFile(n), kPhotoWidth, kPhotoHeight});
  for (int n = 1; n <= kCreditCount; ++n) all.push_back({creditFile(n), kCreditWidth, kCreditHeight});
  return all;
}

// 5-5-5 channels of a pixel.
int red(uint16_t p) { return p >> 10 & 31; }
int green(uint16_t p) { return p >> 5 & 31; }
int blue(uint16_t p) { return p & 31; }
int brightest(uint16_t p) { return std::max({red(p), green(p), blue(p)}); }

class EndingForge : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempFolder;
    forge::Output out(folder->path());
    forge::ending::writeEndingPictures(out);
    written = out.written();
    for (const auto& p : expectedPictures()) {
      auto picture = loadPxrPicture(fileOf(*folder, p.file));
      if (picture) pictures->emplace(p.file, std::move(*picture));
    }
  }
  static void TearDownTestSuite() {
    pictures->clear();
    delete folder;
  }
  static const PxrPicture& picture(std::string_view file) { return pictures->at(std::string(file)); }

  static inline TempFolder* folder = nullptr;
  static inline int written = 0;
  static inline std::map<std::string, PxrPicture>* pictures = new std::map<std::string, PxrPicture>;
};

TEST_F(EndingForge, EveryPictureAtTheSizeTheEndingDrawsIt) {
  EXPECT_EQ(written, 2 + kPhotoCount + kCreditCount + 4);
  for (const auto& p : expectedPictures()) {
    ASSERT_TRUE(pictures->contains(p.file)) << p.file;
    EXPECT_EQ(picture(p.file).width, p.width) << p.file;
    EXPECT_EQ(picture(p.file).height, p.height) << p.file;
  }
}

// The pictures drawn on the story's black panels and on the black closing
// screen keep black as 0, the black a fade ends on; the photographs and the
// credits have no black ground and keep the forge's opaque black.
bool onBlack(const std::string& file) {
  for (const auto& p : {kBackground, kScrollText[0], kScrollText[1], kLines, kClosingBack, kClosingMark})
    if (file == p.file) return true;
  return false;
}

TEST_F(EndingForge, NoPictureIsKeyedSoNonePixelIsZero) {
  // The ending draws them all opaque; only the pictures on black hold 0.
  for (const auto& [file, p] : *pictures) {
    if (!onBlack(file)) {
      EXPECT_EQ(std::count(p.pixels.begin(), p.pixels.end(), 0), 0) << file;
    }
  }
}

// A rectangle of a picture that is all black, as the pictures on black keep it.
bool allBlack(const PxrPicture& p, const Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (p.at(x, y) != 0) return false;
  return true;
}

TEST_F(EndingForge, BackgroundIsBlackWhereThePhotographsAndTheTextsFadeIn) {
  const PxrPicture& back = picture(kBackground.file);
  EXPECT_TRUE(allBlack(back, kPhotoRect));
  EXPECT_TRUE(allBlack(back, kScrollArea));
  // The frames round them are not.
  EXPECT_FALSE(allBlack(back, {kPhotoRect.left - 10, kPhotoRect.top - 10, kPhotoRect.right + 10, kPhotoRect.top}));
  EXPECT_FALSE(allBlack(back, {kScrollArea.left - 10, kScrollArea.top - 10, kScrollArea.right + 10, kScrollArea.top}));
}

TEST_F(EndingForge, ScrollingTextsAreBlackRoundTheirLettersAndAtTheirEnd) {
  const auto& one = picture(kScrollText[0].file);
  const auto& two = picture(kScrollText[1].file);
  EXPECT_NE(one.pixels, two.pixels) << "two different epilogues";
  for (const auto* t : {&one, &two}) {
    // It enters its window from the bottom and leaves it at the top, and
    // what it leaves behind on the screen is its first and last rows.
    EXPECT_TRUE(allBlack(*t, {0, 0, 320, 1}));
    EXPECT_TRUE(allBlack(*t, {0, kScrollRows - forge::ending::kScrollTailRows, 320, kScrollRows}));
    EXPECT_TRUE(allBlack(*t, {0, 0, 8, kScrollRows}));
    EXPECT_TRUE(allBlack(*t, {312, 0, 320, kScrollRows}));
    int lit = 0;
    for (const uint16_t p : t->pixels) lit += brightest(p) > 20;
    EXPECT_GT(lit, 5000) << "the letters are there";
  }
}

TEST_F(EndingForge, EachTextLineStaysInItsOwnTwentyRows) {
  const auto& lines = picture(kLines.file);
  for (const int row : {0, kLineRows - 1, kLineRows, 2 * kLineRows - 1}) EXPECT_TRUE(allBlack(lines, {0, row, kLines.width, row + 1})) << row;
  for (const int band : {0, 1}) {
    int lit = 0;
    for (int y = band * kLineRows; y < (band + 1) * kLineRows; ++y)
      for (int x = 0; x < kLines.width; ++x) lit += brightest(lines.at(x, y)) > 20;
    EXPECT_GT(lit, 150) << "line " << band + 1;
  }
}

TEST_F(EndingForge, ClosingPictureMeltsIntoTheBlackScreenAtItsOpenEdges) {
  // It lies in the bottom-left corner: its top and right edges meet the
  // black screen, its left and bottom are the screen's own edges.
  const auto& back = picture(kClosingBack.file);
  for (int x = 0; x < back.width; ++x) EXPECT_LE(brightest(back.at(x, 0)), 1) << x;
  for (int y = 0; y < back.height; ++y) EXPECT_LE(brightest(back.at(back.width - 1, y)), 1) << y;
  EXPECT_GT(brightest(back.at(60, back.height - 10)) + brightest(back.at(200, 150)), 10) << "and shows a picture inside";
  const auto& mark = picture(kClosingMark.file);
  EXPECT_TRUE(allBlack(mark, {0, 0, mark.width, 1}));
  EXPECT_TRUE(allBlack(mark, {0, mark.height - 1, mark.width, mark.height}));
}

TEST_F(EndingForge, EveryCreditIsItsOwnPicture) {
  for (int a = 1; a <= kCreditCount; ++a)
    for (int b = a + 1; b <= kCreditCount; ++b) EXPECT_NE(picture(creditFile(a)).pixels, picture(creditFile(b)).pixels) << a << " " << b;
  for (int a = 1; a <= kPhotoCount; ++a)
    for (int b = a + 1; b <= kPhotoCount; ++b) EXPECT_NE(picture(photoFile(a)).pixels, picture(photoFile(b)).pixels) << a << " " << b;
}

TEST_F(EndingForge, ForgingAgainGivesTheSameBytes) {
  forge::Output again(folder->path());
  forge::ending::writeEndingPictures(again);
  EXPECT_EQ(again.written(), 0);
  EXPECT_EQ(again.unchanged(), written);
}

TEST_F(EndingForge, EndingPlaysOnThemToTheTitle) {
  EndingRig rig;
  std::filesystem::copy(folder->path() / "menu", rig.rig.folder() / "menu",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  EndingScreen screen(2);
  int frames = 0;
  while (game.state == kStateEnding && frames < 20000) {
    rig.frame(screen, 1000);
    ++frames;
  }
  EXPECT_EQ(game.state, kStateTitle);
  EXPECT_NE(game.title, nullptr);
  EXPECT_EQ(screen.counter, kCreditCount);
}

}  // namespace
}  // namespace kestrel
