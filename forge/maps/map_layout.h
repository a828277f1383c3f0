#pragma once

#include <cstdint>
#include <vector>

#include "forge/maps/map_sizes.h"
#include "forge/maps/map_themes.h"
#include "forge/maps/terrain_kinds.h"

namespace kestrel::forge::maps {

// Things that stand on a cell. Most block it; the small ones (flowers,
// reeds, tufts) only dress a free cell.
enum class Prop : uint8_t {
  None,
  Tree,
  Pine,
  Palm,
  DeadTree,
  Rock,
  Crate,
  Barrel,
  Well,
  Statue,
  Pillar,
  Brazier,
  Bonfire,
  Tent,
  Cactus,
  Crystal,
  Stalagmite,
  Obelisk,
  Altar,
  Fountain,
  Haystack,
  Fixture,  // scenery of the map's animation, painted where the animation draws
  // Dressing of free cells:
  Flowers,
  Reeds,
  Tuft,
};

constexpr bool blocks(Prop p) { return p != Prop::None && p < Prop::Flowers; }

// A thing made and set down on its own (a pillar, a statue, a crate, a
// fixture), as against growth and stone, which stand in clumps one before
// the other as woods and rocks do, and the dressing of free cells.
constexpr bool made(Prop p) {
  switch (p) {
    case Prop::Tree:
    case Prop::Pine:
    case Prop::Palm:
    case Prop::DeadTree:
    case Prop::Rock:
    case Prop::Cactus:
    case Prop::Stalagmite:
    case Prop::Crystal: return false;
    default: return blocks(p);
  }
}

struct Cell {
  Ground ground = Ground::Grass;
  Prop prop = Prop::None;
  bool house = false;  // part of a building's footprint
  bool keep = false;   // must stay free (treasure cells)
  // A stretch of wall fallen to its footing: floor to walk on, its stones
  // laid in the wall's courses so they line up with the standing stretches.
  bool footing = false;
  bool blocked() const { return house || blocks(prop) || !walkable(ground); }
};

// A building: its footprint in cells; its roof rises into the row above.
struct Building {
  int x, y, w, h;
  int style;  // roof colour and wall kind, chosen by the theme
};

struct Layout {
  int map = 0;
  Theme theme = Theme::None;
  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
  std::vector<Building> buildings;

  Cell& at(int c, int r) { return cells[static_cast<std::size_t>(r * width + c)]; }
  const Cell& at(int c, int r) const { return cells[static_cast<std::size_t>(r * width + c)]; }
  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < width && r < height; }
  // The terrain code of a cell: its ground's cost, 0 when anything blocks it.
  int8_t terrain(int c, int r) const {
    const Cell& cell = at(c, r);
    return static_cast<int8_t>(cell.blocked() ? 0 : costOf(cell.ground));
  }
};

// Lays out a map: the theme's recipe, the scenery its animation needs, the
// cells that must stay free, then every window of the map made one region
// of free cells.
Layout buildLayout(const MapUse& use);

// Cells a stage must find free on a map (the hidden treasures of its stages).
std::vector<std::pair<int, int>> requiredFreeCells(int map);

}  // namespace kestrel::forge::maps
