// ".\market\Player.pxr" and "Playerb.pxr": each party character's 37 x 61
// head and shoulders, cut from its large portrait of the character screen,
// plain and lit; the second sheet from the later looks.
#include <algorithm>

#include "battle/charinfo_layout.h"
#include "campaign/market_layout.h"
#include "forge/charinfo/charinfo_pictures.h"
#include "forge/market/market_pictures.h"

namespace kestrel::forge::market {

namespace {
namespace L = market_layout;
namespace C = charinfo_layout;

// The part of the large portrait the small one shows, head to waist, each
// small pixel the mean of a kScale x kScale block of it.
constexpr int kScale = 4;
constexpr int kCutX = (C::kPortraitWidth - kScale * L::kPortraitWidth) / 2;
constexpr int kCutY = 4;

// The mean of a block, 0 (the key) when most of it is.
uint16_t blockMean(const PxrPicture& p, int left, int top) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int y = top; y < top + kScale; ++y)
    for (int x = left; x < left + kScale; ++x) {
      const uint16_t v = p.at(x, y);
      if (v == 0) continue;
      r += (v >> 10) & 31;
      g += (v >> 5) & 31;
      b += v & 31;
      ++n;
    }
  if (2 * n < kScale * kScale) return 0;
  const uint16_t mean = static_cast<uint16_t>(((r / n) << 10) | ((g / n) << 5) | (b / n));
  return mean != 0 ? mean : static_cast<uint16_t>(0x0421);
}

// A lit pixel: every 5-bit channel a quarter brighter and lifted, so the
// chosen character stands out; 0 (the key) stays 0.
uint16_t lit(uint16_t p) {
  if (p == 0) return 0;
  auto up = [](int c) { return std::min(31, c + c / 4 + 3); };
  return static_cast<uint16_t>((up((p >> 10) & 31) << 10) | (up((p >> 5) & 31) << 5) | up(p & 31));
}
}  // namespace

PxrPicture portraitPicture(bool later) {
  const PxrPicture humans = charinfo::humansPicture(later);
  PxrPicture sheet = makePxrPicture(L::kPlayer.width, L::kPlayer.height);
  for (int k = 0; k < C::kPortraitCount; ++k) {
    for (int y = 0; y < L::kPortraitHeight; ++y)
      for (int x = 0; x < L::kPortraitWidth; ++x) {
        const uint16_t p = blockMean(humans, C::kPortraitWidth * k + kCutX + kScale * x, kCutY + kScale * y);
        const Rect plain = L::portrait(k, false);
        const Rect bright = L::portrait(k, true);
        sheet.at(plain.left + x, y) = p;
        sheet.at(bright.left + x, y) = lit(p);
      }
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::market
