// The edges of everything the camp's pointer can hit: the last pixel in and
// the first pixel out of each button, tab, row, slot and menu row.
#include <gtest/gtest.h>

#include "campaign/market_hits.h"

namespace kestrel {
namespace {

struct Edge {
  const char* what;
  int (*at)(int, int);
  int x, y;
  int expected;
};

int buy(int x, int y) { return onBuyButton(x, y) ? 1 : 0; }
int sell(int x, int y) { return onSellButton(x, y) ? 1 : 0; }

TEST(MarketHits, EveryRegionEndsOnItsLastPixel) {
  const Edge edges[] = {
      // mode buttons at y 425..471; 1 is none
      {"status left", &modeButtonAt, 432, 425, 2},
      {"before status", &modeButtonAt, 431, 425, 1},
      {"status right", &modeButtonAt, 481, 471, 2},
      {"below buttons", &modeButtonAt, 481, 472, 1},
      {"above buttons", &modeButtonAt, 500, 424, 1},
      {"between", &modeButtonAt, 490, 440, 1},
      {"equipment", &modeButtonAt, 491, 440, 3},
      {"equipment right", &modeButtonAt, 537, 440, 3},
      {"items", &modeButtonAt, 548, 440, 4},
      {"after items", &modeButtonAt, 585, 440, 1},
      {"leave", &modeButtonAt, 628, 440, 5},
      {"after leave", &modeButtonAt, 629, 440, 1},
      // tabs: 36-pixel cells from x 339, the left 35 columns, y 24..79
      {"tab 0", &tabAt, 339, 24, 0},
      {"before tab 0", &tabAt, 338, 24, -1},
      {"tab 0 last column", &tabAt, 373, 79, 0},
      {"tab 0 gap", &tabAt, 374, 50, -1},
      {"tab 1", &tabAt, 375, 50, 1},
      {"below tabs", &tabAt, 375, 80, -1},
      {"above tabs", &tabAt, 375, 23, -1},
      {"tab 7 last", &tabAt, 339 + 36 * 7 + 34, 50, 7},
      {"past tab 7", &tabAt, 339 + 36 * 8, 50, -1},
      // shop rows: 20 pixels from y 150, x 32..224
      {"shop row 0", &shopRowAt, 32, 150, 0},
      {"shop left", &shopRowAt, 31, 150, -1},
      {"shop right", &shopRowAt, 224, 169, 0},
      {"shop past right", &shopRowAt, 225, 169, -1},
      {"shop row 1", &shopRowAt, 100, 170, 1},
      {"shop row 9", &shopRowAt, 100, 349, 9},
      {"below shop", &shopRowAt, 100, 350, -1},
      {"above shop", &shopRowAt, 100, 149, -1},
      // owned rows: 17 of 20 pixels from y 18, x 339..531
      {"owned row 0", &ownedRowAt, 339, 18, 0},
      {"owned row 16", &ownedRowAt, 531, 357, 16},
      {"below owned", &ownedRowAt, 400, 358, -1},
      {"owned past right", &ownedRowAt, 532, 30, -1},
      // worn slots: 25 pixels from y 169, the top 22 of each, x 460..614
      {"weapon", &wornSlotAt, 460, 169, 0},
      {"weapon last row", &wornSlotAt, 614, 190, 0},
      {"weapon gap", &wornSlotAt, 500, 191, -1},
      {"armour", &wornSlotAt, 500, 194, 1},
      {"second accessory", &wornSlotAt, 500, 244 + 21, 3},
      {"worn past right", &wornSlotAt, 615, 170, -1},
      // bag: six rows of 22 from y 269
      {"bag 0", &bagSlotAt, 460, 269, 0},
      {"bag 0 last", &bagSlotAt, 614, 290, 0},
      {"bag 1", &bagSlotAt, 500, 291, 1},
      {"bag 5 last", &bagSlotAt, 500, 269 + 22 * 6 - 1, 5},
      {"below bag", &bagSlotAt, 500, 269 + 22 * 6, -1},
      {"bag left", &bagSlotAt, 459, 280, -1},
      // slot menu: four rows of 22 from y 204, the top 17, x 326..369
      {"menu 0", &slotMenuRowAt, 326, 204, 0},
      {"menu 0 last", &slotMenuRowAt, 369, 220, 0},
      {"menu gap", &slotMenuRowAt, 340, 221, -1},
      {"menu 1", &slotMenuRowAt, 340, 226, 1},
      {"menu 3 last", &slotMenuRowAt, 340, 270 + 16, 3},
      {"menu past right", &slotMenuRowAt, 370, 204, -1},
      // buy x 34..92, y 365..379; sell x 340..399, y 366..380
      {"buy", &buy, 34, 365, 1},
      {"buy corner", &buy, 92, 379, 1},
      {"buy past right", &buy, 93, 370, 0},
      {"buy below", &buy, 50, 380, 0},
      {"sell", &sell, 340, 366, 1},
      {"sell corner", &sell, 399, 380, 1},
      {"sell above", &sell, 350, 365, 0},
      {"sell past right", &sell, 400, 370, 0},
  };
  for (const Edge& e : edges) EXPECT_EQ(e.at(e.x, e.y), e.expected) << e.what << " at " << e.x << ", " << e.y;
}

}  // namespace
}  // namespace kestrel
