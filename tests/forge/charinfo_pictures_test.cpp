// The "charinfo" generator's pictures: each at the size the game loads it,
// keyed (all but the background), and every piece the game cuts painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/charinfo_layout.h"
#include "forge/forge.h"
#include "media/pxr.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

namespace L = charinfo_layout;

// Counts the non-key pixels (not 0) in a rectangle whose right and bottom edges are excluded, so a
// fully painted one counts exactly width times height. The rectangle is not clipped here and must
// lie inside the picture.
int painted(const PxrPicture& p, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += p.at(x, y) != 0 ? 1 : 0;
  return n;
}

TEST(CharInfoPictures, EveryFileAtItsSizeWithItsPiecesPainted) {
  testing::TempFolder folder;
  Output out(folder.path());
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "charinfo"; });
  ASSERT_NE(it, all.end());
  it->run(out);
  std::map<std::string, PxrPicture> pictures;
  for (const L::PanelPicture& p : {L::kBack, L::kBox, L::kPerson, L::kOutfit, L::kSkill, L::kTool, L::kButtons,
                                   L::kExit, L::kHumans, L::kLateHumans}) {
    SCOPED_TRACE(p.name);
    // Drops the first eight characters of the game's name and puts the hinfo folder back in front,
    // so each name in the list needs a prefix of exactly that length.
    auto loaded = loadPxrPicture(folder.path() / "hinfo" / (std::string(p.name).substr(8)));
    ASSERT_TRUE(loaded.has_value()) << loaded.error().reason;
    EXPECT_EQ(loaded->width, p.width);
    EXPECT_EQ(loaded->height, p.height);
    const bool opaque = std::string(p.name) == L::kBack.name;
    const Rect whole{0, 0, p.width, p.height};
    if (opaque) EXPECT_EQ(painted(*loaded, whole), p.width * p.height) << "the background has no key";
    else EXPECT_EQ(loaded->at(0, 0), 0) << "the key at the top-left";
    // Moving the picture out empties `loaded`, so this has to come after the size and key checks.
    // The later checks look the pictures up by the same names.
    pictures.emplace(p.name, std::move(*loaded));
  }
  const PxrPicture& box = pictures.at(L::kBox.name);
  EXPECT_EQ(painted(box, L::kHpStrip), L::kHpStrip.width() * L::kHpStrip.height());
  EXPECT_EQ(painted(box, L::kMpStrip), L::kMpStrip.width() * L::kMpStrip.height());
  EXPECT_GT(painted(box, {L::kBoxLitOffset, 0, L::kBoxLitOffset + L::kBoxWidth, L::kBoxHeight}), 0);
  const PxrPicture& buttons = pictures.at(L::kButtons.name);
  // Buttons count from 1 and each row is 28 high: button 3 covers y 56 to 84. More than 1720 of
  // the 2408 pixels must be painted.
  for (int k = 1; k <= L::kButtonCount; ++k)
    for (int left : {L::kHoveredLeft, L::kCurrentLeft})
      EXPECT_GT(painted(buttons, {left, 28 * (k - 1), left + 86, 28 * k}), 86 * 20) << "button " << k;
  for (int d = 0; d <= 9; ++d) EXPECT_GT(painted(buttons, L::digitRect(d)), 8) << "digit " << d;
  for (int m = 1; m <= 4; ++m) EXPECT_GT(painted(buttons, L::markRect(m)), 2) << "mark " << m;
  // Every portrait painted, and the later looks differ from the early ones.
  for (int c = 0; c < L::kPortraitCount; ++c) {
    const Rect r = L::portraitRect(c);
    // Multiplying before dividing keeps the nine-tenths limit in whole numbers; dividing 9 by 10
    // first would give 0.
    EXPECT_GT(painted(pictures.at(L::kHumans.name), r), r.width() * r.height() * 9 / 10) << c;
    EXPECT_GT(painted(pictures.at(L::kHumans.name), L::giveRect(c)), 0) << c;
  }
  const PxrPicture& early = pictures.at(L::kHumans.name);
  const PxrPicture& late = pictures.at(L::kLateHumans.name);
  // Compares the whole sheets, so a single differing pixel is enough to pass.
  EXPECT_NE(early.pixels, late.pixels);
}

}  // namespace
}  // namespace kestrel::forge
