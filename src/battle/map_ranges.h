#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/range_costs.h"
#include "battle/range_overlay.h"
#include "map/byte_grid.h"
#include "map/draw_list.h"
#include "map/stage_map.h"

namespace kestrel {

// Direction codes of the range fills and the path: 1 up, 2 down, 3 left,
// 4 right; 5 marks the origin of a fill; 10 more marks a cell of the last
// extracted path (and the spear carrier's reach).
inline constexpr int8_t kStepUp = 1;
inline constexpr int8_t kStepDown = 2;
inline constexpr int8_t kStepLeft = 3;
inline constexpr int8_t kStepRight = 4;
inline constexpr int8_t kOrigin = 5;
inline constexpr int8_t kOnPath = 10;
inline constexpr int kPathCapacity = 32;

// What the range overlay of one frame needs of the battle: where it draws,
// the cell under the cursor, whether a party unit's orders are being given,
// and the frame's time, by which the marker animation runs.
struct RangeOverlayFrame {
  Surface* target = nullptr;
  DrawList* drawList = nullptr;
  int hoverColumn = -1;
  int hoverRow = -1;
  bool unitSelected = false;
  double frameDeltaMs = 0;
};

// Movement ranges and paths on the stage map: the two working grids of the
// range fills, the last extracted path and the overlay flags, with the
// fills, marks, paths and the overlay that work on them. Every unit order
// starts here. It reads the map's terrain, size, scroll and marker tiles and
// writes only its own grids; the battle scene keeps one beside its map and
// sizes it to every stage the map loads.
class MapRanges {
 public:
  // `phase` is the battle scene's turn phase: the marks show their range,
  // and the overlay is drawn, only in the player phase (0).
  MapRanges(const StageMap& map, const int8_t& phase);

  // Gives the working grids the loaded stage's size (all 0). A grid that
  // cannot be allocated is fatal with the game's message.
  void sizeToMap();

  // Each fill marks its origin with 5 and 0 points spent, then reaches out
  // depth first, up, down, left, right; a fill from outside the map does
  // nothing.
  // Walking range: enters free cells (1 to 9) while their costs fit the points.
  void fillMoveRange(int column, int row, int points);
  // Every cell within `steps` steps, whatever stands there.
  void fillReach(int column, int row, int steps);
  // Cells within `steps` steps around impassable cells (occupied ones pass);
  // 0 steps means 17.
  void fillWalkable(int column, int row, int steps);
  void clearDirections();
  // Weapon range of party character `character` standing at the cell.
  void markAttackRange(int column, int row, int character, int steps);
  // The four neighbours and the cell itself.
  void markAdjacent(int column, int row, int show);
  // A spell's reach, with area pattern `pattern` previewed under the cursor.
  void markSpellRange(int column, int row, int steps, int pattern);
  // The path from the last fill's origin to the cell, destination first.
  // Returns 1 when the cell is in range, 0 when it is not.
  int extractPath(int column, int row);
  // The next step of the path (and removes it), 0 when the path is empty.
  int popStep();
  // Extracts the path to a walker's destination into the walker's own store:
  // the codes, and their count less the first step, which is returned. A
  // destination out of range, or further than a path can hold, gives 0.
  int copyPathTo(int column, int row, std::array<int8_t, kPathCapacity>& store, int& storeLength);

  // Which marker goes where this frame (advancing the marker clock): cells
  // in range inside the visible window; every cell with allCells, else free
  // cells and the origin; the area pattern highlighted around the hovered
  // cell when that cell is in range. The caller draws them.
  std::vector<MarkerDraw> planRangeOverlay(int allCells, int hoverColumn, int hoverRow, double frameDeltaMs);
  // The overlay the map draws over itself, before the sprites: free cells
  // while `showMoveRange`, else every cell in range while `showAttackRange`.
  void drawOverlay(const RangeOverlayFrame& frame);
  // The range overlay, in the player phase while a party unit is selected:
  // free cells (allCells 0) or every cell in range (1).
  void drawRangeOverlay(int allCells, const RangeOverlayFrame& frame);
  // Draws planned markers: straight onto the target, or as see-through
  // requests of depth 0 where scenery stands in front of the cell.
  void drawRangeMarkers(const std::vector<MarkerDraw>& markers, const RangeOverlayFrame& frame);

  ByteGrid<int8_t> directionTable;
  ByteGrid<int8_t> usedSpTable;
  std::array<int8_t, kPathCapacity> path{};
  int pathLength = 0;
  int showAttackRange = 0;
  int showMoveRange = 0;
  // The pattern previewed under the cursor: 0 except while a spell's target
  // is being chosen. Every fill sets it back to 0.
  int areaPatternIndex = 0;
  // The marker animation clock in frames, 0 <= clock < 10; it runs only
  // while the overlay is drawn.
  double markerClock = 0;
  // The fills made so far, for the measure of what the decisions cost.
  uint64_t fills = 0;

 private:
  // The cheapest cost of every cell when a fill starts on a cleared grid
  // (entries dearer than that are left out); empty otherwise.
  struct FillLimit {
    std::vector<int16_t> cheapest;
  };
  bool inPlayerPhase() const { return phase_ == 0; }
  bool contains(int column, int row) const { return map_.contains(column, row); }
  FillLimit fillLimit(int column, int row, int budget, RangeRule rule) const;
  bool onlyOriginMarked() const;
  void writeOrigin(int column, int row);
  bool enterCell(int column, int row, int8_t code, int spent, const FillLimit& limit);
  void clearSubtree(int column, int row);
  void moveFrom(int column, int row, int remaining, int spent, const FillLimit& limit);
  void reachFrom(int column, int row, int remaining, int spent, bool walkableOnly, const FillLimit& limit);
  // extractPath, also telling whether the walk got back to the origin.
  int extractPathFrom(int column, int row, bool& reachedOrigin);

  const StageMap& map_;
  const int8_t& phase_;
};

}  // namespace kestrel
