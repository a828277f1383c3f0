// The pictures of the victory banner and the game-over highlights, as the
// transitions cut them.
#include <gtest/gtest.h>

#include "forge/battle/battle_layout.h"
#include "forge/battle/battle_pictures.h"
#include "forge/common/picture.h"
#include "forge/menu/gameover_picture.h"
#include "forge/menu/menu_layout.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

int brightness(uint16_t p) { return ((p >> 10) & 31) + ((p >> 5) & 31) + (p & 31); }

TEST(TransitionPictures, TheBannersLastRowIsAGlowBrightestInTheMiddle) {
  const PxrPicture banner = battle::signalPicture();
  const int glow = battle::kSignalHeight - 1;
  for (int x = 0; x < banner.width; ++x) ASSERT_NE(banner.at(x, glow), 0) << "column " << x;
  EXPECT_GT(brightness(banner.at(banner.width / 2, glow)), 2 * brightness(banner.at(2, glow)));
  EXPECT_GT(brightness(banner.at(banner.width / 2, glow)), 60);
}

TEST(TransitionPictures, EachLitPieceMatchesTheGameOverScreenAroundItsChoice) {
  const PxrPicture bar = battle::loadingBarPicture();
  const Canvas screen = menu::paintGameOver();
  const int w = battle::kChoicePieceWidth, h = battle::kBarPictureHeight;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const int px = battle::kChoicePieceX[i], py = battle::kChoicePieceY[i];
    const PxrPicture under = toPxr(screen.crop({px, py, px + w, py + h}), Keying::Opaque, px, py);
    const Rect& plate = menu::kGameOverChoices[i];
    ASSERT_LE(px, plate.left);
    ASSERT_GE(px + w, plate.right);
    ASSERT_LE(py, plate.top);
    ASSERT_GE(py + h, plate.bottom);
    // Below the bar rows, away from the lit plate and its glow, the piece is
    // the screen it is drawn over, so no seam shows round it.
    int matched = 0, lit = 0, boxPixels = 0;
    for (int y = 2 * battle::kBarStripHeight; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int sx = px + x, sy = py + y;
        const bool nearPlate =
            sx >= plate.left - 8 && sx < plate.right + 12 && sy >= plate.top - 8 && sy < plate.bottom + 24;
        if (!nearPlate) {
          ASSERT_EQ(bar.at(w * i + x, y), under.at(x, y)) << x << "," << y;
          ++matched;
        }
      }
    // Over the choice's own box the piece is lit: it differs from the plain
    // screen almost everywhere.
    for (int y = plate.top - py; y < plate.bottom - py; ++y)
      for (int x = plate.left - px; x < plate.right - px; ++x, ++boxPixels)
        lit += bar.at(w * i + x, y) != under.at(x, y);
    EXPECT_GT(matched, 0);
    EXPECT_GT(lit, boxPixels * 3 / 4);
  }
}

}  // namespace
}  // namespace kestrel::forge
