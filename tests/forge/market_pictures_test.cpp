// The "market" generator's pictures, read back by the game's reader: each at
// the size the camp loads it, keyed (all but the background), every piece
// the camp cuts painted, the pieces it copies without the key painted whole,
// and each item's strip holding its name and price where the camp cuts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "campaign/market_layout.h"
#include "forge/forge.h"
#include "media/pxr.h"
#include "rules/item_table.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

namespace L = market_layout;

int painted(const PxrPicture& p, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += p.at(x, y) != 0 ? 1 : 0;
  return n;
}
int area(const Rect& r) { return r.width() * r.height(); }

class MarketPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    const auto& all = generators();
    const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "market"; });
    ASSERT_NE(it, all.end());
    it->run(out);
    for (const L::CampPicture& p : {L::kBack, L::kRes, L::kPlayer, L::kLatePlayer, L::kText}) {
      auto loaded = loadPxrPicture(folder->path() / "market" / std::string(p.name).substr(9));
      ASSERT_TRUE(loaded.has_value()) << loaded.error().reason;
      pictures.emplace(p.name, std::move(*loaded));
    }
  }
  static void TearDownTestSuite() {
    delete folder;
    pictures.clear();
  }
  static const PxrPicture& get(const L::CampPicture& p) { return pictures.at(p.name); }

  static inline testing::TempFolder* folder = nullptr;
  static inline std::map<std::string, PxrPicture> pictures;
};

TEST_F(MarketPictures, EachAtItsSizeKeyedButTheBackground) {
  for (const L::CampPicture& p : {L::kBack, L::kRes, L::kPlayer, L::kLatePlayer, L::kText}) {
    SCOPED_TRACE(p.name);
    const PxrPicture& picture = get(p);
    EXPECT_EQ(picture.width, p.width);
    EXPECT_EQ(picture.height, p.height);
    if (std::string(p.name) == L::kBack.name)
      EXPECT_EQ(painted(picture, {0, 0, p.width, p.height}), p.width * p.height);
    else EXPECT_EQ(picture.at(0, 0), 0) << "the key at the top-left";
  }
}

TEST_F(MarketPictures, EveryPieceTheCampCutsIsPainted) {
  const PxrPicture& res = get(L::kRes);
  // Copied without the key: painted on every pixel.
  for (const Rect& whole : {L::kStatusPanel, L::kEquipmentPanel, L::kItemsPanel, L::kBuyLit, L::kSellLit})
    EXPECT_EQ(painted(res, whole), area(whole)) << whole.left << ", " << whole.top;
  // Copied with the key: something to see.
  for (const Rect& piece :
       {L::kWelcomeBig, L::kWelcomeSmall, L::kHoverBar, L::kSelectedBar, L::kScrollKnob, L::kSlotMark, L::kStockMark,
        L::kTabFrame, L::kGiveMark, L::kWornMenu, L::kBagMenu, L::kMenuLit, L::kStatBox, L::kGivePrompt})
    EXPECT_GT(painted(res, piece), area(piece) / 10) << piece.left << ", " << piece.top;
  for (const L::ModeButton& b : L::kModeButtons) {
    EXPECT_GT(painted(res, {b.sourceX, L::kCurrentSourceTop, b.sourceX + b.width, L::kCurrentSourceBottom}),
              b.width * 40)
        << b.mode;
    EXPECT_GT(painted(res, {b.sourceX, L::kHoverSourceTop, b.sourceX + b.width, L::kHoverSourceBottom}), b.width * 5);
  }
  // The panels repaint the plain buttons of the background where they stand.
  const PxrPicture& back = get(L::kBack);
  for (const Rect& panel : {L::kStatusPanel, L::kEquipmentPanel, L::kItemsPanel}) {
    int same = 0;
    for (const L::ModeButton& b : L::kModeButtons)
      for (int y = L::kButtonTop; y <= L::kButtonBottom; ++y)
        for (int x = b.left; x <= b.right; ++x) same += res.at(x, panel.top + y) == back.at(x, y) ? 1 : 0;
    EXPECT_GT(same, 0) << panel.top;
  }
}

TEST_F(MarketPictures, PortraitsPlainAndLitEarlyAndLater) {
  const PxrPicture& early = get(L::kPlayer);
  const PxrPicture& later = get(L::kLatePlayer);
  for (int c = 0; c < 10; ++c) {
    SCOPED_TRACE(c);
    const Rect plain = L::portrait(c, false), lit = L::portrait(c, true);
    EXPECT_GT(painted(early, plain), area(plain) / 2);
    EXPECT_GT(painted(early, lit), area(lit) / 2);
    int brighter = 0;
    for (int y = 0; y < L::kPortraitHeight; ++y)
      for (int x = 0; x < L::kPortraitWidth; ++x)
        brighter += (early.at(lit.left + x, y) & 0x1F) > (early.at(plain.left + x, y) & 0x1F) ? 1 : 0;
    EXPECT_GT(brighter, area(plain) / 4);
  }
  EXPECT_NE(early.pixels, later.pixels);
}

TEST_F(MarketPictures, EachItemsStripHoldsItsNameAndPriceInTheirColumns) {
  const PxrPicture& text = get(L::kText);
  for (int i = 0; i < kItemCount; ++i) {
    SCOPED_TRACE(i);
    const Rect name = L::nameStrip(i), price = L::priceStrip(i);
    // An item without a name (the table has one) has an empty name strip.
    if (ItemTable[static_cast<std::size_t>(i)].name[0] != 0) EXPECT_GT(painted(text, name), 20);
    else EXPECT_EQ(painted(text, name), 0);
    EXPECT_GT(painted(text, price), 5);
    EXPECT_EQ(painted(text, {name.right, name.top, price.left, name.bottom}), 0) << "nothing between";
    // The price is right-aligned: its last columns are inked.
    EXPECT_GT(painted(text, {price.right - 6, price.top, price.right, price.bottom}), 0);
  }
  EXPECT_EQ(painted(text, {0, L::kStripHeight * kItemCount, text.width, text.height}), 0);
}

}  // namespace
}  // namespace kestrel::forge
