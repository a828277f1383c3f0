// The "dialogue" generator's pictures, read back with the game's loader at
// the sizes the box loads them: the keyed frame over its key row, the ten
// click-mark frames, the opaque name bar, a face for every portrait, and
// room on the dark board for three lines of text and the speaker's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "battle/battle_scene.h"
#include "battle/dialogue_box.h"
#include "battle/dialogue_layout.h"
#include "forge/forge.h"
#include "media/font_layout.h"
#include "media/font_sheets.h"
#include "media/pxr.h"
#include "media/sprite.h"
#include "platform/game_files.h"
#include "platform/png_image.h"
#include "rules/portrait_table.h"
#include "support/headless_rig.h"
#include "support/scene_rig.h"
#include "text/johab.h"

namespace kestrel::forge {
namespace {

namespace L = dialogue_layout;

// The widest a line of the story's text runs: 25 syllables.
constexpr int kLineWidth = 300;
// The tallest a glyph stands: a syllable with its final a pixel lower.
constexpr int kGlyphHeight = font::kHangulCell + font::kFinalDrop;
// The longest name: eight syllables.
constexpr int kNameWidth = 8 * font::kHangulCell;

int painted(const PxrPicture& p, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += p.at(x, y) != 0 ? 1 : 0;
  return n;
}

// How bright a 5-5-5 pixel looks, 0 to 1.
double brightness(uint16_t v) { return (0.3 * ((v >> 10) & 31) + 0.59 * ((v >> 5) & 31) + 0.11 * (v & 31)) / 31.0; }

// Painted and dark enough for the white and the sky-blue fonts to read.
int unreadable(const PxrPicture& p, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += p.at(x, y) == 0 || brightness(p.at(x, y)) > 0.35 ? 1 : 0;
  return n;
}

std::string fileOf(std::string_view gameName) {
  std::string name(gameName.substr(2));
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

class DialoguePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    const auto& all = generators();
    const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "dialogue"; });
    ASSERT_NE(it, all.end());
    it->run(out);
    EXPECT_EQ(out.written(), it->files());
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  void SetUp() override {
    testing::resetProcessState();
    gameFiles.setRoot(folder->path());
  }
  void TearDown() override { testing::resetProcessState(); }

  static PxrPicture picture(std::string_view gameName) {
    auto p = loadPxrPicture(folder->path() / fileOf(gameName));
    EXPECT_TRUE(p.has_value()) << p.error().reason;
    return p ? std::move(*p) : PxrPicture{};
  }

  static testing::TempFolder* folder;
};

testing::TempFolder* DialoguePictures::folder = nullptr;

TEST_F(DialoguePictures, EachLoadsAtItsSize) {
  struct Fixed {
    const char* name;
    int width;
    int height;
    int key;
  };
  for (const Fixed f :
       {Fixed{L::kBoxFile, L::kBoxWidth, L::kBoxHeight, 1}, Fixed{L::kClickFile, L::kClickWidth, L::kClickFrameSize, 1},
        Fixed{L::kNameBarFile, L::kNameBarWidth, L::kNameBarHeight, 0}}) {
    SCOPED_TRACE(f.name);
    Sprite s(f.name, 0, 0, 0, 0, 0, f.key);
    s.requireSize(f.width, f.height);
    EXPECT_NE(s.sp_surface, nullptr) << s.failure;
  }
  for (int n = 0; n < L::kPortraitCount; ++n) {
    SCOPED_TRACE(n);
    Sprite s(L::portraitFile(n), 0, 0, L::kPortraitWidth, L::kPortraitHeight, 0, 1);
    EXPECT_NE(s.sp_surface, nullptr) << s.failure;
    const PxrPicture p = picture(L::portraitFile(n));
    EXPECT_EQ(p.width, L::kPortraitWidth);
    EXPECT_EQ(p.height, L::kPortraitHeight);
  }
}

TEST_F(DialoguePictures, TheFrameIsKeyedOverItsKeyRow) {
  const PxrPicture frame = picture(L::kBoxFile);
  EXPECT_EQ(painted(frame, {0, 0, L::kBoxWidth, 1}), 0) << "row 0 is the key";
  EXPECT_EQ(frame.at(0, L::kBoxSource.top), 0) << "rounded corners show the map";
  EXPECT_EQ(frame.at(L::kBoxWidth - 1, L::kBoxHeight - 1), 0);
  const Rect inside{12, L::kBoxSource.top + 12, L::kBoxWidth - 12, L::kBoxHeight - 12};
  EXPECT_EQ(painted(frame, inside), inside.width() * inside.height());
}

// Each frame holds the mark, and the mark rises and falls through them.
TEST_F(DialoguePictures, TheClickMarkMovesThroughTenFrames) {
  const PxrPicture mark = picture(L::kClickFile);
  EXPECT_EQ(mark.at(0, 0), 0);
  std::set<int> tops;
  for (int f = 0; f < L::kClickFrames; ++f) {
    SCOPED_TRACE(f);
    const Rect r = L::clickFrame(f);
    EXPECT_GT(painted(mark, r), 100);
    for (int y = r.top; y < r.bottom; ++y)
      if (painted(mark, {r.left, y, r.right, y + 1}) > 0) {
        tops.insert(y);
        break;
      }
  }
  EXPECT_GE(tops.size(), 4u);
}

// Three lines of the widest text, from each box's text origin, lie on the
// dark board, clear of the portrait; the longest name lies on the bar.
TEST_F(DialoguePictures, TheTextAndTheNameFitAndRead) {
  const PxrPicture frame = picture(L::kBoxFile);
  const PxrPicture bar = picture(L::kNameBarFile);
  EXPECT_EQ(painted(bar, L::kNameBarSource), L::kNameBarWidth * L::kNameBarHeight) << "the bar has no key";
  for (const L::Place& place : L::kPlaces) {
    SCOPED_TRACE(::testing::Message() << "box at " << place.box.x << "," << place.box.y);
    const int left = place.text.x - place.box.x, top = place.text.y - place.box.y + L::kBoxSource.top;
    const Rect text{left, top, left + kLineWidth, top + (L::kLines - 1) * L::kLineStep + kGlyphHeight};
    EXPECT_EQ(unreadable(frame, text), 0);
    const Rect portrait{place.portrait.x, place.portrait.y, place.portrait.x + L::kPortraitWidth,
                        place.portrait.y + L::kPortraitHeight};
    EXPECT_TRUE(place.text.x + kLineWidth <= portrait.left || place.text.x >= portrait.right);
    const int nameX = place.text.x + L::kNameDx - place.nameBar.x, nameY = place.text.y + L::kNameDy - place.nameBar.y;
    const Rect name{nameX, nameY, nameX + kNameWidth, nameY + kGlyphHeight};
    ASSERT_TRUE(name.right <= L::kNameBarWidth && name.bottom <= L::kNameBarHeight && name.left >= 0 && name.top >= 0);
    EXPECT_EQ(unreadable(bar, name), 0);
  }
}

// Every portrait is a face on the key; a speaker's expressions and its
// later look are pictures of their own.
TEST_F(DialoguePictures, EveryPortraitIsAFace) {
  const Rect whole = L::kPortraitSource;
  for (int n = 0; n < L::kPortraitCount; ++n) {
    SCOPED_TRACE(n);
    const PxrPicture p = picture(L::portraitFile(n));
    EXPECT_EQ(p.at(0, 0), 0);
    EXPECT_GT(painted(p, whole), whole.width() * whole.height() / 3);
    EXPECT_LT(painted(p, whole), whole.width() * whole.height() * 9 / 10);
  }
  for (int speaker : {0, 4, 11}) {
    SCOPED_TRACE(speaker);
    const auto& row = PortraitTable[static_cast<std::size_t>(speaker)];
    const int late = row[0] + LatePortraitOffset[static_cast<std::size_t>(speaker)];
    for (const auto& [a, b] : {std::pair{row[0], row[1]}, std::pair{row[1], row[2]}, std::pair{row[0], late}})
      EXPECT_NE(picture(L::portraitFile(a)).pixels, picture(L::portraitFile(b)).pixels) << a << " and " << b;
  }
}

void runKind(std::string_view kind, const std::filesystem::path& root) {
  Output out(root);
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [kind](const Generator& g) { return g.name == kind; });
  ASSERT_NE(it, all.end());
  it->run(out);
}

// The game draws three full lines of story text with the forged fonts into
// each forged box: every pixel of their ink lands on the box's board, none
// beside it, under the portrait or off the box.
TEST(DialogueBudget, ThreeFullLinesStayOnTheBoard) {
  testing::SceneRig rig;
  runKind("dialogue", rig.files.rig.folder().path());
  runKind("fonts", rig.files.rig.folder().path());
  LoadFonts();
  auto scene = rig.scene(1);
  DialogueBox& box = *scene->dialogue;
  // 25 syllables a line, the widest the story writes.
  const std::string line = johab<"가나다라마바사아자차카타파하가나다라마바사아자차카">.c_str();
  const std::string text = line + "^" + line + "^" + line;
  Surface& target = *scene->screen().drawTarget;
  for (const L::Place& place : L::kPlaces) {
    const int position = static_cast<int>(&place - L::kPlaces) + 1;
    SCOPED_TRACE(position);
    const auto drawn = [&](const std::string& words) {
      target.fill(nullptr, 0);
      box.openBox(position, 0, 0, reinterpret_cast<const uint8_t*>(words.data()), static_cast<int>(words.size()));
      box.draw();
      return imageOf(target);
    };
    const RgbImage bare = drawn(""), written = drawn(text);
    const Rect board{place.box.x + 4, place.box.y + 4, place.box.x + L::kBoxWidth - 4,
                     place.box.y + L::kBoxHeight - L::kBoxSource.top - 4};
    const Rect portrait{place.portrait.x, place.portrait.y, place.portrait.x + L::kPortraitWidth,
                        place.portrait.y + L::kPortraitHeight};
    int ink = 0, astray = 0;
    for (int y = 0; y < written.height; ++y)
      for (int x = 0; x < written.width; ++x) {
        if (std::equal(bare.pixel(x, y), bare.pixel(x, y) + 3, written.pixel(x, y))) continue;
        ++ink;
        if (!board.contains(x, y) || portrait.contains(x, y)) ++astray;
      }
    EXPECT_GT(ink, 3 * 25 * 20) << "the three lines are drawn";
    EXPECT_EQ(astray, 0);
  }
}

}  // namespace
}  // namespace kestrel::forge
