#include "forge/maps/map_layout.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

#include "forge/maps/anim_frames.h"
#include "forge/maps/anim_scenery.h"
#include "forge/maps/layout_builder.h"
#include "forge/maps/map_painter.h"
#include "forge/maps/palettes.h"
#include "forge/maps/scenery_feet.h"
#include "rules/stage_treasures.h"

namespace kestrel::forge::maps {

namespace {
using G = Ground;

void runRecipe(LayoutBuilder& b) {
  switch (b.l.theme) {
    case Theme::Village: layVillage(b); break;
    case Theme::Town: layTown(b); break;
    case Theme::Castle: layCastle(b); break;
    case Theme::Hall: layHall(b); break;
    case Theme::Forest: layForest(b); break;
    case Theme::River: layRiver(b); break;
    case Theme::Port: layPort(b); break;
    case Theme::Desert: layDesert(b); break;
    case Theme::Snow: laySnow(b); break;
    case Theme::Cave: layCave(b); break;
    case Theme::Volcano: layVolcano(b); break;
    case Theme::Swamp: laySwamp(b); break;
    case Theme::Ruins: layRuins(b); break;
    case Theme::Mountain: layMountain(b); break;
    case Theme::None: break;
  }
}

// Cells a map rectangle covers by at least a quarter of their area.
template <typename F>
void forCellsUnder(const Layout& l, int x0, int y0, int x1, int y1, F&& f) {
  for (int r = std::max(0, y0 / 48); r <= std::min(l.height - 1, (y1 - 1) / 48); ++r)
    for (int c = std::max(0, x0 / 56); c <= std::min(l.width - 1, (x1 - 1) / 56); ++c) {
      const int ox = std::min(x1, 56 * c + 56) - std::max(x0, 56 * c);
      const int oy = std::min(y1, 48 * r + 48) - std::max(y0, 48 * r);
      if (ox > 0 && oy > 0 && ox * oy * 4 >= 56 * 48) f(c, r);
    }
}

Cell& clear(Cell& cell, G g) {
  cell.ground = g;
  cell.prop = Prop::None;
  cell.house = false;
  return cell;
}

void unbuild(Layout& l, int c, int r) {
  // A building any of whose cells the animation takes is taken whole.
  for (std::size_t i = 0; i < l.buildings.size(); ++i) {
    const Building& b = l.buildings[i];
    if (c >= b.x && c < b.x + b.w && r >= b.y && r < b.y + b.h) {
      for (int rr = b.y; rr < b.y + b.h; ++rr)
        for (int cc = b.x; cc < b.x + b.w; ++cc) l.at(cc, rr).house = false;
      l.buildings.erase(l.buildings.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void placeObjectScenery(Layout& l, Scenery scenery, const AnimObject& o) {
  const int x1 = o.mx + o.w, y1 = o.my + o.h;
  auto take = [&](int c, int r, G g, Prop p) {
    unbuild(l, c, r);
    clear(l.at(c, r), g).prop = p;
  };
  switch (scenery) {
    case Scenery::Water:
    case Scenery::Glints:
      forCellsUnder(l, o.mx, o.my, x1, y1, [&](int c, int r) { take(c, r, G::Water, Prop::None); });
      break;
    case Scenery::Waterfall:
      forCellsUnder(l, o.mx, o.my, x1, y1, [&](int c, int r) {
        take(c, r, G::Water, Prop::None);
        // Rock either side of the upper part, the lip the water falls from.
        if (48 * r < o.my + o.h / 2)
          for (int dc : {-1, 1})
            if (l.inside(c + dc, r) && l.at(c + dc, r).ground != G::Water) take(c + dc, r, G::Cliff, Prop::None);
      });
      break;
    case Scenery::Lava:
      forCellsUnder(l, o.mx, o.my, x1, y1, [&](int c, int r) { take(c, r, G::Lava, Prop::None); });
      break;
    case Scenery::Flames: {
      const int c = (o.mx + o.w / 2) / 56, r = (o.my + o.h / 2) / 48;
      if (l.inside(c, r)) take(c, r, G::Rubble, Prop::Fixture);
      break;
    }
    case Scenery::Campfire: {
      const int c = (o.mx + o.w / 2) / 56, r = (o.my + o.h - 4) / 48;
      if (l.inside(c, r)) take(c, r, G::Dirt, Prop::Fixture);
      break;
    }
    case Scenery::Brazier:
    case Scenery::HolyFire: {
      const int c = (o.mx + o.w / 2) / 56, r = (o.my + o.h / 2 + 6) / 48;
      if (l.inside(c, r))
        take(c, r, l.at(c, r).ground == G::Road || !walkable(l.at(c, r).ground) ? G::Floor : l.at(c, r).ground,
             Prop::Fixture);
      break;
    }
    case Scenery::Beam:
      forCellsUnder(l, o.mx, o.my + 60, x1, y1, [&](int c, int r) { take(c, r, G::Floor, Prop::Fixture); });
      break;
    case Scenery::Surf:
      for (int c = o.mx / 56; c <= std::min(l.width - 1, (x1 - 1) / 56); ++c) {
        take(c, (o.my + 15) / 48, G::Sand, Prop::None);
        for (int r = (o.my + 15) / 48 + 1; r < l.height; ++r) take(c, r, G::Water, Prop::None);
      }
      break;
  }
}

// Water under the whole box each glint wanders in: its base and the range
// of its random offset.
void placeSparkleWater(Layout& l, std::span<const Sparkle> sparkles) {
  for (const Sparkle& s : sparkles)
    forCellsUnder(l, s.baseX - 10, s.baseY - 10, s.baseX + s.spanX + 30, s.baseY + s.spanY + 30, [&](int c, int r) {
      unbuild(l, c, r);
      clear(l.at(c, r), G::Water);
    });
}

void placeAnimationScenery(Layout& l, int animation) {
  const BackgroundAnimation* a = backgroundAnimation(animation);
  if (a == nullptr) return;
  placeSparkleWater(l, a->sparkles);
  for (const AnimGroup& g : animGroups(*a))
    if (g.scenery != Scenery::Glints)
      for (const AnimObject& o : g.objects) placeObjectScenery(l, g.scenery, o);
}

// The fixtures stand where the game draws its animation, so what the recipe
// set round them gives way: a made thing or a building that would hide a
// fixture's foot, or have its own hidden by it, is taken away.
void clearRoundFixtures(Layout& l, const MapUse& use) {
  const auto clash = [](const PlacedSprite& a, const PlacedSprite& b) {
    const bool aFirst = a.y < b.y;
    return aFirst ? hiddenFoot(a, b) > kMostHiddenFoot : hiddenFoot(b, a) > kMostHiddenFoot;
  };
  for (const PlacedSprite& f : animationFixtures(use, paletteOf(l.theme))) {
    for (std::size_t i = l.buildings.size(); i-- > 0;) {
      const Building b = l.buildings[i];
      if (clash(f, buildingPlacement(l, b))) unbuild(l, b.x, b.y);
    }
    for (int r = 0; r < l.height; ++r)
      for (int c = 0; c < l.width; ++c) {
        Cell& cell = l.at(c, r);
        if (made(cell.prop) && cell.prop != Prop::Fixture && clash(f, propPlacement(l, c, r, cell.prop)))
          cell.prop = Prop::None;
      }
  }
}

// What a free cell cut off from the rest becomes: the blocking dressing of
// the place.
Prop fillerOf(Theme t) {
  switch (t) {
    case Theme::Town:
    case Theme::Port: return Prop::Crate;
    case Theme::Hall:
    case Theme::Ruins: return Prop::Pillar;
    case Theme::Cave:
    case Theme::Volcano:
    case Theme::Desert:
    case Theme::Mountain: return Prop::Rock;
    case Theme::Snow: return Prop::Pine;
    case Theme::Swamp: return Prop::DeadTree;
    default: return Prop::Tree;
  }
}

// The ground a blocked cell becomes when a way is cut through it.
G openedGround(G g) {
  switch (g) {
    case G::Water: return G::Shallow;
    case G::Lava: return G::Rubble;
    case G::Cliff: return G::Hills;
    case G::Wall: return G::Rubble;
    default: return g;
  }
}

void openCell(Layout& l, int c, int r) {
  Cell& cell = l.at(c, r);
  if (cell.house) unbuild(l, c, r);
  if (blocks(cell.prop)) cell.prop = Prop::None;
  cell.ground = openedGround(cell.ground);
}

// Labels the free cells of the window by region; returns the region sizes.
std::vector<int> regions(const Layout& l, const Window& w, std::vector<int>& label) {
  label.assign(l.cells.size(), -1);
  std::vector<int> sizes;
  for (int r = 0; r < w.height; ++r)
    for (int c = 0; c < w.width; ++c) {
      if (l.terrain(c, r) == 0 || label[static_cast<std::size_t>(r * l.width + c)] >= 0) continue;
      const int id = static_cast<int>(sizes.size());
      sizes.push_back(0);
      std::deque<std::pair<int, int>> q{{c, r}};
      label[static_cast<std::size_t>(r * l.width + c)] = id;
      while (!q.empty()) {
        const auto [x, y] = q.front();
        q.pop_front();
        ++sizes.back();
        for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w.width || ny >= w.height) continue;
          auto& lab = label[static_cast<std::size_t>(ny * l.width + nx)];
          if (lab >= 0 || l.terrain(nx, ny) == 0) continue;
          lab = id;
          q.push_back({nx, ny});
        }
      }
    }
  return sizes;
}

// Cuts the cheapest way (fewest blocked cells) from region `from` to region
// `to` inside the window, avoiding the cells of `frozen`. False when there
// is none.
bool cutWay(Layout& l, const Window& w, const Window& frozen, const std::vector<int>& label, int from, int to) {
  const int n = static_cast<int>(l.cells.size());
  std::vector<int> dist(static_cast<std::size_t>(n), std::numeric_limits<int>::max()),
      prev(static_cast<std::size_t>(n), -1);
  std::deque<int> q;
  for (int i = 0; i < n; ++i)
    if (label[static_cast<std::size_t>(i)] == from) {
      dist[static_cast<std::size_t>(i)] = 0;
      q.push_back(i);
    }
  int reached = -1;
  while (!q.empty()) {
    const int i = q.front();
    q.pop_front();
    if (label[static_cast<std::size_t>(i)] == to) {
      reached = i;
      break;
    }
    const int x = i % l.width, y = i / l.width;
    for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w.width || ny >= w.height) continue;
      const int j = ny * l.width + nx;
      const bool blocked = l.terrain(nx, ny) == 0;
      if (blocked && nx < frozen.width && ny < frozen.height) continue;
      const int d = dist[static_cast<std::size_t>(i)] + (blocked ? 1 : 0);
      if (d >= dist[static_cast<std::size_t>(j)]) continue;
      dist[static_cast<std::size_t>(j)] = d;
      prev[static_cast<std::size_t>(j)] = i;
      if (blocked) q.push_back(j);
      else q.push_front(j);
    }
  }
  if (reached < 0) return false;
  for (int i = reached; i >= 0; i = prev[static_cast<std::size_t>(i)])
    if (l.terrain(i % l.width, i / l.width) == 0) openCell(l, i % l.width, i / l.width);
  return true;
}

// Makes the free cells of the window one region: small pockets are filled,
// larger ones (and any holding a cell that must stay free) are joined to the
// main region by a cut way. Cells of `frozen`, a smaller window made whole
// before, are neither filled nor cut.
void unite(Layout& l, const Window& w, const Window& frozen) {
  for (int round = 0; round < 200; ++round) {
    std::vector<int> label;
    const std::vector<int> sizes = regions(l, w, label);
    if (sizes.size() <= 1) return;
    // The main region: the one holding the frozen window's cells, else the largest.
    int main = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (int r = 0; r < frozen.height; ++r)
      for (int c = 0; c < frozen.width; ++c)
        if (label[static_cast<std::size_t>(r * l.width + c)] >= 0)
          main = label[static_cast<std::size_t>(r * l.width + c)];
    for (int id = 0; id < static_cast<int>(sizes.size()); ++id) {
      if (id == main) continue;
      bool keep = sizes[static_cast<std::size_t>(id)] >= 4;
      for (std::size_t i = 0; i < l.cells.size(); ++i) keep = keep || (label[i] == id && l.cells[i].keep);
      // A pocket the place's filler would crowd (a column between a
      // brazier and a statue) is joined as a larger one is.
      const Prop filler = fillerOf(l.theme);
      for (std::size_t i = 0; i < l.cells.size() && !keep && made(filler); ++i)
        keep = label[i] == id && crowdsAFoot(l, static_cast<int>(i) % l.width, static_cast<int>(i) / l.width, filler);
      if (keep && cutWay(l, w, frozen, label, id, main)) break;
      for (std::size_t i = 0; i < l.cells.size(); ++i)
        if (label[i] == id) l.cells[i].prop = fillerOf(l.theme);
      break;
    }
  }
  throw std::logic_error("map " + std::to_string(l.map) + " cannot be made one region");
}
}  // namespace

std::vector<std::pair<int, int>> requiredFreeCells(int map) {
  std::vector<std::pair<int, int>> cells;
  for (int s = 0; s < kTreasureStageCount; ++s) {
    if (!StageMapTable[static_cast<std::size_t>(s)].isStage() || mapNumberOf(s) != map) continue;
    const TreasureBlock& t = *stageTreasures(s);
    for (int i = 0; i < t[0]; ++i)
      cells.push_back({t[static_cast<std::size_t>(1 + 3 * i)], t[static_cast<std::size_t>(2 + 3 * i)]});
  }
  return cells;
}

Layout buildLayout(const MapUse& use) {
  Layout l;
  l.map = use.map;
  l.theme = kMapTheme[static_cast<std::size_t>(use.map)];
  l.width = use.size.width;
  l.height = use.size.height;
  l.cells.assign(static_cast<std::size_t>(l.width * l.height), Cell{});
  LayoutBuilder b(l, static_cast<uint32_t>(use.map) * 7919u + 17u);
  if (use.animation == 9) b.shoreRow = 17;
  runRecipe(b);
  placeAnimationScenery(l, use.animation);
  clearRoundFixtures(l, use);
  for (const auto& [c, r] : requiredFreeCells(use.map)) {
    unbuild(l, c, r);
    Cell& cell = l.at(c, r);
    if (blocks(cell.prop)) cell.prop = Prop::None;
    if (!walkable(cell.ground)) cell.ground = openedGround(cell.ground);
    cell.keep = true;
  }
  Window frozen{};
  for (const Window& w : use.windows) {
    unite(l, w, frozen);
    frozen = w;
  }
  return l;
}

}  // namespace kestrel::forge::maps
