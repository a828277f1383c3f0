#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "map/background_animation_table.h"
#include "map/byte_grid.h"
#include "map/draw_list.h"
#include "map/quake_progress.h"
#include "media/screen.h"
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

// The screen is a 640 x 480 window onto the map.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// A quake captures the view with up to 10 pixels more on every side.
inline constexpr int kQuakeMargin = 10;
inline constexpr std::string_view kMarkerTilesFile = ".\\spr\\Tile.pxr";

// What the map layer of one battle frame draws with: the screen (its draw
// target, and its surfaces to restore when they are lost), the battle's
// draw list (glows lie over the units) and the frame's time, by which the
// animation clocks advance.
struct MapFrame {
  Screen& screen;
  DrawList& drawList;
  int32_t frameDeltaMs = 0;
};

// The stage map of the running battle: the background picture, the grids of
// terrain and occupancy, of how units are drawn on each cell, and of which
// background pixels stand in front of units, the camera and the background
// animation. The battle scene builds one and keeps it as its first part,
// with the range grids beside it; the stage script loads a stage into it.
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

  // --- The map view ---
  // Moves the camera as the scene state asks (edge scrolling, a pan, a
  // quake of pattern `quakePattern`, a wait) by the frame's time and ends
  // pans, quakes and waits by writing the state back.
  void update(int8_t& sceneState, int quakePattern, int32_t frameDeltaMs);
  // The map layer of the frame: the frozen capture, or the background with
  // its animation and then what the battle draws over the map before the
  // sprites (the range overlay).
  void draw(const MapFrame& frame, const std::function<void()>& overTheMap = {});
  // Brings lost surfaces back and reloads the marker tiles.
  void restoreSurfaces(Screen& screen);
  // The stage's background animation over the background.
  void drawAnimation(const MapFrame& frame);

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
  ByteGrid<uint8_t> transeInfo;
  int width = 0;
  int height = 0;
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
  QuakeProgress quake;        // cleared whenever a stage map is built

 private:
  void clampCamera();
  void panStep(int8_t& sceneState, double dt);
  void waitStep(int8_t& sceneState, int8_t next, double dt);
  void quakeStep(int8_t& sceneState, int pattern, double dt);
  void drawAnimObject(const MapFrame& frame, const AnimObject& object, int frameNumber);
  void drawCommonAnimation(const MapFrame& frame, const BackgroundAnimation& animation);
  void drawSparkles(const MapFrame& frame, const BackgroundAnimation& animation);
  void drawRestingAnimation(const MapFrame& frame, const BackgroundAnimation& animation);
};

}  // namespace kestrel
