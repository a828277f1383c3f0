/*
 * Turns a map's layout into its finished picture, terrain codes and scenery mask. Ground is
 * painted first, then all shadows, then sprites sorted by the height of their feet, so nearer
 * things cover farther ones. While sprites are drawn, a per-pixel record notes where they hide
 * free cells; the mask is later built from that record and the terrain codes. The placement
 * functions are also what the layout code uses to test for hidden feet, so a change to an offset
 * here changes which things it removes.
 */
#include "forge/maps/map_painter.h"

#include <algorithm>
#include <cmath>

#include "forge/common/picture.h"
#include "forge/common/texture.h"
#include "forge/maps/anim_frames.h"
#include "forge/maps/ground_painter.h"
#include "forge/maps/palettes.h"
#include "forge/maps/scenery.h"

namespace kestrel::forge::maps {

namespace {
// A cell counts as standing under scenery when at least this many of its
// pixels are covered.
constexpr int kCoveredPixels = 120;

// Depends on nothing but the cell and the salt, so a thing gets the same look and offset each time
// its placement is asked for.
int variantOf(int c, int r, int salt) {
  return static_cast<int>(latticeHash(c, r, static_cast<uint32_t>(salt)) * 1000);
}

// Props whose pixels may hide a unit behind them; the others, such as crates and rocks, are drawn
// but leave no trace in the mask.
bool tall(Prop p) {
  return p == Prop::Tree || p == Prop::Pine || p == Prop::Palm || p == Prop::DeadTree || p == Prop::Pillar ||
         p == Prop::Statue || p == Prop::Well || p == Prop::Cactus || p == Prop::Stalagmite || p == Prop::Crystal;
}
}  // namespace

// The prop is passed in, not read from the cell, so a placement can be tried before anything is
// set. Blocking props shift at most 4 pixels sideways; dressing wanders both ways. For cell (2, 3)
// and v = 100, a blocking prop's foot is at x = 112 + 28 - 3 = 137, y = 144 + 42 = 186, and a
// dressing's at (135, 177).
PlacedSprite propPlacement(const Layout& l, int c, int r, Prop prop) {
  const int v = variantOf(c, r, l.map);
  const bool dressing = !blocks(prop);
  const int jx = dressing ? (v % 30) - 15 : (v % 9) - 4, jy = dressing ? ((v / 30) % 24) - 12 : 0;
  return {propSprite(prop, paletteOf(l.theme), v), 56 * c + 28 + jx, 48 * r + 42 + jy, tall(prop), made(prop)};
}

PlacedSprite buildingPlacement(const Layout& l, const Building& b) {
  SceneSprite s = buildingSprite(b, paletteOf(l.theme), variantOf(b.x, b.y, 3));
  // Drawing subtracts footX again, so the picture's left edge meets the footprint's. The foot lies
  // 2 pixels above the footprint's lower edge: rows 4 and 5 give 48 * 6 - 2 = 286.
  const int fx = 56 * b.x + s.footX, fy = 48 * (b.y + b.h) - 2;
  return {std::move(s), fx, fy, true, true};
}

std::vector<PlacedSprite> mapSprites(const Layout& l, const MapUse& use) {
  const Palette& pal = paletteOf(l.theme);
  std::vector<PlacedSprite> out;
  for (int r = 0; r < l.height; ++r)
    for (int c = 0; c < l.width; ++c) {
      const Cell& cell = l.at(c, r);
      const int x = 56 * c, y = 48 * r;
      const int v = variantOf(c, r, l.map);
      // Fixtures are skipped here because animationFixtures supplies their sprites below.
      if (cell.prop != Prop::None && cell.prop != Prop::Fixture) {
        out.push_back(propPlacement(l, c, r, cell.prop));
      } else if (cell.ground == Ground::Forest && !cell.house) {
        // Two or three trees stand in each cell of woods, their feet at the
        // cell's front so their crowns hide what stands among them.
        const Prop kind = l.theme == Theme::Snow || l.theme == Theme::Mountain ? Prop::Pine : Prop::Tree;
        // With v = 9 the feet fall at x + 17 and x + 41, and a third tree stands behind them since
        // 9 divides by 3.
        out.push_back({propSprite(kind, pal, v), x + 14 + v % 6, y + 44, true, false});
        out.push_back({propSprite(kind, pal, v + 1), x + 40 + (v / 6) % 6, y + 46, true, false});
        if (v % 3 == 0) out.push_back({propSprite(kind, pal, v + 2), x + 28, y + 30, true, false});
      }
      if (cell.ground == Ground::Bridge) {
        // Railings: along the near and far edges of a bridge crossed down
        // the map, along both sides of one crossed from left to right.
        const bool wetSides = (c > 0 && wet(l.at(c - 1, r).ground)) || (c + 1 < l.width && wet(l.at(c + 1, r).ground));
        // Foot 50 placed at y + 50 puts the canvas's top on the cell's top. Its 52 rows reach 4
        // pixels into the next row, so side rails of bridge cells one below another join up.
        SceneSprite rail{Canvas::transparent(56, 52), 0, 50, 0};
        const Colour wood = rgb(0x5A3A1E), lit = rgb(0x9A7040);
        // Water to the left or right means the bridge is crossed down the map, so rails run down
        // both sides; otherwise one rail with three posts runs across near the lower edge.
        if (wetSides) {
          for (float px : {1.0f, 51.0f}) {
            box(rail.canvas, px, 0, px + 4, 52, wood);
            box(rail.canvas, px, 0, px + 1.5f, 52, lit);
          }
        } else {
          box(rail.canvas, 0, 40, 56, 44, wood);
          box(rail.canvas, 0, 40, 56, 41.5f, lit);
          for (float px : {2.0f, 26.0f, 50.0f}) box(rail.canvas, px, 36, px + 4, 50, wood);
        }
        out.push_back({std::move(rail), x, y + 50, true, false});
      }
    }
  for (const Building& b : l.buildings) out.push_back(buildingPlacement(l, b));
  for (PlacedSprite& p : animationFixtures(use, pal)) out.push_back(std::move(p));
  // Equal feet keep the order of insertion: cell scenery, then buildings, then fixtures on top.
  std::stable_sort(out.begin(), out.end(), [](const PlacedSprite& a, const PlacedSprite& b) { return a.y < b.y; });
  return out;
}

namespace {

// Draws a sprite; where it stands in front of a free cell (its foot lower
// on the map than units of that cell stand) its pixels count in `front`.
void drawSprite(Canvas& canvas, const PlacedSprite& p, const Layout& l, std::vector<uint8_t>& front) {
  const int ox = p.x - p.sprite.footX, oy = p.y - p.sprite.footY;
  const Canvas& s = p.sprite.canvas;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const float a = s.alpha(x, y);
      if (a <= 0) continue;
      const int mx = ox + x, my = oy + y;
      if (mx < 0 || my < 0 || mx >= canvas.width() || my >= canvas.height()) continue;
      canvas.blend(mx, my, s.colour(x, y), a);
      if (!p.front || a < 0.5f) continue;
      const int c = mx / 56, r = my / 48;
      // A foot at y = 186 is in front of row 2, whose limit is 96 + 40 = 136, so a crown pixel
      // there counts if the cell is free. In woods that can be walked, the two front trees (feet
      // at 44 and 46) count in their own cell, the one at 30 does not.
      if (p.y > 48 * r + 40 && l.terrain(c, r) != 0) front[static_cast<std::size_t>(my * canvas.width() + mx)] = 1;
    }
}
}  // namespace

ForgedMap forgeMap(const MapUse& use) {
  const Layout l = buildLayout(use);
  const GroundMap ground = groundOfPixels(l);
  Canvas canvas(ground.width, ground.height, rgb(0x000000));
  paintGround(canvas, l, ground);
  paintAnimationGround(canvas, use, ground);

  const std::vector<PlacedSprite> sprites = mapSprites(l, use);
  // All shadows go down before any sprite, so none darkens a thing standing next to its caster.
  for (const PlacedSprite& p : sprites)
    if (p.sprite.shadowRadius > 0)
      groundShadow(canvas, static_cast<float>(p.x) + 6, static_cast<float>(p.y) - 1, p.sprite.shadowRadius,
                   p.sprite.shadowRadius * 0.45f, 0.45f);
  std::vector<uint8_t> front(static_cast<std::size_t>(canvas.width() * canvas.height()));
  for (const PlacedSprite& p : sprites) drawSprite(canvas, p, l, front);

  ForgedMap out;
  if (use.animation != 0) out.animation = animationPicture(use, canvas, ground);

  out.terrain.resize(l.cells.size());
  out.transe.resize(l.cells.size());
  for (int r = 0; r < l.height; ++r)
    for (int c = 0; c < l.width; ++c) {
      const auto i = static_cast<std::size_t>(r * l.width + c);
      out.terrain[i] = l.terrain(c, r);
      // 1 marks a free cell and 0 a blocked one; the mask step below raises some free cells to 2
      // or 3.
      out.transe[i] = out.terrain[i] != 0 ? 1 : 0;
    }
  if (use.mask) {
    // Cells under enough scenery are drawn through the mask: always (3), or
    // while walking on bridges (2); elsewhere the mask stays clear.
    out.backMap.assign(front.size(), 0);
    for (int r = 0; r < l.height; ++r)
      for (int c = 0; c < l.width; ++c) {
        int covered = 0;
        for (int y = 48 * r; y < 48 * r + 48; ++y)
          for (int x = 56 * c; x < 56 * c + 56; ++x) covered += front[static_cast<std::size_t>(y * canvas.width() + x)];
        const bool bridge = l.at(c, r).ground == Ground::Bridge;
        // A free cell with 119 covered pixels keeps its 1, while 120 make it 3. A bridge needs
        // just 20, and becomes 2. Blocked cells are passed over, as no unit stands there.
        if (covered < (bridge ? 20 : kCoveredPixels) || l.terrain(c, r) == 0) continue;
        out.transe[static_cast<std::size_t>(r * l.width + c)] = bridge ? 2 : 3;
        for (int y = 48 * r; y < 48 * r + 48; ++y)
          for (int x = 56 * c; x < 56 * c + 56; ++x) {
            const auto i = static_cast<std::size_t>(y * canvas.width() + x);
            // Copied just for cells that passed the test, so a few stray pixels over any other
            // cell do not reach the mask.
            out.backMap[i] = front[i];
          }
      }
  }
  out.background = toPxr(canvas, Keying::Opaque);
  return out;
}

}  // namespace kestrel::forge::maps
