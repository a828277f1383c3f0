#include "forge/maps/ground_painter.h"

#include <algorithm>
#include <cmath>

#include "forge/common/texture.h"
#include "forge/maps/ground_textures.h"
#include "forge/maps/palettes.h"

namespace kestrel::forge::maps {

namespace {
using G = Ground;

bool raised(G g) { return g == G::Cliff || g == G::Wall; }

// How far below the pixel the raised mass it belongs to ends (its front
// face runs down to there), up to `reach`; reach + 1 when it does not.
int faceDepth(const GroundMap& m, int x, int y, G g, int reach) {
  for (int k = 1; k <= reach; ++k)
    if (m(x, y + k) != g) return k;
  return reach + 1;
}
}  // namespace

GroundMap groundOfPixels(const Layout& l) {
  GroundMap m;
  m.width = l.width * 56;
  m.height = l.height * 48;
  m.at.resize(static_cast<std::size_t>(m.width * m.height));
  const uint32_t seed = static_cast<uint32_t>(l.map) * 131u;
  const bool straightRoads = paletteOf(l.theme).cobbled || paletteOf(l.theme).carpet;
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const int c = x / 56, r = y / 48;
      const G own = l.at(c, r).ground;
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      const float dx =
          (valueNoise(fx / 23, fy / 23, seed) - 0.5f) * 22 + (valueNoise(fx / 7, fy / 7, seed + 3) - 0.5f) * 6;
      const float dy =
          (valueNoise(fx / 23, fy / 23, seed + 1) - 0.5f) * 22 + (valueNoise(fx / 7, fy / 7, seed + 4) - 0.5f) * 6;
      const int wc = std::clamp(static_cast<int>(std::floor((fx + dx) / 56)), 0, l.width - 1);
      const int wr = std::clamp(static_cast<int>(std::floor((fy + dy) / 48)), 0, l.height - 1);
      G g = l.at(wc, wr).ground;
      // Masonry keeps straight edges; natural ground only borrows from a
      // neighbouring cell, never from farther.
      if (built(own) || built(g) || (straightRoads && (own == G::Road || g == G::Road)) || std::abs(wc - c) > 1 ||
          std::abs(wr - r) > 1)
        g = own;
      m.at[static_cast<std::size_t>(y * m.width + x)] = g;
    }
  }
  return m;
}

void paintGround(Canvas& canvas, const Layout& l, const GroundMap& m) {
  const GroundTextures& tex = groundTextures(l.theme);
  const Palette& pal = paletteOf(l.theme);
  const uint32_t seed = static_cast<uint32_t>(l.map) * 977u;
  // Which way the planks of each bridge cell run: across when water lies
  // above and below (the bridge is crossed from left to right... planks then
  // run down the map).
  std::vector<bool> plankAcross(l.cells.size());
  for (int r = 0; r < l.height; ++r)
    for (int c = 0; c < l.width; ++c) {
      const bool wetLeft = c > 0 && wet(l.at(c - 1, r).ground),
                 wetRight = c + 1 < l.width && wet(l.at(c + 1, r).ground);
      plankAcross[static_cast<std::size_t>(r * l.width + c)] = !(wetLeft || wetRight);
    }

  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const G g = m(x, y);
      int kind = static_cast<int>(g);
      if (g == G::Bridge && !plankAcross[static_cast<std::size_t>((y / 48) * l.width + x / 56)]) kind = kBridgeAcross;
      if (g == G::Floor && l.at(x / 56, y / 48).footing) kind = static_cast<int>(G::Wall);
      Colour c = tex.at(kind, x, y);
      // Broad light and shade so that repeats of the texture do not show.
      const float broad = valueNoise(static_cast<float>(x) / 170, static_cast<float>(y) / 170, seed) - 0.5f;
      c = scaled(c, 1 + broad * 0.22f);

      if (wet(g)) {
        // Deeper towards the middle; foam where the water meets land.
        int landNear = 0;
        for (const auto& [ox, oy] : {std::pair{0, -5}, {0, 5}, {-5, 0}, {5, 0}, {0, -12}, {0, 12}, {-12, 0}, {12, 0}})
          landNear += wet(m(x + ox, y + oy)) ? 0 : 1;
        if (g == G::Water && landNear == 0) c = scaled(c, 0.86f);
        if (landNear > 0 && !wet(m(x, y - 3))) c = mix(c, rgb(0xE8F0F0), 0.45f);
        else if (landNear > 0 && (!wet(m(x - 3, y)) || !wet(m(x + 3, y)) || !wet(m(x, y + 3))))
          c = mix(c, rgb(0xD0E4E8), 0.3f);
      } else if (g == G::Lava) {
        int crust = 0;
        for (const auto& [ox, oy] : {std::pair{0, -6}, {0, 6}, {-6, 0}, {6, 0}})
          crust += m(x + ox, y + oy) == G::Lava ? 0 : 1;
        if (crust > 0) c = mix(c, rgb(0x401008), 0.5f);
      } else if (raised(g)) {
        // The front face: the lowest rows of a cliff or wall before the
        // ground in front of it, darker and striped down for rock.
        const int reach = g == G::Wall ? 20 : 16;
        const int d = faceDepth(m, x, y, g, reach);
        if (d <= reach) {
          const float t = static_cast<float>(d) / static_cast<float>(reach);
          Colour face = g == G::Wall ? tex.at(static_cast<int>(G::Wall), x, y + 7)
                                     : tex.at(static_cast<int>(G::Cliff), x / 2, y * 3);
          face = scaled(face, 0.55f + 0.25f * t);
          if (d == reach) face = shade(face, 0.25f);  // the lit edge at the top of the face
          c = face;
        } else {
          // The top of the mass: a lit rim along its upper edge.
          if (m(x, y - 3) != g) c = shade(c, 0.2f);
          if (m(x - 3, y) != g) c = shade(c, 0.1f);
          if (m(x + 3, y) != g) c = shade(c, -0.2f);
        }
      } else {
        // Ground at the foot of a cliff or wall lies in its shadow; wet
        // ground darkens next to water.
        for (int k = 1; k <= 8; ++k)
          if (raised(m(x, y - k))) {
            c = scaled(c, 0.62f + 0.04f * static_cast<float>(k));
            break;
          }
        if (m(x - 4, y) == G::Cliff || m(x + 4, y) == G::Cliff) c = scaled(c, 0.9f);
        if (wet(m(x, y + 4)) || wet(m(x, y - 4)) || wet(m(x - 4, y)) || wet(m(x + 4, y))) c = scaled(c, 0.85f);
        if (g == G::Road && !pal.cobbled && !pal.carpet) {
          // Trodden earth: edges of the track blend into the grass with tufts.
          if (m(x, y - 3) != G::Road || m(x, y + 3) != G::Road || m(x - 3, y) != G::Road || m(x + 3, y) != G::Road)
            c = scaled(c, 0.92f);
        }
        if ((g == G::Road && (pal.cobbled || pal.carpet)) &&
            (m(x, y - 2) != G::Road || m(x, y + 2) != G::Road || m(x - 2, y) != G::Road || m(x + 2, y) != G::Road))
          c = pal.carpet ? rgb(0xC8A040) : scaled(c, 0.6f);  // kerb or the carpet's gold hem
      }
      canvas.set(x, y, clamped(c));
    }
  }
}

}  // namespace kestrel::forge::maps
