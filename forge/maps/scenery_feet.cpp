#include "forge/maps/scenery_feet.h"

#include <algorithm>
#include <vector>

#include "forge/maps/map_painter.h"

namespace kestrel::forge::maps {

namespace {
bool opaque(const PlacedSprite& p, int mx, int my) {
  const int x = mx - (p.x - p.sprite.footX), y = my - (p.y - p.sprite.footY);
  const Canvas& s = p.sprite.canvas;
  return x >= 0 && y >= 0 && x < s.width() && y < s.height() && s.alpha(x, y) >= 0.5f;
}

// Reaches of the sprites around a cell: tall props rise two rows, roofs
// one, and nothing is wider than three cells.
constexpr int kRowsAround = 2;
constexpr int kColumnsAround = 2;
}  // namespace

double hiddenFoot(const PlacedSprite& behind, const PlacedSprite& front) {
  const Canvas& s = behind.sprite.canvas;
  const int ox = behind.x - behind.sprite.footX, oy = behind.y - behind.sprite.footY;
  int foot = 0, hidden = 0;
  for (int y = std::max(0, behind.sprite.footY - kFootRows); y <= std::min(s.height() - 1, behind.sprite.footY); ++y)
    for (int x = 0; x < s.width(); ++x) {
      if (s.alpha(x, y) < 0.5f) continue;
      ++foot;
      hidden += opaque(front, ox + x, oy + y) ? 1 : 0;
    }
  return foot == 0 ? 0.0 : static_cast<double>(hidden) / foot;
}

bool crowdsAFoot(const Layout& l, int c, int r, Prop prop) {
  const PlacedSprite self = propPlacement(l, c, r, prop);
  // The map draws by the foot's row; of one row, cells left to right, then
  // the buildings.
  auto drawnBefore = [](const PlacedSprite& a, int aOrder, const PlacedSprite& b, int bOrder) {
    return a.y != b.y ? a.y < b.y : aOrder < bOrder;
  };
  const int selfOrder = r * l.width + c;
  auto clash = [&](const PlacedSprite& other, int otherOrder) {
    return drawnBefore(other, otherOrder, self, selfOrder) ? hiddenFoot(other, self) > kMostHiddenFoot
                                                           : hiddenFoot(self, other) > kMostHiddenFoot;
  };
  for (int rr = r - kRowsAround; rr <= r + kRowsAround; ++rr)
    for (int cc = c - kColumnsAround; cc <= c + kColumnsAround; ++cc) {
      if (!l.inside(cc, rr) || (cc == c && rr == r)) continue;
      const Prop other = l.at(cc, rr).prop;
      // The animation's fixtures come later and keep clear of what stands.
      if (!made(other) || other == Prop::Fixture) continue;
      if (clash(propPlacement(l, cc, rr, other), rr * l.width + cc)) return true;
    }
  const int cells = l.width * l.height;
  for (std::size_t i = 0; i < l.buildings.size(); ++i) {
    const Building& b = l.buildings[i];
    if (c < b.x - kColumnsAround || c > b.x + b.w + kColumnsAround || r < b.y - kRowsAround ||
        r > b.y + b.h + kRowsAround)
      continue;
    if (clash(buildingPlacement(l, b), cells + static_cast<int>(i))) return true;
  }
  return false;
}

}  // namespace kestrel::forge::maps
