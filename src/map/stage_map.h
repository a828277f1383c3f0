#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/range_costs.h"
#include "battle/range_overlay.h"
#include "map/background_animation_table.h"
#include "map/byte_grid.h"
#include "media/sprite.h"

namespace kestrel {

// Cells are 56 x 48 map pixels; cell (c, r) covers x 56c..56c+55, y 48r..48r+47.
inline constexpr int kCellWidth = 56;
inline constexpr int kCellHeight = 48;

// Terrain values: 0 impassable, 1 to 9 a free cell with that cost of
// entering; a unit standing on a cell adds its side's code.
inline constexpr int kOccupantEnemy = 10;
inline constexpr int kOccupantParty = 20;
inline constexpr int kOccupantAlly = 30;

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

// The screen is a 640 x 480 window onto the map.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// A quake captures the view with up to 10 pixels more on every side.
inline constexpr int kQuakeMargin = 10;
inline constexpr std::string_view kMarkerTilesFile = ".\\spr\\Tile.pxr";

// The stage map of the running battle: the background picture, the grids of
// terrain and occupancy, of how units are drawn on each cell, and of which
// background pixels stand in front of units, plus the working grids of the
// range fills. The battle scene builds one and keeps it as its first part;
// the stage script loads a stage into it.
class StageMap {
 public:
  // Loads the fixed pictures; a missing one is fatal.
  StageMap();

  // Makes stage `stage` current: its background, grids, stage-name and
  // animation pictures. Any missing or damaged required file is fatal.
  void loadStage(int stage);

  // Adds or removes a unit's occupant code (10 enemy, 20 party, 30 allied)
  // on a terrain cell; every unit changes occupancy only through these.
  void occupy(int column, int row, int code);
  void vacate(int column, int row, int code);

  // The back-map mask at a map pixel, as see-through drawing reads it: 0
  // (drawn opaque) on a stage without a mask and outside the map.
  uint8_t maskAt(int mapX, int mapY) const;

  bool contains(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }

  // --- Ranges and paths, on directionTable, usedSpTable and path ---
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

  // --- The map view ---
  // Moves the camera as the scene state asks (edge scrolling, a pan, a
  // quake of pattern `quakePattern`, a wait) and ends pans, quakes and
  // waits by writing the state back.
  void update(int8_t& sceneState, int quakePattern);
  // The map layer of the frame: the frozen capture, or the background with
  // its animation and the range overlay.
  void draw();
  // Brings lost surfaces back and reloads the marker tiles.
  void restoreSurfaces();
  // The stage's background animation over the background.
  void drawAnimation();
  // The range overlay, in the player phase while a party unit is selected:
  // free cells (allCells 0) or every cell in range (1).
  void drawRangeOverlay(int allCells);
  // Draws planned markers: straight onto the draw target, or as see-through
  // requests of depth 0 where scenery stands in front of the cell.
  void drawRangeMarkers(const std::vector<MarkerDraw>& markers);

  Sprite background;
  Sprite appendage;
  Sprite tempScreen;
  Sprite stname;
  Sprite allCondition;
  Sprite allSignal;
  double scrollX = 0;
  double scrollY = 0;
  int shakeX = 0;
  int shakeY = 0;
  int panTargetX = 0;
  int panTargetY = 0;
  ByteGrid<int8_t> terrain;
  ByteGrid<int8_t> directionTable;
  ByteGrid<int8_t> usedSpTable;
  ByteGrid<uint8_t> transeInfo;
  std::array<int8_t, kPathCapacity> path{};
  int pathLength = 0;
  int width = 0;
  int height = 0;
  int showAttackRange = 0;
  int showMoveRange = 0;
  int frozen = 0;
  int pixelHeight = 0;
  int pixelWidth = 0;
  int waitTime = 0;
  double scrollSpeed = 0.5;
  std::optional<Sprite> animPicture;  // none until a stage with an animation loads
  double animClock = 0;
  int animStage = 0;
  double panSpeed = 0.75;
  ByteGrid<uint8_t> backMap;  // empty on stages without a mask

 private:
  // The cheapest cost of every cell when a fill starts on a cleared grid
  // (entries dearer than that are left out); empty otherwise.
  struct FillLimit {
    std::vector<int16_t> cheapest;
  };
  FillLimit fillLimit(int column, int row, int budget, RangeRule rule) const;
  bool onlyOriginMarked() const;
  void writeOrigin(int column, int row);
  bool enterCell(int column, int row, int8_t code, int spent, const FillLimit& limit);
  void clearSubtree(int column, int row);
  void moveFrom(int column, int row, int remaining, int spent, const FillLimit& limit);
  void reachFrom(int column, int row, int remaining, int spent, bool walkableOnly, const FillLimit& limit);
  // extractPath, also telling whether the walk got back to the origin.
  int extractPathFrom(int column, int row, bool& reachedOrigin);

  void clampCamera();
  void panStep(int8_t& sceneState, double dt);
  void waitStep(int8_t& sceneState, int8_t next, double dt);
  void quakeStep(int8_t& sceneState, int pattern, double dt);
  void drawAnimObject(const AnimObject& object, int frame);
  void drawCommonAnimation(const BackgroundAnimation& animation);
  void drawSparkles(const BackgroundAnimation& animation);
  void drawRestingAnimation(const BackgroundAnimation& animation);
};

}  // namespace kestrel
