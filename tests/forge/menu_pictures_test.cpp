// The "menu" generator's pictures, read back as the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forge/common/picture.h"
#include "forge/forge.h"
#include "forge/menu/gameover_picture.h"
#include "forge/menu/menu_layout.h"
#include "forge/menu/title_picture.h"
#include "media/bmp.h"
#include "media/pxr.h"
#include "platform/game_files.h"
#include "shell/title_screen.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

using menu::entryBox;
using menu::kGameOverChoices;

void runMenu(Output& out) {
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "menu"; });
  ASSERT_NE(it, all.end());
  it->run(out);
}

bool inside(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

class MenuPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    runMenu(out);
    title = new PxrPicture(loadPxrPicture(folder->path() / "menu/sa.pxr").value());
    menuPicture = new PxrPicture(loadPxrPicture(folder->path() / "menu/sa_revert.pxr").value());
    gameOverBytes = new std::vector<uint8_t>(readWholeFile(folder->path() / "menu/gameover.bmp").value());
  }
  static void TearDownTestSuite() {
    delete gameOverBytes;
    delete menuPicture;
    delete title;
    delete folder;
  }

  static inline testing::TempFolder* folder = nullptr;
  static inline PxrPicture* title = nullptr;
  static inline PxrPicture* menuPicture = nullptr;
  static inline std::vector<uint8_t>* gameOverBytes = nullptr;
};

TEST_F(MenuPictures, SizesAreTheOnesTheGameLoads) {
  EXPECT_EQ(title->width, 640);
  EXPECT_EQ(title->height, 480);
  EXPECT_EQ(menuPicture->width, 157);
  EXPECT_EQ(menuPicture->height, 150);
  const auto image = decodeBmp(*gameOverBytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 480);
  EXPECT_EQ(readBmpInfo(*gameOverBytes)->bitsPerPixel, 24);
}

TEST_F(MenuPictures, OnlyTheMenuPictureHasTransparentPixels) {
  // The title is not keyed, and the blends take 0 for transparent anyway.
  EXPECT_EQ(std::count(title->pixels.begin(), title->pixels.end(), 0), 0);
  // The menu picture's key is its top-left pixel, 0; the arrow's rows are
  // transparent right of the arrow's 32 pixels, and the arrow is there.
  EXPECT_EQ(menuPicture->at(0, 0), 0);
  int arrow = 0;
  for (int y = 0; y < menu::kCursorHeight; ++y) {
    for (int x = 0; x < menuPicture->width; ++x) {
      if (x >= menu::kCursorWidth) {
        ASSERT_EQ(menuPicture->at(x, y), 0) << x << "," << y;
      } else {
        arrow += menuPicture->at(x, y) != 0;
      }
    }
  }
  EXPECT_GT(arrow, 120);   // an arrow, not a speck
  EXPECT_LT(arrow, 32 * 30 - 200);  // with transparency round it
  // The highlights are drawn without the key: none of their pixels is 0.
  for (int y = menu::kCursorHeight; y < menuPicture->height; ++y)
    for (int x = 0; x < menuPicture->width; ++x) ASSERT_NE(menuPicture->at(x, y), 0) << x << "," << y;
}

TEST_F(MenuPictures, EntryBoxesAreWhereTheTitleLooks) {
  for (int e = 1; e <= menu::kEntries; ++e) {
    const Rect box = entryBox(e);
    EXPECT_EQ(titleEntryAt(box.left, box.top), e);
    EXPECT_EQ(titleEntryAt(box.right - 1, box.bottom - 1), e);
    EXPECT_EQ(titleEntryAt(box.left - 1, box.top), kTitleNone);
    EXPECT_EQ(titleEntryAt(box.left, box.top - 1), kTitleNone);  // above it: nothing or a gap
  }
}

TEST_F(MenuPictures, EntriesAreDrawnInsideTheirBoxesOnly) {
  const PxrPicture backdrop = toPxr(menu::paintTitleBackdrop(), Keying::Opaque);
  int changed[menu::kEntries + 1] = {};
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (title->at(x, y) == backdrop.at(x, y)) continue;
      const int e = titleEntryAt(x, y);
      ASSERT_NE(e, kTitleNone) << "entry paint outside the boxes at " << x << "," << y;
      ASSERT_TRUE(entryBox(e).contains(x, y)) << x << "," << y;
      ++changed[e];
    }
  }
  for (int e = 1; e <= menu::kEntries; ++e) EXPECT_GT(changed[e], 157 * 30 / 3) << "entry " << e;
}

TEST_F(MenuPictures, HighlightsGlowOnTheSameEntryWithoutASeam) {
  for (int e = 1; e <= menu::kEntries; ++e) {
    const Rect box = entryBox(e);
    int differ = 0;
    for (int y = 0; y < box.height(); ++y) {
      for (int x = 0; x < box.width(); ++x) {
        const uint16_t lit = menuPicture->at(x, menu::kEntryHeight * e + y);
        const uint16_t plain = title->at(box.left + x, box.top + y);
        differ += lit != plain;
        // The outermost ring is the title's own background, so the blit
        // leaves no edge where it ends.
        const bool ring = x == 0 || y == 0 || x == box.width() - 1 || y == box.height() - 1;
        if (ring) {
          ASSERT_EQ(lit, plain) << "entry " << e << " at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(differ, box.width() * box.height() / 2) << "entry " << e;
  }
}

TEST_F(MenuPictures, GameOverChoicesLieInTheirHitBoxes) {
  Canvas canvas = menu::paintGameOverBackdrop();
  const auto labels = menu::paintGameOverChoices(canvas);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_FALSE(labels[i].empty());
    EXPECT_TRUE(inside(kGameOverChoices[i], labels[i])) << "choice " << i + 1;
  }
  // And that is the picture the generator wrote.
  EXPECT_EQ(toBmp24(canvas), *gameOverBytes);
}

TEST_F(MenuPictures, NoGameOverPixelTurnsIntoTheTransparentValue) {
  // The game converts the bitmap to the surface's 16 bits; a pixel that
  // comes out 0 would vanish in the blends.
  const auto image = decodeBmp(*gameOverBytes).value();
  for (const Layout layout : {Layout::Rgb565, Layout::Rgb555, Layout::Bgr565}) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const uint8_t* p = image.pixel(x, y);
        ASSERT_NE(fromRgb8({p[0], p[1], p[2]}, layout), 0) << x << "," << y;
      }
    }
  }
}

TEST_F(MenuPictures, ASecondRunWritesTheSameBytes) {
  testing::TempFolder again;
  Output out(again.path());
  runMenu(out);
  for (const char* name : {"menu/sa.pxr", "menu/sa_revert.pxr", "menu/gameover.bmp"})
    EXPECT_EQ(readWholeFile(again.path() / name), readWholeFile(folder->path() / name)) << name;
  // Forged over itself, nothing is rewritten.
  Output over(folder->path());
  runMenu(over);
  EXPECT_EQ(over.written(), 0);
  EXPECT_EQ(over.unchanged(), 3);
}

}  // namespace
}  // namespace kestrel::forge
